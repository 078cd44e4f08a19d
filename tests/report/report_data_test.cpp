// What the printer reads from real result files, and the composition of a whole report.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "kernel/numtext.h"
#include "report/report_data.h"

namespace tkz::test {
namespace {

TEST(ReportData, ReadsTheRunsFilesAndDerivesTheCodes) {
    struct Case {
        const char* example;
        int method;
        bool geometryPrint;
    };
    const Case cases[] = {{"file1", 2, true}, {"file2", 4, false}, {"file3", 1, true}};
    for (const Case& c : cases) {
        const fs::path dir = resultFolder({.example = c.example, .method = c.method,
                                           .geometryPrint = c.geometryPrint});
        const report::ReportData d = report::readReportData(dir);
        EXPECT_EQ(d.runCode, c.geometryPrint ? 259 : 258) << c.example;
        EXPECT_EQ(d.runMode, c.method) << c.example;
        EXPECT_EQ(d.rhLevels, 1);
        EXPECT_EQ(d.rfLevels, 1);
        EXPECT_EQ(d.A90, c.method > 2 ? 2 : 11) << c.example;
        EXPECT_EQ(d.A93, 1) << c.example;
        EXPECT_EQ(d.jobText, "Elaborazione n." + numberText(d.jobNumber));
        EXPECT_EQ(d.jobTextEn, "Elaboration N°" + numberText(d.jobNumber));
        ASSERT_TRUE(d.rh.has_value()) << d.rhError;
        ASSERT_TRUE(d.rf.has_value()) << d.rfError;
        EXPECT_EQ(d.rh->runLabel, d.jobText);
        // Whole tooth numbers: the wheel turns z1/z2 as fast.
        EXPECT_EQ(d.wheelSpeedRatio, d.geocar.z1 / d.geocar.z2);
        const report::ReportGear wheel = d.s55000();
        EXPECT_EQ(wheel.g, 2);
        EXPECT_EQ(wheel.label, d.geocar.s > 0 ? "RUOTA 2 ESTERNA" : "RUOTA 2 INTERNA");
        EXPECT_EQ(wheel.speedRatio, d.wheelSpeedRatio);
        EXPECT_EQ(wheel.epsN, d.rf->epsN[2]);
        EXPECT_EQ(wheel.materialCode, d.geocar.materialCode[2]);
        EXPECT_EQ(d.pair.k2, d.fkTip[2]);
        EXPECT_EQ(d.s54900().label, "PIGNONE 1");
    }
}

TEST(ReportData, MissingRhIsKeptAsAReason) {
    const fs::path dir = resultFolder({.example = "file1", .method = 2});
    const fs::path copy = dir.parent_path() / "no_rh";
    fs::create_directories(copy);
    for (const char* name : {"WXY", "GEOCAR", "RF"}) {
        fs::copy_file(dir / name, copy / name, fs::copy_options::overwrite_existing);
    }
    const report::ReportData d = report::readReportData(copy);
    EXPECT_FALSE(d.rh.has_value());
    EXPECT_NE(d.rhError.find("RH"), std::string::npos) << d.rhError;
    EXPECT_TRUE(d.rf.has_value());
}

}  // namespace
}  // namespace tkz::test
