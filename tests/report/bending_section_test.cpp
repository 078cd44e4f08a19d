// The bending report on the result files of real runs: every printed safety factor, limit and
// yield torque, load factor, damage and life against the rating's own values, for both
// sections and versions; the lines of each section, the rim, tool and load-direction lines;
// hand-made RF, GEOCAR and WXY files for what a run does not write; page breaks; files that
// cannot be computed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "bending_fixture.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz::test::bend {
namespace {

// ---- acceptance: the printed figures equal the rating's ------------------------------------

struct RunCase {
    const char* name;
    ReportCase c;
};

class BendingAgainstTheRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(BendingAgainstTheRun, SafetyTorquesLoadFactorsDamagesAndLives) {
    const RunCase rc = GetParam();
    const RatedCase rated = ratedCase(rc.c);
    const json& run = rated.run;
    ASSERT_TRUE(run.is_object()) << rc.name;
    const bool agma = run["method"].get<int>() >= 3;
    const Section s = bendingOf(rated.dir);
    ASSERT_GT(s.pages, 0) << rc.name;

    const json& levels = run["levels"];
    const int n = static_cast<int>(levels.size());
    const auto limitRows = s.rows("Momento torcente limite, all'albero del pignone, Nm");
    const auto yieldRows = s.rows(agma ? "Mom. torc. di snervam. (riduz.·Ky), al pignone, Nm"
                                       : "Momento torcente di snervamento, al pignone, Nm");
    const auto safetyRows = s.rows(agma ? "ULlim /UL = fatt. sicurezza x affidabilità al limite"
                                        : "Fatt. di sicurezza al limite,  SF = ULlim / UL");
    const auto unitRows = s.rows("Carico per unità di modulo e larghezza, N/mm²");
    const auto loadRows = s.rows("Fattore di carico ");
    const auto damageRows = s.rows(n > 1 ? "Danneggiamento parziale" : "Danneggiamento ");
    for (const auto* rows : {&limitRows, &yieldRows, &safetyRows, &unitRows, &loadRows, &damageRows}) {
        ASSERT_EQ(static_cast<int>(rows->size()), n) << rc.name;
    }

    for (int i = 1; i <= n; ++i) {
        const json& level = levels[static_cast<std::size_t>(i - 1)];
        const double T1 = level["T1"].get<double>();
        for (int g = 1; g <= 2; ++g) {
            const json& b = bendingOfRun(run, i, g);
            const double QF = b["QF"].get<double>();
            const double torqueX = g == 1 ? 114.0 : 136.0;
            const double valueX = g == 1 ? 118.0 : 140.0;
            const std::size_t row = static_cast<std::size_t>(i - 1);
            const std::string where =
                std::string(rc.name) + ", level " + std::to_string(i) + ", gear " + std::to_string(g);
            ASSERT_LE(QF, b["QwF"].get<double>()) << where << ": the case exceeds the static limit";
            // T1Flim of the report = T1 / QF of the run.
            EXPECT_EQ(limitRows[row].at(torqueX), itNumber(fs4(b["T1Flim"].get<double>()))) << where;
            EXPECT_EQ(limitRows[row].at(torqueX), itNumber(fs4(T1 / QF))) << where;
            // ISO prints the yield torque to 3 significant figures; AGMA's includes Ka as the run's.
            const double T1Fy = b["T1Fy"].get<double>();
            EXPECT_EQ(yieldRows[row].at(torqueX), itNumber(agma ? fs4(T1Fy) : fs3(T1Fy))) << where;
            const double SF = run["safety"]["SF"][static_cast<std::size_t>(g - 1)][row].get<double>();
            EXPECT_EQ(safetyRows[row].at(valueX), itNumber(SF)) << where;
            EXPECT_EQ(unitRows[row].at(valueX), itNumber(fs4(b["UL0"].get<double>()))) << where;
            EXPECT_EQ(loadRows[row].at(valueX), itNumber(fs4(fq3(QF)))) << where;
            // The run's damage is referred to the time share in percent; the report's to the
            // level's hours. A life the run takes as infinite (1E8 hours) still counts a damage
            // there; the report's own cut-off makes it 0.
            const double damage =
                b["damage"].get<double>() * level["hours"].get<double>() / level["share"].get<double>();
            const bool infinite = b["life"].get<double>() >= 100000000.0;
            EXPECT_EQ(damageRows[row].at(valueX), infinite ? " 0" : itNumber(fq4(fs3(damage)))) << where;
        }
    }
    // The yield load factor of the life curve: the run's static factor of the last level.
    const auto qw = s.rows("Fattore di carico massimo ammesso");
    ASSERT_EQ(qw.size(), 1u);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(qw[0].at(g == 1 ? 118.0 : 140.0), itNumber(fq3(bendingOfRun(run, n, g)["QsF"].get<double>())))
            << rc.name;
    }
    const auto lifeRows =
        s.rows(n > 1 ? "Durata totale fino ad avaria, in ore" : "Durata fino ad avaria, in ore");
    ASSERT_EQ(lifeRows.size(), 1u) << rc.name;
    for (int g = 1; g <= 2; ++g) {
        const double LcF = run["lives"]["LcF"][static_cast<std::size_t>(g - 1)].get<double>();
        EXPECT_EQ(lifeRows[0].at(g == 1 ? 116.0 : 138.0), lifeText(LcF)) << rc.name << " gear " << g;
    }
    // The ISO section's rim and deep-tooth factors are the run's.
    if (!agma) {
        const auto yb = s.rows("Fattore di struttura");
        ASSERT_EQ(yb.size(), 1u);
        for (int g = 1; g <= 2; ++g) {
            EXPECT_EQ(yb[0].at(g == 1 ? 118.0 : 140.0),
                      itNumber(fq3(run["root"][static_cast<std::size_t>(g - 1)]["YB"].get<double>())));
        }
    }
}

