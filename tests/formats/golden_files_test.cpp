// Byte-exact layouts of the exchanged files, checked once by hand against the record tables
// (counts, item types, order). A changed layout fails here and leaves NAME.out to compare.
#include <gtest/gtest.h>

#include "formats/factor_set_file.h"
#include "formats/indur_file.h"
#include "formats/result_files.h"
#include "golden_check.h"
#include "result_fixtures.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// Writes the five result files of the sample rating state into a fresh directory and compares the
// bytes of each with its stored golden copy, so any change in item order, count or number text
// shows up.
TEST(GoldenFiles, ResultFilesOfASampleRun) {
    test::TempDir dir;
    test::RatingState st = test::sampleState();
    sFiles(dir.path(), {st.pair, st.duty, st.factors, st.options, st.tools, st.results, st.label});
    for (const char* name : {"SUPPL", "WXY", "GEOCAR", "RH", "RF"}) {
        // Tags each failure with the file name, so a mismatch in one file still shows which of the
        // five it was.
        SCOPED_TRACE(name);
        test::expectGolden(name, test::readBytes(dir / name));
    }
}

// Fills every item of a factor set by hand, including a caption with an accented letter, so the
// golden bytes also fix how that letter is written.
TEST(GoldenFiles, WorkingFactorSetWithRecord7) {
    FactorSet s;
    s.setName = "Dhf4";
    s.caption = "Pignone cementato / ruota bonificata, è HB_2";
    s.materialCode = Array1<int, 2>{{{30, 20}}};
    s.HB2 = 300;
    s.isoGrade = 7;
    s.agmaQuality = 9;
    s.KHbeta = 1.25;
    s.Km = 1.3;
    s.SigmaHlim = Array1<double, 2>{{{1500, 767}}};
    s.ni40 = 220;
    s.Ra = 1;
    s.A2H_iso = 16;
    s.SigmaFlimT = Array1<double, 2>{{{500, 315}}};
    s.SigmaFlim = Array1<double, 2>{{{400, 252}}};
    s.AF = Array1<double, 2>{{{1, .98}}};
    s.A2F_iso = 50;
    s.sac = Array1<double, 2>{{{1550, 866}}};
    s.Cf = Array1<double, 2>{{{1, 1.05}}};
    s.A2H_agma = 22;
    s.satT = Array1<double, 2>{{{450, 248}}};
    s.sat = Array1<double, 2>{{{360, 198}}};
    s.say = Array1<double, 2>{{{1000, 800}}};
    s.Ky = Array1<double, 2>{{{.75, .7}}};
    s.A2F_agma = 56;
    s.ZW2 = 0;
    s.CH2 = 0;
    // Passing a run label makes workingSetBytes write the optional seventh record, which the
    // malformed-file test shows opening with that label; without it the file has only the six
    // required records.
    test::expectGolden("Dhf", workingSetBytes(s, "Elaborazione n. 12", "RIDUTTORE DI PROVA"));
}

// Sets every CaseDepth value once, with distinct numbers, and the second slots of sigmaIdP and Si
// to zero, then compares the INDUR bytes built with the run label.
TEST(GoldenFiles, CaseDepthFile) {
    CaseDepth d;
    d.pHlim(1) = 1900;
    d.pHlim(2) = 1650;
    d.XX() = .9375;
    d.pH() = 2000.5;
    d.rC() = 11.25;
    d.bStar() = .3125;
    d.sigmaIdLim(1) = 500;
    d.sigmaIdLim(2) = 450;
    d.sigmaIdP(1) = 526.25;
    d.sigmaIdP(2) = 0;
    d.Si(1) = .984;
    d.Si(2) = 0;
    // Both headings are the same text here, so this golden file cannot tell them apart; only the
    // round trip in the result-files test uses two different headings.
    d.heading[1] = "Calcolo per i livelli da n. 1 a n. 3";
    d.heading[2] = "Calcolo per i livelli da n. 1 a n. 3";
    d.note = "prova";
    d.levels = 3;
    d.gearSelector = 3;
    test::expectGolden("INDUR", indurBytes(indurFromCaseDepth(d, "Elaborazione n. 12")));
}

}  // namespace
}  // namespace tkz
