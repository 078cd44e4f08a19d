// Clicks and keys at random on whatever the three steps and the tool dialogue show: no
// handler may throw, and the menu must always be reachable again. Commands of the dialogues
// built elsewhere (screen summary, ISO options, case depth, target life) and the exit are
// left out, so that a run stays inside these dialogues.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

const int kKeys[] = {
    '1',        '2', '3', '0',           '9',           ',',           '-',
    '.',        'a', ' ', ui::kKeyEnter, ui::kKeyEnter, ui::kKeyEnter, ui::kKeyBackspace,
    ui::kKeyTab};

bool leftOut(const ui::Control& c) {
    if (c.kind() != ui::ControlKind::Command) return false;
    const int n = c.id.number;
    return n == 11 || n == 19 || n == 20 || n == 22;
}

// Controls a user could reach now.
std::vector<std::string> reachable(Workstation& w) {
    std::vector<std::string> out;
    for (const auto& [id, c] : w.controls()) {
        if (!c.visible || !c.enabled || c.kind() == ui::ControlKind::Label || leftOut(c)) continue;
        out.push_back(c.name);
    }
    return out;
}

// What a user would do to finish what is on screen: a plausible value in the box that waits
// for one, a cell of the list, the command that cancels, Enter on the key line.
bool backToMenu(Steps& t) {
    for (int i = 0; i < 60 && !t.w().quitRequested(); ++i) {
        const WorkstationState& st = t.st();
        if (st.dialogueCode == kMenu && !st.helpFlag && t.w().command(1).visible &&
            !t.w().textBox(11).visible && !st.rating.duty.faceWidthQuestion &&
            st.rating.duty.rimState != 1)
            return true;
        const std::string f = t.w().focus();
        if (t.w().textBox(11).visible) {
            t.w().click("Text11");
        } else if (st.dialogueCode == kMultipleDriveDialogue) {
            t.w().click("Command5");
        } else if (!f.empty() && f != "Text88") {
            ui::Control& box = t.w().control(f);
            for (std::size_t n = box.text.size(); n > 0; --n) t.w().key(f, ui::kKeyBackspace);
            // Bending widths must reach Bu; everything else takes 1.
            const bool width = st.rating.duty.faceWidthQuestion && (f == "Text6" || f == "Text7");
            for (char c : std::string(width ? "1000" : "1")) t.w().key(f, c);
            // A digit in the file prompt reads the file at once and hands the focus to the
            // key line: Enter belongs where the focus now is.
            const std::string now = t.w().focus();
            t.w().key(now.empty() ? f : now, ui::kKeyEnter);
        } else {
            t.w().key("Text88", ui::kKeyEnter);
        }
    }
    return t.w().quitRequested();
}

TEST(RandomEvents, NoHandlerThrowsAndTheMenuComesBack) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Steps t;
        t.threeSteps();
        for (int step = 0; step < 600 && !t.w().quitRequested(); ++step) {
            const auto names = reachable(t.w());
            ASSERT_FALSE(names.empty());
            const std::string name = names[rng() % names.size()];
            const unsigned what = rng() % 4;
            SCOPED_TRACE(std::to_string(step) + " " + name);
            ASSERT_NO_THROW({
                if (what == 0 || name.rfind("Command", 0) == 0) {
                    t.w().click(name);
                } else if (what == 1 && name.rfind("Text", 0) == 0) {
                    t.w().move(name);
                } else {
                    t.w().key(name, kKeys[rng() % std::size(kKeys)]);
                }
            });
        }
        bool menu = false;
        ASSERT_NO_THROW(menu = backToMenu(t));
        EXPECT_TRUE(menu) << "dialogue code " << t.st().dialogueCode << ", focus " << t.w().focus()
                          << "\n"
                          << allText(t.w());
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
