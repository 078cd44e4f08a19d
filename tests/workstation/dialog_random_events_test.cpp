// Random events on both workstations, started fresh or with the three steps done: the
// window stays usable after every event (tests/random_events.h), and at the end of each
// seed's run the menu can be reached again as a user would reach it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/random_events.h"
#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

namespace events = tkz::testing::events;

class WorkstationProgram final : public events::Program {
public:
    explicit WorkstationProgram(Variant variant) : variant_(variant) {}
    ~WorkstationProgram() override {
        if (w_) w_->setLauncher(nullptr);
    }

    void newFolder(unsigned seed) override {
        dir_ = seededFolder("_" + std::to_string(seed));
        events::addUserFiles(dir_);
    }
    fs::path folder() const override { return dir_; }
    ui::Form& form() override { return *w_; }

    void restart(std::mt19937& rng) override {
        if (w_) w_->setLauncher(nullptr);
        w_ = std::make_unique<Workstation>(variant_, dir_);
        static const int widths[] = {900, 1100, 1280};
        const int width = widths[rng() % 3];
        w_->setScreenSize(width, 1024);
        w_->setWindowSize(width, 1000);
        w_->setLauncher(&launcher_);
        w_->start();
        const unsigned how = rng() % 4;
        if (how == 0) return;  // the events start during the splash
        w_->advanceClock(4000);
        if (how >= 2) threeSteps(rng);
    }

    std::string keyLine() const override { return "Text88"; }
    std::vector<std::pair<std::string, std::string>> prompts() const override {
        std::vector<std::pair<std::string, std::string>> out;
        for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 10, 41})
            out.emplace_back("Text" + std::to_string(k), "Label" + std::to_string(k));
        return out;
    }

    // The duty shows the hours' box under an empty caption while the torque is typed.
    bool captionMayBeEmpty(const std::string& box) override {
        return box == "Text5" && w_->state().dialogueCode == kDutyDialogue;
    }

    // Step 2 needs step 1, step 3 needs steps 1 and 2, the rest all three. Command21 (the
    // geometry print) and Command22 (the case-depth check) are left out: the enabling rule
    // shows them with the three steps and only Command1 hides them again, so they stay as
    // they were when a new duty is typed or the engine gives up on the pair.
    std::string outputFault() override {
        const WorkstationState& s = w_->state();
        for (int n = 2; n <= 19; ++n) {
            if (n == 7 || n == 8 || (n >= 14 && n <= 18)) continue;
            const ui::Control& c = w_->command(n);
            if (!c.visible || !c.enabled) continue;
            const bool done = n == 2   ? s.geometryFlag
                              : n == 3 ? s.geometryFlag && s.dutyFlag
                                       : s.allStepsDone();
            if (!done) return c.name + " \"" + c.text + "\" is enabled before its steps are done";
        }
        return {};
    }

    bool ownFile(const std::string& name) const override {
        for (const char* own : {"codici", "suppl", "geocar", "rh", "rf", "wxy", "indur1", "indur2",
                                "dhf", "cx1925-2.22"})
            if (name == own) return true;
        return false;
    }
    bool escOnlyEnds(const std::string& name) const override {
        return name == "Text88" || (name == "Text10" && variant_ == Variant::WithTargetLife);
    }
    bool clickEnds(const std::string& name) const override { return name == "Command20"; }

    std::string describe() override {
        const WorkstationState& s = w_->state();
        return "dialogue " + std::to_string(s.dialogueCode) + ", steps " +
               std::to_string(s.geometryFlag) + std::to_string(s.dutyFlag) +
               std::to_string(s.factorFlag) + ", help " + std::to_string(s.helpFlag) +
               ", splash " + std::to_string(s.splash) + ", face widths " +
               std::to_string(s.rating.duty.faceWidthQuestion) + ", rim " +
               std::to_string(s.rating.duty.rimState) + ", case depth " +
               std::to_string(s.caseDepthPhase) + ", options " +
               std::to_string(s.rating.options.optionsFlag) + ", life search " +
               std::to_string(s.targetLifeSearch) + ", commands shown " +
               std::to_string(commands(*w_, false).size()) + ", focus " + w_->focus();
    }

    std::string afterRun() override {
        if (w_->quitRequested() || backToMenu()) return {};
        return "the menu does not come back: " + describe() + "\n" + allText(*w_);
    }

    std::string reached() override {
        std::map<std::string, int> n;
        for (const std::string& program : launcher_.started) ++n[program];
        std::string out = "started:";
        for (const auto& [program, count] : n) out += " " + program + " " + std::to_string(count);
        return out;
    }

