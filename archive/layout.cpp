#include "archive/layout.h"

#include <string>

#include "ui/font_size.h"

namespace tkz::archive {

namespace {

const double kCommandLeft[] = {.03, .22, .41, .60, .79};
const char* const kCommandCaption[] = {"help", "elenco files", "incompatibilità", "scrittura",
                                       "Esc = uscita"};
const double kPromptTop[] = {.22, .31, .40, .49, .58, .67, .76};

}  // namespace

void layOutControls(ui::Form& form) {
    for (int n = 1; n <= 5; ++n)
        form.addControl("Command" + std::to_string(n), {kCommandLeft[n - 1], .05, .18, .05},
                        kCommandCaption[n - 1]);
    for (int k = 1; k <= 7; ++k) {
        const double top = kPromptTop[k - 1];
        form.addControl("Label" + std::to_string(k), {.10, top, .80, .04});
        form.addControl("Text" + std::to_string(k), {.09, top + .03, .82, .03});
    }
    for (int k = 8; k <= 10; ++k) {
        form.addControl("Label" + std::to_string(k), {.10, .85, .80, .04}).visible = false;
        form.addControl("Text" + std::to_string(k), {.09, .88, .82, .03}).visible = false;
    }
    for (int r = 1; r <= 25; ++r) {
        ui::Control& cell =
            form.addControl("Text" + std::to_string(10 + r), {.03, .12 + .03 * r, .94, .03});
        cell.border = false;
        cell.locked = true;  // chosen by click, never typed into
    }
    form.addControl("Text88", {.10, .99, .80, 1e-5});
}

int applyFonts(ui::Form& form, int windowWidthPx) {
    const int base = ui::baseFontSize(windowWidthPx);
    if (windowWidthPx <= 1000) return base;
    for (int n = 1; n <= 5; ++n)
        form.command(n).font = ui::Font{"Times New Roman", double(base + 2), true};
    for (int k = 1; k <= 10; ++k) {
        form.label(k).font.size = base;
        form.textBox(k).font.size = base;
    }
    for (int k = 11; k <= 35; ++k) form.textBox(k).font.size = base;
    return base;
}

}  // namespace tkz::archive
