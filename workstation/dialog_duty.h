#pragma once
// Step 2: the duty (dialogue code 2). KA in Text1, the level count in Text2, then for each
// level the speed n1 (Text3), the torque or power (Text4) and the hours (Text5), heaviest
// level first; the key line chooses the train type. It returns to the menu only after the
// hours of the last level.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeDutyDialogue(Workstation& ws);

}  // namespace tkz::workstation
