// `tkz verify`: the shipped references pass; a published value or a recorded result that the
// suite no longer meets fails the command (exit 1) and names the line; the sample records are
// the regression goldens themselves; the PDF is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

const fs::path kVerifyDir = kDataDir / "verify";
const fs::path kRegressionDir = fs::path(TKZ_TEST_DATA) / "regression";

class Verify : public TkzRun {
protected:
    // A copy of the shipped data to change, and `tkz verify` on it.
    fs::path copyData() {
        const fs::path data = root_ / "data";
        fs::copy(kDataDir, data, fs::copy_options::recursive);
        return data;
    }
    Outcome verifyWith(const fs::path& data, const std::string& args = "") const {
        return shell("TKZ_DATA_DIR=" + quoted(data) + " " + quoted(tkz()) + " verify" + args);
    }
    static void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = bytesOf(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        put(file, text.replace(at, from.size(), to));
    }
};

TEST_F(Verify, ShippedReferencesPass) {
    const Outcome o = tkzRun("verify");
    EXPECT_EQ(o.status, 0) << o.out << o.err;
    EXPECT_NE(o.out.find("\nPassed: "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find(" sample ratings identical to their records"), std::string::npos);
    for (const char* id : {"\nE1  ISO/TR 6336-30:2017", "\nE2  Spur pair rated by ANSI/AGMA 2001",
                           "\nE3  Spur pair after DIN 3990-11"}) {
        EXPECT_NE(o.out.find(id), std::string::npos) << id;
    }
    EXPECT_EQ(o.out.find("DEVIATION"), std::string::npos);
    EXPECT_EQ(o.out.find("DIFFERS"), std::string::npos);
}

// The records of the samples are the regression goldens, and the samples are the regression
// cases: tkz verify checks in the field what the regression test checks in CI.
TEST_F(Verify, SampleRecordsAreTheRegressionGoldens) {
    std::vector<std::string> samples;
    std::vector<std::string> cases;
    for (const auto& e : fs::directory_iterator(kVerifyDir / "samples")) {
        const fs::path p = e.path();
        if (p.extension() == ".toml") samples.push_back(p.stem().string());
        if (p.extension() == ".json") {
            EXPECT_EQ(bytesOf(p), bytesOf(kRegressionDir / p.filename())) << p;
        }
    }
    for (const auto& e : fs::directory_iterator(kRegressionDir / "cases")) {
        if (e.path().extension() == ".toml") cases.push_back(e.path().stem().string());
    }
    std::sort(samples.begin(), samples.end());
    std::sort(cases.begin(), cases.end());
    EXPECT_EQ(samples, cases);
}

TEST_F(Verify, ADeviationBeyondTheAllowedOneFails) {
    const fs::path data = copyData();
    // Ft of E1 published 0.5 % higher: its deviation leaves the allowed band.
    replaceIn(data / "verify" / "e1_iso_tr_6336_30.published.toml", "published = 127352\n",
              "published = 128000\n");
    const Outcome o = verifyWith(data);
    EXPECT_EQ(o.status, 1);
    const std::size_t line = o.out.find("\n  Ft, N ");
    ASSERT_NE(line, std::string::npos) << o.out;
    const std::string ft = o.out.substr(line + 1, o.out.find('\n', line + 1) - line - 1);
    EXPECT_NE(ft.find("DEVIATION"), std::string::npos) << ft;
    EXPECT_NE(ft.find("-0.735 %"), std::string::npos) << ft;
    EXPECT_NE(o.out.find("\nFAILED: "), std::string::npos);
    EXPECT_NE(o.out.find(" 1 beyond;"), std::string::npos);
}

TEST_F(Verify, ASampleThatDiffersFromItsRecordFails) {
    const fs::path data = copyData();
    const fs::path record = data / "verify" / "samples" / "spur_m2.json";
    std::string text = bytesOf(record);
    const std::size_t at = text.find("\"dw1\": 169.6584199162207");
    ASSERT_NE(at, std::string::npos);
    put(record, text.replace(at, 24, "\"dw1\": 169.6584199162208"));
    const Outcome o = verifyWith(data);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("spur                    ISO 6336:2006"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("DIFFERS in 1\n    pair.dw1: the suite 169.6584199162207, recorded "
                         "169.6584199162208"),
              std::string::npos)
        << o.out;
}

TEST_F(Verify, AReferenceThatCannotBeReadFailsOnItsOwn) {
    const fs::path data = copyData();
    replaceIn(data / "verify" / "e2_agma_2001_spur.published.toml", "tolerance = 0.04\n", "");
    replaceIn(data / "verify" / "e3_din_3990_spur.toml", "\nkh_beta = 1.10643\n", "\n");
    const Outcome o = verifyWith(data);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(
        o.out.find("FAILED: " + (data / "verify").string() + "/e2_agma_2001_spur.published.toml"),
        std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("key \"quantity[2].tolerance\""), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("key \"factors.kh_beta\" is missing"), std::string::npos) << o.out;
    // E1 is rated all the same.
    EXPECT_NE(o.out.find("\n  sigmaH1, N/mm2"), std::string::npos);
}

TEST_F(Verify, PdfOfThePage) {
    const Outcome o = tkzRun("verify --pdf verify.pdf");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(bytesOf(root_ / "verify.pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(tkzRun("verify --html x").status, 2);
}

}  // namespace
}  // namespace tkz::test
