// Random events on the editor, started alone or by the workstation, with a printer that
// works or fails: the window stays usable after every event (tests/random_events.h), and at
// the end of each seed's run the sets it wrote are readable and the data page comes back as
// a user would get it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/archive/editor_fixture.h"
#include "tests/random_events.h"

namespace tkz::archive::testing {
namespace {

namespace events = tkz::testing::events;

class EditorProgram final : public events::Program {
public:
    void newFolder(unsigned seed) override {
        dir_ = seededFolder("_" + std::to_string(seed));
        events::addUserFiles(dir_);
    }
    fs::path folder() const override { return dir_; }
    ui::Form& form() override { return *e_; }

    // Started by the workstation: the working set with its run label.
    void prepare(std::mt19937& rng) override {
        if (rng() % 2 == 0)
            handOver(dir_, readFactorSet(dir_ / archiveFileName(1 + static_cast<int>(rng() % 5))),
                     "Elaborazione n. 4", "Coppia");
    }

    void restart(std::mt19937& rng) override {
        if (e_) dataPages_ += e_->state().callMode != kStartedAlone;
        printouts_ += static_cast<int>(printer_.documents.size());
        printer_ = Printer{};
        if (rng() % 4 == 0) printer_.failure = "stampante spenta";
        e_ = std::make_unique<Editor>(dir_, [this](const std::string& document) {
            printer_.documents.push_back(document);
            return std::make_unique<PrinterSink>(printer_);
        });
        static const int widths[] = {900, 1100, 1280};
        const int width = widths[rng() % 3];
        e_->setScreenSize(width, 1024);
        e_->setWindowSize(width, 1000);
        e_->start();
    }

    std::string keyLine() const override { return "Text88"; }
    std::vector<std::pair<std::string, std::string>> prompts() const override {
        std::vector<std::pair<std::string, std::string>> out;
        for (int k = 1; k <= 10; ++k)
            out.emplace_back("Text" + std::to_string(k), "Label" + std::to_string(k));
        return out;
    }
    // Checking and writing need a set on display.
    std::string outputFault() override {
        for (int n : {3, 4}) {
            const ui::Control& c = e_->command(n);
            if (c.visible && c.enabled && e_->state().callMode == kStartedAlone)
                return c.name + " \"" + c.text + "\" is enabled before a set is shown";
        }
        return {};
    }
    // The working set and the archive sets 6 to 25 (1 to 5 come with the suite).
    bool ownFile(const std::string& name) const override {
        if (name == "dhf") return true;
        for (int k = 6; k <= 25; ++k)
            if (name == events::lower(archiveFileName(k))) return true;
        return false;
    }
    // Esc on the key line ends the program (in call mode 2 after writing the set back).
    bool escOnlyEnds(const std::string& name) const override { return name == "Text88"; }
    bool clickEnds(const std::string& name) const override { return name == "Command5"; }

    std::string describe() override {
        const EditorState& s = e_->state();
        return "call mode " + std::to_string(s.callMode) + ", page " + std::to_string(s.pageMode) +
               ", edit state " + std::to_string(s.editState) + ", help " +
               std::to_string(s.helpFlag) + ", row " + std::to_string(s.row) + ", focus " +
               e_->focus();
    }

    std::string afterRun() override {
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (!ownFile(events::lower(name))) continue;
            try {
                readFactorSet(entry.path());
            } catch (const std::exception& x) {
                return name + " cannot be read back: " + x.what();
            }
        }
        if (e_->quitRequested()) return {};
        for (int i = 0; i < 20 && !e_->quitRequested() && e_->state().editState != kDataState; ++i)
            finishInput(i);
        if (e_->quitRequested() || e_->state().editState == kDataState) return {};
        return "the data page does not come back: " + describe() + "\n" + allText(*e_);
    }

    std::string reached() override {
        return "printouts tried " + std::to_string(printouts_) + ", runs that showed a set " +
               std::to_string(dataPages_);
    }

private:
    // The last prompt box on screen, "" when none is.
    std::string waitingBox() {
        std::string box;
        for (int k = 1; k <= 7; ++k)
            if (e_->textBox(k).visible && !e_->textBox(k).locked) box = e_->textBox(k).name;
        return box;
    }

    // What a user does next to get the data page: a set chosen on the list, a plausible value
    // in the prompt that waits, Enter on the key line.
    void finishInput(int attempt) {
        const EditorState& s = e_->state();
        if (s.helpFlag) {
            e_->key("Text88", ui::kKeyEnter);  // the help page leads back
            return;
        }
        if (s.pageMode == kWriteDialogue) {
            // Archived as 7, or nothing in call mode 2, then no printout.
            if (!e_->textBox(2).visible) {
                e_->textBox(1).text = s.callMode == kCalledByTkzaut ? "" : "7";
                e_->key("Text1", ui::kKeyEnter);
            }
            e_->key("Text2", ui::kKeyEnter);
            return;
        }
        if (s.editState == kListState && e_->cell(1).visible) {
            e_->click("Text11");
            return;
        }
        if (attempt >= 6) {
            // No plain value suits (a bidirectional stress under a test stress of 0): a
            // command leaves the input, and the help page leads back to the data.
            e_->click("Command1");
            return;
        }
        if (s.editState == kPinionMaterial || s.editState == kWheelMaterial) {
            e_->click("Text16");  // the first material of the choice
            return;
        }
        const std::string box = waitingBox();
        if (box.empty()) {
            e_->key("Text88", ui::kKeyEnter);
            return;
        }
        // 1 suits every check but a bidirectional stress after a test stress of 1 or less.
        e_->control(box).text = attempt % 2 ? "0" : "1";
        e_->key(box, ui::kKeyEnter);
    }

    fs::path dir_;
    Printer printer_;
    int printouts_ = 0;  // up to the last start
    int dataPages_ = 0;  // runs that showed a set
    std::unique_ptr<Editor> e_;
};

TEST(RandomEvents, Tkzdati) {
    EditorProgram p;
    events::runEvents(p, "tkzdati");
}

}  // namespace
}  // namespace tkz::archive::testing
