// CODICI and the run label: counter and series rules, carried items, and a label taken
// whatever state the file is in.
#include "formats/codici.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/indur_file.h"
#include "model/case_depth.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// Every item gets a distinct value, including 32767 at the top of the 16-bit range and a text
// containing a comma. A round trip therefore shows any dropped, moved or truncated item.
CodiciFile carriedSample() {
    CodiciFile c;
    c.rec1Doubles = Array1<double, 5>{{{1.5, -2, 1e-5, 3, 4.25}}};
    c.rec1Texts = Array1<std::string, 2>{{{"TKZ", "licenza, 1998"}}};
    c.rec1Ints = Array1<int, 4>{{{1, -2, 3, 32767}}};
    c.rec2Int1 = 5;
    c.rec2Doubles = Array1<double, 6>{{{.1, .2, .3, .4, .5, .6}}};
    c.rec2Int2 = -7;
    c.rec2Double = 1.5e15;
    c.rec3Double = 2.75;
    c.series = "AB";
    c.counter = 11;
    return c;
}

// A counter below 99 just goes up by one, even when negative: -3 becomes -2. At 99 or above,
// including 150, it goes back to 1 and the series advances. The second letter steps first and
// carries into the first letter ("AZ" becomes "BA"), and "ZZ" wraps to "AA".
TEST(Codici, CounterAndSeriesRules) {
    struct Case {
        int counter;
        const char* series;
        int nextCounter;
        const char* nextSeries;
    };
    const Case cases[] = {
        {0, "AA", 1, "AA"},  {11, "AB", 12, "AB"}, {97, "AA", 98, "AA"}, {98, "AB", 99, "AB"},
        {99, "AB", 1, "AC"}, {99, "AZ", 1, "BA"},  {99, "MZ", 1, "NA"},  {99, "ZY", 1, "ZZ"},
        {99, "ZZ", 1, "AA"}, {150, "CD", 1, "CE"}, {-3, "AA", -2, "AA"},
    };
    for (const Case& c : cases) {
        CodiciFile f;
        f.counter = c.counter;
        f.series = c.series;
        advanceRun(f);
        EXPECT_EQ(f.counter, c.nextCounter) << c.counter << " " << c.series;
        EXPECT_EQ(f.series, c.nextSeries) << c.counter << " " << c.series;
    }
}

TEST(Codici, LabelHasTheCounterWithItsLeadingBlank) {
    EXPECT_EQ(runLabelText(12), "Elaborazione n. 12");
    EXPECT_EQ(runLabelText(1), "Elaborazione n. 1");
    EXPECT_EQ(runLabelText(99), "Elaborazione n. 99");
}

// A well-formed file with counter 11 gives label 12 and is written back. Only the counter changes;
// every other item is carried unchanged.
TEST(Codici, TakesTheNextLabelAndCarriesEveryOtherItem) {
    test::TempDir dir;
    const CodiciFile before = carriedSample();
    writeCodici(dir / "CODICI", before);

    const CodiciOutcome out = sCodici(dir.path());
    EXPECT_FALSE(out.freshCodici);
    EXPECT_TRUE(out.saved);
    EXPECT_TRUE(out.problem.empty()) << out.problem;
    EXPECT_EQ(out.label.number, 12);
    EXPECT_EQ(out.label.text, "Elaborazione n. 12");

    CodiciFile expected = before;
    expected.counter = 12;
    EXPECT_EQ(readCodici(dir / "CODICI"), expected);
}

// Three calls go from 97 to 98, 99 and then 1, moving the series from AZ to BA. The lower-case
// file keeps its name and is still found when read as "CODICI".
TEST(Codici, RunsThroughNinetyNineIntoTheNextSeries) {
    test::TempDir dir;
    CodiciFile c = carriedSample();
    c.counter = 97;
    c.series = "AZ";
    writeCodici(dir / "codici", c);  // lower case: found and rewritten in place
    EXPECT_EQ(sCodici(dir.path()).label.text, "Elaborazione n. 98");
    EXPECT_EQ(sCodici(dir.path()).label.text, "Elaborazione n. 99");
    const CodiciOutcome third = sCodici(dir.path());
    EXPECT_EQ(third.label.text, "Elaborazione n. 1");
    EXPECT_EQ(third.series, "BA");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"codici"});
    const CodiciFile after = readCodici(dir / "CODICI");
    EXPECT_EQ(after.series, "BA");
    EXPECT_EQ(after.counter, 1);
    EXPECT_EQ(after.rec1Texts, c.rec1Texts);
}

