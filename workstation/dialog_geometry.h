#pragma once
// Step 1: the geometry-file prompt (dialogue code 1). A digit 1..3 in Text2 reads the file,
// derives the pair and shows its summary; a file without the useful face width asks for it
// in Text5.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeGeometryDialogue(Workstation& ws);

}  // namespace tkz::workstation