// Grey cast iron (code 10): a factor set of the tests.
ReportCase greyIron(int method) {
    ReportCase c{.example = "file1", .method = method};
    c.edit = levels({{5000.0, 2000.0}, {4000.0, 6000.0}}, [](toml::table& doc) {
        doc.insert_or_assign("factors",
                             (fs::path(TKZ_TEST_DATA) / "report" / "bending" / "grey_iron").string());
    });
    return c;
}


INSTANTIATE_TEST_SUITE_P(
    Samples, BendingAgainstTheRun,
    ::testing::Values(
        RunCase{"spur ISO 6336 beyond the knee, 3 levels", heavyIso(2)},
        RunCase{"spur ISO K.P. beyond the knee, 3 levels", heavyIso(1)},
        RunCase{"spur ISO 6336, 1 level", heavyIso(2, 1)},
        RunCase{"spur ISO K.P., 8 levels", heavyIso(1, 8)},
        RunCase{"spur AGMA, 3 levels about the knee", {.example = "file1", .method = 4}},
        RunCase{"spur AGMA beyond the curve's Qw", agmaBeyondQw()},
        RunCase{"spur AGMA K.P., 8 levels", {.example = "file1", .method = 3, .levels = 8}},
        RunCase{"spur AGMA, root hardness", rootHardness()},
        RunCase{"helical AGMA, 2 levels", {.example = "file2", .method = 4}},
        RunCase{"helical AGMA, 1 level", {.example = "file2", .method = 4, .levels = 1}},
        RunCase{"helical ISO 6336, 8 levels", {.example = "file2", .method = 2, .levels = 8}},
        RunCase{"helical ISO K.P., 5 levels", {.example = "file2", .method = 1, .levels = 5}},
        RunCase{"internal ISO K.P., alternating pinion", {.example = "file3"}},
        RunCase{"internal AGMA, 1 level", {.example = "file3", .method = 4, .levels = 1}},
        RunCase{"grey cast iron ISO K.P.", greyIron(1)},
        RunCase{"grey cast iron ISO 6336", greyIron(2)}));

// ---- the lines of each section and version -------------------------------------------------

