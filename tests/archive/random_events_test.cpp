// Clicks, keys and mouse moves at random on whatever the editor shows, started alone and by
// the workstation: no handler may throw, the files it writes stay readable sets, and the
// data page is always reachable again. The exit command is left out so that a run goes on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/archive/editor_fixture.h"

namespace tkz::archive::testing {
namespace {

const int kKeys[] = {'1',
                     '2',
                     '7',
                     '0',
                     ',',
                     '-',
                     '.',
                     'a',
                     ' ',
                     ui::kKeyEnter,
                     ui::kKeyEnter,
                     ui::kKeyEnter,
                     ui::kKeyBackspace};

std::vector<std::string> reachable(Editor& e) {
    std::vector<std::string> out;
    for (const auto& [id, c] : e.controls()) {
        if (!c.visible || !c.enabled || c.kind() == ui::ControlKind::Label) continue;
        if (c.name == "Command5") continue;
        out.push_back(c.name);
    }
    out.emplace_back("window");
    return out;
}

// The last prompt box on screen, "" when none is.
std::string waitingBox(Editor& e) {
    std::string box;
    for (int k = 1; k <= 7; ++k)
        if (e.textBox(k).visible && !e.textBox(k).locked) box = e.textBox(k).name;
    return box;
}

void finishInput(Session& t, int attempt) {
    if (t.st().editState == kListState) {
        t.row(1);
        return;
    }
    if (t.st().pageMode == kWriteDialogue) {
        // Archived as 7, or nothing in call mode 2, then no printout.
        if (!t.e.textBox(2).visible) {
            t.e.textBox(1).text = t.st().callMode == kCalledByTkzaut ? "" : "7";
            t.key("Text1", ui::kKeyEnter);
        }
        t.key("Text2", ui::kKeyEnter);
        return;
    }
    const std::string box = waitingBox(t.e);
    if (box.empty()) {
        t.keyLine();
        return;
    }
    // 1 suits every check but a bidirectional stress after a test stress of 1 or less.
    t.e.control(box).text = attempt % 2 ? "0" : "1";
    t.key(box, ui::kKeyEnter);
}

TEST(RandomEvents, NoHandlerThrowsAndTheSetsStayReadable) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const fs::path dir = seededFolder(std::to_string(seed));
        const bool called = seed % 2 == 0;
        if (called) handOver(dir, readFactorSet(dir / "Dhf2"), "Elaborazione n. 4", "Coppia");
        Session t(dir);
        if (seed % 3 == 0) t.printer.failure = "stampante spenta";
        for (int step = 0; step < 800 && !t.e.quitRequested(); ++step) {
            const auto names = reachable(t.e);
            const std::string name = names[rng() % names.size()];
            const unsigned what = rng() % 5;
            SCOPED_TRACE(std::to_string(step) + " " + name);
            ASSERT_NO_THROW({
                if (what == 0 && name != "window") {
                    t.e.move(name);
                } else if (what <= 2 || name == "window") {
                    t.e.click(name);
                } else {
                    t.e.key(name, kKeys[rng() % std::size(kKeys)]);
                }
            });
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_NO_THROW(readFactorSet(entry.path()));
        }
        if (t.e.quitRequested()) continue;
        // The data page comes back as a user would get it: a set chosen on the list, a
        // plausible value in the prompt that waits, Enter on the key line.
        for (int i = 0; i < 20 && !t.e.quitRequested() && t.st().editState != kDataState; ++i)
            finishInput(t, i);
        if (!t.e.quitRequested()) {
            EXPECT_EQ(t.st().editState, kDataState)
                << "page " << t.st().pageMode << " help " << t.st().helpFlag << " focus "
                << t.e.focus() << " box " << waitingBox(t.e) << " row " << t.st().row << "\n"
                << allText(t.e);
        }
    }
}

}  // namespace
}  // namespace tkz::archive::testing
