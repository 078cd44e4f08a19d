// `tkz sweep`: the CSV's heading and rows, a varied value rating exactly as the same case
// rated alone, failures reported in their row, a bad --vary refused, the working folder
// left as it was.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using nlohmann::json;
using Row = std::vector<std::string>;

// RFC 4180 lines: fields separated by commas, quoted ones with doubled quotes.
std::vector<Row> readCsv(const std::string& text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

double number(const std::string& s) {
    double v = 0.0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(ec == std::errc() && p == s.data() + s.size()) << '"' << s << '"';
    return v;
}

std::size_t column(const Row& heading, const std::string& name) {
    for (std::size_t k = 0; k < heading.size(); ++k) {
        if (heading[k] == name) return k;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// file1's case with its geometry found from anywhere and the duty's values put in.
std::string file1Case(const std::string& levels, const std::string& ka = "1.25",
                      const std::string& factors = "1") {
    return "geometry = " + quoted(kDataDir / "file1") + "\nfactors = " + factors +
           "\nmethod = \"iso\"\n[duty]\nka = " + ka + "\nlevels = [" + levels +
           "]\n[iso]\nedition = 2006\n";
}
const std::string kLevels =
    "{ n1 = 300, t1 = 9000, hours = 2000 }, { n1 = 300, t1 = 7000, hours = 8000 }, "
    "{ n1 = 300, p1 = 150, hours = 20000 }";

// The CSV values of a row against the JSON of `tkz rate` of the same case.
void expectRowIsTheRating(const Row& heading, const Row& row, const json& rated) {
    const char* const gears[] = {"pinion", "wheel"};
    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < 3; ++i) {
            const std::string p = std::string(gears[g]) + "_L" + std::to_string(i + 1) + "_";
            const json& s = rated["safety"];
            EXPECT_EQ(number(row[column(heading, p + "SH2")]), s["SH2"][g][i].get<double>());
            EXPECT_EQ(number(row[column(heading, p + "SH2_static")]),
                      s["SH2stat"][g][i].get<double>());
            EXPECT_EQ(number(row[column(heading, p + "SF")]), s["SF"][g][i].get<double>());
            EXPECT_EQ(number(row[column(heading, p + "SF_static")]),
                      s["SFstat"][g][i].get<double>());
            const json& gear = rated["levels"][i]["gears"][g];
            EXPECT_EQ(number(row[column(heading, p + "life_pitting_h")]),
                      gear["pitting"]["life"].get<double>());
            EXPECT_EQ(number(row[column(heading, p + "life_breakage_h")]),
                      gear["bending"]["life"].get<double>());
        }
        const std::string p = std::string(gears[g]) + "_cumulative_life_";
        EXPECT_EQ(number(row[column(heading, p + "pitting_h")]),
                  rated["lives"]["LcH"][g].get<double>());
        EXPECT_EQ(number(row[column(heading, p + "breakage_h")]),
                  rated["lives"]["LcF"][g].get<double>());
    }
    EXPECT_EQ(row[column(heading, "status")], "rated");
}

class SweepCommand : public TkzRun {
protected:
    // The sweep's rows of file1's case; the working folder is checked unchanged.
    std::vector<Row> sweep(const std::string& vary, const std::string& caseText = "") {
        put(root_ / "sweep.toml", caseText.empty() ? file1Case(kLevels) : caseText);
        const std::string before = listing();
        const Outcome o = tkzRun("sweep sweep.toml --dir work " + vary + " --out out.csv");
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(listing(), before) << "the working folder was changed";
        return readCsv(bytesOf(root_ / "out.csv"));
    }

    // `tkz rate`'s JSON of a case.
    json rate(const std::string& caseText) {
        put(root_ / "one.toml", caseText);
        const Outcome o = tkzRun("rate one.toml --dir scratch --json one.json");
        EXPECT_EQ(o.status, 0) << o.err;
        return json::parse(bytesOf(root_ / "one.json"));
    }

    std::string listing() const {
        std::string out;
        for (const auto& e : fs::directory_iterator(root_ / "work")) {
            out += e.path().filename().string() + ":" + bytesOf(e.path()) + "\n";
        }
        return out;
    }

    void SetUp() override {
        workFolder("work");
        workFolder("scratch");
    }
};

TEST_F(SweepCommand, HeadingAndOneRowPerVariantLastItemFastest) {
    const std::vector<Row> rows = sweep("--vary torque_scale=0.8:1.2:0.2 --vary ka=1.25:1.5:0.25");
    ASSERT_EQ(rows.size(), 1u + 3u * 2u);
    const Row& h = rows[0];
    ASSERT_EQ(h.size(), 2u + 2u * 3u * 6u + 4u + 2u);
    EXPECT_EQ(h[0], "torque_scale");
    EXPECT_EQ(h[1], "ka");
    EXPECT_EQ(h[2], "pinion_L1_SH2");
    EXPECT_EQ(h[h.size() - 2], "status");
    EXPECT_EQ(h.back(), "message");
    const char* const expected[][2] = {{"0.8", "1.25"}, {"0.8", "1.5"},  {"1", "1.25"},
                                       {"1", "1.5"},    {"1.2", "1.25"}, {"1.2", "1.5"}};
    for (std::size_t k = 1; k < rows.size(); ++k) {
        ASSERT_EQ(rows[k].size(), h.size()) << k;
        EXPECT_EQ(rows[k][0], expected[k - 1][0]);
        EXPECT_EQ(rows[k][1], expected[k - 1][1]);
        EXPECT_EQ(rows[k][h.size() - 2], "rated");
        EXPECT_EQ(rows[k].back(), "");
    }
}

// Each kind of item: the row of the varied value is the plain rating of the case written
// with that value, and differs from the case's own rating.
TEST_F(SweepCommand, AVariedValueRatesAsTheSameCaseRatedAlone) {
    std::string set = bytesOf(root_ / "work" / "Dhf1");
    const std::size_t kh = set.find(",1.15,");
    ASSERT_NE(kh, std::string::npos);
    put(root_ / "set-kh", set.replace(kh, 6, ",1.3,"));

    const struct {
        const char* vary;
        std::string equivalent;
    } cases[] = {
        {"torque_scale=1:1.2:0.2",
         file1Case("{ n1 = 300, t1 = 10800, hours = 2000 }, { n1 = 300, t1 = 8400, hours = "
                   "8000 }, { n1 = 300, p1 = 180, hours = 20000 }")},
        {"speed=300:450:150",
         file1Case("{ n1 = 450, t1 = 9000, hours = 2000 }, { n1 = 450, t1 = 7000, hours = "
                   "8000 }, { n1 = 450, p1 = 150, hours = 20000 }")},
        {"duty.levels[2].hours=8000:16000:8000",
         file1Case("{ n1 = 300, t1 = 9000, hours = 2000 }, { n1 = 300, t1 = 7000, hours = "
                   "16000 }, { n1 = 300, p1 = 150, hours = 20000 }")},
        {"ka=1.25:1.5:0.25", file1Case(kLevels, "1.5")},
        {"factors.kh_beta=1.15:1.3:0.15", file1Case(kLevels, "1.25", quoted(root_ / "set-kh"))},
    };
    const json base = rate(file1Case(kLevels));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vary);
        const std::vector<Row> rows = sweep(std::string("--vary ") + c.vary);
        ASSERT_EQ(rows.size(), 3u);
        expectRowIsTheRating(rows[0], rows[1], base);
        const json varied = rate(c.equivalent);
        expectRowIsTheRating(rows[0], rows[2], varied);
        EXPECT_NE(varied["lives"], base["lives"]);
    }
}