struct LinesCase {
    const char* name;
    ReportCase c;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class BendingLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(BendingLines, SectionsVersionsAndTheirNotes) {
    const LinesCase lc = GetParam();
    const Section s = bendingOf(ratedCase(lc.c).dir);
    for (const std::string& t : lc.present) EXPECT_TRUE(s.has(t)) << lc.name << ": " << t;
    for (const std::string& t : lc.absent) EXPECT_FALSE(s.has(t)) << lc.name << ": " << t;
}

const char* const kAgmaHeading = "R F A   rif. ANSI/AGMA 2001-C95, versione manuale, cap. 11";

INSTANTIATE_TEST_SUITE_P(
    Sections, BendingLines,
    ::testing::Values(
        LinesCase{"ISO 6336, spur, hobs",
                  heavyIso(2),
                  {"R F I   rif. ISO 6336", "Fattore dell'angolo d'elica",
                   "Fatt. geom. Jn = cos", "t Yß YB YDT YF YS)", "    Carico unidirezionale",
                   "Limite convenzionale di fatica. Snervamento.", "Tipo o numero di denti dell'utensile",
                   "creatore", "Esponente della curva   NLf = NLV / QF^A", "Danneggiamento cumulativo"},
                  {kAgmaHeading, "R F I  su base ISO rif. versione manuale, cap. 11",
                   "Coeff. spostamento dentatura dell'utensile", "Fellows", "  (Ruota 1 ad anello: ",
                   "Fattore «Deep Tooth» per alta precisione", "Fattore di carico al 1° vertice della curva",
                   "Durezza Brinell al piede"}},
        LinesCase{"ISO K.P., internal, alternating pinion",
                  {.example = "file3"},
                  {"R F I  su base ISO rif. versione manuale, cap. 11", "  (Ruota 2 ad anello: spessore mm 21)",
                   "    Carico alterno sul pignone", "Fellows", "Coeff. spostamento dentatura dell'utensile",
                   "aut."},
                  {"R F I   rif. ISO 6336", "  (Ruota 1 ad anello: "}},
        LinesCase{"AGMA, spur",
                  {.example = "file1", .method = 4},
                  {kAgmaHeading, "Fattore geom. normale  Jn = J / cosß", "    Carico:  unidirezionale",
                   "ULlim /UL = fatt. sicurezza x affidabilità al limite",
                   "  (SF·KR in accordo con 2001-C95 = precedente KR)",
                   "  (calcolato escludendo Ka dal carico, v. AGMA 2001-C95)",
                   "Esponente della curva   NLf = NLV / (QF/1,04)^A",
                   "Fattore di carico al 1° vertice della curva"},
                  {"R F I   rif. ISO 6336", "  (Metodo normale, come per mF>1, per pignone e ruota)",
                   "Durezza Brinell al piede", "Fattore di servizio secondo definizione Agma originale"}},
        LinesCase{"AGMA beyond the yield load factor of the curve",
                  agmaBeyondQw(),
                  {"Fattore di carico ", "- Attenz.:", "  QF1>Qw1 !", "  QF2>Qw2 !"},
                  {"- Attenzione:"}},
        LinesCase{"AGMA, helical, 1 level",
                  {.example = "file2", .method = 4, .levels = 1},
                  {"  (Metodo normale, come per mF>1, per pignone e ruota)",
                   "Fattore di servizio secondo definizione Agma originale", "Danneggiamento ",
                   "Fattore di durata"},
                  {"Livello a:", "Danneggiamento cumulativo", "  (Metodo LCR per "}},
        LinesCase{"AGMA, alternating pinion, bidirectional duty",
                  {.example = "file3", .method = 4,
                   .edit = [](toml::table& doc) { setKey(doc, "duty", "direction", "bidirectional"); }},
                  {"    Carico:  alterno sul pignone, bidirezionale sulla ruota"},
                  {}},
        LinesCase{"ISO, bidirectional duty",
                  {.example = "file1", .method = 2,
                   .edit = [](toml::table& doc) { setKey(doc, "duty", "direction", "bidirectional"); }},
                  {"    Carico bidirezionale"},
                  {"    Carico unidirezionale"}}));

// ---- rims ----------------------------------------------------------------------------------

struct RimCase {
    const char* name;
    const char* example;
    std::variant<double, std::string> rim;  // of the pinion (external) or the internal wheel
    int type;
    const char* words;
    double ratio;  // of the tooth height (external) or of mn (internal)
};

class BendingRims : public ::testing::TestWithParam<RimCase> {};

TEST_P(BendingRims, TheRimLineGivesTheThicknessOfItsType) {
    const RimCase rc = GetParam();
    const bool internal = std::string(rc.example) == "file3";
    ReportCase c{.example = rc.example, .method = 1};
    c.edit = [rc, internal](toml::table& doc) {
        const char* key = internal ? "rim2" : "rim1";
        if (const auto* v = std::get_if<double>(&rc.rim)) {
            setKey(doc, "iso", key, *v);
        } else {
            setKey(doc, "iso", key, std::get<std::string>(rc.rim));
        }
    };
    const RatedCase rated = ratedCase(c);
    const int g = internal ? 2 : 1;
    const json& root = rated.run["root"][static_cast<std::size_t>(g - 1)];
    EXPECT_EQ(root["YBcode"].get<int>(), rc.type) << rc.name;
    const Section s = bendingOf(rated.dir);
    const double unit = internal ? 6.0 : root["toothDepth"].get<double>();
    const std::string line = std::string(internal ? "  (Ruota 2 ad anello: " : "  (Ruota 1 ad anello: ") +
                             rc.words + itNumber(fq2(rc.ratio * unit)) + ")";
    EXPECT_TRUE(s.has(line)) << rc.name << ": " << line;
    EXPECT_FALSE(s.has(internal ? "  (Ruota 1 ad anello: " : "  (Ruota 2 ad anello: ")) << rc.name;
    const auto yb = s.rows("Fattore di struttura");
    ASSERT_EQ(yb.size(), 1u);
    EXPECT_EQ(yb[0].at(g == 1 ? 118.0 : 140.0), itNumber(fq3(root["YB"].get<double>()))) << rc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, BendingRims,
    ::testing::Values(RimCase{"external, thickness unknown", "file1", std::string("unknown"), 1,
                              "spessore minimo mm", 1.2},
                      RimCase{"external, thin rim", "file1", 0.8, 2, "spessore mm", 0.8},
                      RimCase{"external, at its minimum", "file1", 0.4, 3, "spessore MINIMO mm", 0.5},
                      RimCase{"internal, thick rim", "file3", 3.5, 2, "spessore mm", 3.5},
                      RimCase{"internal, thin rim", "file3", 2.5, 2, "spessore mm", 2.5},
                      RimCase{"internal, at its minimum", "file3", 1.5, 3, "spessore MINIMO mm", 1.75},
                      RimCase{"internal, thickness unknown", "file3", std::string("unknown"), 1,
                              "spessore minimo mm", 3.5}));

// ---- tools ---------------------------------------------------------------------------------

// The texts of the tool lines at the pinion's and the wheel's places.
struct ToolLines {
    std::string teeth1, teeth2, shift1, shift2, radius1, radius2;
    bool shiftLine = false;
};

ToolLines toolLines(const Section& s) {
    ToolLines t;
    const auto teeth = s.rows("Tipo o numero di denti dell'utensile");
    const auto shift = s.rows("Coeff. spostamento dentatura dell'utensile");
    const auto radius = s.rows("Raggio arrotondamento testa utensile / Mn");
    EXPECT_EQ(teeth.size(), 1u);
    EXPECT_EQ(radius.size(), 1u);
    if (teeth.size() != 1 || radius.size() != 1) return t;
    const auto at = [](const Section::Row& row, double a, double b) {
        return row.count(a) ? row.at(a) : row.count(b) ? row.at(b) : std::string("<none>");
    };
    t.teeth1 = at(teeth[0], 115.0, 118.0);
    t.teeth2 = at(teeth[0], 137.0, 140.0);
    t.radius1 = at(radius[0], 118.0, 118.0);
    t.radius2 = at(radius[0], 140.0, 140.0);
    t.shiftLine = shift.size() == 1;
    if (t.shiftLine) {
        t.shift1 = at(shift[0], 118.0, 118.0);
        t.shift2 = at(shift[0], 140.0, 140.0);
    }
    return t;
}

TEST(BendingTools, HobsShapersOfTheUserAndShapersOfTheRating) {
    // Hobs on both gears: no shift line.
    {
        const ToolLines t = toolLines(bendingOf(ratedCase(heavyIso(2)).dir));
        EXPECT_EQ(t.teeth1, "creatore");
        EXPECT_EQ(t.teeth2, "creatore");
        EXPECT_FALSE(t.shiftLine);
        EXPECT_EQ(t.radius1, " 0,38");
    }
    // A shaper of the user for the pinion: its teeth, shift and radius; the wheel's hob "  -".
    for (const int method : {2, 4}) {
        ReportCase c{.example = "file1", .method = method};
        c.edit = [](toml::table& doc) {
            doc.insert_or_assign("tools", toml::table{{"pinion", toml::table{{"z0", 25}, {"x0", 0.1}, {"rho", 0.25}}}});
        };
        const ToolLines t = toolLines(bendingOf(ratedCase(c).dir));
        EXPECT_EQ(t.teeth1, " 25") << method;
        EXPECT_EQ(t.teeth2, "creatore") << method;
        ASSERT_TRUE(t.shiftLine) << method;
        EXPECT_EQ(t.shift1, " 0,1") << method;
        EXPECT_EQ(t.shift2, "  -") << method;
        EXPECT_EQ(t.radius1, " 0,25") << method;
    }
    // The internal wheel without cutter data: the rating's shaper, "Fellows" and "aut.";
    // in interactive mode its teeth and values.
    const RatedCase internal = ratedCase({.example = "file3"});
    {
        const ToolLines t = toolLines(bendingOf(internal.dir));
        EXPECT_EQ(t.teeth2, "Fellows");
        EXPECT_EQ(t.shift1, "  -");
        EXPECT_EQ(t.shift2, "aut.");
        EXPECT_EQ(t.radius2, "aut.");
    }
    {
        const ToolLines t = toolLines(bendingOf(edited(internal.dir, interactive(4))));
        const json& tool = internal.run["root"][1]["tool"];
        EXPECT_EQ(t.teeth2, numberText(tool["z0"].get<double>()));
        EXPECT_EQ(t.shift2, itNumber(fq3(tool["x0"].get<double>())));
        EXPECT_EQ(t.radius2, itNumber(fq3(tool["rho"].get<double>())));
    }
}

TEST(BendingTools, AToolRadiusCodeFrom100OnTellsTheFinishedForm) {
    const RatedCase rated = ratedCase(heavyIso(2));
    const fs::path dir = edited(rated.dir, {.geocar = [](GeocarFile& g) { g.gear[2].rhoA0 = 1000.25; }});
    const Section s = bendingOf(dir);
    EXPECT_FALSE(s.has("(Pignone: simul. raggio finit. forma "));
    const Item* note = s.find("(Ruota: simul. raggio finit. forma ");
    ASSERT_NE(note, nullptr);
    std::vector<std::string> line;
    for (const Item& it : s.items) {
        if (it.page == note->page && std::abs(it.y - note->y) < 0.5) line.push_back(it.text);
    }
    EXPECT_EQ(line, (std::vector<std::string>{"(Ruota: simul. raggio finit. forma ", "ρ", "ft/Mn = 0,25)"}));
}

// ---- load directions and hand-made codes ---------------------------------------------------

TEST(BendingSection, LoadDirectionTextsOfEveryPairOfCodes) {
    const RatedCase rated = ratedCase(heavyIso(2));
    const struct {
        int p, w;
        const char* text;
    } cases[] = {
        {0, 0, "    Carico unidirezionale"},
        {1, 1, "    Carico bidirezionale"},
        {1, 0, "    Carico bidirezionale sul pignone"},
        {0, 2, "    Carico alterno sulla ruota"},
        {2, 1, "    Carico alterno sul pignone, bidirezionale sulla ruota"},
        {1, 2, "    Carico bidirezionale sul pignone, alterno sulla ruota"},
        {2, 2, "    Carico alterno sul pignone, alterno sulla ruota"},
    };
    for (const auto& c : cases) {
        const fs::path dir = edited(rated.dir, {.rf = [&](RfFile& rf) {
                                                    rf.codes[27] = c.p;
                                                    rf.codes[28] = c.w;
                                                }});
        EXPECT_TRUE(bendingOf(dir).has(c.text)) << c.text;
    }
}

TEST(BendingSection, CodeListNotesAndTheDeepToothFactor) {
    const RatedCase rated = ratedCase(heavyIso(2));
    const fs::path dir = edited(rated.dir, {.rf =
                                                [](RfFile& rf) {
                                                    rf.codes[13] = 1;
                                                    rf.codes[16] = 1;
                                                },
                                            .geocar = [](GeocarFile& g) { g.q[12] = 4.0; }});
    const Section s = bendingOf(dir);
    EXPECT_TRUE(s.has("  (Pignone: YS arbitrario perché calcolo fuori campo)"));
    EXPECT_FALSE(s.has("  (Ruota: YS arbitrario perché calcolo fuori campo)"));
    EXPECT_TRUE(s.has("  (Per la ruota: valore assunto)"));
    EXPECT_FALSE(s.has("  (Per il pignone: valore assunto)"));
    // εα 1.6: YDT = 1, printed once for the pair with a grade below 5.
    const auto ydt = s.rows("Fattore «Deep Tooth» per alta precisione");
    ASSERT_EQ(ydt.size(), 1u);
    EXPECT_EQ(ydt[0].at(101.0), "YDT");
    EXPECT_EQ(ydt[0].at(130.0), " 1");

    // AGMA: LCR for the wheel and the normal method for the pinion of a helical pair; mp > 2.
    const RatedCase helical = ratedCase({.example = "file2", .method = 4});
    const Section a = bendingOf(edited(helical.dir, {.rf =
                                                         [](RfFile& rf) { rf.codes[22] = 2; },
                                                     .geocar =
                                                         [](GeocarFile& g) { g.operating[11] = 2.1; }}));
    EXPECT_TRUE(a.has("  (Metodo LCR per la ruota)"));
    EXPECT_TRUE(a.has("  (Metodo normale, come per mF>1, per il pignone)"));
    EXPECT_TRUE(a.has("  (mp>2: ma mN=1 per sicurezza per pignone e ruota)"));
}

TEST(BendingSection, TheDeepToothFactorOfAHighContactRatio) {
    // εαn = εα / cos²βb; the spur pair with εα > 2 and a grade of 4.
    ReportCase c{.example = "file1", .method = 2, .edit = pit::geometry("geometry/spur_high_contact")};
    const RatedCase rated = ratedCase(c);
    const fs::path dir = edited(rated.dir, {.geocar = [](GeocarFile& g) { g.q[12] = 4.0; }});
    const double e = rated.run["pair"]["epsAlpha"].get<double>();
    ASSERT_GT(e, 2.05);
    const double ydt = e <= 2.5 ? 2.366666667 - 0.66666667 * e : 0.7;
    const auto rows = bendingOf(dir).rows("Fattore «Deep Tooth» per alta precisione");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(130.0), itNumber(fq3(ydt)));
}

