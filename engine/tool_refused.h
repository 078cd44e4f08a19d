#pragma once
// A cutter that cannot generate the root fillet: the run is abandoned, nothing in the
// engine is cleared, and the caller shows the workstation's message and forgets the data.
#include <stdexcept>
#include <string>

#include "engine/failure_texts.h"

namespace tkz {

class ToolRefused : public std::runtime_error {
public:
    // gear: 1 pinion, 2 wheel; userCutter: the shaper cutter was given by the user (else it
    // is the default cutter of an internal wheel).
    ToolRefused(int gear, bool userCutter, const std::string& what)
        : std::runtime_error(what), gear_(gear), userCutter_(userCutter) {}

    int gear() const { return gear_; }
    bool userCutter() const { return userCutter_; }

    // The end of the first line of the message (failure_text::kCannotExamine ...).
    const char* subject() const {
        return userCutter_ ? failure_text::kFellowsProposed : failure_text::kInternalProposed;
    }

private:
    int gear_;
    bool userCutter_;
};

}  // namespace tkz
