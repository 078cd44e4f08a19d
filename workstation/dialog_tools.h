#pragma once
// Command6: standard or user-defined cutting tools (dialogue code 6). For the pinion
// (Text2..Text4) and the wheel (Text5..Text7): a click on the Z0 box and the shaper cutter's
// Z0, X0 and Ro_a0/Mn; a key on the key line closes, back to standard tools when no Z0 was
// given.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeToolsDialogue(Workstation& ws);

}  // namespace tkz::workstation