TEST(BendingSection, RootHardnessBeforeQwAndTheKneeAfterIt) {
    const RatedCase rated = ratedCase(rootHardness());
    const Section s = bendingOf(rated.dir);
    const auto hb = s.rows("Durezza Brinell al piede");
    ASSERT_EQ(hb.size(), 1u);
    // Carburised pinion: no root hardness; through-hardened wheel: the run's.
    EXPECT_EQ(hb[0].at(118.0), " -");
    const RfFile rf = readRf(rated.dir / "RF");
    ASSERT_GT(rf.C[36], 0.0);
    EXPECT_EQ(hb[0].at(140.0), numberText(fq0(rf.C[36])));
    const Item* h = s.find("Durezza Brinell al piede");
    const Item* q = s.find("Fattore di carico massimo ammesso");
    const Item* v = s.find("Fattore di carico al 1° vertice della curva");
    ASSERT_TRUE(h && q && v);
    EXPECT_LT(h->y, q->y);
    EXPECT_LT(q->y, v->y);
    EXPECT_EQ(s.rows("Fattore di carico al 1° vertice della curva")[0].at(118.0), " 1,04");
}

// ---- one level: the life factor ------------------------------------------------------------

TEST(BendingSection, OneLevelLifeFactorAndSafetyForTheRequiredLife) {
    const RatedCase rated = ratedCase(heavyIso(2, 1));
    const Section s = bendingOf(rated.dir);
    EXPECT_FALSE(s.has("Livello a:"));
    EXPECT_FALSE(s.has("Danneggiamento cumulativo"));
    const json& b = bendingOfRun(rated.run, 1, 1);
    const double QF = b["QF"].get<double>();
    ASSERT_GT(QF, 1.0);
    // 1000 h at 300 rpm: 1.8E7 cycles beyond NLV 3E6, so E = A2 of the set; YN = (NLV/N)^(1/E)
    // (SF is linear in the load: no square root).
    const auto fs = s.rows("Fattore di servizio secondo definizione Agma originale");
    ASSERT_EQ(fs.size(), 1u);
    EXPECT_EQ(fs[0].at(118.0), itNumber(fq3(1.25 / QF)));
    const RfFile rf = readRf(rated.dir / "RF");
    const double E = rf.C[25];
    const double YN = std::pow(3e6 / 1.8e7, 1.0 / E);
    const auto yn = s.rows("Fattore di durata");
    ASSERT_EQ(yn.size(), 1u);
    EXPECT_EQ(yn[0].at(118.0), itNumber(fq3(YN)));
    const auto sf = s.rows("Fattore di sicurezza per la durata richiesta: SF =");
    ASSERT_EQ(sf.size(), 1u);
    EXPECT_EQ(sf[0].at(118.0), itNumber(fq2(1.0 / QF * YN)));
    // Above the knee with E = A2 > A1: the "more realistic" pair with A1.
    const double A1 = std::log(3e6 / 1e3) / std::log(b["QsF"].get<double>());
    EXPECT_TRUE(s.has("Quanto sopra per SF a norma. Più realistico:"));
    const double YN2 = std::pow(3e6 / 1.8e7, 1.0 / A1);
    EXPECT_TRUE(s.has("- Per il pignone, con esponente" + itNumber(fq2(A1)) + ", SF =" +
                      itNumber(fq2(1.0 / QF * YN2)) + ", fatt. di serv. =" +
                      itNumber(fq2(1.25 / QF * YN2))));
}

