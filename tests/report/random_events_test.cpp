// Random events on Vuvori and Vidu, each start on the files of another run of the
// workstation (the choice screen of every run code, stale or missing files, batch runs, no
// files at all), with a printer that works or fails: the window stays usable after every
// event (tests/random_events.h) and writes nothing but its PDF.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "report/report_window.h"
#include "report_fixture.h"
#include "tests/random_events.h"

namespace tkz::test {
namespace {

namespace events = tkz::testing::events;
using report::ReportWindow;

// The PDF back-end's file: made with the first page, as the programs make it.
class FileSink final : public ui::PrintSink {
public:
    FileSink(fs::path pdf, bool fail) : pdf_(std::move(pdf)), fail_(fail) {}
    void printPage(const ui::PrintPage& page) override {
        if (fail_) throw ui::PrintError("stampante spenta");
        text_.printPage(page);
    }
    std::string finish() override {
        std::ofstream(pdf_, std::ios::binary) << text_.text();
        return pdf_.string();
    }

private:
    fs::path pdf_;
    bool fail_;
    ui::TextPrintSink text_;
};

// The result folders a start copies its files from.
std::vector<fs::path> resultSources() {
    const fs::path iso = resultFolder({.example = "file1", .method = 2});
    const fs::path handbook = resultFolder({.example = "file1", .method = 1, .levels = 3});
    const fs::path agma = resultFolder({.example = "file2", .method = 4});
    std::vector<fs::path> out;
    for (int code : {3, 4, 5}) {
        const std::string c = std::to_string(code);
        out.push_back(variantOf(iso, {.runCode = code, .runMode = 0}, "ev-iso-" + c));
        out.push_back(variantOf(handbook, {.runCode = code, .runMode = 0}, "ev-kp-" + c));
        out.push_back(variantOf(agma, {.runCode = code, .runMode = 0}, "ev-agma-" + c));
    }
    out.push_back(variantOf(iso, {.runCode = 5, .runMode = 0, .staleRh = true}, "ev-stale-rh"));
    out.push_back(variantOf(iso, {.runCode = 5, .runMode = 0, .staleRf = true}, "ev-stale-rf"));
    out.push_back(variantOf(agma, {.runCode = 3, .runMode = 0, .withoutRh = true}, "ev-no-rh"));
    out.push_back(iso);
    out.push_back(agma);
    const fs::path badRh = variantOf(iso, {.runCode = 259, .runMode = 2}, "ev-bad-rh");
    std::ofstream(badRh / "RH", std::ios::binary | std::ios::trunc) << "\"Elaborazione n. 1\",,\r\n";
    out.push_back(badRh);
    const fs::path empty = iso.parent_path() / "ev-empty";
    fs::create_directories(empty);
    out.push_back(empty);
    return out;
}

class ReportProgram final : public events::Program {
public:
    explicit ReportProgram(Language lang) : lang_(lang), sources_(resultSources()) {}

    void newFolder(unsigned seed) override {
        dir_ = resultFolder({}).parent_path() /
               ("ev-" + std::string(report::programName(lang_)) + "-" + std::to_string(seed));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        events::addUserFiles(dir_);
    }
    fs::path folder() const override { return dir_; }
    ui::Form& form() override { return *w_; }

    // The files of a run, as the workstation leaves them.
    void prepare(std::mt19937& rng) override {
        for (const char* name : {"WXY", "GEOCAR", "RH", "RF", "SUPPL"}) fs::remove(dir_ / name);
        const fs::path& from = sources_[rng() % sources_.size()];
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (name == "WXY" || name == "GEOCAR" || name == "RH" || name == "RF")
                fs::copy_file(entry.path(), dir_ / name);
        }
    }

    void restart(std::mt19937& rng) override {
        if (w_) {
            printed_ += !w_->printedTo().empty();
            errors_ += !w_->errorDetail().empty();
        }
        const bool fail = rng() % 5 == 0;
        report::PrintBackend backend;
        backend.metrics = []() -> const ui::FontMetrics& { return report::approxPrinterMetrics(); };
        backend.openSink = [fail](const fs::path& pdf) {
            return std::make_unique<FileSink>(pdf, fail);
        };
        w_ = std::make_unique<ReportWindow>(lang_, dir_, std::move(backend));
        const int width = rng() % 2 ? 1280 : 900;
        w_->setScreenSize(width, 1024);
        w_->setWindowSize(width, 1000);
        w_->start();
    }

    std::string keyLine() const override { return {}; }  // the keys go to the window
    std::vector<std::pair<std::string, std::string>> prompts() const override { return {}; }
    std::string outputFault() override { return {}; }
    // The data files are read only; the PDF is the program's.
    bool ownFile(const std::string& name) const override {
        const std::string prefix = events::lower(std::string(report::programName(lang_))) + "-";
        return name.size() > prefix.size() + 4 && name.rfind(prefix, 0) == 0 &&
               name.compare(name.size() - 4, 4, ".pdf") == 0;
    }
    bool escOnlyEnds(const std::string&) const override { return true; }
    // After an error only closing the window ends it.
    unsigned closeOneIn() const override { return 100; }

    std::string describe() override {
        return "run code " + std::to_string(w_->runCode()) + ", buttons " +
               std::to_string(w_->buttonsShown()) + ", last key " + std::to_string(w_->lastKey()) +
               ", focus " + w_->focus();
    }

    std::string reached() override {
        return "runs printed " + std::to_string(printed_) + ", runs with a message " +
               std::to_string(errors_);
    }

private:
    int printed_ = 0;
    int errors_ = 0;
    Language lang_;
    std::vector<fs::path> sources_;
    fs::path dir_;
    std::unique_ptr<ReportWindow> w_;
};

TEST(RandomEvents, Vuvori) {
    ReportProgram p(Language::Italian);
    events::runEvents(p, "Vuvori");
}

TEST(RandomEvents, Vidu) {
    ReportProgram p(Language::English);
    events::runEvents(p, "Vidu");
}

}  // namespace
}  // namespace tkz::test
