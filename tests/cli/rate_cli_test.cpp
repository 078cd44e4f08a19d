// `tkz rate`: the shipped samples by every method, the refusals of a bad case, the exit
// statuses, and the agreement of the JSON with the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/geocar_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"
#include "rate_fixture.h"

namespace tkz::test {
namespace {

using nlohmann::json;

struct Sample {
    const char* file;
    const char* levels;  // the duty's levels, suited to the sample's size
};

const Sample kSamples[] = {
    {"file1", "[{ n1 = 300, t1 = 5000, hours = 2000 }, { n1 = 300, p1 = 80, hours = 20000 }]"},
    {"file2", "[{ n1 = 2800, t1 = 45, hours = 3000 }, { n1 = 2800, t1 = 30.5, hours = 9000 }]"},
    {"file3", "[{ n1 = 250, t1 = 3500, hours = 1000 }, { n1 = 250, t1 = 2500, hours = 8000 }]"},
};

struct Method {
    const char* method;
    const char* version;
    int code;
};

const Method kMethods[] = {{"iso", "handbook", 1},
                           {"iso", "standard", 2},
                           {"agma", "handbook", 3},
                           {"agma", "standard", 4}};

std::string sampleCase(const Sample& s, const Method& m) {
    return "geometry = " + quoted(kDataDir / s.file) + "\nfactors = 1\nmethod = \"" + m.method +
           "\"\nversion = \"" + m.version + "\"\n[duty]\nka = 1.25\nlevels = " + s.levels + "\n";
}

std::size_t records(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// Every number of a JSON document is finite (a NaN or an infinity would have become null).
void expectNoNull(const json& j, const std::string& where) {
    if (j.is_null()) ADD_FAILURE() << "null in " << where;
    if (j.is_number_float()) {
        EXPECT_TRUE(std::isfinite(j.get<double>())) << where;
    }
    if (j.is_structured()) {
        for (const auto& e : j.items()) expectNoNull(e.value(), where + "." + e.key());
    }
}

class RateCommand : public TkzRun {};

TEST_F(RateCommand, SamplesByEveryMethodWriteTheFiveFiles) {
    const fs::path work = workFolder();
    int runNumber = 0;
    for (const Sample& s : kSamples) {
        for (const Method& m : kMethods) {
            SCOPED_TRACE(std::string(s.file) + " method " + std::to_string(m.code));
            put(root_ / "case.toml", sampleCase(s, m));
            const Outcome o = tkzRun("rate case.toml --dir work --json out.json");
            ASSERT_EQ(o.status, 0) << o.err;
            ++runNumber;

            EXPECT_EQ(records(bytesOf(work / "SUPPL")), 11u);
            EXPECT_EQ(records(bytesOf(work / "WXY")), 1u);
            EXPECT_EQ(records(bytesOf(work / "GEOCAR")), 122u);
            EXPECT_EQ(records(bytesOf(work / "RH")), 54u);
            EXPECT_EQ(records(bytesOf(work / "RF")), 189u);

            // Read back with the printers' readers: items of the right types, one label.
            readSuppl(work / "SUPPL");
            const WxyFile wxy = readWxy(work / "WXY");
            EXPECT_EQ(wxy.geometryCode, kWxyWithoutGeometry);
            const GeocarFile geocar = readGeocar(work / "GEOCAR");
            const RhFile rh = readRh(work / "RH");
            const RfFile rf = readRf(work / "RF");
            EXPECT_EQ(geocar.runNumber, runNumber);
            EXPECT_EQ(geocar.methodCode(), m.code);
            EXPECT_EQ(rh.runLabel, "Elaborazione n. " + std::to_string(runNumber));
            EXPECT_EQ(rf.runLabel, rh.runLabel);
            EXPECT_EQ(geocar.q[9], 2.0);
            EXPECT_EQ(geocar.levelA[90], m.code <= 2 ? 11.0 : 2.0);
            for (double v : geocar.levelA) EXPECT_TRUE(std::isfinite(v));
            for (double v : geocar.levelB) EXPECT_TRUE(std::isfinite(v));
            for (double v : rf.A) EXPECT_TRUE(std::isfinite(v));

            // The JSON carries what the files carry.
            const json j = json::parse(bytesOf(root_ / "out.json"));
            expectNoNull(j, "json");
            EXPECT_EQ(j["runLabel"], rh.runLabel);
            for (int k = 1; k <= 99; ++k) {
                EXPECT_EQ(j["vectors"]["A"][k - 1].get<double>(), geocar.levelA[k]) << "A " << k;
                EXPECT_EQ(j["vectors"]["B"][k - 1].get<double>(), geocar.levelB[k]) << "B " << k;
            }
            for (int k = 1; k <= 66; ++k) {
                EXPECT_EQ(j["vectors"]["rfA"][k - 1].get<double>(), rf.A[k]) << "rfA " << k;
            }
            for (int k = 1; k <= 28; ++k) {
                EXPECT_EQ(j["vectors"]["rhL"][k - 1].get<double>(), rh.L[k]) << "rhL " << k;
            }
            EXPECT_EQ(j["levels"].size(), 2u);
            EXPECT_EQ(j["safety"]["SF"][1].size(), 2u);
            EXPECT_EQ(j["lives"]["texts"].size(), 4u);
        }
    }
}

TEST_F(RateCommand, SummaryRunLabelsAndTheGeometryFolder) {
    workFolder();
    put(root_ / "case.toml", sampleCase(kSamples[1], kMethods[3]));
    const Outcome first = tkzRun("rate case.toml --dir work --summary");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("Elaborazione n. 1\n"), std::string::npos);
    EXPECT_NE(first.out.find("Metodo di calcolo: AGMA 2001-C95."), std::string::npos);
    EXPECT_NE(first.out.find("(SH · KR)²"), std::string::npos);
    EXPECT_NE(first.out.find("Durata cumulativa fino a rottura, ore"), std::string::npos);

    // "2" names file2 of the geometry folder: the same pair, the same summary, the next label.
    std::string byNumber = sampleCase(kSamples[1], kMethods[3]);
    byNumber.replace(0, byNumber.find('\n'), "geometry = \"2\"");
    put(root_ / "case.toml", byNumber);
    const Outcome second = shell("TKZ_GEOMETRY_DIR=" + quoted(kDataDir) + " " + quoted(tkz()) +
                                 " rate case.toml --dir work --summary");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("Elaborazione n. 2\n"), std::string::npos);
    auto afterLabel = [](const std::string& out) {
        return out.substr(out.find('\n', out.find("Elaborazione n.")));
    };
    EXPECT_EQ(afterLabel(second.out), afterLabel(first.out));
}

// A case that differs from a good one in one place is refused, naming the key at fault.
TEST_F(RateCommand, BadCasesAreRefusedNamingTheKey) {
    workFolder();
    const std::string geometry = "geometry = " + quoted(kDataDir / "file2") + "\nfactors = 1\n";
    const std::string head = "method = \"iso\"\n[duty]\nka = 1.25\n";
    const std::string level2 = "{ n1 = 2800, t1 = 30, hours = 100 }";
    auto levels = [](const std::string& list) { return "levels = [" + list + "]\n"; };
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += std::string(i ? ", " : "") + level2;

    struct Case {
        const char* name;
        std::string text;
        const char* key;
        const char* message;  // a part of the message, when it matters
    };
    const Case cases[] = {
        {"unknown key", geometry + head + "kappa = 1\n" + levels(level2), "duty.kappa",
         "unknown key"},
        {"unknown table key", geometry + head + levels(level2) + "[iso]\nedizione = 2006\n",
         "iso.edizione", "unknown key"},
        {"kh_alpha below 1", geometry + head + levels(level2) + "[iso]\nkh_alpha = 0.9\n",
         "iso.kh_alpha", "     KH_alfa non può essere < 1 !"},
        {"rising torques",
         geometry + head + levels(level2 + ", { n1 = 2800, t1 = 40, hours = 100 }"),
         "duty.levels[2].t1",
         "   Cominciare dal carico maggiore e introdurre carichi via via decrescenti!"},
        {"t1 and p1", geometry + head + levels("{ n1 = 2800, t1 = 30, p1 = 8, hours = 10 }"),
         "duty.levels[1].p1", "either"},
        {"neither t1 nor p1", geometry + head + levels("{ n1 = 2800, hours = 10 }"),
         "duty.levels[1].t1", "either"},
        {"nine levels", geometry + head + levels(nine), "duty.levels", "   Max. 8 !"},
        {"no level", geometry + head + levels(""), "duty.levels", nullptr},
        {"n1 = 0", geometry + head + levels("{ n1 = 0, p1 = 8, hours = 10 }"), "duty.levels[1].n1",
         nullptr},
        {"no hours", geometry + head + levels("{ n1 = 2800, t1 = 30, hours = 0 }"), "duty.levels",
         nullptr},
        {"bu given with Bu in the file", geometry + "bu = 22\n" + head + levels(level2), "bu",
         nullptr},
        {"Bf below Bu", geometry + head + levels(level2) + "[iso]\nbf2 = 21.99\n", "iso.bf2",
         "  Bf2  -  non può essere  <  Bu !"},
        {"Ksh below 1", geometry + head + levels(level2) + "[drive]\nc1 = 2\nksh = 0.9\n",
         "drive.ksh", "   Ksh  -  non può essere < 1 !"},
        {"method", geometry + "method = \"din\"\n[duty]\nka = 1\n" + levels(level2), "method",
         nullptr},
        {"text for a number", geometry + head + levels("{ n1 = \"2800\", t1 = 30, hours = 1 }"),
         "duty.levels[1].n1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(root_ / "case.toml", c.text);
        const Outcome o = tkzRun("rate case.toml --dir work");
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find(std::string("\"") + c.key + "\""), std::string::npos) << o.err;
        if (c.message) {
            EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        }
        EXPECT_FALSE(fs::exists(root_ / "work" / "GEOCAR"));
    }
}

TEST_F(RateCommand, FilesThatCannotBeReadGiveStatusOne) {
    workFolder();
    const std::string rest =
        "method = \"iso\"\n[duty]\nka = 1\nlevels = [{ n1 = 2800, t1 = 30, "
        "hours = 100 }]\n";
    struct Case {
        const char* name;
        std::string text;
        const char* workdir;
    };
    const Case cases[] = {
        {"missing geometry", "geometry = \"no-such-file\"\nfactors = 1\n" + rest, "work"},
        {"missing archive set",
         "geometry = " + quoted(kDataDir / "file2") + "\nfactors = 17\n" + rest, "work"},
        {"missing set file",
         "geometry = " + quoted(kDataDir / "file2") + "\nfactors = \"nope\"\n" + rest, "work"},
        {"missing working folder",
         "geometry = " + quoted(kDataDir / "file2") + "\nfactors = 1\n" + rest, "no-such-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(root_ / "case.toml", c.text);
        const Outcome o = tkzRun(std::string("rate case.toml --dir ") + c.workdir);
        EXPECT_EQ(o.status, 1) << o.err;
        EXPECT_FALSE(o.err.empty());
    }
    EXPECT_EQ(tkzRun("rate no-such-case.toml --dir work").status, 1);
    EXPECT_EQ(tkzRun("rate").status, 2);
}

TEST_F(RateCommand, FailedRunsSayWhatFailed) {
    workFolder();
    const std::string head = "geometry = " + quoted(kDataDir / "file2") +
                             "\nfactors = 1\nmethod = \"iso\"\n[duty]\nka = 1\n"
                             "levels = [{ n1 = 2800, t1 = 30, hours = 100 }]\n[tools]\n";

    // A cutter tip radius that no root can take: the stage and the operation are named.
    put(root_ / "case.toml", head + "pinion = { z0 = 20, x0 = 0, rho = 5 }\n");
    const Outcome calc = tkzRun("rate case.toml --dir work --json out.json");
    EXPECT_EQ(calc.status, 3);
    EXPECT_EQ(calc.err,
              "tkz rate: case.toml: the rating failed at level 1, pinion, ISO 6336 bending (root "
              "fillet): arcsine or arccosine of a value beyond 1\n");

    // A shaper cutter that cannot generate the pinion's root.
    put(root_ / "case.toml", head + "pinion = { z0 = 100, x0 = 3, rho = 0.5 }\n");
    const Outcome refused = tkzRun("rate case.toml --dir work --json out.json");
    EXPECT_EQ(refused.status, 4);
    EXPECT_EQ(refused.err,
              "tkz rate: case.toml: pinion, ISO 6336 bending (root fillet): the shaper cutter "
              "given in [tools] pinion cannot generate the root of the gear\n");

    for (const char* name : {"SUPPL", "WXY", "GEOCAR", "RH", "RF"}) {
        EXPECT_FALSE(fs::exists(root_ / "work" / name)) << name;
    }
    EXPECT_FALSE(fs::exists(root_ / "out.json"));
}

// A geometry file without Bu takes it from the case; the pair is derived with it, exactly as
// from a file that holds the same Bu.
TEST_F(RateCommand, BuTypedForAFileWithoutIt) {
    workFolder();
    std::string pair = bytesOf(kDataDir / "file2.toml");
    const std::size_t at = pair.find("\nBu = 22\n");
    ASSERT_NE(at, std::string::npos);
    put(root_ / "with.toml", pair);
    put(root_ / "without.toml", pair.replace(at, 9, "\nBu = 0\n"));
    ASSERT_EQ(tkzRun("geometry write with.toml g-with").status, 0);
    ASSERT_EQ(tkzRun("geometry write without.toml g-without").status, 0);

    const std::string rest =
        "factors = 1\nmethod = \"iso\"\n[duty]\nka = 1.25\nlevels = "
        "[{ n1 = 2800, t1 = 40, hours = 1000 }]\n";
    put(root_ / "case.toml", "geometry = \"g-without\"\n" + rest);
    const Outcome missing = tkzRun("rate case.toml --dir work");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("\"bu\""), std::string::npos) << missing.err;

    put(root_ / "case.toml", "geometry = \"g-without\"\nbu = 22\n" + rest);
    ASSERT_EQ(tkzRun("rate case.toml --dir work --json typed.json").status, 0);
    put(root_ / "case.toml", "geometry = \"g-with\"\n" + rest);
    ASSERT_EQ(tkzRun("rate case.toml --dir work --json file.json").status, 0);
    json typed = json::parse(bytesOf(root_ / "typed.json"));
    json file = json::parse(bytesOf(root_ / "file.json"));
    EXPECT_GT(file["pair"]["epsBeta"].get<double>(), 0.0);
    EXPECT_EQ(typed["pair"], file["pair"]);
    EXPECT_EQ(typed["safety"], file["safety"]);
}

TEST_F(RateCommand, CaseValuesAreRoundedAsTheDialoguesStoreThem) {
    workFolder();
    put(root_ / "case.toml",
        "geometry = " + quoted(kDataDir / "file2") +
            "\nfactors = 1\nmethod = \"iso\"\ngeometry_print = true\n[duty]\nka = 1.123456789\n"
            "levels = [{ n1 = 1500.0004, p1 = 5.0001, hours = 1000.000001 }]\n"
            "[drive]\nc1 = 2.5\nksh = 1.2\n[iso]\nrim2 = \"unknown\"\nkm = 1.23456\n"
            "[tools]\npinion = { z0 = 24.5, x0 = 0.123456, rho = 0.254321 }\n");
    const Outcome o = tkzRun("rate case.toml --dir work --json out.json");
    ASSERT_EQ(o.status, 0) << o.err;
    const json j = json::parse(bytesOf(root_ / "out.json"));
    const json& level = j["levels"][0];
    EXPECT_EQ(level["n1"].get<double>(), 1500.0);
    EXPECT_EQ(level["P1"].get<double>(), 5.0);
    EXPECT_EQ(level["T1"].get<double>(), 31.831);  // 9549.297 · 5 / 1500 to 0.001
    EXPECT_EQ(level["hours"].get<double>(), 1000.0);
    const json& v = j["vectors"];
    EXPECT_EQ(v["q"][1].get<double>(), 1.12345679);  // KA to 8 decimals
    EXPECT_EQ(v["q"][0].get<double>(), 1.2);         // Ksh: c1 = 2.5 counts as 2 contacts
    EXPECT_EQ(v["B"][98].get<double>(), 1.235);      // the global Km
    EXPECT_EQ(v["A"][89].get<double>(), 1.0);        // ISO with a global Km
    EXPECT_EQ(v["rfA"][65].get<double>(), 10000.0);  // rim ratio "unknown"
    EXPECT_EQ(v["rfA"][0].get<double>(), 25.0);      // Z0 24.5 rounds half up
    EXPECT_EQ(j["root"][0]["tool"]["x0"].get<double>(), 0.12346);
    EXPECT_EQ(j["root"][0]["tool"]["rho"].get<double>(), 0.25432);
    const WxyFile wxy = readWxy(root_ / "work" / "WXY");
    EXPECT_EQ(wxy.cutterFlag, 1);
    EXPECT_EQ(wxy.geometryCode, kWxyWithGeometry);
}

}  // namespace
}  // namespace tkz::test