TEST(BendingSection, SeveralLevelsSafetyForTheRequiredLife) {
    const RatedCase rated = ratedCase(heavyIso(2));
    // Type 0 keeps A1 at every level (the exponent never changes).
    const fs::path dir = edited(rated.dir, {.rf = [](RfFile& rf) { rf.printCodes[5] = rf.printCodes[6] = 0; }});
    const Section s = bendingOf(dir);
    const auto rows = s.rows("Fattore di sicurezza per la durata richiesta");
    ASSERT_EQ(rows.size(), 1u);
    // (1/Dgc)^(1/A1) with the run's damages referred to the hours.
    const json& run = rated.run;
    for (int g = 1; g <= 2; ++g) {
        const double A1 = std::log(3e6 / 1e3) / std::log(bendingOfRun(run, 3, g)["QsF"].get<double>());
        double Dgc = 0.0;
        for (int i = 1; i <= 3; ++i) {
            const json& level = run["levels"][static_cast<std::size_t>(i - 1)];
            const double QF = bendingOfRun(run, i, g)["QF"].get<double>();
            const double cycles = 60.0 * 300.0 * (g == 1 ? 1.0 : 21.0 / 67.0);
            Dgc += level["hours"].get<double>() / (3e6 / std::pow(QF, A1) / cycles);
        }
        EXPECT_EQ(rows[0].at(g == 1 ? 118.0 : 140.0), itNumber(fq2(std::pow(1.0 / Dgc, 1.0 / A1)))) << g;
    }
}

