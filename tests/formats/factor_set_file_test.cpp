// Factor-set files: round trip, the editor's normalisation against the workstation's loading,
// the rewrite with record 7, and the list of archive sets.
#include "formats/factor_set_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/file_lookup.h"
#include "formats/seqfile.h"
#include "model/factor_loading.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// Every item distinct, so that a swapped pair of items shows.
FactorSet distinctSet() {
    // HB2 is zero so that ZW2 and CH2 pass through the editor's normalisation unchanged. The
    // caption has an accented letter and a comma to exercise the quoting.
    FactorSet s;
    s.setName = "Dhf12";
    s.caption = "Cementato, rettificato - è una prova";
    s.materialCode = Array1<int, 2>{{{30, 20}}};
    s.HB2 = 0;
    s.isoGrade = 6;
    s.agmaQuality = 10;
    s.KHbeta = 1.15;
    s.Km = 1.2;
    s.SigmaHlim = Array1<double, 2>{{{1500, 1450}}};
    s.ni40 = 220;
    s.Ra = .6;
    s.A2H_iso = 16;
    s.SigmaFlimT = Array1<double, 2>{{{500, 490}}};
    s.SigmaFlim = Array1<double, 2>{{{400, 390}}};
    s.AF = Array1<double, 2>{{{.95, .96}}};
    s.A2F_iso = 50;
    s.sac = Array1<double, 2>{{{1550, 1540}}};
    s.Cf = Array1<double, 2>{{{1.01, 1.02}}};
    s.A2H_agma = 22;
    s.satT = Array1<double, 2>{{{450, 440}}};
    s.sat = Array1<double, 2>{{{360, 350}}};
    s.say = Array1<double, 2>{{{1000, 990}}};
    s.Ky = Array1<double, 2>{{{.75, .74}}};
    s.A2F_agma = 56;
    s.ZW2 = 1.05;
    s.CH2 = 1.03;
    return s;
}

// The set is written as "Dhf12" and read back as "dhf12", through the case-insensitive lookup.
// writeFactorSet writes six records, so there is no record 7.
TEST(FactorSetFile, RoundTripKeepsEveryItem) {
    test::TempDir dir;
    const FactorSet s = distinctSet();
    writeFactorSet(dir / "Dhf12", s);
    const FactorSet back = readFactorSetRaw(dir / "dhf12");
    EXPECT_EQ(factorSetBytes(back), factorSetBytes(s));
    EXPECT_EQ(back.setName, "Dhf12");
    EXPECT_EQ(back.caption, s.caption);
    EXPECT_EQ(back.materialCode, s.materialCode);
    EXPECT_EQ(back.SigmaFlim, s.SigmaFlim);
    EXPECT_EQ(back.Ky, s.Ky);
    EXPECT_EQ(back.ZW2, 1.05);
    EXPECT_EQ(back.CH2, 1.03);
    EXPECT_FALSE(back.hasRecord7);
}

// The last of the six records is a reserve of three numbers and five texts. Anything read there is
// discarded, and it is written back as zeros and empty strings.
TEST(FactorSetFile, ReservedItemsAreSkippedAndWrittenAsZeroAndEmpty) {
    test::TempDir dir;
    std::string bytes = factorSetBytes(distinctSet());
    const std::string reserve = "0,0,0,\"\",\"\",\"\",\"\",\"\"\r\n";
    ASSERT_EQ(bytes.substr(bytes.size() - reserve.size()), reserve);
    bytes.replace(bytes.size() - reserve.size(), reserve.size(),
                  "7,8.5,-9,\"a\",\"b, c\",\"\",\"d\",\"e\"\r\n");
    test::writeBytes(dir / "Dhf", bytes);
    const FactorSet back = readFactorSetRaw(dir / "Dhf");
    EXPECT_EQ(factorSetBytes(back), factorSetBytes(distinctSet()));
}

