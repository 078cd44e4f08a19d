// The PDF back-end: a report page composed with the real fonts' metrics goes into a PDF whose
// text (pdftotext) holds the same lines in the same order, one PDF page per printed page.
#include "ui/qt/print_sinks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report/page.h"
#include "tests/support/failing_folder.h"

namespace tkz::ui::qt {
namespace {

namespace fs = std::filesystem;

fs::path tempDir() {
    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("tkz-pdf-" + std::to_string(seed()));
    fs::create_directories(dir);
    return dir;
}

std::string pdfText(const fs::path& pdf) {
    const fs::path out = pdf.parent_path() / "text.txt";
    const std::string cmd = "pdftotext -layout '" + pdf.string() + "' '" + out.string() + "'";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text, blanks squeezed and trimmed, empty lines dropped.
std::vector<std::string> squeezedLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string s;
        for (char c : line) {
            if (c == '\f') continue;
            if (c == ' ' && (s.empty() || s.back() == ' ')) continue;
            s += c;
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (!s.empty()) out.push_back(s);
    }
    return out;
}

TEST(PdfSink, HoldsTheComposedLinesPageByPage) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    const fs::path dir = tempDir();
    const fs::path pdf = dir / "Vuvori-12.pdf";
    {
        const std::unique_ptr<PrintSink> sink = makePdfSink(pdf);
        report::ReportPrinter page(report::Language::Italian, *sink, printerMetrics());
        page.setHeaderText("TITOLO DELLA STAMPA");
        page.setJobHeader("Elaborazione n. 12");
        page.sPag();
        page.text("Elaborazione n. 12");
        page.sL0y(2.0);
        page.text("Interasse di funzionamento");
        page.sLxy(109);
        page.text("A'  =");
        page.text(" 160,5");
        page.sL0y(1.0);
        page.text("Angolo di pressione normale di riferimento");
        page.sLxy(109);
        page.sLq('a');
        page.text("n =");
        page.text(" 20");
        page.sPag();
        page.text("Seconda pagina");
        page.endPage();
        EXPECT_EQ(sink->finish(), pdf.string());
    }
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdfText(pdf);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;  // two pages
    const std::vector<std::string> lines = squeezedLines(text);
    const std::vector<std::string> expected = {
        "TITOLO DELLA STAMPA pag. 1",
        "Elaborazione n. 12",
        "Interasse di funzionamento A' = 160,5",
        "Angolo di pressione normale di riferimento α n = 20",  // α has its fixed step
        "Elaborazione n. 12 pag. 2",
        "Seconda pagina",
    };
    EXPECT_EQ(lines, expected) << text;
    fs::remove_all(dir);
}

TEST(PdfSink, NoPagesNoFile) {
    const fs::path dir = tempDir();
    const std::unique_ptr<PrintSink> sink = makePdfSink(dir / "none.pdf");
    EXPECT_EQ(sink->finish(), "");
    EXPECT_FALSE(fs::exists(dir / "none.pdf"));
    fs::remove_all(dir);
}

// A PDF that cannot be written names its file and the cause; the PDF of before stays.
class PdfSinkFailures : public ::testing::TestWithParam<test::WriteFailure> {};

TEST_P(PdfSinkFailures, AreAPrintErrorWithTheFileAndTheCause) {
    test::FailingFolder folder(GetParam());
    if (!folder.available().empty()) GTEST_SKIP() << folder.available();
    const fs::path pdf = folder / "Vidu-1.pdf";
    std::ofstream(pdf) << "the report of before";
    ASSERT_TRUE(folder.arm());
    const std::unique_ptr<PrintSink> sink = makePdfSink(pdf);
    PrintPage page;
    page.scale = Scale{-30, 0, 203.4, 272.9};
    sink->printPage(page);
    try {
        sink->finish();
        ADD_FAILURE() << "the PDF was not refused";
    } catch (const PrintError& e) {
        const int expected[] = {EROFS, ENOENT, ENOSPC};
        EXPECT_EQ(e.code(), expected[static_cast<int>(GetParam())]) << e.what();
        EXPECT_EQ(e.file(), pdf);
    }
    if (GetParam() != test::WriteFailure::Missing) {
        std::ifstream in(pdf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the report of before");
        EXPECT_EQ(test::folderSnapshot(folder.dir()).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, PdfSinkFailures, ::testing::ValuesIn(test::kAllWriteFailures),
                         [](const auto& info) { return test::failureTestName(info.param); });

TEST(PrinterSink, AnUnknownPrinterIsRefused) {
    EXPECT_THROW(makePrinterSink("no-such-printer-tkz"), PrintError);
}

TEST(PrinterMetrics, MeasureInMillimetres) {
    const Font arial{"Arial", 11, false};
    // Liberation Sans: a 11-point line is about 4.5 mm; "M" a little under 3.7 mm.
    EXPECT_NEAR(printerMetrics().lineHeightPx(arial), 4.47, 0.2);
    EXPECT_NEAR(printerMetrics().textWidthPx(arial, "M"), 3.23, 0.3);
}

}  // namespace
}  // namespace tkz::ui::qt
