#pragma once
// The SVG back-end of a printed page: the same display list the PDF back-end paints, written
// as one SVG document in printer units (taken as millimetres, like the PDF), so a page can be
// shown in a browser or put into a document. Texts are placed where the composer measured them;
// a viewer draws them in the nearest font it has (Arial and Times New Roman, or their
// metric-compatible Liberation twins).
#include <string>

#include "ui/printing.h"

namespace tkz::ui {

// The page as a standalone SVG document (UTF-8; a byte that is not UTF-8 becomes "?").
std::string svgPage(const PrintPage& page);

}  // namespace tkz::ui