TEST(BendingSection, AnExponentThatChangesBetweenLevelsHasNoSafetyForTheRequiredLife) {
    // Level a beyond the knee (A1), level b below it (A2 of the set).
    const ReportCase c{.example = "file1", .method = 2, .edit = levels({{19000.0, 1000.0}, {8000.0, 4000.0}})};
    const RatedCase rated = ratedCase(c);
    // Both gears' exponents change: no line.
    EXPECT_TRUE(bendingOf(rated.dir).rows("Fattore di sicurezza per la durata richiesta").empty());
    // The wheel's curve of type 0 keeps A1: "    -" for the pinion alone.
    const fs::path dir = edited(rated.dir, {.rf = [](RfFile& rf) { rf.printCodes[6] = 0; }});
    const auto rows = bendingOf(dir).rows("Fattore di sicurezza per la durata richiesta");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(116.0), "    -");
    EXPECT_EQ(rows[0].count(140.0), 1u);
}

// ---- files that cannot be computed ---------------------------------------------------------

TEST(BendingSection, FilesThatCannotBeComputedEndTheReportWithoutACrash) {
    const RatedCase rated = ratedCase(heavyIso(2));
    const struct {
        const char* name;
        std::function<void(RfFile&)> change;
    } cases[] = {
        {"σFlim 0", [](RfFile& rf) { rf.C[1] = 0.0; }},
        {"Jn 0", [](RfFile& rf) { rf.A[25] = 0.0; }},
        {"NLW 0", [](RfFile& rf) { rf.C[9] = 0.0; }},
    };
    for (const auto& c : cases) {
        const Composed out = compose(edited(rated.dir, {.rf = c.change}), Language::Italian);
        EXPECT_EQ(out.outcome.status, report::ReportOutcome::Status::CannotCompute) << c.name;
    }
    // A value that cannot be computed is found before the section prints: nothing of it.
    EXPECT_EQ(bendingOf(edited(rated.dir, {.rf = cases[0].change})).pages, 0);
}