// Bu of the geometry file, as `tkz geometry write` would have written it.
TEST_F(SweepCommand, FaceWidthRatesAsAGeometryFileWithThatWidth) {
    std::string pair = bytesOf(kDataDir / "file2.toml");
    const std::size_t at = pair.find("\nBu = 22\n");
    ASSERT_NE(at, std::string::npos);
    put(root_ / "wide.toml", pair.replace(at, 9, "\nBu = 30\n"));
    ASSERT_EQ(tkzRun("geometry write wide.toml wide").status, 0);
    const std::string rest =
        "\nfactors = 1\nmethod = \"agma\"\n[duty]\nka = 1.25\nlevels = [{ n1 = 2800, t1 = 40, "
        "hours = 1000 }]\n";
    const std::vector<Row> rows =
        sweep("--vary bu=22:30:8", "geometry = " + quoted(kDataDir / "file2") + rest);
    ASSERT_EQ(rows.size(), 3u);
    const json wide = rate("geometry = \"wide\"" + rest);
    EXPECT_EQ(number(rows[2][column(rows[0], "pinion_L1_SH2")]),
              wide["safety"]["SH2"][0][0].get<double>());
    EXPECT_EQ(number(rows[2][column(rows[0], "wheel_L1_SF")]),
              wide["safety"]["SF"][1][0].get<double>());
    EXPECT_NE(rows[1][column(rows[0], "pinion_L1_SH2")], rows[2][column(rows[0], "pinion_L1_SH2")]);
}

