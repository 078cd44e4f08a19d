// Vuvori and Vidu in a working folder that turns read-only, disappears or fills up while the
// choice screen waits: the report's file is not written, the window says so in the report's
// language and stays until closed, nothing is told as printed, and the file of before stays.
#include <gtest/gtest.h>

#include "report/report_window.h"
#include "report_fixture.h"
#include "tests/support/failing_folder.h"

namespace tkz::test {
namespace {

using report::ReportWindow;

std::string reason(WriteFailure f, Language lang) {
    const bool en = lang == Language::English;
    switch (f) {
        case WriteFailure::ReadOnly:
            return en ? "the folder is read-only" : "la cartella è di sola lettura";
        case WriteFailure::Missing:
            return en ? "the folder does not exist" : "la cartella non esiste";
        case WriteFailure::Full:
            return en ? "the disk is full" : "il disco è pieno";
    }
    return {};
}

class ReportWrites : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(ReportWrites, AreToldInTheReportsLanguageAndLeaveTheEarlierFile) {
    const fs::path base = resultFolder({.example = "file2", .method = 2});
    const fs::path choice = variantOf(base, {.runCode = 3, .runMode = 0}, "write-failures");
    for (Language lang : {Language::Italian, Language::English}) {
        SCOPED_TRACE(lang == Language::English ? "Vidu" : "Vuvori");
        FailingFolder folder(GetParam());
        if (!folder.available().empty()) GTEST_SKIP() << folder.available();
        for (const auto& e : fs::directory_iterator(choice))
            fs::copy_file(e.path(), folder / e.path().filename().string());
        fs::path pdf;
        std::string told;
        report::PrintBackend backend;
        backend.metrics = []() -> const ui::FontMetrics& { return report::approxPrinterMetrics(); };
        // The text back-end writes its document as the PDF back-end does (ui/file_write).
        backend.openSink = [&pdf](const fs::path& file) {
            pdf = file;
            return std::make_unique<ui::TextPrintSink>(file);
        };
        backend.printed = [&told](const std::string& where) { told = where; };
        ReportWindow w(lang, folder.dir(), std::move(backend));
        w.setWindowSize(1280, 1024);
        w.start();
        ASSERT_TRUE(w.buttonsShown());
        const std::string name = std::string(report::programName(lang)) + "-1.pdf";
        std::ofstream(folder / name) << "the report of before";
        const auto before = folderSnapshot(folder.dir());
        ASSERT_TRUE(folder.arm());

        w.key("Command1", 'M');
        ASSERT_EQ(pdf.filename().string(), name);  // pages were printed, the file is not written
        EXPECT_EQ(w.control("Label1").text, "Errore.  Imporre l'uscita col mouse.");
        const std::string why = lang == Language::English
                                    ? "The file " + name + " could not be written: "
                                    : "Il file " + name + " non si è potuto scrivere: ";
        EXPECT_EQ(w.control("Label2").text, why + reason(GetParam(), lang) + ".");
        EXPECT_TRUE(w.control("Label2").visible);
        EXPECT_TRUE(told.empty());
        EXPECT_FALSE(w.quitRequested());
        EXPECT_TRUE(keptAsBefore(folder, before));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, ReportWrites, ::testing::ValuesIn(kAllWriteFailures),
                         [](const auto& info) { return failureTestName(info.param); });

}  // namespace
}  // namespace tkz::test