TEST(BendingSection, InteractiveModeOnAnIsoRunEndsAtTheAgmaSection) {
    // Items 3 and 4 of the code list are 1 in every run: interactive mode turns RF-AGMA on
    // for an ISO run's files, whose AGMA vector is empty.
    const RatedCase rated = ratedCase(heavyIso(2));
    const Composed c = compose(edited(rated.dir, interactive(4)), Language::Italian);
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::CannotCompute);
    const Section s = bendingSection(c, Language::Italian);
    EXPECT_TRUE(s.has("R F I  su base ISO rif. versione manuale, cap. 11"));
    EXPECT_FALSE(s.has(kAgmaHeading));
    // The bending report alone, with the title lines.
    const std::vector<Item> items = itemsOf(c.text);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().text, pit::kRfHeaderIt);
}

TEST(BendingSection, AMaterialCodeAbove50HasNoYieldTorqueAndNoLifeCurve) {
    const RatedCase rated = ratedCase(heavyIso(2));
    const fs::path dir = edited(rated.dir, {.geocar = [](GeocarFile& g) { g.materialCode[2] = 60; }});
    const Composed c = compose(dir, Language::Italian);
    const Section s = bendingSection(c, Language::Italian);
    const auto yield = s.rows("Momento torcente di snervamento, al pignone, Nm");
    ASSERT_EQ(yield.size(), 3u);
    EXPECT_EQ(yield[0].at(136.0), "    -");
    EXPECT_NE(yield[0].at(114.0), "    -");
    // Qw = 0: the exponent of its life curve has no value.
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::CannotCompute);
}

