#pragma once
// The printed sheet of a set: a framed title, where the data come from (the set number, or in
// call mode 2 the run label and the pair description), then the 24 lines of the data page.
// One page in printer units (203.4 x 272.9, left edge at -30).
#include <string>
#include <utility>

#include "archive/editor_state.h"
#include "ui/printing.h"

namespace tkz::archive {

// The pair description as printed: when it has 80 characters or more it is cut after the
// first blank at or after its 70th character (the first part keeps the blank); with no such
// blank the whole text is the second part. A shorter text is the first part.
std::pair<std::string, std::string> splitDescription(const std::string& description);

// The sheet of the editor's set; the data page lines are composed afresh from the set, so
// the sheet shows what the data page shows.
ui::PrintPage composePrintout(const EditorState& state);

}  // namespace tkz::archive
