// Start-up: layout, fonts by window width, the splash on its timer, the menu it leaves,
// and the files of an earlier run.
#include <gtest/gtest.h>

#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"
#include "workstation/layout.h"

namespace tkz::workstation::testing {
namespace {

// Each row gives the expected fonts for one window width, ending with the text-area font seen on
// the first page after Command7.
struct FontCase {
    int widthPx;
    int base;
    ui::Font commandBar;
    ui::Font banner;
    double promptSize;
    ui::Font text;  // the text area after sScalV
};

TEST(Startup, FontsFollowTheWindowWidth) {
    // The widths sit on both sides of two thresholds. Up to 1000 px the base size is 8, from 1001
    // to 1270 it is 10, and from 1271 it is 12. The command bar is 4 points above the base except
    // at 1000 px, where it uses MS Sans Serif 8.
    const FontCase cases[] = {
        {1000,
         8,
         {"MS Sans Serif", 8, false},
         {"Arial", 14, true},
         8,
         {"Times New Roman", 11, false}},
        {1001,
         10,
         {"Times New Roman", 12, true},
         {"Arial", 16, true},
         10,
         {"Times New Roman", 12, true}},
        {1270,
         10,
         {"Times New Roman", 12, true},
         {"Arial", 16, true},
         10,
         {"Times New Roman", 12, true}},
        {1271,
         12,
         {"Times New Roman", 14, true},
         {"Arial", 18, true},
         12,
         {"Times New Roman", 14, true}},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.widthPx);
        Session s({Variant::WithTargetLife, c.widthPx, false},
                  freshFolder(std::to_string(c.widthPx)));
        EXPECT_EQ(s.st().baseFontSize, c.base);
        EXPECT_EQ(s.st().windowWidthPx, c.widthPx);
        for (int n : {1, 13, 19, 22}) EXPECT_EQ(s.w.command(n).font, c.commandBar) << n;
        for (int n = 14; n <= 18; ++n) EXPECT_EQ(s.w.command(n).font, c.banner) << n;
        // Above 1000 px label 8 takes Times New Roman bold at base + 2 (1271 px gives 14). At 1000
        // px it keeps the default Font{}.
        const ui::Font title =
            c.widthPx > 1000 ? ui::Font{"Times New Roman", double(c.base + 2), true} : ui::Font{};
        EXPECT_EQ(s.w.label(8).font, title);
        for (const char* name :
             {"Label1", "Text7", "Label9", "Text10", "Label41", "Text41", "Text11", "Text35"})
            EXPECT_EQ(s.w.control(name).font.size, c.promptSize) << name;
        // Advancing 4000 ms ends the splash so that Command7 can be clicked. The first text it
        // draws shows the text-area font.
        s.w.advanceClock(4000);
        s.w.click("Command7");
        ASSERT_FALSE(texts(s.w).empty());
        EXPECT_EQ(texts(s.w).front().font, c.text);
    }
}

TEST(Startup, ControlsSitAtTheirFractionsOfTheScreen) {
    Session s;
    struct Place {
        const char* name;
        ui::Geometry g;
    };
    // Each place is {left, top, width, height} as fractions of the screen. The 1e-12 tolerance
    // means the written decimals must agree with the layout's fractions almost exactly.
    const Place places[] = {
        {"Command1", {.03, .10, .18, .05}},
        {"Command10", {.79, .16, .18, .05}},
        {"Command12", {.3466666667, .22, .30666667, .05}},
        {"Command16", {.17143, .455, .65714, .051}},
        {"Command22", {.22, .82, .18, .05}},
        {"Label7", {.10, .76, .80, .04}},
        {"Text7", {.09, .79, .82, .03}},
        {"Label10", {.10, .49, .80, .04}},
        {"Text9", {.7425, .07, .2275, .03}},
        {"Text35", {.03, .87, .94, .03}},
        {"Text88", {.10, .99, .80, 1e-5}},
    };
    for (const Place& p : places) {
        const ui::Geometry& g = s.w.control(p.name).geometry;
        EXPECT_NEAR(g.left, p.g.left, 1e-12) << p.name;
        EXPECT_NEAR(g.top, p.g.top, 1e-12) << p.name;
        EXPECT_NEAR(g.width, p.g.width, 1e-12) << p.name;
        EXPECT_NEAR(g.height, p.g.height, 1e-12) << p.name;
    }
}

TEST(Startup, SplashThenTheMenuWithOnlyTheFirstCommandsEnabled) {
    Session s({Variant::WithTargetLife, 1280, false});
    EXPECT_EQ(s.w.caption(), "    TKZaut_M");
    EXPECT_STREQ(s.w.formName(), "TKZaut_M");
    // The splash: no command bar, the banners over the blue box, the timer running.
    EXPECT_TRUE(commands(s.w, false) == (std::vector<int>{14, 15, 16, 17, 18}));
    EXPECT_EQ(s.w.command(14).text, "T K Z a u t    -     Tkz automatizzato");
    EXPECT_EQ(s.w.command(18).text, "Verifica  dei  denti  contro  pitting  e  rottura");
    bool blueBox = false;
    for (const ui::DrawItem& item : s.w.textArea().items())
        if (const auto* b = std::get_if<ui::BoxItem>(&item))
            blueBox = blueBox || (b->filled && b->color == ui::rgb(0, 0, 200));
    EXPECT_TRUE(blueBox);
    EXPECT_EQ(s.w.textArea().backColor(), ui::kBlack);

    // 3999 ms keeps the splash and one more millisecond removes it, so the timer fires at exactly
    // 4000 ms.
    s.w.advanceClock(3999);
    EXPECT_TRUE(s.w.command(14).visible);
    s.w.advanceClock(1);
    // The true list holds only 1, 7, 8 and 20, while the false list also holds 2–6 and 9–13, the
    // commands that need a file and steps first.
    EXPECT_TRUE(commands(s.w, true) == (std::vector<int>{1, 7, 8, 20}));
    EXPECT_TRUE(commands(s.w, false) ==
                (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}));
    EXPECT_TRUE(s.w.textArea().items().empty());
    EXPECT_EQ(s.w.textArea().backColor(), ui::kWindowFace);
    EXPECT_TRUE(s.w.label(8).visible);
    EXPECT_EQ(s.w.label(8).text, "TKZ con lettura automatica archivio fattori");
    EXPECT_EQ(s.w.focus(), "Text88");
    // The initial state and the captions of the toggles.
    EXPECT_EQ(s.st().methodCode(), 2);
    EXPECT_EQ(s.st().duty().direction, 1);
    EXPECT_EQ(s.st().duty().Ksh, 1.0);
    EXPECT_EQ(s.st().duty().contacts[2], 1);
    EXPECT_EQ(s.st().K1[3], 2.1);
    EXPECT_EQ(s.st().K1[12], 146.3);
    const char* captions[][2] = {
        {"Command4", "carico unidirez."},  {"Command5", "azionam. singolo"},
        {"Command6", "utensili standard"}, {"Command9", "metodo ISO"},
        {"Command10", "vers. a norma"},    {"Command21", "no stampa geom."}};
    // The toggle captions are checked on the menu right after the splash, before any toggle is
    // clicked.
    for (const auto& c : captions) EXPECT_EQ(s.w.control(c[0]).text, c[1]);
}

