#pragma once
// The list page: the 25 archive sets Dhf1..Dhf25 of the working folder, one per cell; a
// click on a cell loads that set.
#include <filesystem>
#include <string>

#include "model/array1.h"

namespace tkz::archive {

class Editor;

// Entry N: N, "  -  " and the caption (two blanks before 1..9); empty for a set that is
// missing or cannot be read.
Array1<std::string, 25> listEntries(const std::filesystem::path& folder);

void showListPage(Editor& editor);

// A click on the cell of set n on the list page: the set is read and shown; a set that is
// missing or unreadable is told and nothing changes.
void loadSet(Editor& editor, int n);

}  // namespace tkz::archive
