#pragma once
// The window's controls at their fractions of the screen, and their fonts by the width of
// the window.
#include "ui/font_size.h"
#include "ui/form.h"

namespace tkz::workstation {

// Adds every control of the window with its place and design caption. Banners and
// Label8 start visible; everything else that a dialogue shows starts hidden.
void layOutControls(ui::Form& form);

// 8 up to 1000 pixels, 10 from 1001 to 1270, 12 above.
using ui::baseFontSize;

// The fonts for a window of that width: above 1000 pixels the command bar and Label8 take
// Times New Roman bold at base + 2, the banners base + 6, the prompts and cells the base
// size; at 1000 pixels or less the design fonts stay. Returns the base size.
int applyFonts(ui::Form& form, int windowWidthPx);

}  // namespace tkz::workstation
