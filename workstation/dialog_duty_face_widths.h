#pragma once
// The face widths for bending of an ISO output (face-width question flag): Enter on the key
// line takes Bf1 = Bf2 = Bu, any other key asks for Bf1 (Text6) and Bf2 (Text7). Opened by
// the output launch when Bf1 x Bf2 is 0; the launch goes on once they are in.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeFaceWidthDialogue(Workstation& ws);

}  // namespace tkz::workstation
