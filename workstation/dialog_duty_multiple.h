#pragma once
// Command5: single or multiple drive (dialogue code 5). Text1 and Text3 toggle the
// alternating load of pinion and wheel by click, Text2 and Text4 take the contact counts,
// Text5 the power-sharing factor Ksh. A second click on Command5 goes back to a single drive.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeMultipleDriveDialogue(Workstation& ws);

}  // namespace tkz::workstation
