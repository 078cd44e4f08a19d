#pragma once
// Fonts as the programs name them, resolved the same way everywhere: "Times New Roman"
// and "Arial" go through fontconfig to the metric-compatible Liberation faces,
// "MS Sans Serif" has no free twin and is substituted by Liberation Sans, and "Symbol"
// is never selected (it may be symbol-encoded and draw no Unicode at all): text asked
// for in it is drawn in Liberation Serif, which has the Greek letters and signs.
#include <QFont>

#include "ui/font.h"

namespace tkz::ui::qt {

// Once per application, before any font is used.
void installFontSubstitutions();

QFont qtFont(const Font& font);

}  // namespace tkz::ui::qt
