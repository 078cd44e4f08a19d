#pragma once
// The rim thickness of each wheel for an ISO output (rim state 1): Text6 for gear 1, Text7
// for gear 2; Enter on an empty box means a solid wheel, a click a thickness not known.
// Opened by the output launch; the launch goes on once both are in (rim state 2).
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeRimDialogue(Workstation& ws);

}  // namespace tkz::workstation
