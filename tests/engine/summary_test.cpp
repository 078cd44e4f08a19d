#include "engine/summary.h"

#include <gtest/gtest.h>

#include "model/options.h"

namespace tkz {
namespace {

namespace st = summary_text;

struct SummaryFixture {
    GearPair pair;
    Duty duty;
    Results results;

    explicit SummaryFixture(int levels) {
        pair.z1 = 23;
        pair.z2 = 67;
        pair.descriptionLine1 = "RIDUTTORE DI PROVA";
        duty.KA = 1.2345678;
        duty.levelCount = levels;
        for (int i = 1; i <= levels; ++i) {
            duty.n1[i] = 1450.123456;
            duty.T1[i] = 1000.0 - 100.0 * i;
            duty.P1[i] = 151.858123;
            duty.hours[i] = 1234.56789;
            for (int g = 1; g <= 2; ++g) {
                results.SH2[g][i] = 1.001 * i + g;
                results.SH2stat[g][i] = 4.0 + i;
                results.SF[g][i] = 2.5 + g;
                results.SFstat[g][i] = 6.0 + i + g;
            }
        }
        results.LcHText[1] = " 500290";
        results.LcHText[2] = " illimitata";
        results.LcFText[1] = "   -";
        results.LcFText[2] = " illimitata";
    }
};

TEST(ScreenSummary, OneLevelIso) {
    SummaryFixture f(1);
    const ScreenSummary s = screenSummary(f.pair, f.duty, kIso6336, f.results, RunLabel::of(7));

    EXPECT_EQ(s.runLabel, "Elaborazione n. 7");
    EXPECT_EQ(s.methodText, "ISO 6336.");
    EXPECT_EQ(s.ratio, 2.91);
    EXPECT_EQ(s.directionText, "unidirezionale");
    EXPECT_EQ(s.KA, 1.234568);
    ASSERT_EQ(s.levels.size(), 1u);
    EXPECT_EQ(s.levels[0].hours, 1234.5679);
    EXPECT_EQ(s.levels[0].n1, 1450.1);  // five significant digits
    EXPECT_EQ(s.levels[0].T1, 900.0);
    EXPECT_EQ(s.levels[0].P1, 151.86);
    ASSERT_EQ(s.margins.size(), 1u);
    EXPECT_EQ(s.margins[0].SH2[1], f.results.SH2[1][1]);
    EXPECT_EQ(s.margins[0].SH2[2], f.results.SH2[2][1]);
    EXPECT_EQ(s.margins[0].SH2stat[1], f.results.SH2stat[1][1]);
    EXPECT_EQ(s.margins[0].SF[2], f.results.SF[2][1]);
    EXPECT_EQ(s.margins[0].SFstat[2], f.results.SFstat[2][1]);
    EXPECT_EQ(s.pittingFatigueLabel, "Al limite di fatica al pitting  (SH)²");
    EXPECT_EQ(s.bendingFatigueLabel, "Al limite di fatica alla rottura  SF");
    EXPECT_EQ(s.pittingLifeLabel, "Durata fino a pitting, ore");
    EXPECT_EQ(s.breakageLifeLabel, "Durata fino a rottura, ore");
    EXPECT_EQ(s.pittingLife[2], " illimitata");
    EXPECT_EQ(s.breakageLife[1], "   -");

    const std::string text = summaryText(s);
    EXPECT_NE(text.find("Metodo di calcolo: ISO 6336."), std::string::npos);
    EXPECT_NE(text.find("Potenza"), std::string::npos);
    EXPECT_NE(text.find(" 151,86 kW"), std::string::npos);
    EXPECT_NE(text.find(" 2,001"), std::string::npos);
    // One level: no level line on the margins page.
    EXPECT_EQ(text.find("Livello 1   -"), std::string::npos);
    EXPECT_EQ(text.find("cumulativa"), std::string::npos);
}

TEST(ScreenSummary, SeveralLevelsAgmaPlanetaryBidirectional) {
    SummaryFixture f(8);
    f.duty.planetary = 1;
    f.duty.direction = 2;
    const ScreenSummary s =
        screenSummary(f.pair, f.duty, kAgmaHandbook, f.results, RunLabel::of(12));

    EXPECT_EQ(s.methodText, st::kMethodAgmaHandbook);
    EXPECT_EQ(s.directionText, "bidirezionale.");
    EXPECT_TRUE(s.planetary);
    ASSERT_EQ(s.levels.size(), 8u);
    ASSERT_EQ(s.margins.size(), 8u);
    EXPECT_EQ(s.levels[7].level, 8);
    EXPECT_EQ(s.levels[7].T1, 200.0);
    EXPECT_EQ(s.margins[7].SH2[1], f.results.SH2[1][8]);
    EXPECT_EQ(s.margins[7].SFstat[2], f.results.SFstat[2][8]);
    EXPECT_EQ(s.pittingFatigueLabel, "Al limite di fatica al pitting  (SH · KR)²");
    EXPECT_EQ(s.bendingFatigueLabel, "Al limite di fatica alla rottura  SF · KR");
    EXPECT_EQ(s.pittingLifeLabel, "Durata cumulativa fino a pitting, ore");
    EXPECT_EQ(s.breakageLifeLabel, "Durata cumulativa fino a rottura, ore");

    const std::string text = summaryText(s);
    EXPECT_NE(text.find("Livello 8  -  Tempo di applicazione"), std::string::npos);
    EXPECT_NE(text.find("Livello 8   -"), std::string::npos);
    EXPECT_NE(text.find("(Rotismo planetario)"), std::string::npos);
    EXPECT_EQ(text.find("Potenza"), std::string::npos);
    EXPECT_NE(text.find("Carico bidirezionale."), std::string::npos);
}

TEST(ScreenSummary, MethodTexts) {
    EXPECT_STREQ(summaryMethodText(kIsoHandbook), st::kMethodIsoHandbook);
    EXPECT_STREQ(summaryMethodText(kIso6336), "ISO 6336.");
    EXPECT_STREQ(summaryMethodText(kAgmaHandbook), st::kMethodAgmaHandbook);
    EXPECT_STREQ(summaryMethodText(kAgma2001), "AGMA 2001-C95.");
}

}  // namespace
}  // namespace tkz
