// The driver's decisions: versions and sections per runMode, the consistency check and the
// availability of interactive mode, the choice-screen text; composeReport's failures.
#include <gtest/gtest.h>

#include "report/driver.h"
#include "report_fixture.h"

namespace tkz::test {
namespace {

using report::Report;
using report::ReportData;
using report::ReportPrinter;

struct Composer {
    explicit Composer(const fs::path& dir)
        : data(report::readReportData(dir)),
          page(Language::Italian, sink, report::approxPrinterMetrics()),
          r(Language::Italian, data, page) {}
    ReportData data;
    ui::TextPrintSink sink;
    ReportPrinter page;
    Report r;
};

TEST(ReportDriver, RunModesOneToFourPresetVersionsAndSections) {
    struct Case {
        int method;
        int rhi, rha, rfi;
        bool iso;
    };
    const Case cases[] = {{1, 8, 2, 18, true}, {2, 7, 2, 17, true},
                          {3, 8, 2, 18, false}, {4, 8, 3, 18, false}};
    for (const Case& c : cases) {
        Composer k(resultFolder({.example = "file1", .method = c.method}));
        report::presetVersions(k.r);
        report::decideBatch(k.r);
        EXPECT_EQ(k.r.runMode, c.method);
        EXPECT_EQ(k.r.rhiVersion, c.rhi) << c.method;
        EXPECT_EQ(k.r.rhaVersion, c.rha) << c.method;
        EXPECT_EQ(k.r.rfiVersion, c.rfi) << c.method;
        EXPECT_EQ(k.r.rhiOn, c.iso);
        EXPECT_EQ(k.r.rfiOn, c.iso);
        EXPECT_EQ(k.r.rhaOn, !c.iso);
        EXPECT_EQ(k.r.rfaOn, !c.iso);
    }
}

TEST(ReportDriver, TheTitleIsThePairDescriptionCut) {
    Composer k(resultFolder({.example = "file1", .method = 2}));
    k.data.description = std::string(72, 'x') + " " + "coda";  // 77 characters: one line
    report::presetVersions(k.r);
    EXPECT_EQ(k.r.titleLine1, k.data.description);
    EXPECT_EQ(k.r.titleLine2, "");
    k.data.description = std::string(75, 'x') + " " + "coda";  // 80 characters
    report::presetVersions(k.r);
    EXPECT_EQ(k.r.titleLine1, std::string(75, 'x') + " ");
    EXPECT_EQ(k.r.titleLine2, "coda");
}

TEST(ReportDriver, ConsistencyRefusesStaleFilesForTheCodesThatPrintThem) {
    struct Case {
        int runCode;
        bool staleRh, staleRf;
        bool rhRefused, rfRefused, stopRh, stopRf;
    };
    const Case cases[] = {
        {3, true, false, true, false, true, false},   // pitting only: nothing left
        {4, false, true, false, true, false, true},   // bending only: nothing left
        {5, true, true, true, true, false, false},    // full: print what is consistent
        {5, false, false, false, false, false, false},
        {1, true, true, false, false, false, false},  // geometry only: RH and RF not used
        {4, true, false, false, false, false, false}, // RH does not matter for code 4
    };
    const fs::path base = resultFolder({.example = "file1", .method = 2});
    int n = 0;
    for (const Case& c : cases) {
        const fs::path dir = variantOf(base, {.runCode = c.runCode, .runMode = 0,
                                              .staleRh = c.staleRh, .staleRf = c.staleRf},
                                       "consistency" + std::to_string(++n));
        Composer k(dir);
        const report::Consistency got = report::checkConsistency(k.r);
        EXPECT_EQ(got.rhRefused, c.rhRefused) << n;
        EXPECT_EQ(got.rfRefused, c.rfRefused) << n;
        EXPECT_EQ(got.stopRh, c.stopRh) << n;
        EXPECT_EQ(got.stopRf, c.stopRf) << n;
        EXPECT_EQ(k.r.rhLevels, c.rhRefused ? 0 : 1) << n;
        EXPECT_EQ(k.r.rfLevels, c.rfRefused ? 0 : 1) << n;
    }
}

TEST(ReportDriver, AvailabilityOffersTheTogglesOfTheSectionsThatCanPrint) {
    struct Case {
        const char* example;
        int method;
        int runCode;
        bool rhiToggle, rhaToggle, rfiToggle, rfiOn, rfaOn;
    };
    // An ISO run leaves no AGMA pitting factors in RH (RH-AGMA cannot print), but the RF
    // code list of every run says both bending sections can.
    const Case cases[] = {
        {"file1", 2, 5, true, false, true, true, true},
        {"file1", 2, 3, true, false, false, true, true},
        {"file1", 2, 4, false, false, true, true, true},
        {"file1", 2, 2, false, false, false, true, true},
        {"file2", 4, 5, false, true, true, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path dir =
            variantOf(resultFolder({.example = c.example, .method = c.method}),
                      {.runCode = c.runCode, .runMode = 0}, "availability" + std::to_string(++n));
        Composer k(dir);
        const report::Availability a = report::decideAvailability(k.r);
        EXPECT_EQ(a.rhiToggle, c.rhiToggle) << n;
        EXPECT_EQ(a.rhaToggle, c.rhaToggle) << n;
        EXPECT_EQ(a.rfiToggle, c.rfiToggle) << n;
        EXPECT_EQ(k.r.rfiOn, c.rfiOn) << n;
        EXPECT_EQ(k.r.rfaOn, c.rfaOn) << n;
        EXPECT_EQ(k.r.rhiVersion, 8);
        EXPECT_EQ(k.r.rhaVersion, 2);
        EXPECT_EQ(k.r.rfiVersion, 18);
    }
}

TEST(ReportDriver, ChoiceScreenText) {
    report::Availability both;
    both.rhiToggle = both.rhaToggle = both.rfiToggle = true;
    const std::vector<std::string> all = report::chiarLines(both, true);
    EXPECT_EQ(all.front(), "Agendo sui comandi RHI o RHA,");
    EXPECT_EQ(all[2], "Agendo sul comando RFI,");
    EXPECT_EQ(all[4], "(Non ci sono differenze di versione per RFA.)");
    EXPECT_EQ(all.back(),
              "Se le opzioni sono quelle che desiderate,  BATTETE   M [m]   per avviare la stampa.");
    report::Availability rha;
    rha.rhaToggle = true;
    const std::vector<std::string> one = report::chiarLines(rha, true);
    EXPECT_EQ(one[0], "Agendo sul comando RHA,");
    EXPECT_EQ(one[2], "Versioni:");
    EXPECT_EQ(report::rhiCaption(8), "R H &I  -  K.P.");
    EXPECT_EQ(report::rhaCaption(3), "R H &A  -  AGMA");
    EXPECT_EQ(report::rfiCaption(17), "R &F I  -  ISO");
}

TEST(ReportDriver, ComposeReportsMissingAndUnreadableFiles) {
    const fs::path base = resultFolder({.example = "file2", .method = 4});
    const fs::path noWxy = base.parent_path() / "compose-no-wxy";
    fs::create_directories(noWxy);
    EXPECT_EQ(compose(noWxy, Language::Italian).outcome.status,
              report::ReportOutcome::Status::NoWxy);

    const fs::path badRh = variantOf(base, {.runCode = 259, .runMode = 4}, "compose-bad-rh");
    std::ofstream(badRh / "RH", std::ios::binary | std::ios::trunc) << "\"Elaborazione n. 1\",x\r\n";
    const Composed c = compose(badRh, Language::English);
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::FileError);
    EXPECT_NE(c.outcome.detail.find("RH"), std::string::npos) << c.outcome.detail;
    EXPECT_EQ(c.pages, 0);
}

TEST(ReportDriver, PdfFileNameIsProgramAndJob) {
    EXPECT_EQ(report::pdfFileName(Language::Italian, 12), "Vuvori-12.pdf");
    EXPECT_EQ(report::pdfFileName(Language::English, 3), "Vidu-3.pdf");
}

}  // namespace
}  // namespace tkz::test
