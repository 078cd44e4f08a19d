// The ISO options page and its keys on the shipped sample: the grade column and the
// precision proposal at A = 2.5, 3 and 10 with and without key 4, the cap at 12 and a grade
// below the table, the arbitrary KH_alfa refused below 1, the prompts for one and several
// levels, new run labels, the global Km that ends the options until a set is loaded, and the
// agreement of the page with what the run stores.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc.h"
#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/working_set.h"
#include "tests/workstation/output_launch_fixture.h"
#include "workstation/dialog_options_table.h"

namespace tkz::workstation::testing {
namespace {

const char* const kProposal =
    "Il programma propone l'opzione per una precisione fittizia peggiore del vero a motivo del "
    "timore";
const char* const kWarning = "ATTENZIONE:";
const std::string kBlanks28(28, ' ');

// The smallest pinion speed whose speed parameter A reaches `A` (fakv rounds as it likes).
double speedFor(const GearPair& pair, double A) {
    double n1 = A / (fakv(pair, kPi * pair.q[5] / 60000.0));
    while (fakv(pair, kPi * pair.q[5] * n1 / 60000.0) < A) n1 = std::nextafter(n1, 1e9);
    while (fakv(pair, kPi * pair.q[5] * std::nextafter(n1, 0.0) / 60000.0) >= A)
        n1 = std::nextafter(n1, 0.0);
    return n1;
}

// The sample with one level at speed parameter A (ISO grade 6 of Dhf1).
void sampleAtA(Session& s, double A, int levels = 1) {
    prepareSample(s);
    Duty& d = s.st().duty();
    d.levelCount = levels;
    for (int i = 1; i <= levels; ++i) {
        d.n1[i] = speedFor(s.st().pair(), A);
        d.T1[i] = 40.0 - i;
        d.hours[i] = 1000;
    }
}

std::string menuLine(const Workstation& w) {
    std::string line;
    bool in = false;
    for (const ui::TextItem& t : texts(w)) {
        if (t.text == "  1: accettiamo     -     2: KH_alfa ") in = true;
        if (in) line += t.text;
        if (in && t.text == "5: Km globale") break;
    }
    return line;
}

std::vector<std::string> gradeColumn(const Workstation& w) {
    return textsAt(w, 175);
}

TEST(OptionsPage, PrecisionProposalBySpeed) {
    struct Case {
        double A;
        const char* grade;        // shown, as offered
        const char* gradeAfter4;  // after key 4
        bool proposal;
        bool warning;
        const char* entry4;  // the menu's entry 4 before key 4
    };
    const Case cases[] = {
        {2.5, " 6", " 6", false, false, nullptr},
        {3.0, " 7", " 6", true, false, "4: precisione base     "},
        {10.0, " 8", " 7", true, true, "4: precisione base     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.A);
        Session s({}, shippedFolder(std::to_string(c.A)));
        sampleAtA(s, c.A);
        s.w.click("Command19");
        EXPECT_EQ(s.st().options().optionsFlag, 1);
        EXPECT_EQ(gradeColumn(s.w), (std::vector<std::string>{c.grade}));
        EXPECT_EQ(drew(s.w, kProposal), c.proposal);
        EXPECT_EQ(drew(s.w, kWarning), c.warning);
        const std::string menu = menuLine(s.w);
        if (c.entry4) {
            EXPECT_NE(menu.find(c.entry4), std::string::npos) << menu;
        } else {
            EXPECT_NE(menu.find("3: KvC 1996     " + kBlanks28 + "5: Km globale"),
                      std::string::npos)
                << menu;
        }
        const RunLabel before = s.st().runLabel;
        s.w.key("Text88", '4');
        EXPECT_EQ(s.st().runLabel.number, before.number + 1);
        EXPECT_EQ(gradeColumn(s.w), (std::vector<std::string>{c.gradeAfter4}));
        EXPECT_EQ(s.st().options().FPR, c.entry4 ? 1 : 0);
        EXPECT_FALSE(drew(s.w, kProposal));  // refused: no longer proposed
        EXPECT_EQ(drew(s.w, kWarning), c.warning);
        if (c.entry4) {
            EXPECT_NE(menuLine(s.w).find("4: precisione fittizia     "), std::string::npos);
        }
    }
}

TEST(OptionsPage, GradesBeyondTheTable) {
    // Above 12 the grade stops at 12; below 3 the table has no K1 and grade 3's is used. The
    // run does the same: the page's KvC is the one it stores.
    struct Case {
        int Q;
        double A;
        const char* grade;
        bool note;
    };
    for (const Case& c :
         {Case{11, 10.0, " 12", false}, Case{12, 3.0, " 12", false}, Case{2, 1.0, " 2", true}}) {
        SCOPED_TRACE(c.Q);
        Session s({}, shippedFolder(std::to_string(c.Q)));
        sampleAtA(s, c.A);
        s.st().factors().isoGrade = c.Q;
        s.w.click("Command19");
        EXPECT_EQ(gradeColumn(s.w), (std::vector<std::string>{c.grade}));
        EXPECT_EQ(drew(s.w,
                       "Precisione ISO inferiore a 3: per KvC si usa K1 della precisione 3, "
                       "come nel calcolo."),
                  c.note);
        RatingState rated = s.st().rating;
        sCalc(rated);
        EXPECT_EQ(textsAt(s.w, 102), (std::vector<std::string>{fVq(fq2(rated.pair.levelA[11]))}));
    }
}

TEST(OptionsPage, ArbitraryKHalfaBelowOneIsRefusedAtTheNextDrawing) {
    for (const int levels : {1, 3}) {
        SCOPED_TRACE(levels);
        Session s({}, shippedFolder(std::to_string(levels)));
        sampleAtA(s, 2.0, levels);
        s.w.click("Command19");
        const int label = s.st().runLabel.number;
        s.w.key("Text88", '2');
        EXPECT_EQ(s.st().runLabel.number, label + 1);
        EXPECT_EQ(s.st().options().khAlphaUser, 1);
        EXPECT_TRUE(drew(s.w, "mettendo in conto due volte gli errori di dentatura."));
        EXPECT_EQ(s.w.label(41).text,
                  levels == 1 ? "   Input  KHalfa  voluto:"
                              : "   Input  KHalfa  voluto, costante per tutti i livelli:");
        EXPECT_EQ(s.w.focus(), "Text41");
        for (const char c : std::string("0,9")) s.w.key("Text41", c);
        s.w.key("Text41", ui::kKeyEnter);
        EXPECT_TRUE(drew(s.w, "     KH_alfa non può essere < 1 !"));
        EXPECT_EQ(yOf(s.w, "     KH_alfa non può essere < 1 !"), 50.0);
        EXPECT_EQ(s.st().options().khAlphaUser, 0);
        EXPECT_EQ(s.st().options().khAlphaUserValue, 0.0);
        EXPECT_NE(menuLine(s.w).find("2: KH_alfa arbitrario     "), std::string::npos);
        // Again, with 1: accepted, both columns show it.
        s.w.key("Text88", '2');
        for (const char c : std::string("1")) s.w.key("Text41", c);
        s.w.key("Text41", ui::kKeyEnter);
        EXPECT_EQ(s.st().options().khAlphaUser, 1);
        EXPECT_EQ(s.st().options().khAlphaUserValue, 1.0);
        EXPECT_EQ(textsAt(s.w, 60), std::vector<std::string>(levels, " 1"));
        EXPECT_EQ(textsAt(s.w, 128), std::vector<std::string>(levels, " 1"));
        EXPECT_TRUE(drew(s.w, "arbitrario,"));
        EXPECT_NE(menuLine(s.w).find("2: KH_alfa automatico     "), std::string::npos);
        // "1" accepts and gives the menu back.
        s.w.key("Text88", '1');
        EXPECT_EQ(s.st().options().optionsFlag, 0);
        EXPECT_EQ(s.st().dialogueCode, kMenu);
        EXPECT_TRUE(s.w.command(19).visible);
        EXPECT_TRUE(s.w.textArea().items().empty());
    }
}

TEST(OptionsPage, TheEditionKeyAndOtherKeys) {
    Session s({}, shippedFolder());
    sampleAtA(s, 1.0);
    s.w.click("Command19");
    EXPECT_TRUE(drew(s.w, "2006,"));
    const int label = s.st().runLabel.number;
    s.w.key("Text88", '3');
    EXPECT_EQ(s.st().options().E06, 0);
    EXPECT_EQ(s.st().runLabel.number, label + 1);
    EXPECT_TRUE(drew(s.w, "1996,"));
    EXPECT_NE(menuLine(s.w).find("3: KvC 2006     "), std::string::npos);
    // Any other key redraws and changes nothing.
    s.w.key("Text88", 'x');
    EXPECT_EQ(s.st().runLabel.number, label + 1);
    EXPECT_TRUE(drew(s.w, "1996,"));
    EXPECT_EQ(s.st().options().optionsFlag, 1);
}

TEST(OptionsPage, GlobalKmEndsTheOptionsUntilASetIsLoaded) {
    Session s({}, shippedFolder());
    sampleAtA(s, 1.0);
    s.st().caseDepth.gearSelector = 3;
    s.w.click("Command19");
    s.w.key("Text88", '5');
    EXPECT_EQ(s.w.label(7).text, "  Era assunto  KHbeta = 1.15.  Input  KmI:");
    EXPECT_EQ(s.w.focus(), "Text7");
    const int label = s.st().runLabel.number;
    for (const char c : std::string("1,6")) s.w.key("Text7", c);
    s.w.key("Text7", ui::kKeyEnter);
    EXPECT_EQ(s.st().options().KmIso, 1.6);
    EXPECT_EQ(s.st().options().optionsFlag, 0);
    EXPECT_EQ(s.st().dialogueCode, kMenu);
    EXPECT_EQ(s.w.label(4).text, "L'opzione di Km per l'ISO è irrevocabile.");
    EXPECT_TRUE(s.w.label(4).visible);
    EXPECT_EQ(s.w.label(5).text, "I dati per lo spessore d'indurimento sono stati cancellati.");
    EXPECT_TRUE(s.w.label(5).visible);
    EXPECT_EQ(s.st().runLabel.number, label + 1);
    EXPECT_EQ(s.st().caseDepth.gearSelector, 0);
    EXPECT_FALSE(s.w.command(19).enabled);
    // Still disabled after other commands; enabled again once a set is loaded.
    s.w.click("Command4");
    s.w.sCommSi();
    EXPECT_FALSE(s.w.command(19).enabled);
    EXPECT_EQ(s.w.click("Command19"), ui::Delivery::IgnoredDisabled);
    RatingState& r = s.st().rating;
    r.agma = loadFactorSet(r.factors, r.options, r.results);
    s.w.sCommSi();
    EXPECT_TRUE(s.w.command(19).enabled);
}

TEST(OptionsPage, WithoutCaseDepthResultsNoNote) {
    Session s({}, shippedFolder());
    sampleAtA(s, 1.0);
    s.w.click("Command19");
    s.w.key("Text88", '5');
    s.w.key("Text7", '2');
    s.w.key("Text7", ui::kKeyEnter);
    EXPECT_FALSE(s.w.label(5).visible);
}

// A typed KH_alfa or Km whose rounding overflows is refused in its caption, as in every
// other prompt box, instead of escaping the handler; a sound value is taken afterwards.
TEST(OptionsPage, NumbersTooLargeToRoundAreRefusedInTheirCaption) {
    constexpr const char* kOutOfRange = "   Numero fuori campo !  Correggere.";
    Session s({}, shippedFolder());
    sampleAtA(s, 1.0);
    s.w.click("Command19");
    s.w.key("Text88", '2');
    for (const char c : std::string("1E400")) s.w.key("Text41", c);
    EXPECT_NO_THROW(s.w.key("Text41", ui::kKeyEnter));
    EXPECT_EQ(s.w.label(41).text, kOutOfRange);
    EXPECT_EQ(s.w.textBox(41).text, "");
    EXPECT_EQ(s.w.focus(), "Text41");
    EXPECT_EQ(s.st().options().khAlphaUserValue, 0.0);
    s.w.key("Text41", '1');
    s.w.key("Text41", ui::kKeyEnter);
    EXPECT_EQ(s.st().options().khAlphaUserValue, 1.0);

    s.w.key("Text88", '5');
    for (const char c : std::string("1E400")) s.w.key("Text7", c);
    EXPECT_NO_THROW(s.w.key("Text7", ui::kKeyEnter));
    EXPECT_EQ(s.w.label(7).text, kOutOfRange);
    EXPECT_EQ(s.w.textBox(7).text, "");
    EXPECT_EQ(s.w.focus(), "Text7");
    EXPECT_EQ(s.st().options().KmIso, 0.0);
    EXPECT_EQ(s.st().options().optionsFlag, 1);
    s.w.key("Text7", '2');
    s.w.key("Text7", ui::kKeyEnter);
    EXPECT_EQ(s.st().options().KmIso, 2.0);
}

// The page's columns of the edition in force against the Kv (vector A [b + 11]) and KHα that
// the run stores, to the two decimals shown. Vector B [5(i − 1) + 8] holds KHα rounded to
// 0.001, and a second rounding can move the second decimal (1.3749 shows 1,37, its 1.375
// 1,38): the page agrees with the run's KHα itself, and with the stored one within both
// roundings.
TEST(OptionsPage, TheEditionInForceAgreesWithTheRun) {
    const double speeds[] = {0.15, 1.0, 2.9, 3.0, 6.0, 10.0, 14.0};
    for (const int E06 : {1, 0}) {
        for (const int FPR : {0, 1}) {
            for (const char* geometry : {"file1", "file2", "file3"}) {
                SCOPED_TRACE(std::string(geometry) + " E06 " + std::to_string(E06) + " FPR " +
                             std::to_string(FPR));
                Session s({}, shippedFolder(std::string(geometry) + std::to_string(E06 * 2 + FPR)));
                SampleSetup o;
                o.geometry = geometry;
                o.factorSet = 3;  // grade 7 and a material that computes KH_alfa
                prepareSample(s, o);
                Duty& d = s.st().duty();
                d.levelCount = 7;
                for (int i = 1; i <= 7; ++i) {
                    d.n1[i] = speedFor(s.st().pair(), speeds[i - 1]);
                    d.T1[i] = (geometry == std::string("file2") ? 60.0 : 1000.0) / i;
                    d.hours[i] = 1000;
                }
                s.st().options().E06 = E06;
                s.st().options().FPR = FPR;
                s.w.click("Command19");
                RatingState rated = s.st().rating;
                sCalc(rated);
                const auto kv1996 = textsAt(s.w, 34), kh1996 = textsAt(s.w, 60);
                const auto kv2006 = textsAt(s.w, 102), kh2006 = textsAt(s.w, 128);
                ASSERT_EQ(kv2006.size(), 7u);  // one per level (the heads stand elsewhere)
                ASSERT_EQ(kh1996.size(), 7u);
                int computed = 0;
                for (int i = 1; i <= 7; ++i) {
                    SCOPED_TRACE(i);
                    const double Kv = rated.pair.levelA[11 * (i - 1) + 11];
                    const double KHa = rated.detail.level[i].KHalpha;
                    const double stored = rated.pair.levelB[5 * (i - 1) + 8];
                    EXPECT_EQ(stored, fq3(KHa));
                    EXPECT_EQ((E06 ? kv2006 : kv1996)[i - 1], fVq(fq2(Kv)));
                    const std::string shown = (E06 ? kh2006 : kh1996)[i - 1];
                    EXPECT_EQ(shown, fVq(fq2(KHa)));
                    std::string typed = shown;
                    EXPECT_LE(std::fabs(fp(typed) - stored), 0.0051);
                    computed += KHa > 1.0;
                }
                EXPECT_GT(computed, 0);  // KH_alfa is computed, not the plain 1
            }
        }
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
