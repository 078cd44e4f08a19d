// `tkz case-depth`: the values and files of a check, a gear that is not surface-hardened, a
// one-level duty, the English print, and the refusals with their exit status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "formats/indur_file.h"
#include "rate_fixture.h"

namespace tkz::test {
namespace {

class CaseDepthCli : public TkzRun {
protected:
    // A case on the shipped file1 with factor set k and the levels given.
    fs::path caseFile(int factorSet, const std::string& levels) const {
        const fs::path p = root_ / ("case" + std::to_string(factorSet) + ".toml");
        // TOML takes a single-quoted literal string: the path as it is.
        put(p, "geometry = '" + (kDataDir / "file1").string() +
                   "'\nfactors = " + std::to_string(factorSet) +
                   "\nmethod = \"iso\"\nversion = \"standard\"\n[duty]\nka = 1.25\nlevels = [" +
                   levels + "]\n");
        return p;
    }
    static constexpr const char* kThree =
        "{ n1 = 300, t1 = 9000, hours = 2000 }, { n1 = 300, t1 = 7000, hours = 8000 }, "
        "{ n1 = 300, t1 = 4775, hours = 20000 }";
};

TEST_F(CaseDepthCli, ValuesPageAndFiles) {
    const fs::path w = workFolder();
    const Outcome o = tkzRun("case-depth " + quoted(caseFile(1, kThree)) +
                             " --levels 2 --ph-lim 1900,1900 --sigma-id-lim 500,1000 --dir " +
                             quoted(w) + " --json " + quoted(w / "d.json"));
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json j = nlohmann::json::parse(bytesOf(w / "d.json"));
    EXPECT_EQ(j["n"], 2);
    EXPECT_EQ(j["gearSelector"], 3);
    EXPECT_GT(j["Si1"].get<double>(), 0.0);
    EXPECT_EQ(j["Si2"].get<double>(), 0.0);  // 1000 over pH ≈ 1669: not severe
    EXPECT_EQ(j["sigma_id_P2"].get<double>(), 0.0);
    const IndurFile f = readIndur(w / "INDUR1");
    EXPECT_EQ(bytesOf(w / "INDUR1"), bytesOf(w / "INDUR2"));
    EXPECT_EQ(f.H[11], j["Si1"].get<double>());
    EXPECT_EQ(f.runLabel, j["runLabel"]);
    EXPECT_NE(o.out.find("Pressione di Hertz equivalente"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("  -  calcolo non elaborabile - situazione non gravosa"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(w / "GEOCAR"));  // no print asked for
}

TEST_F(CaseDepthCli, APlainSteelWheelIsIgnoredAndOneLevelUsesItsPressure) {
    const fs::path w = workFolder();
    const Outcome o =
        tkzRun("case-depth " + quoted(caseFile(4, "{ n1 = 300, t1 = 9000, hours = 2000 }")) +
               " --ph-lim 1500,1900 --sigma-id-lim 300,500 --dir " + quoted(w) + " --json " +
               quoted(w / "d.json") + " --report en");
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json j = nlohmann::json::parse(bytesOf(w / "d.json"));
    EXPECT_EQ(j["n"], 1);
    EXPECT_EQ(j["gearSelector"], 1);
    EXPECT_EQ(j["pH_lim2"].get<double>(), 0.0);
    EXPECT_EQ(j["sigma_id_lim2"].get<double>(), 0.0);
    EXPECT_EQ(j["headings"][0], "Calculation for the load level N°. 1");
    EXPECT_EQ(j["headings"][1], "Calculation for the load level N°. 1");
    EXPECT_NE(o.out.find("Pressione di Hertz  "), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("RUOTA 2"), std::string::npos) << o.out;
    EXPECT_TRUE(fs::exists(w / "Vidu-1.pdf")) << o.out;
    EXPECT_TRUE(fs::exists(w / "GEOCAR"));
}

TEST_F(CaseDepthCli, RefusalsEndWithStatusTwo) {
    const fs::path w = workFolder();
    const std::string three = quoted(caseFile(1, kThree));
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {three + " --ph-lim 1900,1900 --sigma-id-lim 500,500", "--levels is needed"},
        {three + " --levels -1 --ph-lim 1900,1900 --sigma-id-lim 500,500", "cannot be negative"},
        {three + " --levels 2 --ph-lim 1900,0 --sigma-id-lim 500,500",
         "pH_lim of the wheel must be greater than 0"},
        {three + " --levels 2 --ph-lim 1900,1900 --sigma-id-lim -5,500",
         "sigma_id_lim of the pinion must be greater than 0"},
        {three + " --levels 2 --ph-lim 1900 --sigma-id-lim 500,500", "two numbers"},
        {three + " --levels 2 --ph-lim 1900,1900", "--ph-lim and --sigma-id-lim are needed"},
        {three + " --levels 2 --ph-lim 1900,1900 --sigma-id-lim 500,500 --report de",
         "--report takes it or en"},
        {quoted(caseFile(5, kThree)) + " --levels 2 --ph-lim 1900,1900 --sigma-id-lim 500,500",
         "neither gear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = tkzRun("case-depth " + c.args + " --dir " + quoted(w));
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(w / "INDUR1"));
    }
    // n beyond the spectrum is taken as its number of levels, with a note.
    const Outcome o =
        tkzRun("case-depth " + three +
               " --levels 7 --ph-lim 1900,1900 --sigma-id-lim 500,500 --dir " + quoted(w));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("levels used: 3   (max !)"), std::string::npos) << o.err;
}

}  // namespace
}  // namespace tkz::test
