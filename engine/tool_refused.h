#pragma once
// A cutter that cannot generate the root fillet: the run is abandoned, nothing in the
// engine is cleared, and the caller shows the workstation's message and forgets the data.
#include <stdexcept>
#include <string>

namespace tkz {

class ToolRefused : public std::runtime_error {
public:
    // gear: 1 pinion, 2 wheel; userCutter: the shaper cutter was given by the user (else it
    // is the default cutter of an internal wheel).
    ToolRefused(int gear, bool userCutter, const std::string& what)
        : std::runtime_error(what), gear_(gear), userCutter_(userCutter) {}

    int gear() const { return gear_; }
    bool userCutter() const { return userCutter_; }

    // The end of the message "   Il programma non è in grado di esaminare " ...
    const char* subject() const {
        return userCutter_ ? "un utensile Fellows proposto." : "la dentatura interna proposta.";
    }

private:
    int gear_;
    bool userCutter_;
};

}  // namespace tkz