// Each damage case gives a default CodiciFile with counter 1 and the label "Elaborazione n. 1".
// The problem text names CODICI. The cases include a series with a digit or lower-case letters, a
// fractional counter, and a counter of 40000.
TEST(Codici, MissingOrMalformedFileIsMadeAfresh) {
    const char* damaged[] = {
        nullptr,                                                                   // missing
        "",                                                                        // empty
        "0,0,0,0,0,\"\",\"\",0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,\"AA\"\r\n",        // no counter
        "0,0,0,0,0,\"\",\"\",0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,\"A1\",5\r\n",      // bad series
        "0,0,0,0,0,\"\",\"\",0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,\"aa\",5\r\n",      // lower case
        "0,0,0,0,0,\"\",\"\",0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,\"AA\",1.5\r\n",    // counter not
                                                                                   // whole
        "0,0,0,0,0,\"\",\"\",0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0,\"AA\",40000\r\n",  // beyond 16 bits
        "garbage",
    };
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes ? bytes : "(missing)");
        // A fresh folder is used for each case, so one case's rewritten file cannot affect the
        // next.
        test::TempDir dir;
        if (bytes) test::writeBytes(dir / "CODICI", bytes);
        const CodiciOutcome out = sCodici(dir.path());
        EXPECT_TRUE(out.freshCodici);
        EXPECT_TRUE(out.saved);
        EXPECT_NE(out.problem.find("CODICI"), std::string::npos) << out.problem;
        EXPECT_EQ(out.label.text, "Elaborazione n. 1");
        CodiciFile expected;
        expected.counter = 1;
        EXPECT_EQ(readCodici(dir / "CODICI"), expected);
    }
}

// The folder argument is a plain file, so nothing can be saved. A label is still handed out, and
// the problem text says why it was not saved.
TEST(Codici, LabelIsTakenEvenWhenTheFileCannotBeWritten) {
    test::TempDir dir;
    test::writeBytes(dir / "plain", "x");
    const CodiciOutcome out = sCodici(dir / "plain");  // a "folder" that is a file
    EXPECT_TRUE(out.freshCodici);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.label.text, "Elaborazione n. 1");
    EXPECT_FALSE(out.problem.empty());
}

// Passing the case-depth values makes sCodici delete every INDUR file, including the lower-case
// "indur2". It also zeroes gearSelector and the values; note and levels are left alone.
TEST(Codici, NewLabelDeletesTheCaseDepthFilesAndClearsTheValues) {
    test::TempDir dir;
    CaseDepth depth;
    depth.value.fill(3.5);
    depth.gearSelector = 3;
    depth.levels = 2;
    depth.note = "nota";
    writeIndurFiles(dir.path(), depth, "Elaborazione n. 4");
    test::writeBytes(dir / "indur2", "stale variant");  // beside INDUR2, another case
    writeCodici(dir / "CODICI", carriedSample());

    const CodiciOutcome out = sCodici(dir.path(), depth);
    EXPECT_TRUE(out.clearCaseDepth);
    EXPECT_TRUE(out.problem.empty()) << out.problem;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"CODICI"});
    EXPECT_EQ(depth.gearSelector, 0);
    for (double v : depth.value) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(depth.note, "nota");  // the inputs of the dialogue other than these stay
    EXPECT_EQ(depth.levels, 2);

    // No INDUR files at all is no error.
    EXPECT_TRUE(sCodici(dir.path()).problem.empty());
}

}  // namespace
}  // namespace tkz
