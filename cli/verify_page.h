#pragma once
// The verification page: the outcome of `tkz verify` as lines of text (the terminal) and as
// printed pages (the same lines, in a fixed-pitch face, for the PDF back-end).
#include <string>
#include <vector>

#include "cli/verify_check.h"
#include "ui/printing.h"

namespace tkz::cli {

// The lines of the page; long notes are wrapped.
std::vector<std::string> verificationLines(const Verification& v);

// The lines on pages in printer units (about millimetres), the first line as the title.
std::vector<ui::PrintPage> verificationPages(const std::vector<std::string>& lines);

}  // namespace tkz::cli