private:
    // Keys and clicks as a user gives them; a refused one is ignored.
    void type(const std::string& box, const std::string& text) {
        for (char c : text) w_->key(box, static_cast<unsigned char>(c));
        w_->key(box, ui::kKeyEnter);
    }

    // The three steps on a random geometry file and archive set, by events.
    void threeSteps(std::mt19937& rng) {
        w_->click("Command1");
        w_->key("Text2", '1' + static_cast<int>(rng() % 3));
        w_->key("Text88", ui::kKeyEnter);
        w_->click("Command2");
        type("Text1", "1,25");
        type("Text2", "2");
        for (const char* v : {"1500", "3000", "1000", "1500", "2000", "3000"}) type(w_->focus(), v);
        w_->click("Command3");
        if (rng() % 3 == 0) w_->click("Text9");
        w_->click("Text" + std::to_string(11 + rng() % 5));
    }

    // What a user does to finish what is on screen: a plausible value in the box that waits
    // for one, a cell of the list, the command that cancels, Enter on the key line.
    bool backToMenu() {
        Workstation& w = *w_;
        for (int i = 0; i < 60 && !w.quitRequested(); ++i) {
            const WorkstationState& st = w.state();
            if (st.splash || st.targetLifeSearch) w.advanceClock(4000);  // a user waits
            if (st.dialogueCode == kMenu && !st.helpFlag && w.command(1).visible &&
                !w.textBox(11).visible && !st.rating.duty.faceWidthQuestion &&
                st.rating.duty.rimState != 1 && st.caseDepthPhase == 0 &&
                !st.rating.options.optionsFlag && !w.textBox(10).visible)
                return true;
            // The box that waits: the one with the focus, else the first prompt shown.
            std::string f = w.focus();
            if (f.rfind("Text", 0) != 0 || f == "Text88") {
                f.clear();
                for (int k = 1; k <= 7 && f.empty(); ++k)
                    if (w.textBox(k).visible && w.textBox(k).enabled) f = w.textBox(k).name;
            }
            if (st.rating.options.optionsFlag) {
                w.key("Text88", '1');  // the ISO options as they stand
            } else if (w.textBox(11).visible) {
                w.click("Text11");
            } else if (st.dialogueCode == kMultipleDriveDialogue) {
                w.click("Command5");
            } else if (!f.empty()) {
                ui::Control& box = w.control(f);
                for (std::size_t n = box.text.size(); n > 0; --n) w.key(f, ui::kKeyBackspace);
                // Bending widths must reach Bu; everything else takes 1.
                const bool width = st.rating.duty.faceWidthQuestion && (f == "Text6" || f == "Text7");
                for (char c : std::string(width ? "1000" : "1")) w.key(f, c);
                // A digit in the file prompt reads the file at once and hands the focus to the
                // key line: Enter belongs where the focus now is.
                const std::string now = w.focus();
                w.key(now.empty() ? f : now, ui::kKeyEnter);
            } else {
                w.key("Text88", ui::kKeyEnter);
            }
        }
        return w.quitRequested();
    }

    Variant variant_;
    fs::path dir_;
    RecordingLauncher launcher_;
    std::unique_ptr<Workstation> w_;
};

class RandomEvents : public ::testing::Test {
protected:
    ScopedEnv geometry_{"TKZ_GEOMETRY_DIR", kShippedData.string()};
};

// The case-depth inputs kept the boxes after the check was given up (tkzaut, seed 41); a
// backslash hid the rim question and left no command (tkzaut_m, seed 75); a new duty begun
// while the prescribed life was asked for never got its hours (tkzaut_m, seed 123).
TEST_F(RandomEvents, FoundFaultsStayFixed) {
    WorkstationProgram base(Variant::Base);
    events::replayFound(base, {{41, 2000}});
    WorkstationProgram withTargetLife(Variant::WithTargetLife);
    events::replayFound(withTargetLife, {{75, 2000}, {123, 2000}});
}

TEST_F(RandomEvents, TkzautM) {
    WorkstationProgram p(Variant::WithTargetLife);
    events::runEvents(p, "tkzaut_m");
}

TEST_F(RandomEvents, Tkzaut) {
    WorkstationProgram p(Variant::Base);
    events::runEvents(p, "tkzaut");
}

}  // namespace
}  // namespace tkz::workstation::testing