// With its pair inline a case varies pair items like any key: each variant rates as the
// geometry file written with those values.
TEST_F(SweepCommand, PairItemsOfASelfContainedCase) {
    put(root_ / "named.toml", file1Case(kLevels));
    ASSERT_EQ(tkzRun("case export --duty named.toml --dir work --out inline.toml").status, 0);
    const std::string inlineCase = bytesOf(root_ / "inline.toml");

    std::string pair = bytesOf(kDataDir / "file1.toml");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\nbeta = 0\n", "\nbeta = 8\n"},
          {"\nx = 0.35\n", "\nx = 0.45\n"}}) {
        const std::size_t at = pair.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        pair.replace(at, from.size(), to);
    }
    put(root_ / "varied.toml", pair);
    ASSERT_EQ(tkzRun("geometry write varied.toml varied").status, 0);

    const std::vector<Row> rows =
        sweep("--vary pair.beta=0:8:8 --vary pair.pinion.x=0.35:0.45:0.1", inlineCase);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "pair.beta");
    EXPECT_EQ(rows[0][1], "pair.pinion.x");
    expectRowIsTheRating(rows[0], rows[1], rate(file1Case(kLevels)));
    std::string variedCase = file1Case(kLevels);
    variedCase.replace(0, variedCase.find('\n'), "geometry = " + quoted(root_ / "varied"));
    const json varied = rate(variedCase);
    expectRowIsTheRating(rows[0], rows[4], varied);
    // The shift moves the root (the flank's contact comes from a and the tip diameters); the
    // helix angle moves both.
    EXPECT_NE(rows[2][column(rows[0], "pinion_L1_SF")], rows[1][column(rows[0], "pinion_L1_SF")]);
    EXPECT_NE(rows[3][column(rows[0], "pinion_L1_SH2")], rows[1][column(rows[0], "pinion_L1_SH2")]);

    // The short names vary the same keys; a case that names its geometry file has none.
    const std::vector<Row> shortRows =
        sweep("--vary beta=0:8:8 --vary x1=0.35:0.45:0.1", inlineCase);
    ASSERT_EQ(shortRows.size(), rows.size());
    for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(shortRows[k], rows[k]) << k;
    put(root_ / "sweep.toml", file1Case(kLevels));
    const Outcome named = tkzRun("sweep sweep.toml --dir work --vary x2=0:0.2:0.1 --out out.csv");
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("[pair]"), std::string::npos) << named.err;
}

TEST_F(SweepCommand, FailuresAreReportedInTheirRow) {
    // KA 0 and a speed of 0 are refused as the case reader refuses them, KA first.
    const std::vector<Row> rows = sweep("--vary ka=0:1.25:1.25 --vary speed=0:300:300");
    ASSERT_EQ(rows.size(), 5u);
    const Row& h = rows[0];
    const std::size_t status = column(h, "status");
    const std::size_t message = column(h, "message");
    const std::size_t sh2 = column(h, "pinion_L1_SH2");
    EXPECT_EQ(rows[1][status], "failed");
    EXPECT_NE(rows[1][message].find("duty.ka"), std::string::npos) << rows[1][message];
    EXPECT_EQ(rows[2][status], "failed");
    EXPECT_NE(rows[2][message].find("duty.ka"), std::string::npos) << rows[2][message];
    EXPECT_EQ(rows[2][sh2], "");
    EXPECT_EQ(rows[3][status], "failed");
    EXPECT_NE(rows[3][message].find("duty.levels[1].n1"), std::string::npos) << rows[3][message];
    EXPECT_EQ(rows[4][status], "rated");
    EXPECT_GT(number(rows[4][sh2]), 0.0);
}

TEST_F(SweepCommand, BadVaryIsRefusedWithAMessage) {
    put(root_ / "sweep.toml", file1Case(kLevels));
    for (const char* vary :
         {"nothing=1:2:1", "ka=1:2", "ka=1:x:1", "ka=2:1:1", "ka=1:2:0", "factors.grade=5:6:0.5",
          "duty.levels[4].t1=1:2:1", "=1:2:1", "ka=1:1e9:1"}) {
        SCOPED_TRACE(vary);
        const Outcome o =
            tkzRun(std::string("sweep sweep.toml --dir work --vary '") + vary + "' --out out.csv");
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("--vary"), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(root_ / "out.csv"));
    }
    EXPECT_EQ(
        tkzRun("sweep sweep.toml --dir work --vary ka=1:2:1 --vary ka=1:2:1 --out out.csv").status,
        2);
    EXPECT_EQ(tkzRun("sweep sweep.toml --dir work --out out.csv").status, 2);
}

TEST_F(SweepCommand, PlotDrawsTheSafetyAgainstTheFirstItem) {
    put(root_ / "sweep.toml", file1Case(kLevels));
    const Outcome o = tkzRun(
        "sweep sweep.toml --dir work --vary ka=0:2:0.5 --vary grade=5:6:1 --out out.csv "
        "--plot out.svg");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string svg = bytesOf(root_ / "out.svg");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("against ka"), std::string::npos);
    EXPECT_NE(svg.find("other items at grade = 5"), std::string::npos);
    // KA 0 fails: each of the four series is drawn from the four rated values.
    std::size_t lines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1)) {
        ++lines;
        const std::string points = svg.substr(at, svg.find("/>", at) - at);
        EXPECT_EQ(std::count(points.begin(), points.end(), ','), 4) << points;
    }
    EXPECT_EQ(lines, 4u);
    EXPECT_NE(svg.find("1 not rated"), std::string::npos);
}

}  // namespace
}  // namespace tkz::test
