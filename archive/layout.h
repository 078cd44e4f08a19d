#pragma once
// The editor's controls at their fractions of the screen, and their fonts by the width of
// the window.
#include "ui/form.h"

namespace tkz::archive {

// The five commands, the seven prompts (Label1..7 above Text1..7), the 25 cells
// Text11..Text35, the key line Text88, and Text8..10 / Label8..10 kept hidden.
void layOutControls(ui::Form& form);

// Above 1000 pixels the commands take Times New Roman bold at base + 2 and the prompts and
// cells the base size; at 1000 pixels or less the design fonts stay. Returns the base size.
int applyFonts(ui::Form& form, int windowWidthPx);

}  // namespace tkz::archive