// The editor treats a non-zero HB2 as overriding both factors, which it reads as 0. If HB2 and
// both factors are zero, it reads the factors as 1. In every other case it reads the stored
// values. The raw reader always returns the file as written.
TEST(FactorSetFile, EditorNormalisesHardnessOnReading) {
    struct Case {
        double HB2, ZW2, CH2;
        double readHB2, readZW2, readCH2;
    };
    const Case cases[] = {
        {250, 1, 1, 250, 0, 0},   {0, 0, 0, 0, 1, 1},         {0, 0, 1.2, 0, 0, 1.2},
        {0, 1.1, 0, 0, 1.1, 0},   {0, 1.1, 1.2, 0, 1.1, 1.2}, {280, 0, 0, 280, 0, 0},
        {300, 1.1, 0, 300, 0, 0},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HB2 << " " << c.ZW2 << " " << c.CH2);
        FactorSet s = distinctSet();
        s.HB2 = c.HB2;
        s.ZW2 = c.ZW2;
        s.CH2 = c.CH2;
        writeFactorSet(dir / "Dhf9", s);
        const FactorSet editor = readFactorSet(dir / "Dhf9");
        EXPECT_EQ(editor.HB2, c.readHB2);
        EXPECT_EQ(editor.ZW2, c.readZW2);
        EXPECT_EQ(editor.CH2, c.readCH2);
        const FactorSet raw = readFactorSetRaw(dir / "Dhf9");
        EXPECT_EQ(raw.HB2, c.HB2);
        EXPECT_EQ(raw.ZW2, c.ZW2);
        EXPECT_EQ(raw.CH2, c.CH2);
    }
}

// The set number is whatever follows "Dhf". With no digits, or an empty name, it is an empty
// string.
TEST(FactorSetFile, SetNumberComesFromTheName) {
    EXPECT_EQ(setNumberText("Dhf7"), "7");
    EXPECT_EQ(setNumberText("Dhf12"), "12");
    EXPECT_EQ(setNumberText("Dhf"), "");
    EXPECT_EQ(setNumberText(""), "");
    EXPECT_EQ(archiveFileName(25), "Dhf25");
}

// The workstation's loading of "Dhf".
class WorkingSetLoad : public testing::Test {
protected:
    // The set is written as the working "Dhf" and loaded. The return value is what the load wrote
    // back to disk.
    FactorSet loadWith(double HB2, double ZW2, double CH2) {
        FactorSet s = distinctSet();
        s.HB2 = HB2;
        s.ZW2 = ZW2;
        s.CH2 = CH2;
        writeFactorSet(dir / "Dhf", s);
        loaded =
            loadWorkingSet(dir.path(), options, results, "Elaborazione n. 5", "RIDUTTORE 17/53");
        return readFactorSetRaw(dir / "Dhf");
    }

    test::TempDir dir;
    Options options;
    Results results;
    LoadedWorkingSet loaded;
};

// With HB2 250 and both factors zero, CH[2] is computed to about 1.1048 and Rf is set to 32. The
// file keeps HB2, and its factors stay at zero.
TEST_F(WorkingSetLoad, HardnessGivesCH2FromHB2) {
    const FactorSet rewritten = loadWith(250, 0, 0);
    EXPECT_NEAR(loaded.agma.CH[2], 1.1048, 5e-5);
    EXPECT_EQ(loaded.agma.CH[1], 1.0);
    EXPECT_EQ(results.Rf, 32.0);
    EXPECT_EQ(results.rhQ[10], 250.0);
    EXPECT_EQ(rewritten.HB2, 250.0);
    EXPECT_EQ(rewritten.ZW2, 0.0);
    EXPECT_EQ(rewritten.CH2, 0.0);
}

