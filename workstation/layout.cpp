#include "workstation/layout.h"

#include <string>

#include "workstation/texts.h"

namespace tkz::workstation {

namespace {

using ui::Font;
using ui::Geometry;

struct Place {
    const char* name;
    Geometry geometry;
    const char* caption;
};

// The command bar, the banners, the menu title and the key line.
const Place kFixed[] = {
    {"Command1", {.03, .10, .18, .05}, text::kApriFile},
    {"Command2", {.22, .10, .18, .05}, "prestazioni"},
    {"Command3", {.41, .10, .18, .05}, "dati tkz"},
    {"Command4", {.60, .10, .18, .05}, text::kUnidirectional},
    {"Command5", {.79, .10, .18, .05}, text::kSingleDrive},
    {"Command6", {.03, .16, .18, .05}, text::kStandardTools},
    {"Command7", {.22, .16, .18, .05}, "informazioni"},
    {"Command8", {.41, .16, .18, .05}, "Help"},
    {"Command9", {.60, .16, .18, .05}, text::kMethodIso},
    {"Command10", {.79, .16, .18, .05}, text::kVersionStandard},
    {"Command11", {.03, .22, .30666667, .05}, "output video sintetico"},
    {"Command12", {.3466666667, .22, .30666667, .05}, "stampa italiano"},
    {"Command13", {.663333333, .22, .30666667, .05}, "stampa inglese"},
    {"Command14", {.17143, .24, .65714, .051}, text::kBanner1},
    {"Command15", {.17143, .29, .65714, .051}, text::kBanner2},
    {"Command16", {.17143, .455, .65714, .051}, text::kBanner3},
    {"Command17", {.17143, .505, .65714, .051}, text::kBanner4},
    {"Command18", {.17143, .555, .65714, .051}, text::kBanner5},
    {"Command19", {.60, .82, .18, .05}, "opzioni ISO"},
    {"Command20", {.79, .82, .18, .05}, "Esc = uscita"},
    {"Command21", {.41, .82, .18, .05}, text::kNoGeometryPrint},
    {"Command22", {.22, .82, .18, .05}, "Spessore indur."},
    {"Label8", {.29, .03, .75, .04}, ""},
    {"Label9", {.75, .04, .225, .04}, ""},
    {"Label10", {.10, .49, .80, .04}, ""},
    {"Label41", {.10, .82, .80, .04}, ""},
    {"Text8", {.09, .88, .82, .03}, ""},
    {"Text9", {.7425, .07, .2275, .03}, ""},
    {"Text10", {.09, .52, .82, .03}, ""},
    {"Text41", {.10, .85, .80, .03}, ""},
    {"Text88", {.10, .99, .80, 1e-5}, ""},
};

const double kPromptTop[] = {.22, .31, .40, .49, .58, .67, .76};

bool isBanner(int n) {
    return n >= 14 && n <= 18;
}
bool isCommandBar(int n) {
    return (n >= 1 && n <= 13) || (n >= 19 && n <= 22);
}

}  // namespace

void layOutControls(ui::Form& form) {
    for (const Place& p : kFixed) form.addControl(p.name, p.geometry, p.caption);
    for (int k = 1; k <= 7; ++k) {
        const double top = kPromptTop[k - 1];
        form.addControl("Label" + std::to_string(k), {.10, top, .80, .04});
        form.addControl("Text" + std::to_string(k), {.09, top + .03, .82, .03});
    }
    for (int k = 1; k <= 25; ++k)
        form.addControl("Text" + std::to_string(10 + k), {.03, .15 + .03 * (k - 1), .94, .03});

    // Design fonts: the window's MS Sans Serif, the banners Arial.
    for (int n = 14; n <= 18; ++n) form.command(n).font = Font{"Arial", 14, true};
    // What a dialogue shows starts hidden; the menu's commands come with sCommSi.
    for (const auto& [id, c] : form.controls()) {
        (void)id;
        const bool startsVisible =
            (c.kind() == ui::ControlKind::Command && isBanner(c.id.number)) || c.name == "Label8" ||
            c.name == "Text88";
        form.control(c.name).visible = startsVisible;
    }
}

int applyFonts(ui::Form& form, int windowWidthPx) {
    const int base = baseFontSize(windowWidthPx);
    if (windowWidthPx <= 1000) return base;
    for (int n = 1; n <= 22; ++n) {
        ui::Control& c = form.command(n);
        if (isCommandBar(n)) c.font = Font{"Times New Roman", double(base + 2), true};
        if (isBanner(n)) c.font.size = base + 6;
    }
    form.label(8).font = Font{"Times New Roman", double(base + 2), true};
    const char* baseSized[] = {"Label9", "Label10", "Label41", "Text9", "Text10", "Text41"};
    for (const char* name : baseSized) form.control(name).font.size = base;
    for (int k = 1; k <= 7; ++k) {
        form.label(k).font.size = base;
        form.textBox(k).font.size = base;
    }
    for (int k = 11; k <= 35; ++k) form.textBox(k).font.size = base;
    return base;
}

}  // namespace tkz::workstation
