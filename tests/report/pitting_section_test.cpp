// The pitting report on the result files of real runs: every printed safety factor, limit
// torque, load factor, damage and life against the rating's own values; the lines of each
// section and version; the εα > 2 notes; hand-made RH files for the hardness lines, the
// curve types, the life texts and a file that cannot be computed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats/geocar_file.h"
#include "formats/wxy_file.h"
#include "kernel/angles.h"
#include "kernel/rounding.h"
#include "pitting_fixture.h"
#include "report/texts.h"

namespace tkz::test::pit {
namespace {

// ---- acceptance: the printed figures equal the rating's ------------------------------------

struct RunCase {
    const char* name;
    ReportCase c;
};

std::string lifeText(double hours) {
    const double x = fq3(fs3(hours));
    return x >= 10000000.0 ? " illimitata" : itNumber(x);
}

class PittingAgainstTheRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(PittingAgainstTheRun, SafetyTorquesLoadFactorsDamagesAndLives) {
    const RunCase rc = GetParam();
    const RatedCase rated = ratedCase(rc.c);
    const json& run = rated.run;
    ASSERT_TRUE(run.is_object()) << rc.name;
    const bool agma = run["method"].get<int>() >= 3;
    const GeocarFile geocar = readGeocar(rated.dir / "GEOCAR");
    const Section s = pittingSection(compose(rated.dir, Language::Italian), Language::Italian);
    ASSERT_GT(s.pages, 0) << rc.name;

    const json& levels = run["levels"];
    const int n = static_cast<int>(levels.size());
    const auto limitRows = s.rows(agma ? "Momento torcente limite, all'albero del pignone, Nm"
                                       : "Momento torcente limite di fatica, al pignone, Nm");
    const auto yieldRows = s.rows(agma ? "Momento torcente massimo per RH, al pignone, Nm"
                                       : "Mom. torc. di snervam. di superficie, al pignone, Nm");
    const auto safetyRows = s.rows(agma ? "Fatt. sicurezza x affidabilità al limite = "
                                        : "Fatt. di sicurezza al limite di fatica =  ");
    const auto loadRows = s.rows("Fattore di carico ");
    const auto damageRows = s.rows(n > 1 ? "Danneggiamento parziale" : "Danneggiamento ");
    ASSERT_EQ(static_cast<int>(limitRows.size()), n) << rc.name;
    ASSERT_EQ(static_cast<int>(yieldRows.size()), n);
    ASSERT_EQ(static_cast<int>(safetyRows.size()), n);
    ASSERT_EQ(static_cast<int>(loadRows.size()), n);
    ASSERT_EQ(static_cast<int>(damageRows.size()), n);

