// Self-contained cases: a [pair] and a [factors] table in place of the geometry file and the
// set, `tkz case export` writing them, a case rating alike either way, and the refusals of the
// inline tables.
#include <gtest/gtest.h>

#include <string>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

const fs::path kGeometryFixtures = fs::path(TKZ_TEST_DATA) / "geometry";

class CaseExport : public TkzRun {
protected:
    // Rates a case in a fresh working folder: its JSON and result files, or the failure.
    std::string rated(const fs::path& caseFile, const std::string& name) {
        const fs::path work = workFolder(name);
        const Outcome o = tkzRun("rate " + quoted(caseFile) + " --dir " + quoted(work) +
                                 " --json " + quoted(root_ / (name + ".json")));
        EXPECT_EQ(o.status, 0) << caseFile << ": " << o.err;
        std::string all = bytesOf(root_ / (name + ".json"));
        for (const char* f : {"SUPPL", "WXY", "GEOCAR", "RH", "RF"}) {
            all += std::string("\n--- ") + f + "\n" + bytesOf(work / f);
        }
        return all;
    }
};

// Export, then rate: the same JSON and the same result files, byte for byte, as the case
// that names its files. The fixtures cover tooth numbers that are not whole (q5 kept), a
// geometry file without Bu (bu in the case), P below 1 with every optional record, an
// internal pair, a set with HB_2, the handbook versions and AGMA.
TEST_F(CaseExport, ExportedCaseRatesAsTheOriginal) {
    const std::string duty =
        "\n[duty]\nka = 1.35\nlevels = [{ n1 = 1450, t1 = 420, hours = 3000 }, { n1 = 1450, "
        "t1 = 300, hours = 9000 }]\n";
    const struct {
        const char* name;
        std::string text;  // the case; empty: the shipped example of that name
    } cases[] = {
        {"file1", ""},
        {"file2", ""},
        {"file3", ""},
        {"non_whole", "geometry = " + quoted(kGeometryFixtures / "non_whole_teeth") +
                          "\nfactors = 4\nmethod = \"agma\"\nversion = \"handbook\"" + duty},
        {"bu_zero", "geometry = " + quoted(kGeometryFixtures / "bu_zero") +
                        "\nbu = 40\nfactors = 5\nmethod = \"iso\"\nversion = \"handbook\"" + duty +
                        "[iso]\nbf1 = 44\nedition = 1996\n"},
        {"double_helical", "geometry = " + quoted(kGeometryFixtures / "double_helical") +
                               "\nfactors = 2\nmethod = \"iso\"" + duty +
                               "[tools]\npinion = { z0 = 25, x0 = 0.1, rho = 0.3 }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path original = c.text.empty()
                                      ? kDataDir / "examples" / (std::string(c.name) + ".toml")
                                      : root_ / (std::string(c.name) + ".toml");
        if (!c.text.empty()) put(original, c.text);
        const fs::path work = workFolder(std::string(c.name) + "-sets");
        const fs::path exported = root_ / (std::string(c.name) + "-inline.toml");
        const Outcome o = tkzRun("case export --duty " + quoted(original) + " --dir " +
                                 quoted(work) + " --out " + quoted(exported));
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string text = bytesOf(exported);
        EXPECT_NE(text.find("\n[pair]\n"), std::string::npos);
        EXPECT_NE(text.find("\n[factors]\n"), std::string::npos);
        EXPECT_EQ(text.find("geometry ="), std::string::npos);
        EXPECT_EQ(rated(exported, std::string(c.name) + "-b"),
                  rated(original, std::string(c.name) + "-a"));
    }
}

// --geometry and --factors replace those of the case; without --duty the file holds the two
// tables only, and with a method and a duty added it rates as the case naming the files.
TEST_F(CaseExport, GeometryAndSetGivenAlone) {
    const fs::path work = workFolder("sets");
    const std::string rest =
        "method = \"iso\"\n[duty]\nka = 1.25\nlevels = [{ n1 = 300, t1 = 6000, hours = 5000 }]\n";
    ASSERT_EQ(tkzRun("case export --geometry " + quoted(kDataDir / "file1") +
                     " --factors 4 --dir " + quoted(work) + " --out tables.toml")
                  .status,
              0);
    const std::string tables = bytesOf(root_ / "tables.toml");
    EXPECT_EQ(tables.find("\n[duty]\n"), std::string::npos);
    EXPECT_NE(tables.find("hb2 = 300"), std::string::npos) << tables;
    put(root_ / "completed.toml", rest + tables);
    put(root_ / "named.toml",
        "geometry = " + quoted(kDataDir / "file1") + "\nfactors = 4\n" + rest);
    EXPECT_EQ(rated(root_ / "completed.toml", "b"), rated(root_ / "named.toml", "a"));

    // A set given as a path, over the case's own.
    put(root_ / "duty.toml", "geometry = " + quoted(kDataDir / "file1") + "\nfactors = 1\n" + rest);
    ASSERT_EQ(tkzRun("case export --duty duty.toml --factors " + quoted(work / "Dhf4") +
                     " --out swapped.toml")
                  .status,
              0);
    EXPECT_EQ(rated(root_ / "swapped.toml", "c"), rated(root_ / "named.toml", "d"));
}

TEST_F(CaseExport, RefusalsOfTheCommand) {
    workFolder("work");
    const struct {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"case export --out x.toml", 2, "usage"},
        {"case export --geometry 1 --out x.toml", 2, "usage"},
        {"case export --geometry " + quoted(kGeometryFixtures / "single_gear") +
             " --factors 1 --dir work --out x.toml",
         2, "single gear"},
        {"case export --geometry " + quoted(kDataDir / "file1") +
             " --factors 9 --dir work --out x.toml",
         1, "Dhf9"},
        {"case export --geometry nowhere --factors 1 --dir work --out x.toml", 1, "nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = tkzRun(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(root_ / "x.toml"));
    }
}

// The inline tables are read as strictly as the files they replace; each refusal names the
// key.
TEST_F(CaseExport, InlineTablesAreChecked) {
    const fs::path work = workFolder("work");
    ASSERT_EQ(tkzRun("case export --geometry " + quoted(kDataDir / "file1") +
                     " --factors 1 --dir work --out tables.toml")
                  .status,
              0);
    const std::string tables = bytesOf(root_ / "tables.toml");
    const std::string head =
        "method = \"iso\"\n[duty]\nka = 1.25\nlevels = [{ n1 = 300, t1 = 6000, hours = 5000 }]\n";
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string t = tables;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const struct {
        std::string text;
        const char* key;
    } cases[] = {
        {"geometry = \"1\"\n" + head + tables, "geometry"},
        {head + edited("\nkh_beta = 1.15\n", "\n"), "factors.kh_beta"},
        {head + edited("\nmaterial1 = 30\n", "\nmaterial1 = 31\n"), "factors.material1"},
        {head + edited("\ngrade = 6\n", "\ngrade = 6.5\n"), "factors.grade"},
        {head + edited("\nsigma_hlim1 = 1500\n", "\nsigma_hlim1 = \"1500\"\n"),
         "factors.sigma_hlim1"},
        {head + edited("\nkm = 1.2\n", "\nkm = 1.2\nkv = 1\n"), "factors.kv"},
        {head + edited("\nx = 0.35\n", "\nx = 0.35\ny = 1\n"), "pair.pinion.y"},
        {head + edited("\nz1 = 21\n", "\nz1 = 0\n"), "pair.z1"},
        {head + edited("\ns = 1\n", "\ns = 0\n"), "pair.s"},
        {head + edited("\nmn = 8\n", "\nmn = 1e308\n"), "pair.mn"},
        {head + edited("\n[factors]", "\n[nothing]"), "factors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        put(root_ / "case.toml", c.text);
        const Outcome o = tkzRun("rate case.toml --dir " + quoted(work));
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find(std::string("key \"") + c.key + "\""), std::string::npos) << o.err;
    }
}

// An inline set never went through the editor: its incompatibility conditions are told as
// notes, and the case is rated all the same.
TEST_F(CaseExport, IncompatibilitiesOfAnInlineSetAreNotes) {
    const fs::path work = workFolder("work");
    ASSERT_EQ(tkzRun("case export --duty " + quoted(kDataDir / "examples" / "file1.toml") +
                     " --dir work --out case.toml")
                  .status,
              0);
    std::string text = bytesOf(root_ / "case.toml");
    // Grade 6 with Ra 1.2 and AF 1 + 1: conditions 2 and 4 of the editor.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\nra = 0.6\n", "\nra = 1.2\n"},
          {"\naf1 = 0.95\n", "\naf1 = 1\n"},
          {"\naf2 = 0.95\n", "\naf2 = 1\n"}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    put(root_ / "case.toml", text);
    const Outcome o = tkzRun("rate case.toml --dir " + quoted(work));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("note: [factors], as the factor-set editor checks a set: -  Iso:  "
                         "precisione e rugosità"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("-  Iso:  se denti senza protuberanza rettificati, ctr. AF_1 e AF_2"),
              std::string::npos)
        << o.err;
}

}  // namespace
}  // namespace tkz::test
