#pragma once
// Command22 "Spessore indur.": the hardened-case depth check. Start page (with the ISO
// run it needs), the page of pH per level, the input dialogue in Text1..Text7 (input flag),
// the result page (phase 3) and, from it, the case-depth report of Vuvori or Vidu. The
// computations are the engine's (engine/case_depth.h), shared with `tkz case-depth`.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeCaseDepthDialogue(Workstation& ws);

}  // namespace tkz::workstation
