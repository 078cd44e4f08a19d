// The general report: title pages and the short summary, the load levels with their letters
// and page breaks, the overload factors by load-factor mode, KFß and Et, the English report.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "general_test_util.h"
#include "kernel/rounding.h"
#include "report/section_general.h"

namespace tkz::test {
namespace {

using report::Language;

const std::string kTitle = "  T K Z  -  VERIFICA RESISTENZA INGRANAGGI AL PITTING E A ROTTURA";
const std::string kTitleEn = " T K Z  -  GEAR PITTING RESISTANCE AND STRENGTH: GENERAL DATA";
const std::string kLoadingEn = " T K Z - GEAR  PITTING RESISTANCE AND STRENGTH:  LOADING DATA";

ReportCase isoWithGlobalKm(int levels) {
    ReportCase c{.example = "file1", .method = 2, .levels = levels};
    c.edit = [](toml::table& doc) { doc["iso"].as_table()->insert_or_assign("km", 1.6); };
    return c;
}

ReportCase doubleHelical(bool geometryPrint) {
    ReportCase c{.example = "file1", .geometryPrint = geometryPrint};
    const std::string path = (kSourceDir / "tests" / "data" / "geometry" / "double_helical").string();
    c.edit = [path](toml::table& doc) { doc.insert_or_assign("geometry", path); };
    return c;
}

// The page of the first text that reads t (0 when none).
int pageOf(const std::vector<Item>& items, const std::string& t) {
    const auto it = findText(items, t);
    return it ? it->page : 0;
}

// The last page of the general report: the one with the last level block.
int lastGeneralPage(const std::vector<Item>& items) {
    int page = 0;
    for (const Item& it : items) {
        if (it.text == "T K Z - I" || it.text == "T K Z - A") page = it.page;
    }
    return page;
}

TEST(GeneralReport, OneLevelOrSeveral) {
    const struct {
        int levels;
        const char* heading;
        const char* headingEn;
    } cases[] = {
        {1, "TKZ - CONDIZIONE DI CARICO", "TKZ - LOADING CONDITION"},
        {3, "TKZ - LIVELLI DI CARICO", "TKZ - LOADING LEVELS"},
    };
    for (const auto& c : cases) {
        const fs::path dir = resultFolder({.example = "file1", .levels = c.levels});
        const std::vector<Item> it = textsOf(compose(dir, Language::Italian));
        const std::vector<Item> en = textsOf(compose(dir, Language::English));
        EXPECT_TRUE(findText(it, c.heading));
        EXPECT_TRUE(findText(en, c.headingEn));
        // letters on the load levels and on the level blocks only with several levels
        const std::size_t letters = c.levels > 1 ? c.levels : 0;
        EXPECT_EQ(textsStarting(it, "- Livello ").size(), letters);
        // The pitting and bending tables have level headings of their own.
        std::vector<Item> general;
        for (const Item& item : it) {
            if (item.page <= lastGeneralPage(it)) general.push_back(item);
        }
        EXPECT_EQ(textsStarting(general, "Livello ").size(), letters);
        EXPECT_EQ(textsStarting(en, "Level  ").size(), 2 * letters);
        EXPECT_EQ(textsStarting(it, "Momento torcente al pignone").size(), std::size_t(c.levels));
        EXPECT_EQ(textsStarting(it, "T K Z - I").size(), std::size_t(c.levels));
        if (c.levels > 1) {
            EXPECT_EQ(textsStarting(it, "- Livello ").back().text, "- Livello c:");
            EXPECT_EQ(textsStarting(en, "Level  ").back().text, "Level  c:");
        } else {
            // one level: the overload factors follow on the same page
            EXPECT_EQ(pageOf(it, "TKZ - FATTORI DI SOVRACCARICO"), pageOf(it, c.heading));
        }
    }
}

// Eight levels: the load levels break after level d; the level blocks after c and g, or
// after a, c, e and g when the ISO factors are printed one by one.
TEST(GeneralReport, PageBreaksOfEightLevels) {
    const struct {
        ReportCase c;
        int lfMode;
        std::set<char> newPage;  // the blocks that start a page
    } cases[] = {
        {{.example = "file2", .method = 4, .levels = 8}, 2, {'d', 'h'}},
        {isoWithGlobalKm(8), 1, {'d', 'h'}},
        {{.example = "file1", .method = 2, .levels = 8}, 11, {'b', 'd', 'f', 'h'}},
    };
    for (const auto& k : cases) {
        const fs::path dir = resultFolder(k.c);
        ASSERT_EQ(report::readReportData(dir).A90, k.lfMode);
        const std::vector<Item> it = textsOf(compose(dir, Language::Italian));
        SCOPED_TRACE(k.lfMode);
        for (char letter = 'b'; letter <= 'h'; ++letter) {
            const std::string now = std::string("Livello ") + letter + ":";
            const std::string before = std::string("Livello ") + char(letter - 1) + ":";
            EXPECT_EQ(pageOf(it, now), pageOf(it, before) + (k.newPage.count(letter) ? 1 : 0))
                << now;
            const int loadPage = pageOf(it, "- " + now);
            EXPECT_EQ(loadPage, pageOf(it, "- " + before) + (letter == 'e' ? 1 : 0)) << now;
        }
        EXPECT_EQ(pageOf(it, "TKZ - FATTORI DI SOVRACCARICO"), pageOf(it, "- Livello h:") + 1);
    }
}

// Two levels: with the ISO factors one by one the overload factors start on the load-level
// page and Ksh goes to a new one; otherwise the overload factors start a new page.
TEST(GeneralReport, PageBreaksOfTwoLevels) {
    const struct {
        ReportCase c;
        int headingPage;  // of the overload heading, relative to level b's load level
        int kshPage;      // of the Ksh line, relative to the overload heading
    } cases[] = {
        {{.example = "file1", .method = 2, .levels = 2}, 0, 1},
        {{.example = "file2", .method = 4, .levels = 2}, 1, 0},
    };
    for (const auto& k : cases) {
        const std::vector<Item> it = textsOf(compose(resultFolder(k.c), Language::Italian));
        const int heading = pageOf(it, "TKZ - FATTORI DI SOVRACCARICO");
        EXPECT_EQ(heading, pageOf(it, "- Livello b:") + k.headingPage);
        EXPECT_EQ(pageOf(it, "Fattore di ripartizione della potenza"), heading + k.kshPage);
    }
}

// The lines of the overload factors by load-factor mode (1 ISO global Km, 11 ISO factors,
// 2 AGMA; 12, AGMA with its factors, only from a hand-made file).
TEST(GeneralReport, LoadFactorModes) {
    const fs::path agma = resultFolder({.example = "file2", .method = 4});
    const EditedFolder mode12(agma, [](GeocarFile& g) {
        g.levelA[90] = 12;
        g.levelB[46] = 1;
        g.levelB[97] = 15;
        g.levelB[50] = 1.5;
    });
    const EditedFolder mode12Empirical(agma, [](GeocarFile& g) {
        g.levelA[90] = 12;
        g.levelB[50] = 1.5;
        g.levelB[92] = 1;
        g.levelB[93] = 0.0375;
        g.levelB[94] = 1.1;
        g.levelB[95] = 0.127;
        g.levelB[96] = 0.8;
    });
    const double et = report::agmaEt(report::readReportData(mode12.path()), 1);

    const struct {
        fs::path dir;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {resultFolder(isoWithGlobalKm(1)),
         {"T K Z - I", "VI = 2,06", "Km = 1,6", "(Per RHI: KHß KH", " = Km con margine.)"},
         {"Fattori di rigidezza per TKZ-I:", "T K Z - A", "KHß = 1,15"}},
        {resultFolder({.example = "file1", .method = 2, .levels = 1}),
         {"T K Z - I", "Fattori di rigidezza per TKZ-I:", "KHß = 1,15", "KFß = 1,12",
          "VHI  = 1,481", "VFI  = 1,442", "  (per errore di allineamento met.C 6336/2006  Fß = 27 µm)"},
         {"Fattore di distribuzione del carico sui denti", "T K Z - A", "(Per RHI: KHß KH"}},
        {agma,
         {"T K Z - A", "VA = 1,704", "Km = 1,2", "Fattore di distribuzione del carico sui denti",
          "(per AGMA 2001-C95:  Ka = Ko «fattore di sovraccarico»)",
          "Fattore dinamico ANSI/AGMA 2001-C95 per Qv = 10 "},
         {"T K Z - I", "(Per RHI: KHß KH", "Fattori di rigidezza per TKZ-I:",
          "Fattore di distribuzione del carico"}},
        {mode12.path(),
         {"T K Z - A", "Fattore di rigidezza per TKZ-A:  G = 15 N/(µm mm)",
          "Fattore di distribuzione del carico", "Km = 1,5",
          "  (Max. disallineamento Et = " + std::to_string(int(fq0(et))) +
              " µm secondo AGMA 2001-B88)",
          "Fattore globale di sovraccarico per RH (RF: VFA = VHA)", "VHA = 1,704"},
         {"T K Z - I", "Fattori di rigidezza per TKZ-I:",
          "Fattore di distribuzione del carico sui denti", "VA = 1,704"}},
        {mode12Empirical.path(),
         {"Coefficienti di Km, metodo empirico, per TKZ-A:",
          "Cmc = 1,   Cpf = 0,0375,   Cpm = 1,1,   Cma = 0,127,   Ce = 0,8",
          "  (metodo empirico AGMA 2001-C95)"},
         {"Fattore di rigidezza per TKZ-A:  G = 15 N/(µm mm)"}},
    };
    for (const auto& k : cases) {
        const std::vector<Item> it = textsOf(compose(k.dir, Language::Italian));
        for (const std::string& t : k.present) EXPECT_TRUE(findText(it, t)) << t;
        for (const std::string& t : k.absent) EXPECT_FALSE(findText(it, t)) << t;
    }
    EXPECT_GT(et, 1);
    for (const Language lang : {Language::Italian, Language::English}) {
        const int last = lastGeneralPage(textsOf(compose(mode12.path(), lang)));
        expectNothingOverlaps(mode12.path(), lang, 1, last);
    }
}

TEST(GeneralReport, KFbetaAndEtFromHandNumbers) {
    report::ReportData d;
    GeocarFile& g = d.geocar;
    g.gear[1].ha0 = 1.25;
    g.gear[2].ha0 = 1.25;
    g.haStar = 1;
    d.fkTip[1] = 0.1;
    d.fkTip[2] = 0.1;
    g.mn = 4;
    g.Bu = 43;  // h = (1.25 + 1.25 + 2 - 0.2)/2·4 = 8.6, b/h = 5
    EXPECT_DOUBLE_EQ(report::kfBeta(d, 1.5), std::pow(1.5, 25.0 / 31.0));
    EXPECT_DOUBLE_EQ(report::kfBeta(d, 1.0), 1.0);

    // Ft = 2000·500/100 = 10000 N, Ksh = 1, b = 50; G = 12 when not given.
    g.levelA[1] = 500;
    g.q[5] = 100;
    g.q[1] = 1;
    g.Bu = 50;
    g.levelB[50] = 1.5;
    EXPECT_NEAR(report::agmaEt(d, 1), 10000.0 / 12 / 25 * 0.5, 1e-9);
    g.levelB[50] = 2.2;
    EXPECT_NEAR(report::agmaEt(d, 1), 10000.0 / 12 / 25 / 4 * 2.2 * 2.2, 1e-9);
    // helical, G given: E0 = 2·10000/15/50 · 0.9/1.5 = 16; level 2 reads its own Km
    g.beta = 10;
    g.operating[11] = 1.5;
    g.levelB[97] = 15;
    g.levelA[12] = 500;
    g.levelB[54] = 1.5;
    EXPECT_NEAR(report::agmaEt(d, 2), 8, 1e-9);
    g.q[5] = 0;
    EXPECT_THROW(report::agmaEt(d, 2), CalcError);
}

// The printed KFß is the report's own (the mean tooth height of both gears); the run's VFI
// holds the run's KFß. They agree to about the printed rounding for the samples.
TEST(GeneralReport, KFbetaAgreesWithTheRun) {
    for (const char* example : {"file1", "file3"}) {
        const report::ReportData d =
            report::readReportData(resultFolder({.example = example, .method = 2}));
        const GeocarFile& g = d.geocar;
        for (int level = 1; level <= report::levelCount(d); ++level) {
            const int lvl = 11 * (level - 1);
            const int k = level - 1;
            const double VF = g.q[1] * g.q[2] * report::kfBeta(d, g.levelB[6 + 5 * k]) *
                              g.levelB[9 + 5 * k] * g.levelA[11 + lvl];
            EXPECT_NEAR(VF, g.levelA[5 + lvl], 0.002) << example << " level " << level;
        }
    }
}

TEST(GeneralReport, RelativeSpeedAndPower) {
    const fs::path planetary = resultFolder({.example = "file3"});
    const std::vector<Item> it = textsOf(compose(planetary, Language::Italian));
    const std::vector<Item> en = textsOf(compose(planetary, Language::English));
    EXPECT_FALSE(findText(it, "Potenza al pignone"));
    EXPECT_TRUE(findText(it, "Velocità di rotazione del pignone (relativa)"));
    EXPECT_TRUE(findText(en, "Relative Pinion Rotation Speed"));
    EXPECT_FALSE(findText(en, "Pinion Power"));

    const std::vector<Item> plain = textsOf(compose(resultFolder({.example = "file1"}), Language::Italian));
    EXPECT_EQ(valueAt(plain, "Potenza al pignone", 109), "P1 = 282,7 kW");  // 9000·300/9549.3
    EXPECT_EQ(valueAt(plain, "Velocità di rotazione del pignone", 109), "n1 = 300 r.p.m.");
    EXPECT_EQ(valueAt(plain, "Carico periferico", 109), "Ft' = 106100 N");
    EXPECT_EQ(valueAt(plain, "Carico per millimetro di fascia", 103), "Ft'/Bu = 1179 N/mm");
    EXPECT_EQ(valueAt(plain, "Velocità periferica", 110), "v  = 2,66 m/s");
    EXPECT_EQ(valueAt(plain, "Durata di funzionamento richiesta", 110), "L  = 2000 ore");
}

// The short summary (WXY 306) in place of the geometry page, and the headers of the pages.
TEST(GeneralReport, ShortSummaryOrFullReport) {
    const struct {
        ReportCase c;
        Language lang;
        std::string header1, header2;  // of pages 1 and 2
        std::string summary;           // "" for the full report
    } cases[] = {
        {{.example = "file1", .geometryPrint = false}, Language::Italian, kTitle,
         "Elaborazione n. 1", "Numeri di denti 21 / 67 , interasse 355,475 , larghezza di fascia 90 "},
        {{.example = "file1", .geometryPrint = false}, Language::English, kLoadingEn,
         "Elaboration N° 1", "Tooth Numbers 21 / 67 , Center Distance 355.475 , Face Width 90 "},
        {doubleHelical(false), Language::Italian, kTitle, "Elaborazione n. 1",
         "Numeri di denti 29 / 97 , interasse 218,537 , larghezza di una fascia 55 "},
        {{.example = "file1"}, Language::Italian, kTitle, kTitle, ""},
        {{.example = "file1"}, Language::English, kTitleEn, kLoadingEn, ""},
    };
    for (const auto& k : cases) {
        const std::vector<Item> it = textsOf(compose(resultFolder(k.c), k.lang));
        const bool english = k.lang == Language::English;
        SCOPED_TRACE(k.summary);
        const auto header = [&](int page) {
            for (const Item& i : it) {
                if (i.page == page && i.x == 0 && i.y == 13) return i.text;
            }
            return std::string();
        };
        EXPECT_EQ(header(1), k.header1);
        EXPECT_EQ(header(2), k.header2);
        const std::string pairLine = english ? "GENERAL DATA  -  " : "DATI DI COPPIA :";
        EXPECT_EQ(textsStarting(it, pairLine).size(), k.summary.empty() ? 1u : 0u);
        if (k.summary.empty()) continue;
        EXPECT_TRUE(findText(it, k.summary));
        EXPECT_TRUE(findText(it, english ? "Pinion Material:  case carburized steel."
                                         : "Materiale del pignone:  acciaio cementato."));
        EXPECT_EQ(valueAt(it, english ? "Elasticity Factor for Hertz Pressure"
                                      : "Fattore di elasticità per la pressione di Hertz",
                          109),
                  "ZE  = 190");
        // the summary and the load levels share the first page
        EXPECT_EQ(pageOf(it, english ? "TKZ - LOADING LEVELS" : "TKZ - LIVELLI DI CARICO"), 1);
    }
    const std::vector<Item> dh = textsOf(compose(resultFolder(doubleHelical(false)), Language::Italian));
    EXPECT_TRUE(findText(dh, "(Dentatura bielicoidale: dati di carico di una fascia)"));
}

// The factor A of each level when the speeds differ.
TEST(GeneralReport, FactorAPerLevel) {
    ReportCase c{.example = "file1"};
    c.edit = [](toml::table& doc) {
        toml::array levels;
        levels.push_back(toml::table{{"n1", 300.0}, {"t1", 9000.0}, {"hours", 1000.0}});
        levels.push_back(toml::table{{"n1", 150.0}, {"t1", 9000.0}, {"hours", 1000.0}});
        doc["duty"].as_table()->insert_or_assign("levels", std::move(levels));
    };
    for (const Language lang : {Language::Italian, Language::English}) {
        const std::vector<Item> it = textsOf(compose(resultFolder(c), lang));
        const std::vector<Item> values = textsStarting(it, "A  =");
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values[0].text, lang == Language::English ? "A  = 0.53" : "A  = 0,53");
        EXPECT_EQ(values[1].text, lang == Language::English ? "A  = 0.27" : "A  = 0,27");
        const std::vector<Item> heads =
            textsStarting(it, lang == Language::English ? "- Level " : "- Livello ");
        std::vector<std::string> atColumn;
        for (const Item& h : heads) {
            if (h.x == 80) atColumn.push_back(h.text);
        }
        EXPECT_EQ(atColumn, (lang == Language::English
                                 ? std::vector<std::string>{"- Level a:", "- Level b:"}
                                 : std::vector<std::string>{"- Livello a:", "- Livello b:"}));
        EXPECT_EQ(values[0].y, heads[heads.size() - 2].y);
    }
    const std::vector<Item> same = textsOf(compose(resultFolder({.example = "file1"}), Language::Italian));
    EXPECT_EQ(textsStarting(same, "A  =").size(), 1u);
}

// Lines that only hand-made files show: each edit of a one-level ISO result and what it prints.
TEST(GeneralReport, HandMadeOverloadLines) {
    const fs::path base = resultFolder({.example = "file1", .method = 2, .levels = 1});
    const std::string remark85(
        "Nota di prova per il taglio delle osservazioni sotto il titolo dei livelli di carico");
    const std::string remark79(79, 'x');
    const struct {
        std::function<void(GeocarFile&)> edit;
        std::vector<std::string> present;
    } cases[] = {
        {[](GeocarFile& g) { g.levelA[10] = 0; }, {"Fattore dinamico scelto dall'utente"}},
        {[](GeocarFile& g) { g.levelA[10] = 100; }, {"Fattore dinamico "}},
        {[](GeocarFile& g) { g.levelA[10] = 150; },
         {"Fattore dinamico ANSI/AGMA 2001-C95 per Qv = 2 "}},
        {[](GeocarFile& g) { g.levelA[10] = 2000; }, {"Fattore dinamico "}},
        {[](GeocarFile& g) {
             g.levelA[10] = 7000;
             g.levelA[93] = 0;
         },
         {"Fattore dinamico met. C ISO 6336/1996, precis. 7 ",
          "  (per errore di allineamento met.C 6336/1996  Fß = 27 µm)"}},
        {[](GeocarFile& g) { g.levelB[7] = 10000; }, {"  (assunto dall'utente)"}},
        {[](GeocarFile& g) { g.levelB[7] = 12; },
         {"  (per errore di passo o profilo met.B ISO 6336", " = 12 µm)"}},
        {[](GeocarFile& g) {
             g.q[7] = 180000;
             g.levelB[2] = 0.9;
             g.levelB[3] = 1.1;
         },
         {"Fattori di rigidezza per TKZ-I secondo ISO 6336/2006 met.B:",
          "modificati per i materiali - ", "con coefficienti:",
          "CM = 0,8 ,   CR = 0,9,   CB = 1,1"}},
        {[](GeocarFile& g) { g.levelA[93] = 0; },
         {"Fattori di rigidezza per TKZ-I:", ",   complessivo  c", " = 20"}},
        {[](GeocarFile& g) { g.q[10] = 1; },
         {"Momento torcente al pignone (assunto a titolo di riferimento)"}},
        {[&](GeocarFile& g) {
             g.texts[3] = remark85;
             g.texts[4] = remark79;
         },
         {remark85.substr(0, 75), remark85.substr(75), remark79}},
        {[](GeocarFile& g) {
             g.q[12] = 0;
             g.q[13] = 9;
         },
         {"Grado di precisione medio delle due dentature, ANSI/AGMA 2000-A88:   9 "}},
    };
    for (const auto& k : cases) {
        const EditedFolder edited(base, k.edit);
        const std::vector<Item> it = textsOf(compose(edited.path(), Language::Italian));
        for (const std::string& t : k.present) EXPECT_TRUE(findText(it, t)) << t;
    }
    // The Et-free lines a real run prints stay away from these.
    const std::vector<Item> plain = textsOf(compose(base, Language::Italian));
    for (const char* t : {"  (assunto dall'utente)", "modificati per i materiali - "}) {
        EXPECT_FALSE(findText(plain, t)) << t;
    }
}

// A hand-made GEOCAR whose values the general report cannot compute with ends the report
// with the calculation error, keeping the pages composed before it.
TEST(GeneralReport, HandMadeValuesThatCannotBeComputed) {
    const fs::path base = resultFolder({.example = "file1"});
    const struct {
        std::function<void(GeocarFile&)> edit;
        std::string last;   // printed before the failing value
        std::string never;  // where it stops
    } cases[] = {
        {[](GeocarFile& g) { g.q[5] = 0; }, "L  = 2000 ore", "Carico periferico"},
        {[](GeocarFile& g) { g.Bu = 0; }, "Ft' = 106100 N", "Carico per millimetro di fascia"},
        {[](GeocarFile& g) {  // no tooth height for KFß
             g.gear[1].ha0 = 0;
             g.gear[2].ha0 = 0;
             g.haStar = 0;
             g.gear[1].x = 0;
             g.gear[2].x = 0;
             g.gear[1].da = g.mn * g.z1;
             g.gear[2].da = g.mn * g.z2;
         },
         "VHI  = 1,481", "KFß = 1,12"},
    };
    for (const auto& k : cases) {
        const EditedFolder edited(base, k.edit);
        const Composed c = compose(edited.path(), Language::Italian);
        EXPECT_EQ(c.outcome.status, report::ReportOutcome::Status::CannotCompute);
        EXPECT_TRUE(c.hasText("DATI DI COPPIA :  Ingranaggio esterno a denti diritti"));
        EXPECT_TRUE(c.hasText(k.last)) << k.last;
        EXPECT_FALSE(c.hasText(k.never)) << k.never;
    }
}

// The English report: the same lines at the same places, the numbers with a point, the texts
// of the English table; nothing left untranslated.
TEST(GeneralReport, EnglishDiffersOnlyInTheTexts) {
    const std::set<double> kColumns = {43, 80, 103, 106, 107, 108, 109, 110, 134};
    const ReportCase cases[] = {{.example = "file1"},
                                {.example = "file2", .geometryPrint = false},
                                {.example = "file3"},
                                doubleHelical(true),
                                isoWithGlobalKm(2)};
    for (const ReportCase& c : cases) {
        const fs::path dir = resultFolder(c);
        report::clearMissingTexts();
        const std::vector<Item> it = itemsOf(compose(dir, Language::Italian));
        const std::vector<Item> en = itemsOf(compose(dir, Language::English));
        EXPECT_TRUE(report::missingTexts().empty()) << report::missingTexts().front();
        const int last = lastGeneralPage(it);
        ASSERT_GT(last, 0);
        std::size_t n = 0;
        while (n < it.size() && it[n].page <= last) ++n;
        ASSERT_GE(en.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const Item& a = it[i];
            const Item& b = en[i];
            ASSERT_EQ(a.page, b.page) << a.text;
            ASSERT_EQ(a.isLine, b.isLine) << a.text;
            EXPECT_DOUBLE_EQ(a.y, b.y) << a.text;
            if (a.isLine) {
                EXPECT_TRUE(a.x == b.x && a.x2 == b.x2 && a.y2 == b.y2) << i;
                continue;
            }
            // labels and value columns stay put; runs that continue a text may move
            if (a.x == 0 || kColumns.count(a.x)) {
                EXPECT_DOUBLE_EQ(a.x, b.x) << a.text;
            }
            if (a.x >= 100 && a.x == b.x && a.text.rfind("pag.", 0) != 0) {
                std::string expected = a.text;
                for (std::size_t p = 1; p + 1 < expected.size(); ++p) {
                    if (expected[p] == ',' && std::isdigit(static_cast<unsigned char>(expected[p - 1])) &&
                        std::isdigit(static_cast<unsigned char>(expected[p + 1]))) {
                        expected[p] = '.';
                    }
                }
                if (const auto ore = expected.find(" ore"); ore != std::string::npos) {
                    expected.replace(ore, 4, " hours");
                }
                EXPECT_EQ(b.text, expected);
            }
        }
    }
}

TEST(GeneralReport, EnglishTextsOfTheTable) {
    const std::vector<Item> en =
        textsOf(compose(resultFolder({.example = "file1"}), Language::English));
    for (const char* t :
         {"Elaboration N° 1", "page 1", "PINION  1", "GEAR 2 : EXTERNAL", "Operating Center Distance",
          "Net Face Width", "Elasticity Data of the Gear Pair:", "Tooth Number",
          "Coefficient of Addendum Modification", "Material: case carburized steel.",
          "Tool profile: II DIN 3972 - Grinding or Skiving.", "TKZ - OVERLOAD FACTORS",
          "Pinion Torque", "Required Life", "Tangential Load", "Level  a:", "Level  c:"}) {
        EXPECT_TRUE(findText(en, t)) << t;
    }
    EXPECT_EQ(valueAt(en, "Required Life", 110), "L  = 2000 hours");
    EXPECT_EQ(textsStarting(en, "Dynamic Factor Meth. C ISO 6336 Ed. 2006, Grade 6").size(), 3u);
}

// Nothing of the general report overlaps or leaves the frame with the real fonts.
TEST(GeneralReport, NothingOverlapsWithTheRealFonts) {
    const ReportCase cases[] = {{.example = "file1", .method = 2, .levels = 8},
                                {.example = "file2", .method = 4, .levels = 3},
                                isoWithGlobalKm(2), {.example = "file3", .geometryPrint = false}};
    for (const ReportCase& c : cases) {
        const fs::path dir = resultFolder(c);
        for (const Language lang : {Language::Italian, Language::English}) {
            const int last = lastGeneralPage(textsOf(compose(dir, lang)));
            expectNothingOverlaps(dir, lang, 1, last);
        }
    }
}

}  // namespace
}  // namespace tkz::test
