#pragma once
// The material choice of rows 2 (pinion) and 3 (wheel): the eight materials in rows 6..13 of
// the cells, a click stores that code.
#include <memory>

#include "ui/dialogue.h"

namespace tkz::archive {

class Editor;

// Material code of each choice row 6..13, in code order.
inline constexpr int kMaterialRows[] = {10, 15, 20, 26, 28, 30, 40, 50};

// Opens the choice for the gear of the editor's state (row 2 pinion, row 3 wheel).
std::unique_ptr<ui::Dialogue> makeMaterialChoice(Editor& editor);

}  // namespace tkz::archive
