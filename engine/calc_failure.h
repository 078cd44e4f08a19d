#pragma once
// Where a rating run failed: the run rethrows a calculation error as a CalcFailure that says
// at which level, for which gear and in which step of which method, so that the command
// line can name it ("level 1, pinion, ISO 6336 bending (root fillet): division by zero").
// The workstation catches it as the CalcError it is and shows its own fixed texts.
#include <string>

#include "kernel/checked.h"

namespace tkz {

struct RunStage {
    int method = 0;         // method code of the run
    int level = 0;          // 1..8; 0 before the levels (set-up) or after them
    int gear = 0;           // 1 pinion, 2 wheel; 0 common to both gears
    const char* step = "";  // "set-up", "load factors", "pitting", "bending (root fillet)" ...
};

class CalcFailure : public CalcError {
public:
    // what() stays the cause's own text.
    CalcFailure(const RunStage& stage, const CalcError& cause)
        : CalcError(cause.what()), stage_(stage) {}
    const RunStage& stage() const { return stage_; }

private:
    RunStage stage_;
};

// "ISO 6336", "ISO K.P.", "AGMA K.P.", "ANSI/AGMA 2001".
const char* methodName(int methodCode);
// "level 1, pinion, ISO 6336 bending (root fillet)"; "ISO 6336 set-up" before the levels.
std::string stageText(const RunStage& stage);
// The English of a calculation error's text ("divisione per zero": "division by zero");
// a text it does not know comes back as it is.
std::string operationText(const std::string& what);
// The stage and the operation of any calculation error: "stage: operation" for a
// CalcFailure, the operation alone otherwise.
std::string calcFailureText(const CalcError& error);

}  // namespace tkz
