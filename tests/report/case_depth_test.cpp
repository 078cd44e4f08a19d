// The hardened-case depth page: the three caseMode layouts, alike gears, the notes, other
// runs' and missing files, both languages; one golden page; and the figures of a real check
// (`tkz case-depth`) against what its files hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "formats/geocar_file.h"
#include "formats/indur_file.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/run_label.h"
#include "report/texts.h"
#include "report_fixture.h"
#include "tests/formats/golden_check.h"

namespace tkz::test {
namespace {

// One drawn text: where and what.
struct Drawn {
    int page = 0;
    double x = 0, y = 0;
    std::string text;
};

std::vector<Drawn> drawnTexts(const Composed& c) {
    std::vector<Drawn> out;
    for (const std::string& line : c.lines()) {
        // PAGE x y "font" size bold "text"
        std::istringstream in(line);
        Drawn d;
        std::string x;
        in >> d.page >> x;
        if (x == "line") continue;
        d.x = std::stod(x);
        in >> d.y;
        const auto fontEnd = line.find('"', line.find('"') + 1);
        std::istringstream rest(line.substr(fontEnd + 1));
        double size = 0;
        int bold = 0;
        rest >> size >> bold;
        std::string text;
        std::getline(rest, text);
        d.text = text.substr(2, text.size() - 3);  // ' "text"'
        out.push_back(d);
    }
    return out;
}

std::optional<Drawn> find(const Composed& c, const std::string& text) {
    for (const Drawn& d : drawnTexts(c))
        if (d.text == text) return d;
    return std::nullopt;
}

// The texts drawn on the line of `label`, from x = 0 on, joined.
std::string lineOf(const Composed& c, const std::string& label) {
    const std::optional<Drawn> at = find(c, label);
    if (!at) return "";
    std::string s;
    for (const Drawn& d : drawnTexts(c))
        if (d.page == at->page && d.y == at->y && d.x >= 0 && d.text != "σ") s += d.text;
    return s;
}

IndurFile sampleIndur() {
    IndurFile f;
    f.H = Array1<double, 12>{
        {{1900, 1900, 0.92851, 1668.7, 23.6561, 0.64636, 500, 520, 500, 520, 1.746469, 1.665028}}};
    f.T[1] = f.T[2] = "Calcolo per i livelli da n. 1 a n. 2";
    f.T[3] = f.T[4] = "nota della prova";
    f.levels = 2;
    f.gearSelector = 3;
    return f;
}

struct DepthCase {
    IndurFile indur = sampleIndur();
    Array1<int, 2> codes{{{30, 30}}};
    bool referenceTorque = false;
    bool oneLevelSpectrum = false;  // q(8) = 0
    bool staleIndur = false;        // the files of another run
    bool withoutIndur1 = false;
    bool withoutIndur2 = false;
    bool garbageIndur1 = false;
};

// The rated sample (file1, three levels, ISO 6336) as the workstation leaves it for the
// case-depth report: run mode 5, the codes and markers asked for, INDUR1 and INDUR2.
fs::path depthFolder(const DepthCase& c, const std::string& name) {
    const fs::path out = variantOf(resultFolder({.example = "file1", .method = 2}),
                                   Variant{.runCode = 259, .runMode = 5}, "depth-" + name);
    GeocarFile geocar = readGeocar(out / kGeocarFileName);
    geocar.materialCode = c.codes;
    if (c.referenceTorque) geocar.q[10] = 1.0;
    if (c.oneLevelSpectrum) geocar.q[8] = 0.0;
    writeGeocar(out / kGeocarFileName, geocar);
    IndurFile f = c.indur;
    f.runLabel = runLabelText(c.staleIndur ? geocar.runNumber + 1 : geocar.runNumber);
    if (!c.withoutIndur1) writeIndur(out / kIndur1FileName, f);
    if (!c.withoutIndur2) writeIndur(out / kIndur2FileName, f);
    if (c.garbageIndur1) std::ofstream(out / kIndur1FileName) << "1900,\"not a number\"\n";
    return out;
}

Composed composeChecked(const fs::path& dir, Language lang) {
    report::clearMissingTexts();
    Composed c = compose(dir, lang);
    EXPECT_EQ(report::missingTexts(), std::vector<std::string>{});
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::Printed) << c.outcome.detail;
    return c;
}

TEST(CaseDepthReport, LayoutsOfTheCaseModes) {
    struct Case {
        const char* name;
        int selector;
        bool alike;
        const char* pinion;  // the pinion block's heading, nullptr when absent
        const char* wheel;
    };
    const Case cases[] = {
        {"pinion", 1, false, "PIGNONE 1", nullptr},
        {"wheel", 2, false, nullptr, "RUOTA 2 ESTERNA"},
        {"both", 3, false, "PIGNONE 1", "RUOTA 2 ESTERNA"},
        {"alike", 3, true, "PIGNONE  E  RUOTA", nullptr},
    };
    const char* const english[] = {"PINION  1", "GEAR 2 : EXTERNAL", "BOTH  GEARS  "};
    auto en = [&](const char* it) -> std::string {
        if (!it) return "";
        const std::string s = it;
        return s == "PIGNONE 1" ? english[0] : s == "RUOTA 2 ESTERNA" ? english[1] : english[2];
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DepthCase c;
        c.indur.gearSelector = k.selector;
        if (k.selector == 1) c.indur.H[8] = 0;
        if (k.selector == 2) c.indur.H[7] = 0;
        if (k.alike) c.indur.H[8] = 500.004;  // the same to two decimals
        const fs::path dir = depthFolder(c, k.name);
        for (Language lang : {Language::Italian, Language::English}) {
            const bool it = lang == Language::Italian;
            const Composed out = composeChecked(dir, lang);
            EXPECT_EQ(out.pages, 1);
            EXPECT_FALSE(out.hasText("pag.") || out.hasText("page"));
            const std::optional<Drawn> header = find(
                out,
                it ? "        RH  -  S P E S S O R E   D ' I N D U R I M E N T O   S U P E R F "
                     "I C I A L E"
                   : "                   RH    -    S U R F A C E   H A R D E N I N G   T H "
                     "I C K N E S S");
            ASSERT_TRUE(header);
            EXPECT_EQ(header->y, 13.0);
            const std::optional<Drawn> p =
                find(out, it ? (k.pinion ? k.pinion : "") : en(k.pinion));
            const std::optional<Drawn> w = find(out, it ? (k.wheel ? k.wheel : "") : en(k.wheel));
            EXPECT_EQ(bool(p), k.pinion != nullptr);
            EXPECT_EQ(bool(w), k.wheel != nullptr);
            for (const char* absent : {"PIGNONE 1", "RUOTA 2 ESTERNA", "PIGNONE  E  RUOTA"}) {
                if ((!k.pinion || std::string(absent) != k.pinion) &&
                    (!k.wheel || std::string(absent) != k.wheel)) {
                    EXPECT_FALSE(out.hasText(it ? absent : en(absent))) << absent;
                }
            }
            if (p && w) {
                EXPECT_LT(p->y, w->y);
            }
            // One block per gear printed, each closed by its rule.
            const int blocks = (k.pinion != nullptr) + (k.wheel != nullptr);
            int notes = 0;
            for (const Drawn& d : drawnTexts(out)) notes += d.text == "nota della prova";
            EXPECT_EQ(notes, blocks);
        }
    }
}

TEST(CaseDepthReport, LinesOfABlockAtTheirPlaces) {
    DepthCase c;
    c.indur.H[4] = 2000;  // above pH_lim: in time, the permitted stress shown
    c.indur.H[9] = 526.3157894736842;
    const Composed it = composeChecked(depthFolder(c, "lines"), Language::Italian);
    struct Line {
        const char* label;
        const char* joined;
    };
    const Line lines[] = {
        {"Raggio di curvatura relativa nel punto primitivo",
         "Raggio di curvatura relativa nel punto primitivorC  = 23,656"},
        {"Coefficiente correttivo di rC", "Coefficiente correttivo di rCXX = 0,9285"},
        {"Pressione di Hertz", "Pressione di Hertz equivalentepH_eq = 2000 "},
        {"Semiampiezza della banda di contatto", "Semiampiezza della banda di contattob*  = 0,646"},
        {"Pressione limite", "Pressione limitepH_lim = 1900 "},
        {"Compressione unitaria ideale limite",
         "Compressione unitaria ideale limite_id_lim = 500 "},
        {"Compressione unitaria ideale permessa",
         "Compressione unitaria ideale permessa_id_P = 526 "},
        {"Spessore d'indurimento",
         "Spessore d'indurimento efficace per RH a tempo / MnSi/Mn > 0,22"},
        {"Spessore minimo occorrente per RH, mm",
         "Spessore minimo occorrente per RH, mmSi  = 1,75"},
    };
    double y = 0;
    for (const Line& l : lines) {
        SCOPED_TRACE(l.label);
        const std::optional<Drawn> d = find(it, l.label);
        ASSERT_TRUE(d);
        EXPECT_GT(d->y, y);  // in this order
        y = d->y;
        EXPECT_EQ(lineOf(it, l.label), l.joined);
    }
    struct At {
        const char* text;
        double x;
    };
    for (const At& a : {At{"rC  =", 109}, At{"XX =", 109}, At{"pH_eq =", 103}, At{"b*  =", 109.5},
                        At{"pH_lim =", 103}, At{"σ", 100}, At{"Si/Mn >", 104.5}, At{"Si  =", 110}})
        EXPECT_EQ(find(it, a.text)->x, a.x) << a.text;
    // The pinion block: heading, the level heading 1.5 lower, the first value line 1.5 lower.
    const double heading = find(it, "PIGNONE 1")->y;
    EXPECT_NEAR(find(it, "Calcolo per i livelli da n. 1 a n. 2")->y - heading, 1.5 * 4.415, 1e-3);
    EXPECT_NEAR(find(it, "Raggio di curvatura relativa nel punto primitivo")->y - heading,
                3 * 4.415, 1e-3);

    const Composed en = composeChecked(depthFolder(c, "lines"), Language::English);
    EXPECT_EQ(lineOf(en, "Relative Radius of Curvature at the Pitch Point"),
              "Relative Radius of Curvature at the Pitch PointrC  = 23.656");
    EXPECT_EQ(lineOf(en, "Equivalent "), "Equivalent Hertz PressurepH_eq = 2000 ");
    EXPECT_EQ(lineOf(en, "Effective "),
              "Effective Case hardening thickness for RH (in time) / MnSi/Mn > 0.22");
    EXPECT_EQ(lineOf(en, "Minimum required thickness for RH, mm"),
              "Minimum required thickness for RH, mmSi  = 1.75");
}

TEST(CaseDepthReport, NotSevereShallowAndReferenceNotes) {
    struct Case {
        const char* name;
        Array1<int, 2> codes;
        bool nb;
    };
    const Case cases[] = {{"carburised", {{{30, 30}}}, true},
                          {"induction", {{{26, 26}}}, false},
                          {"root", {{{28, 28}}}, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DepthCase c;
        c.codes = k.codes;
        c.referenceTorque = true;
        c.oneLevelSpectrum = true;
        c.indur.levels = 1;
        c.indur.gearSelector = 1;
        c.indur.H[8] = 0;
        c.indur.H[9] = c.indur.H[11] = 0;  // not severe
        const Composed it = composeChecked(depthFolder(c, k.name), Language::Italian);
        EXPECT_EQ(lineOf(it, "Spessore d'indurimento").find("Si/Mn      -") != std::string::npos,
                  true);
        EXPECT_TRUE(it.hasText("  -  calcolo non elaborabile - situazione non gravosa"));
        EXPECT_FALSE(it.hasText("Spessore minimo occorrente per RH, mm"));
        EXPECT_EQ(it.hasText(" efficace"), k.codes[1] == 30);
        EXPECT_EQ(it.hasText("(NB:  le indicazioni ISO  o r i g i n a r i e  della tensione "),
                  k.nb);
        if (k.nb) {
            EXPECT_EQ(lineOf(it, "  limite convenzionale di fatica a rottura, valgono per  Si >"),
                      "  limite convenzionale di fatica a rottura, valgono per  Si > 1,2 mm)");
        }
        // The reference torque first; one level: no level heading, the plain pressure.
        const double nb = find(it, "NB:  Il momento torcente è stato assunto come riferimento.")->y;
        EXPECT_NEAR(
            find(it, "I dati seguenti sono validi solo se il momento effettivo lo eguaglia.")->y -
                nb,
            4.415, 1e-3);
        EXPECT_LT(nb, find(it, "PIGNONE 1")->y);
        EXPECT_FALSE(it.hasText("Calcolo per i livelli da n. 1 a n. 2"));
        EXPECT_EQ(lineOf(it, "Pressione di Hertz"), "Pressione di HertzpH = 1669 ");
        EXPECT_EQ(find(it, "pH =")->x, 109.5);

        const Composed en = composeChecked(depthFolder(c, k.name), Language::English);
        EXPECT_TRUE(en.hasText("  -  defective calculation - no dangerous situation"));
        EXPECT_EQ(lineOf(en, "Hertz Pressure"), "Hertz PressurepH = 1669 ");
    }
}

TEST(CaseDepthReport, OtherRunsAndMissingFilesEndThePageCleanly) {
    struct Case {
        const char* name;
        DepthCase c;
        int pages;
        bool pinion, wheel;
    };
    Case cases[] = {{"stale", {}, 1, false, false},
                    {"noIndur2", {}, 1, true, false},
                    {"noIndur1", {}, 0, false, false},
                    {"garbage", {}, 0, false, false}};
    cases[0].c.staleIndur = true;
    cases[1].c.withoutIndur2 = true;
    cases[2].c.withoutIndur1 = true;
    cases[3].c.garbageIndur1 = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Composed it = composeChecked(depthFolder(k.c, k.name), Language::Italian);
        EXPECT_EQ(it.pages, k.pages);
        EXPECT_EQ(it.hasText("PIGNONE 1"), k.pinion);
        EXPECT_EQ(it.hasText("RUOTA 2 ESTERNA"), k.wheel);
        if (k.pages == 1) {
            EXPECT_TRUE(it.hasText("Elaborazione n. 1"));
        }
    }
}

TEST(CaseDepthReport, GoldenPage) {
    DepthCase c;
    c.indur.H[8] = 560;  // the wheel differs: two blocks
    c.indur.H[12] = 0.95;
    const Composed it = composeChecked(depthFolder(c, "golden"), Language::Italian);
    expectGolden("report_case_depth_it.txt", it.text);
}

// A real check: `tkz case-depth --report it` on the carburised sample writes INDUR1/INDUR2 and
// the result files of run mode 5; the page shows the figures of its JSON output.
TEST(CaseDepthReport, TheFiguresOfARealCheck) {
    const fs::path dir = resultFolder({.example = "file1", .method = 2}).parent_path() / "real";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    const std::string env = "TKZ_DATA_DIR=" + shellWord(kSourceDir / "data") + " ";
    const std::string cmd = "cd " + shellWord(dir) + " && " + env + shellWord(tkz) +
                            " init . >init.txt 2>&1 && " + env + shellWord(tkz) + " case-depth " +
                            shellWord(kSourceDir / "data" / "examples" / "file1.toml") +
                            " --levels 2 --ph-lim 1900,1700 --sigma-id-lim 500,540 --dir . --json "
                            "depth.json --report it"
                            " >out.txt 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileBytes(dir / "out.txt");
    const nlohmann::json j = nlohmann::json::parse(fileBytes(dir / "depth.json"));
    EXPECT_TRUE(fs::exists(dir / "Vuvori-1.pdf"));

    const Composed it = composeChecked(dir, Language::Italian);
    ASSERT_EQ(it.pages, 1);
    EXPECT_EQ(j["gearSelector"], 3);
    const double Mn = readGeocar(dir / kGeocarFileName).mn;
    std::vector<std::string> figures;
    for (const Drawn& d : drawnTexts(it))
        if (d.x > 110 && d.text.find(',') != std::string::npos) figures.push_back(d.text);
    const double pH = j["pH"];
    const std::vector<std::string> expected = {
        fVq(fq3(j["rC"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq4(j["XX"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq3(j["b*"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq2(j["Si1"].get<double>() / Mn), FvqStyle::ReportItalian),
        fVq(fq2(j["Si1"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq3(j["rC"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq4(j["XX"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq3(j["b*"].get<double>()), FvqStyle::ReportItalian),
        fVq(fq2(j["Si2"].get<double>() / Mn), FvqStyle::ReportItalian),
        fVq(fq2(j["Si2"].get<double>()), FvqStyle::ReportItalian),
    };
    EXPECT_EQ(figures, expected);
    EXPECT_TRUE(it.hasText(numberText(fq0(pH)) + " "));
    EXPECT_GT(j["Si1"].get<double>(), 0.0);
}

}  // namespace
}  // namespace tkz::test