// ---- several levels: letters and page breaks -----------------------------------------------

TEST(BendingSection, EightLevelsBreakAfterLevelsBAndG) {
    const Section s = bendingOf(ratedCase(heavyIso(1, 8)).dir);
    std::map<std::string, std::vector<int>> pages;
    for (const Item& it : s.items) {
        if (it.text.rfind("Livello ", 0) == 0) pages[it.text].push_back(it.page);
    }
    // Once in the limit loop, once in the life block.
    for (const char* l : {"Livello a:", "Livello b:", "Livello c:", "Livello g:", "Livello h:"}) {
        ASSERT_EQ(pages[l].size(), 2u) << l;
    }
    EXPECT_FALSE(pages.count("Livello i:"));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(pages["Livello a:"][k], pages["Livello b:"][k]);
        EXPECT_EQ(pages["Livello c:"][k], pages["Livello b:"][k] + 1);
        EXPECT_EQ(pages["Livello g:"][k], pages["Livello c:"][k]);
        EXPECT_EQ(pages["Livello h:"][k], pages["Livello g:"][k] + 1);
    }
    // Every page repeats the column header.
    for (int page = 1; page <= s.pages; ++page) {
        bool header = false;
        for (const Item& it : s.items) header = header || (it.page == page && it.text == "Pignone");
        EXPECT_TRUE(header) << "page " << page;
    }
}

TEST(BendingSection, RemarksOfTheCodeRecords) {
    const RatedCase rated = ratedCase(heavyIso(2, 1));
    const std::string iso = "Osservazione sul calcolo a norma ISO della rottura, una riga lunga da tagliare";
    const fs::path dir = edited(rated.dir, {.rf = [&](RfFile& rf) {
                                                rf.remarks[1] = iso;
                                                rf.remarks[4] = "Nota finale";
                                            }});
    const Section s = bendingOf(dir);
    const report::CutText cut = report::cutText(iso, 59, 55);
    ASSERT_FALSE(cut.first.empty());
    ASSERT_FALSE(cut.second.empty());
    const Item* first = s.find(cut.first);
    const Item* second = s.find(cut.second);
    const Item* last = s.find("Nota finale");
    ASSERT_TRUE(first && second && last);
    EXPECT_NEAR(second->y - first->y, 4.415, 1e-9);
    EXPECT_TRUE(last->page > first->page || last->y > second->y);
}

}  // namespace
}  // namespace tkz::test::bend