    for (int i = 0; i < n; ++i) {
        const json& level = levels[static_cast<std::size_t>(i)];
        const double T1 = level["T1"].get<double>();
        for (int g = 1; g <= 2; ++g) {
            const json& pit = level["gears"][static_cast<std::size_t>(g - 1)]["pitting"];
            const double T1Hlim = pit["T1Hlim"].get<double>();
            const double QH = pit["QH"].get<double>();
            const std::string where = std::string(rc.name) + ", level " + std::to_string(i + 1) +
                                      ", gear " + std::to_string(g);
            // T1Hlim of the report = T1 / QH of the run, to the printed rounding.
            EXPECT_EQ(limitRows[i].at(g == 1 ? 114.0 : 136.0), itNumber(fq2(fs4(T1Hlim)))) << where;
            EXPECT_EQ(limitRows[i].at(g == 1 ? 114.0 : 136.0), itNumber(fq2(fs4(T1 / QH)))) << where;
            if (geocar.materialCode[g] < 51) {
                EXPECT_EQ(yieldRows[i].at(g == 1 ? 114.0 : 136.0),
                          itNumber(fq2(fs4(pit["T1Hy"].get<double>()))))
                    << where;
            }
            // SH² is the ratio of the limit torque to the torque.
            EXPECT_EQ(safetyRows[i].at(g == 1 ? 118.0 : 140.0), itNumber(fq3(std::sqrt(T1Hlim / T1))))
                << where;
            EXPECT_EQ(loadRows[i].at(g == 1 ? 118.0 : 140.0), itNumber(fs4(fq3(QH)))) << where;
            // The run's damage is referred to the time share in percent; the report's to the
            // level's hours.
            const double damage = pit["damage"].get<double>() * level["hours"].get<double>() /
                                  level["share"].get<double>();
            EXPECT_EQ(damageRows[i].at(g == 1 ? 118.0 : 140.0), itNumber(fq4(fs3(damage)))) << where;
        }
    }
    const auto lifeRows = s.rows(n > 1 ? "Durata totale fino ad avaria, in ore"
                                       : "Durata fino ad avaria, in ore");
    ASSERT_EQ(lifeRows.size(), 1u) << rc.name;
    for (int g = 1; g <= 2; ++g) {
        const double LcH = run["lives"]["LcH"][static_cast<std::size_t>(g - 1)].get<double>();
        EXPECT_EQ(lifeRows[0].at(g == 1 ? 116.0 : 138.0), lifeText(LcH)) << rc.name << " gear " << g;
    }
}

ReportCase spurHighContact(int method) {
    return ReportCase{.example = "file1",
                      .method = method,
                      .edit = geometry("geometry/spur_high_contact")};
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PittingAgainstTheRun,
    ::testing::Values(
        RunCase{"spur ISO 6336, 3 levels", {.example = "file1", .method = 2}},
        RunCase{"spur ISO K.P., 3 levels", {.example = "file1", .method = 1}},
        RunCase{"spur ISO 6336, 1 level", {.example = "file1", .method = 2, .levels = 1}},
        RunCase{"spur AGMA 2001, 8 levels", {.example = "file1", .method = 4, .levels = 8}},
        RunCase{"helical AGMA 2001, 2 levels", {.example = "file2", .method = 4}},
        RunCase{"helical AGMA K.P., 1 level", {.example = "file2", .method = 3, .levels = 1}},
        RunCase{"helical ISO 6336, 8 levels", {.example = "file2", .method = 2, .levels = 8}},
        RunCase{"helical ISO K.P., 5 levels", {.example = "file2", .method = 1, .levels = 5}},
        RunCase{"internal ISO K.P., nitrided", {.example = "file3"}},
        RunCase{"internal AGMA K.P., 1 level", {.example = "file3", .method = 3, .levels = 1}},
        RunCase{"spur εα > 2, ISO 6336", spurHighContact(2)},
        RunCase{"spur εα > 2, ISO K.P.", spurHighContact(1)},
        RunCase{"spur εα > 2, AGMA 2001", spurHighContact(4)}));

// ---- the lines of each section and version -------------------------------------------------

struct VersionCase {
    const char* name;
    ReportCase c;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class PittingVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(PittingVersions, HeadingsAndFactorLines) {
    const VersionCase vc = GetParam();
    const Section s = pittingSection(compose(ratedCase(vc.c).dir, Language::Italian), Language::Italian);
    for (const std::string& t : vc.present) EXPECT_TRUE(s.has(t)) << vc.name << ": " << t;
    for (const std::string& t : vc.absent) EXPECT_FALSE(s.has(t)) << vc.name << ": " << t;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PittingVersions,
    ::testing::Values(
        VersionCase{"ISO 6336",
                    {.example = "file1", .method = 2},
                    {"R H I   rif. ISO 6336", "Coeff. correz. curvatura relativa profili",
                     "Fattore di carico di snervamento di superficie", "Limite convenzionale di fatica. Snervamento."},
                    {"Coeff. correz. raggio curvatura relativa  X = XB", "R H A   rif. ANSI/AGMA 2001-C95",
                     "    ( Z per"}},
        VersionCase{"ISO K.P.",
                    {.example = "file1", .method = 1},
                    {"R H I  su base ISO rif. versione manuale, cap. 11",
                     "Coeff. correz. raggio curvatura relativa  X = XB"},
                    {"Coeff. correz. curvatura relativa profili"}},
        VersionCase{"AGMA 2001, helical εβ > 1",
                    {.example = "file2", .method = 4},
                    {"R H A   rif. ANSI/AGMA 2001-C95", "Coefficiente della lunghezza di contatto",
                     "Coeff. correzione raggio curvatura relativa Cx = XM", "Fattore geometrico tipo AGMA",
                     "   (SH·KR  in accordo con 2001-C95 = prec. CR)",
                     "Limite convenzionale di fatica. Momento massimo.", "Fattore di carico massimo ammesso",
                     "Fatt. sicurezza x affidabilità per la durata richiesta"},
                    {"R H I   rif. ISO 6336", "Fattore di sicurezza per la durata richiesta"}},
        VersionCase{"AGMA K.P., helical",
                    {.example = "file2", .method = 3},
                    {"R H A  su base AGMA rif. versione manuale, cap. 11",
                     "Coefficiente della lunghezza di contatto", "Coeff. correzione raggio curvatura relativa X = XB"},
                    {"Coeff. correzione raggio curvatura relativa Cx = XM"}},
        VersionCase{"AGMA 2001, spur",
                    {.example = "file1", .method = 4},
                    {"Coeff. correzione raggio curvatura relativa X = XB"},
                    {"Coefficiente della lunghezza di contatto"}},
        VersionCase{"ISO 6336, spur εα > 2",
                    spurHighContact(2),
                    {"    ( Z per", "> 2, ISO 6336/2006)", "    (compensativo, fuori norma, per", "> 2)"},
                    {}},
        VersionCase{"ISO K.P., spur εα > 2",
                    spurHighContact(1),
                    {"Coeff. correz. raggio curvatura relativa  X = XB", "    (XB per",
                     "    (compensativo, fuori norma, per"},
                    {}},
        VersionCase{"AGMA 2001, spur εα > 2",
                    spurHighContact(4),
                    {"   (X anomalo perché mp > 2)"},
                    {"    (compensativo, fuori norma, per"}}));

TEST(PittingSection, TheEpsAlphaNotesCarryEpsilonAndAlphaAfterTheirText) {
    const Section s = pittingSection(compose(ratedCase(spurHighContact(2)).dir, Language::Italian),
                                     Language::Italian);
    const Item* note = s.find("    ( Z per");
    ASSERT_NE(note, nullptr);
    std::vector<std::string> line;
    for (const Item& it : s.items) {
        if (it.page == note->page && std::abs(it.y - note->y) < 0.5) line.push_back(it.text);
    }
    EXPECT_EQ(line, (std::vector<std::string>{"    ( Z per", "ε", "α", "> 2, ISO 6336/2006)"}));
}

// ---- one level: the service factors and the life factor -------------------------------------

TEST(PittingSection, OneLevelBelowTheKneeGivesTheMoreRealisticPair) {
    ReportCase c{.example = "file1", .method = 2};
    c.edit = [](toml::table& doc) {
        toml::array levels;
        levels.push_back(toml::table{{"n1", 300.0}, {"t1", 5000.0}, {"hours", 2000.0}});
        doc["duty"].as_table()->insert_or_assign("levels", std::move(levels));
    };
    const RatedCase rated = ratedCase(c);
    const Section s = pittingSection(compose(rated.dir, Language::Italian), Language::Italian);
    EXPECT_FALSE(s.has("Livello a:"));
    EXPECT_FALSE(s.has("Danneggiamento cumulativo di superficie"));
    EXPECT_EQ(s.rows("Fattore di servizio secondo definizione Agma originale").size(), 1u);
    // 2000 h at 300 rpm: 3.6E7 cycles below NLV 5E7, so E = A1; QH < 1 and A2 = 16 > A1.
    EXPECT_TRUE(s.has("Quanto sopra per SH a norma. Più realistico:"));
    const json& pit = rated.run["levels"][0]["gears"][0]["pitting"];
    const double QH = pit["QH"].get<double>();
    const double ZN2 = std::pow(5e7 / 3.6e7, 1.0 / 32.0);
    const double Ka = 1.25;
    const std::string expected = "- Per il pignone, con esponente 16, SH =" +
                                 itNumber(fq2(std::sqrt(1.0 / QH) * ZN2)) + ", fatt. di serv. =" +
                                 itNumber(fq2(Ka / QH * ZN2 * ZN2));
    EXPECT_TRUE(s.has(expected)) << expected;
    const Item* per = s.find("Per 2000 ore, con esponenti risp. " +
                             itNumber(fq2(std::log(500.0) / std::log(pit["Qw"].get<double>()))).substr(1) +
                             " e" +
                             itNumber(fq2(std::log(500.0) /
                                          std::log(rated.run["levels"][0]["gears"][1]["pitting"]["Qw"].get<double>()))) +
                             " :");
    EXPECT_NE(per, nullptr);
}

// ---- hand-made RH files --------------------------------------------------------------------

struct CurveTypeCase {
    int type;
    double factor;  // of φ for types 1..3
};

class PittingCurveTypes : public ::testing::TestWithParam<CurveTypeCase> {};

TEST_P(PittingCurveTypes, TheExponentBelowTheKneeFollowsTheCurveType) {
    const CurveTypeCase tc = GetParam();
    const RatedCase rated = ratedCase({.example = "file1", .method = 2});
    const fs::path dir = withRh(rated.dir, [&](RhFile& rh) { rh.printCodes[5] = tc.type; });
    const Section s = pittingSection(compose(dir, Language::Italian), Language::Italian);
    const auto rows = s.rows("Esponente  A  della curva   NLf = NLV / QH^A");
    ASSERT_EQ(rows.size(), 3u);
    // Level c is below the knee for the pinion (QH 0.64); level a above it.
    const double Qw = rated.run["levels"][2]["gears"][0]["pitting"]["Qw"].get<double>();
    const double A1 = std::log(5e7 / 1e5) / std::log(Qw);
    const double phi = std::atan(1.0 / A1) * 57.2957795130823;
    const double A2 = tc.type == 0   ? A1
                      : tc.type == 4 ? 16.0
                                     : 1.0 / std::tan(tc.factor * phi / 57.2957795130823);
    EXPECT_EQ(rows[0].at(118.0), itNumber(fq2(A1)));
    EXPECT_EQ(rows[2].at(118.0), itNumber(fq2(A2))) << "type " << tc.type;
    // The wheel keeps type 4.
    EXPECT_EQ(rows[2].at(140.0), " 16");
}

INSTANTIATE_TEST_SUITE_P(Types, PittingCurveTypes,
                         ::testing::Values(CurveTypeCase{0, 0.0}, CurveTypeCase{1, 0.75},
                                           CurveTypeCase{2, 0.5}, CurveTypeCase{3, 0.25},
                                           CurveTypeCase{4, 0.0}));

TEST(PittingSection, LifeTextsUnlimitedSeeLimitAndExponentChanged) {
    const RatedCase rated = ratedCase({.example = "file1", .method = 2});
    // The wheel's curve of type 0 keeps A1 at every level; the pinion's exponent changes.
    const fs::path changed = withRh(rated.dir, [](RhFile& rh) { rh.printCodes[6] = 0; });
    const Section a = pittingSection(compose(changed, Language::Italian), Language::Italian);
    const auto safety = a.rows("Fattore di sicurezza per la durata richiesta");
    ASSERT_EQ(safety.size(), 1u);
    EXPECT_EQ(safety[0].at(116.0), "    -");
    EXPECT_EQ(safety[0].count(140.0), 1u);

    // Both exponents change (the run as it is): no safety line.
    const Section b = pittingSection(compose(rated.dir, Language::Italian), Language::Italian);
    EXPECT_TRUE(b.rows("Fattore di sicurezza per la durata richiesta").empty());

    // QS above every QH: no damage, an unlimited life, the safety " v. limite".
    const fs::path none = withRh(rated.dir, [](RhFile& rh) {
        rh.L[17] = rh.L[18] = 5.0;
        rh.printCodes[5] = rh.printCodes[6] = 0;
    });
    const Section c = pittingSection(compose(none, Language::Italian), Language::Italian);
    const auto life = c.rows("Durata totale fino ad avaria, in ore");
    ASSERT_EQ(life.size(), 1u);
    EXPECT_EQ(life[0].at(116.0), " illimitata");
    EXPECT_EQ(life[0].at(138.0), " illimitata");
    const auto limit = c.rows("Fattore di sicurezza per la durata richiesta");
    ASSERT_EQ(limit.size(), 1u);
    EXPECT_EQ(limit[0].at(116.0), " v. limite");
    EXPECT_EQ(limit[0].at(138.0), " v. limite");
    EXPECT_EQ(c.rows("Danneggiamento cumulativo di superficie")[0].at(118.0), " 0");
}

struct HardnessCase {
    const char* name;
    int method;
    double h9;
    double h10;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class PittingHardness : public ::testing::TestWithParam<HardnessCase> {};

TEST_P(PittingHardness, HardnessLinesOnlyForTheHardnessGiven) {
    const HardnessCase hc = GetParam();
    const RatedCase rated = ratedCase({.example = "file1", .method = hc.method});
    const bool agma = hc.method >= 3;
    const fs::path dir = withRh(rated.dir, [&](RhFile& rh) {
        (agma ? rh.Q[9] : rh.P[9]) = hc.h9;
        (agma ? rh.Q[10] : rh.P[10]) = hc.h10;
        rh.Rf = 32.0;
    });
    const Section s = pittingSection(compose(dir, Language::Italian), Language::Italian);
    for (const std::string& t : hc.present) EXPECT_TRUE(s.has(t)) << hc.name << ": " << t;
    for (const std::string& t : hc.absent) EXPECT_FALSE(s.has(t)) << hc.name << ": " << t;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PittingHardness,
    ::testing::Values(
        HardnessCase{"ISO none", 2, 0, 0, {"Fattore di durezza assunto"},
                     {"Durezza Brinell pignone", "Durezza Brinell ruota"}},
        HardnessCase{"ISO wheel", 2, 0, 300, {"Durezza Brinell ruota", " 300 ", "Fattore di durezza secondo ISO 6336"},
                     {"Durezza Brinell pignone", "Fattore di durezza assunto"}},
        HardnessCase{"ISO both", 2, 600, 300, {"Durezza Brinell pignone", " 600 ", "Durezza Brinell ruota"}, {}},
        HardnessCase{"AGMA none", 4, 0, 0, {}, {"Durezze Brinell", "Rugosità del pignone, µin."}},
        HardnessCase{"AGMA wheel alone", 4, 0, 300,
                     {"Rugosità del pignone, µin.", " 32 ", "Durezza Brinell della ruota", " 300 "},
                     {"Durezze Brinell"}},
        HardnessCase{"AGMA both", 4, 600, 300, {"Durezze Brinell", " 600 ", " 300 "},
                     {"Rugosità del pignone, µin.", "Durezza Brinell della ruota"}},
        HardnessCase{"AGMA pinion alone", 4, 600, 0, {},
                     {"Durezze Brinell", "Rugosità del pignone, µin."}}));

TEST(PittingSection, RemarksAreCutAfterTheFirstBlankFromCharacter55) {
    const RatedCase rated = ratedCase({.example = "file1", .method = 2, .levels = 1});
    const std::string iso = "Osservazione sul calcolo a norma ISO del pitting, una riga lunga da tagliare qui";
    const std::string closing = "Nota finale breve";
    const fs::path dir = withRh(rated.dir, [&](RhFile& rh) {
        rh.remarkIso = iso;
        rh.remarks[3] = closing;
    });
    const Section s = pittingSection(compose(dir, Language::Italian), Language::Italian);
    // 80 characters: the blank at or after character 55 is the one after "riga".
    const Item* first = s.find("Osservazione sul calcolo a norma ISO del pitting, una riga ");
    const Item* second = s.find("lunga da tagliare qui");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(second->y - first->y, 4.415, 1e-9);
    const Item* last = s.find(closing);
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->y, first->y);
}

TEST(PittingSection, TheAgmaGeometryFactorIComesFromTheVersionsGH) {
    for (const int method : {3, 4}) {
        const Section s =
            pittingSection(compose(ratedCase({.example = "file2", .method = method}).dir, Language::Italian),
                           Language::Italian);
        const auto gh = s.rows("Fattore geometrico profili");
        const auto i = s.rows("Fattore geometrico tipo AGMA");
        ASSERT_EQ(gh.size(), 1u);
        ASSERT_EQ(i.size(), 1u);
        const auto number = [](std::string t) {
            for (char& c : t) c = c == ',' ? '.' : c;
            return std::stod(t);
        };
        // I = GH / (1 + z1/z2), z 19/58, to the printed 3 decimals.
        EXPECT_NEAR(number(i[0].at(130.0)), number(gh[0].at(130.0)) / (1.0 + 19.0 / 58.0), 0.0011)
            << "method " << method;
    }
}

TEST(PittingSection, AFileThatCannotBeComputedEndsTheReportWithoutACrash) {
    const RatedCase rated = ratedCase({.example = "file1", .method = 2});
    // σHlim 0: Klim 0 and QH = K / 0.
    const fs::path dir = withRh(rated.dir, [](RhFile& rh) { rh.L[1] = 0.0; });
    const Composed c = compose(dir, Language::Italian);
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::CannotCompute);
    // NLW 0: the exponent ln(NLV / 0).
    const fs::path dir2 = withRh(rated.dir, [](RhFile& rh) { rh.L[9] = 0.0; });
    EXPECT_EQ(compose(dir2, Language::Italian).outcome.status,
              report::ReportOutcome::Status::CannotCompute);
}

TEST(PittingSection, InteractiveCode3PrintsThePittingReportAloneWithTheTitleLines) {
    const RatedCase rated = ratedCase({.example = "file1", .method = 2});
    const fs::path dir = withRh(rated.dir, [](RhFile&) {});
    WxyFile wxy = readWxy(dir / "WXY");
    wxy.geometryCode = 3 + 48;
    writeWxy(dir / "WXY", wxy);
    GeocarFile geocar = readGeocar(dir / "GEOCAR");
    geocar.record5[2] = 0;  // runMode 0: interactive
    writeGeocar(dir / "GEOCAR", geocar);
    const Composed c = compose(dir, Language::Italian);
    EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::Printed);
    const std::vector<Item> items = itemsOf(c.text);
    ASSERT_FALSE(items.empty());
    // The first page is the pitting report's, in the K.P. version; the pair description
    // follows the job text.
    EXPECT_EQ(items.front().text, kRhHeaderIt);
    const Section s = pittingSection(c, Language::Italian);
    EXPECT_TRUE(s.has("R H I  su base ISO rif. versione manuale, cap. 11"));
    const report::CutText title = report::cutText(geocar.texts[2], 79, 70);
    ASSERT_FALSE(title.second.empty());  // the sample's description takes two lines
    EXPECT_TRUE(s.has(title.first));
    EXPECT_TRUE(s.has(title.second));
    EXPECT_FALSE(s.has("R H A  su base AGMA rif. versione manuale, cap. 11"));  // no AGMA data
    for (const Item& it : items) EXPECT_NE(it.text, kRfHeaderIt);
}

// ---- several levels: letters and page breaks -----------------------------------------------

TEST(PittingSection, EightLevelsBreakTheLimitAndLifeLoopsAfterLevelD) {
    const RatedCase rated = ratedCase({.example = "file1", .method = 2, .levels = 8});
    const Section s = pittingSection(compose(rated.dir, Language::Italian), Language::Italian);
    std::vector<int> pagesOfE;
    std::vector<int> pagesOfD;
    for (const Item& it : s.items) {
        if (it.text == "Livello e:") pagesOfE.push_back(it.page);
        if (it.text == "Livello d:") pagesOfD.push_back(it.page);
    }
    // Once in the limit loop, once in the life block; each e on the page after its d.
    ASSERT_EQ(pagesOfE.size(), 2u);
    ASSERT_EQ(pagesOfD.size(), 2u);
    EXPECT_EQ(pagesOfE[0], pagesOfD[0] + 1);
    EXPECT_EQ(pagesOfE[1], pagesOfD[1] + 1);
    EXPECT_TRUE(s.has("Livello h:"));
    EXPECT_FALSE(s.has("Livello i:"));
    // The speeds are equal: Zv is printed once, without level headings before it.
    EXPECT_EQ(s.rows("Fattore di velocità").size(), 1u);
    // Every page after the first repeats the column header.
    for (int page = 1; page <= s.pages; ++page) {
        bool header = false;
        for (const Item& it : s.items) header = header || (it.page == page && it.text == "Pignone");
        EXPECT_TRUE(header) << "page " << page;
    }
}

TEST(PittingSection, DifferentSpeedsGiveZvPerLevelWithABreakAfterLevelF) {
    ReportCase c{.example = "file1", .method = 2};
    c.edit = [](toml::table& doc) {
        toml::array levels;
        for (int k = 0; k < 8; ++k) {
            levels.push_back(
                toml::table{{"n1", 300.0 + 50.0 * k}, {"t1", 6000.0 - 500.0 * k}, {"hours", 1000.0}});
        }
        doc["duty"].as_table()->insert_or_assign("levels", std::move(levels));
    };
    const Section s = pittingSection(compose(ratedCase(c).dir, Language::Italian), Language::Italian);
    const auto zv = s.rows("Fattore di velocità");
    ASSERT_EQ(zv.size(), 8u);
    const Item* f = nullptr;
    const Item* g = nullptr;
    for (const Item& it : s.items) {
        if (!f && it.text == "Livello f:") f = &it;
        if (!g && it.text == "Livello g:") g = &it;
    }
    ASSERT_TRUE(f && g);
    EXPECT_EQ(g->page, f->page + 1);
}

}  // namespace
}  // namespace tkz::test::pit