// With HB2 and both factors given, the load keeps ZW2 1.1 in rhP[4] and CH2 1.05 in rhQ[8]. It
// sets rhP[3], rhQ[7] and Rf from the factor branch and writes HB2 back as zero.
TEST_F(WorkingSetLoad, AppliesTheLoadingRuleNotTheEditorsNormalisation) {
    // HB_2 with both factors given: the editor would drop the factors, the loading drops HB_2.
    const FactorSet rewritten = loadWith(250, 1.1, 1.05);
    EXPECT_EQ(loaded.set.HB2, 0.0);
    EXPECT_EQ(results.rhP[4], 1.1);
    EXPECT_EQ(results.rhQ[8], 1.05);
    EXPECT_EQ(results.rhP[3], 1.0);
    EXPECT_EQ(results.rhQ[7], 1.0);
    EXPECT_EQ(loaded.agma.CH[2], 1.05);
    EXPECT_EQ(results.Rf, 0.0);
    EXPECT_EQ(rewritten.HB2, 0.0);
    EXPECT_EQ(rewritten.ZW2, 1.1);
    EXPECT_EQ(rewritten.CH2, 1.05);

    const FactorSet editor = readFactorSet(dir / "Dhf");  // after the rewrite: consistent
    EXPECT_EQ(editor.HB2, 0.0);
    EXPECT_EQ(editor.ZW2, 1.1);
}

// With all three at zero, the factors load as 1 and are written back as 1.
TEST_F(WorkingSetLoad, AllZeroHardnessLoadsAsFactorsOfOne) {
    const FactorSet rewritten = loadWith(0, 0, 0);
    EXPECT_EQ(results.rhP[4], 1.0);
    EXPECT_EQ(results.rhQ[8], 1.0);
    EXPECT_EQ(loaded.agma.CH[2], 1.0);
    EXPECT_EQ(rewritten.ZW2, 1.0);
    EXPECT_EQ(rewritten.CH2, 1.0);
}

// Loading clears options.KmIso and copies set items into the results, for example SigmaHlim[1]
// 1500 into rhL[1] and A2F_agma 56 into rfC[27]. It then appends record 7, holding the label and
// the pair description, after the six editor records.
TEST_F(WorkingSetLoad, RewritesWithRecord7AndKeepsTheSetName) {
    options.KmIso = 1.3;
    const FactorSet rewritten = loadWith(0, 1.05, 1.03);
    EXPECT_EQ(options.KmIso, 0.0);
    EXPECT_EQ(results.rhL[1], 1500.0);
    EXPECT_EQ(results.rfC[27], 56.0);
    EXPECT_EQ(rewritten.setName, "Dhf12");
    EXPECT_TRUE(rewritten.hasRecord7);
    EXPECT_EQ(rewritten.runLabel, "Elaborazione n. 5");
    EXPECT_EQ(rewritten.pairDescription, "RIDUTTORE 17/53");
    // Records 1..6 are those the editor writes: a reader of six records is unaffected.
    const std::string bytes = test::readBytes(dir / "Dhf");
    const std::string six = factorSetBytes(rewritten);
    EXPECT_EQ(bytes.substr(0, six.size()), six);
    EXPECT_EQ(bytes.substr(six.size()), "\"Elaborazione n. 5\",\"RIDUTTORE 17/53\"\r\n");
    // The editor writes it back with six records.
    writeFactorSet(dir / "Dhf", readFactorSet(dir / "Dhf"));
    EXPECT_FALSE(readFactorSetRaw(dir / "Dhf").hasRecord7);
}

// With no Dhf, loading raises FileError. A file that stops after four items raises FormatError at
// item 5, with a message naming the file. Neither failure touches options, results or the file.
TEST_F(WorkingSetLoad, FailureLeavesTheStateAlone) {
    options.KmIso = 1.3;
    results.rhP[4] = 7;
    EXPECT_THROW(loadWorkingSet(dir.path(), options, results, "L", "D"), FileError);
    test::writeBytes(dir / "dhf", "\"Dhf3\",\"troncato\",30,30\r\n");
    try {
        loadWorkingSet(dir.path(), options, results, "L", "D");
        ADD_FAILURE() << "a truncated set was loaded";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.item(), 5);
        EXPECT_NE(std::string(e.what()).find("dhf"), std::string::npos);
    }
    EXPECT_EQ(options.KmIso, 1.3);
    EXPECT_EQ(results.rhP[4], 7.0);
    EXPECT_EQ(test::readBytes(dir / "dhf"), "\"Dhf3\",\"troncato\",30,30\r\n");
}

