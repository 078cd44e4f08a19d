#pragma once
// The write-and-print dialogue of "scrittura": the set is written under a set number from 6
// to 25 (the shipped sets 1..5 are never overwritten), then printed on request. In call mode
// 2 the dialogue ends the program and the number may be left empty (nothing archived).
#include <memory>
#include <optional>
#include <string>

#include "ui/dialogue.h"

namespace tkz::archive {

class Editor;

// The set number typed into Text1, rounded to a whole number with halves to even (a comma
// ends the number); nothing unless it lies from 6 to 25.
std::optional<int> archiveNumber(const std::string& typed);

std::unique_ptr<ui::Dialogue> makeWritePrintDialogue(Editor& editor);

}  // namespace tkz::archive