// The Base variant changes the caption and the form name, but the enabled command list stays the
// same.
TEST(Startup, TheBaseVariantDiffersOnlyInItsName) {
    Session s({Variant::Base});
    EXPECT_EQ(s.w.caption(), "    TKZaut");
    EXPECT_STREQ(s.w.formName(), "TKZaut");
    EXPECT_TRUE(commands(s.w, true) == (std::vector<int>{1, 7, 8, 20}));
}

TEST(Startup, InputDuringTheSplashWaitsForTheMenu) {
    Session s({Variant::WithTargetLife, 1280, false});
    // A click and an Esc given during the splash are held rather than dropped, so the Esc quits
    // once the clock reaches 4000.
    s.w.click("window");
    s.w.key("Text88", ui::kKeyEsc);
    EXPECT_FALSE(s.w.quitRequested());  // nothing happens while the splash is up
    s.w.advanceClock(4000);
    EXPECT_TRUE(s.w.quitRequested());  // then the Esc takes effect
}

TEST(Startup, DeletesTheFilesOfAnEarlierRunAndNothingElse) {
    const fs::path dir = freshFolder();
    // The names to delete differ in case from the result files (Rh, rf, Suppl, wxy), so matching
    // must ignore case. The kept names r2, rx, R, RHX and wxy.bak show that whole names are
    // matched, not prefixes or stems.
    const char* temporary[] = {"CX1925-2.22", "GEOCAR", "Rh", "rf", "Suppl", "wxy"};
    const char* kept[] = {"r2", "rx", "R", "RHX", "INDUR1", "Dhf1", "CODICI", "wxy.bak"};
    for (const char* f : temporary) touch(dir / f);
    for (const char* f : kept) touch(dir / f);
    Session s({Variant::WithTargetLife, 1280, false}, dir);
    for (const char* f : temporary) EXPECT_FALSE(fs::exists(dir / f)) << f;
    for (const char* f : kept) EXPECT_TRUE(fs::exists(dir / f)) << f;
    EXPECT_FALSE(s.w.quitRequested());  // the start-up does not end the program
}

}  // namespace
}  // namespace tkz::workstation::testing
