#pragma once
// The hardness dialogue of rows 4, 10 and 18: HB_2 of the wheel, or ZW_2 and CH_2 given
// directly. It asks only for a wheel that is not surface-hardened with a pinion that is
// carburised, nitrided or surface-treated; otherwise it says why nothing can be given.
#include <memory>

#include "ui/dialogue.h"

namespace tkz::archive {

class Editor;

std::unique_ptr<ui::Dialogue> makeHardnessDialogue(Editor& editor);

}  // namespace tkz::archive