// A missing working set gives an empty message. An existing one is deleted whatever its case,
// while archive files such as Dhf1 stay.
TEST(FactorSetFile, DeleteWorkingSetIgnoresAMissingFile) {
    test::TempDir dir;
    EXPECT_EQ(deleteWorkingSet(dir.path()), "");
    writeFactorSet(dir / "DHF", distinctSet());
    writeFactorSet(dir / "Dhf1", distinctSet());
    EXPECT_EQ(deleteWorkingSet(dir.path()), "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Dhf1"});
}

// Both case variants must go, not just the first one found.
TEST(FactorSetFile, DeleteWorkingSetRemovesEveryCaseVariant) {
    // A "dhf" left beside "Dhf" would be found, and loaded, by the next lookup.
    test::TempDir dir;
    // Written directly: the suite's own writer would replace "Dhf" instead of adding "dhf".
    test::writeBytes(dir / "Dhf", factorSetBytes(distinctSet()));
    test::writeBytes(dir / "dhf", factorSetBytes(distinctSet()));
    ASSERT_EQ(dir.names().size(), 2u);
    EXPECT_EQ(deleteWorkingSet(dir.path()), "");
    EXPECT_TRUE(dir.names().empty());
}

// "Dhf7" matches archiveFileName(7) exactly, so the lookup chooses it over "dhf7". Entry 7 of the
// list sits at index 6 and must show that same file.
TEST(FactorSetFile, ArchiveListShowsTheSetThatChoosingItLoads) {
    // Two case variants of one cell: the list and the choice must agree on the file.
    test::TempDir dir;
    FactorSet s = distinctSet();
    s.caption = "maiuscolo";
    test::writeBytes(dir / "Dhf7", factorSetBytes(s));
    s.caption = "minuscolo";
    test::writeBytes(dir / "dhf7", factorSetBytes(s));
    const auto chosen = findFileNoCase(dir.path(), archiveFileName(7));
    ASSERT_TRUE(chosen);
    const auto list = listArchive(dir.path());
    ASSERT_TRUE(list[6].heading);
    EXPECT_EQ(list[6].heading->caption, readSetHeading(*chosen)->caption);
    EXPECT_EQ(list[6].heading->caption, "maiuscolo");
}

// The list always has 25 entries. A set gets a heading whatever the case of its name and even with
// record 7 appended. Truncated files, empty files, folders and missing numbers give none.
TEST(FactorSetFile, ArchiveListShowsReadableSetsOnly) {
    test::TempDir dir;
    FactorSet s = distinctSet();
    s.setName = "Dhf1";
    s.caption = "primo";
    writeFactorSet(dir / "dhf1", s);
    s.setName = "Dhf7";
    s.caption = "settimo";
    writeFactorSet(dir / "Dhf7", s);
    s.setName = "Dhf12";
    s.caption = "";
    writeWorkingSet(dir / "DHF12", s, "Elaborazione n. 3", "x");
    std::string truncated = factorSetBytes(s);
    truncated.resize(truncated.size() / 2);
    test::writeBytes(dir / "Dhf3", truncated);
    test::writeBytes(dir / "Dhf4", "");
    std::filesystem::create_directory(dir / "Dhf5");

    const auto list = listArchive(dir.path());
    ASSERT_EQ(list.size(), 25u);
    for (const ArchiveEntry& e : list) {
        SCOPED_TRACE(e.number);
        switch (e.number) {
            case 1:
                ASSERT_TRUE(e.heading);
                EXPECT_EQ(e.heading->setName, "Dhf1");
                EXPECT_EQ(e.heading->caption, "primo");
                break;
            case 7:
                ASSERT_TRUE(e.heading);
                EXPECT_EQ(e.heading->caption, "settimo");
                break;
            case 12:
                ASSERT_TRUE(e.heading);
                EXPECT_EQ(e.heading->setName, "Dhf12");
                EXPECT_EQ(e.heading->caption, "");
                break;
            default:
                EXPECT_FALSE(e.heading);
        }
    }
}

}  // namespace
}  // namespace tkz
