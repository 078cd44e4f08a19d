// `tkz plot` and `tkz report --plots`: the three pictures as SVG and PNG, in either language;
// the critical section they show is the one the run rated (sFn / sF and hFe / hF of
// `tkz rate --json`), in the pictures of the run and in those the report recomputes from the
// result files; bad arguments.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

using nlohmann::json;

class PlotCli : public TkzRun {
protected:
    // The shipped example with its geometry as an absolute path, in the test's folder.
    void putCase(const std::string& example, const std::string& extra = "") {
        std::string c = bytesOf(kDataDir / "examples" / (example + ".toml"));
        const std::string from = "geometry = \"../" + example + "\"";
        c.replace(c.find(from), from.size(), "geometry = " + quoted(kDataDir / example));
        put(root_ / "case.toml", c + extra);
    }
    static bool withPng(const Outcome& o) { return o.out.find(".png") != std::string::npos; }
};

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// A length as the pictures print it in Italian: 2 decimals, shortest, decimal comma.
std::string italianMm(double v) {
    const double rounded = std::floor(v * 100.0 + 0.5) / 100.0;
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded);
    std::string s(buf, end);
    if (const std::size_t point = s.find('.'); point != std::string::npos) s[point] = ',';
    return s + " mm";
}

TEST_F(PlotCli, WritesTheThreePicturesAsSvgAndPng) {
    const fs::path work = workFolder();
    putCase("file1");
    const Outcome o = tkzRun("plot case.toml --dir " + quoted(work) + " --out pics --lang en");
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* name : {"life_pitting", "life_bending", "tooth_root"}) {
        SCOPED_TRACE(name);
        const fs::path svg = root_ / "pics" / (std::string(name) + ".svg");
        EXPECT_NE(o.out.find("pics/" + std::string(name) + ".svg\n"), std::string::npos) << o.out;
        const std::string text = bytesOf(svg);
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
        EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
        EXPECT_GT(count(text, "<text "), 20u);
        EXPECT_EQ(count(text, "<text "), count(text, "</text>"));
        if (withPng(o)) {
            const std::string png = bytesOf(root_ / "pics" / (std::string(name) + ".png"));
            EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
        }
    }
    EXPECT_NE(
        bytesOf(root_ / "pics" / "life_pitting.svg").find("Life curves for pitting  -  ISO 6336"),
        std::string::npos);
    EXPECT_NE(bytesOf(root_ / "pics" / "life_bending.svg")
                  .find("Life curves for tooth-root breakage  -  ISO 6336"),
              std::string::npos);

    const Outcome it = tkzRun("plot case.toml --dir " + quoted(work) + " --out it");
    ASSERT_EQ(it.status, 0) << it.err;
    EXPECT_NE(
        bytesOf(root_ / "it" / "life_pitting.svg").find("Curve di durata a pitting  -  ISO 6336"),
        std::string::npos);
    EXPECT_NE(bytesOf(root_ / "it" / "tooth_root.svg")
                  .find("Piede del dente: forma generata e sezione critica  -  ISO 6336"),
              std::string::npos);
}

TEST_F(PlotCli, TheRootPicturesShowTheRatedSection) {
    const struct {
        const char* example;
        double mn;
        bool agma;
        int isoPass;  // the load pass of the method (0-based in the JSON): handbook 1, else 3
        const char* extra = "";
    } cases[] = {
        {"file1", 8.0, false, 3},  // ISO 6336, spur
        {"file2", 1.75, true, 0},  // ANSI/AGMA, helical
        {"file3", 6.0, false, 1},  // ISO handbook version, internal wheel with its default shaper
        // A shaper cutter of the user's on the pinion (the report finds it through WXY).
        {"file1", 8.0, false, 3, "\n[tools]\npinion = { z0 = 25, x0 = 0.1, rho = 0.3 }\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        const fs::path work =
            workFolder(std::string("work-") + c.example + (*c.extra ? "-tools" : ""));
        putCase(c.example, c.extra);
        const Outcome rate = tkzRun("rate case.toml --dir " + quoted(work) + " --json rated.json");
        ASSERT_EQ(rate.status, 0) << rate.err;
        const json j = json::parse(bytesOf(root_ / "rated.json"));
        std::vector<std::string> expected;
        for (int g = 0; g < 2; ++g) {
            const json& r = j["root"][g];
            const double sF = r["section"]["sF"].get<double>() * c.mn;
            const double hF =
                (c.agma ? r["hF"] : r["passes"][c.isoPass]["hFe"]).get<double>() * c.mn;
            expected.push_back(italianMm(sF));
            expected.push_back(italianMm(hF));
        }

        const Outcome plot = tkzRun("plot case.toml --dir " + quoted(work) + " --out pics");
        ASSERT_EQ(plot.status, 0) << plot.err;
        const std::string svg = bytesOf(root_ / "pics" / "tooth_root.svg");
        const Outcome report =
            tkzRun("report --plots --dir " + quoted(work) + " --text report.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        const std::string text = bytesOf(root_ / "report.txt");
        for (const std::string& value : expected) {
            EXPECT_NE(svg.find(">" + value + "</text>"), std::string::npos) << value;
            EXPECT_NE(text.find("\"" + value + "\"\n"), std::string::npos) << value;
        }
        const std::string title =
            std::string("Piede del dente: forma generata e sezione critica  -  ") +
            (c.agma ? "ANSI/AGMA 2001-C95" : "ISO 6336");
        EXPECT_NE(text.find(title), std::string::npos);

        const Outcome plain = tkzRun("report --dir " + quoted(work) + " --text plain.txt");
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(bytesOf(root_ / "plain.txt").find("Piede del dente"), std::string::npos);
        EXPECT_EQ(bytesOf(root_ / "plain.txt").find("Curve di durata"), std::string::npos);
    }
}

TEST_F(PlotCli, BadArguments) {
    const fs::path work = workFolder();
    putCase("file1");
    EXPECT_EQ(tkzRun("plot case.toml --dir " + quoted(work)).status, 2);  // no --out
    EXPECT_EQ(tkzRun("plot case.toml --out pics --lang fr").status, 2);
    EXPECT_EQ(tkzRun("plot --out pics").status, 2);
    EXPECT_EQ(tkzRun("plot missing.toml --dir " + quoted(work) + " --out pics").status, 1);
    EXPECT_FALSE(fs::exists(root_ / "pics"));
}

}  // namespace
}  // namespace tkz::test
