// The hardened-case depth check: the depth search, the depth of one gear, the levels used,
// the equivalent pressure and the confirmation, on hand figures and on a rated pair.
#include "engine/case_depth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/case_depth_page.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/working_set.h"
#include "tests/engine/engine_fixtures.h"

namespace tkz {
namespace {

TEST(CaseDepthSearch, DepthRatioForPermittedRatios) {
    struct Case {
        double permitted, c;
    };
    const Case cases[] = {{0.4, 1.84}, {0.5, 1.219}, {0.54, 0.952}, {500.0 / 1900.0, 3.15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.permitted);
        const double c = depthRatio(k.permitted);
        EXPECT_NEAR(c, k.c, 1e-9);
        // The first c at the resolution 0.001 below the permitted ratio.
        EXPECT_LT(idealStressRatio(c), k.permitted);
        EXPECT_GE(idealStressRatio(c - 0.001), k.permitted);
    }
}

TEST(CaseDepthSearch, TheSearchStartsJustBeyondThePeak) {
    double peak = 0.0;
    double at = 0.0;
    for (int i = 1; i < 20000; ++i) {
        const double c = i / 10000.0;
        if (idealStressRatio(c) > peak) {
            peak = idealStressRatio(c);
            at = c;
        }
    }
    EXPECT_NEAR(peak, 0.5575, 1e-4);
    EXPECT_NEAR(at, 0.704, 1e-3);
    EXPECT_LT(at, 0.705);
}

TEST(CaseDepthSearch, ARatioThatIsNeverReachedIsAnErrorNotAHang) {
    EXPECT_THROW(depthRatio(0.0), CalcError);
    EXPECT_THROW(depthRatio(-0.2), CalcError);
}

TEST(CaseDepthGear, PermittedStressAndDepth) {
    struct Case {
        double pH, pHlim, sigmaIdLim;
        bool severe;
        double sigmaIdP, c;
    };
    const Case cases[] = {
        {1900, 1900, 500, true, 500, 3.15},                          // pH = pH_lim: not raised
        {2000, 1900, 500, true, 526.31578947368421, 3.15},           // raised in proportion
        {1000, 1000, 550, false, 0, 0},                              // 0.55 exactly: not severe
        {1000, 1000, 549.999, true, 549.999, depthRatio(0.549999)},  // just below
        {1000, 1200, 600, false, 0, 0},                              // above 0.55
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sigmaIdLim);
        CaseDepth d;
        d.pH() = k.pH;
        d.bStar() = 0.8;
        d.pHlim(2) = k.pHlim;
        d.sigmaIdLim(2) = k.sigmaIdLim;
        EXPECT_EQ(computeGearDepth(d, 2), k.severe);
        EXPECT_NEAR(d.sigmaIdP(2), k.sigmaIdP, 1e-9);
        EXPECT_NEAR(d.Si(2), k.c * 0.8, 1e-9);
        EXPECT_EQ(d.Si(1), 0.0);  // the other gear untouched
    }
}

TEST(CaseDepthInput, RefusalsAndLevelsUsed) {
    EXPECT_TRUE(checkPHlim(1, 0.0));
    EXPECT_TRUE(checkPHlim(2, -1900.0));
    EXPECT_FALSE(checkPHlim(1, 0.001));
    EXPECT_TRUE(checkSigmaIdLim(1, 0.0));
    EXPECT_TRUE(checkSigmaIdLim(2, -5.0));
    EXPECT_FALSE(checkSigmaIdLim(2, 1.0));
    EXPECT_EQ(checkPHlim(2, 0.0)->reason, "pH_lim of the wheel must be greater than 0");
    EXPECT_TRUE(checkLevelsUsed(-1.0));
    EXPECT_FALSE(checkLevelsUsed(-0.5));  // halves to even: -0, taken as 0

    struct Case {
        double typed;
        int n;
        const char* box;
    };
    const Case cases[] = {{0, 1, " 1   (non può essere zero !)"},
                          {-0.5, 1, " 1   (non può essere zero !)"},
                          {2, 2, " 2"},
                          {2.5, 2, " 2"},
                          {1.5, 2, " 2"},
                          {3.5, 3, " 3   (max !)"},
                          {9, 3, " 3   (max !)"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const LevelsUsed u = levelsUsed(k.typed, 3);
        EXPECT_EQ(u.n, k.n);
        EXPECT_EQ(u.boxText, k.box);
    }
}

TEST(CaseDepthInput, LevelHeadings) {
    EXPECT_EQ(levelHeading(1, 1, kCaseDepthScreen, 1), "Calcolo per il livello di carico n. 1");
    EXPECT_EQ(levelHeading(1, 1, kCaseDepthItalian, 2), "Calcolo per il livello di carico unico");
    EXPECT_EQ(levelHeading(1, 1, kCaseDepthEnglish, 2), "Calculation for the load level N°. 1");
    EXPECT_EQ(levelHeading(1, 3, kCaseDepthScreen, 2), "Calcolo per il livello di carico n. 1");
    EXPECT_EQ(levelHeading(3, 5, kCaseDepthScreen, 2), "Calcolo per i livelli da n. 1 a n. 3");
    EXPECT_EQ(levelHeading(3, 5, kCaseDepthEnglish, 1),
              "Calculation for load levels from N°. 1 to N°. 3");
}

// A carburised pair rated over three levels at different speeds, as the check rates it.
class CaseDepthRun : public ::testing::Test {
protected:
    void SetUp() override {
        st = test::makeState(
            test::helicalPair(),
            test::makeDuty({{1500, 900, 500}, {3000, 700, 2000}, {1000, 400, 8000}}), kAgma2001);
        st.pair.Bf1 = 0.0;
        st.pair.Bf2 = 55.0;
        rateForCaseDepth(st);
        b = caseDepthBasis(st.pair);
    }
    RatingState st;
    CaseDepthBasis b;
};

TEST_F(CaseDepthRun, TheRunIsIsoByTheStandardAndPutsTheSettingsBack) {
    EXPECT_EQ(st.detail.method, kIso6336);
    EXPECT_EQ(st.options.methodCode, kAgma2001);
    EXPECT_EQ(st.pair.Bf1, 0.0);
    EXPECT_EQ(st.pair.Bf2, 55.0);
    EXPECT_GT(b.ZE, 0.0);
    EXPECT_EQ(b.ZE, st.pair.q[6]);
    EXPECT_EQ(b.XX, std::fmin(st.pair.XB, st.pair.XD));
}

TEST_F(CaseDepthRun, CurvatureIsThatOfTheTwoFlanksAtThePitchPoint) {
    const GearPair& p = st.pair;
    const double rho1 = p.dw1 / 2 * fsn(p.alphaWt);
    const double rho2 = p.dw2 / 2 * fsn(p.alphaWt);
    EXPECT_NEAR(b.rC, rho1 * rho2 / (rho1 + rho2) / fcs(p.betaB), 1e-9 * b.rC);
}

TEST_F(CaseDepthRun, EquivalentPressureWeighsTheLevelsByTheirCycles) {
    const double p1 = levelPressure(st.pair, st.duty, b, 1);
    const double p2 = levelPressure(st.pair, st.duty, b, 2);
    const double p3 = levelPressure(st.pair, st.duty, b, 3);
    EXPECT_GT(p1, p2);
    EXPECT_GT(p2, p3);
    // One level: the level's own pressure (the powers cancel but for rounding).
    EXPECT_NEAR(equivalentPressure(st.pair, st.duty, b, 1), p1, 1e-9 * p1);
    // Cycles n1·L, not hours: level 2 runs twice as fast for four times the hours.
    const double N1 = 1500.0 * 500, N2 = 3000.0 * 2000;
    const double e = 1 / 0.0756;
    const double expected =
        1000 *
        std::pow((N1 * std::pow(p1 / 1000, e) + N2 * std::pow(p2 / 1000, e)) / (N1 + N2), 0.0756);
    EXPECT_NEAR(equivalentPressure(st.pair, st.duty, b, 2), expected, 1e-9 * expected);
    const double peq3 = equivalentPressure(st.pair, st.duty, b, 3);
    EXPECT_LT(peq3, p1);
    EXPECT_GT(peq3, p3);
}

TEST_F(CaseDepthRun, ConfirmationRecomputesTheDepthsAndSetsTheSelector) {
    CaseDepth d;
    setLevelsUsed(d, st.pair, st.duty, b, 2);
    EXPECT_EQ(d.levels, 2);
    EXPECT_EQ(d.bStar(), contactHalfWidth(b, d.pH()));
    EXPECT_EQ(d.heading[1], "Calcolo per i livelli da n. 1 a n. 2");
    d.pHlim(1) = 1900;
    d.sigmaIdLim(1) = 500;
    ASSERT_TRUE(computeGearDepth(d, 1));
    const CaseDepth computed = d;
    // n changed afterwards: the depth follows the new pH at the confirmation.
    setLevelsUsed(d, st.pair, st.duty, b, 3);
    d.pHlim(2) = 1900;  // a wheel of code 20 keeps nothing of this
    d.sigmaIdLim(2) = 500;
    const Array1<int, 2> codes{{{30, 20}}};
    confirmCaseDepth(d, codes, 3, kCaseDepthEnglish);
    EXPECT_EQ(d.gearSelector, 1);
    EXPECT_EQ(d.sigmaIdLim(2), 0.0);
    EXPECT_EQ(d.Si(2), 0.0);
    EXPECT_NE(d.Si(1), computed.Si(1));
    EXPECT_EQ(d.Si(1), depthRatio(500 / d.pH()) * d.bStar());
    EXPECT_EQ(d.heading[1], "Calculation for load levels from N°. 1 to N°. 3");
    EXPECT_EQ(d.heading[2], d.heading[1]);

    // Unchanged inputs confirm to the same values, bit for bit.
    CaseDepth again = computed;
    confirmCaseDepth(again, Array1<int, 2>{{{30, 30}}}, 3, kCaseDepthScreen);
    EXPECT_EQ(again.value, computed.value);
    EXPECT_EQ(again.gearSelector, 1);
}

TEST_F(CaseDepthRun, OneLevelUsesThePressureOfTheLevel) {
    RatingState one =
        test::makeState(test::spurPair(), test::makeDuty({{1200, 800, 5000}}), kIso6336);
    rateForCaseDepth(one);
    const CaseDepthBasis b1 = caseDepthBasis(one.pair);
    CaseDepth d;
    setSingleLevel(d, one.pair, one.duty, b1);
    EXPECT_EQ(d.levels, 1);
    EXPECT_EQ(d.pH(), levelPressure(one.pair, one.duty, b1, 1));
    EXPECT_EQ(d.heading[1], "Calcolo per il livello di carico unico");
    EXPECT_EQ(d.heading[2], "Calcolo per il livello di carico unico");
}

// The result page: which lines, at which x, in which order.
std::vector<std::string> labels(const CaseDepthPage& page) {
    std::vector<std::string> out;
    for (const CaseDepthPageLine& l : page.lines) {
        std::string s;
        for (const std::string& t : l.label.texts) s += t;
        out.push_back(s);
    }
    return out;
}

bool hasLabel(const CaseDepthPage& page, const std::string& text) {
    for (const std::string& s : labels(page))
        if (s == text) return true;
    return false;
}

TEST(CaseDepthPage, LinesOfOneGear) {
    CaseDepth d;
    d.levels = 1;
    d.pH() = 2000;
    d.pHlim(1) = 1900;
    d.sigmaIdLim(1) = 500;
    d.sigmaIdP(1) = 500 * 2000 / 1900.0;
    d.bStar() = 0.9;
    d.Si(1) = 3.15 * 0.9;
    d.gearSelector = 1;
    d.heading[1] = "Calcolo per il livello di carico n. 1";
    const CaseDepthPage page = caseDepthResultPage(d, 8, false, Array1<int, 2>{{{30, 20}}});
    EXPECT_EQ(page.firstY, 15);
    EXPECT_EQ(labels(page), (std::vector<std::string>{
                                "PIGNONE 1  -  Calcolo per il livello di carico n. 1",
                                "Raggio di curvatura relativa nel punto primitivo",
                                "Coefficiente correttivo di rC",
                                "Pressione di Hertz",
                                "Semiampiezza della banda di contatto",
                                "Pressione limite",
                                "Compressione unitaria ideale limite",
                                "Compressione unitaria ideale permessa",
                                "Spessore d'indurimento efficace per RH a tempo / Mn",
                                "Spessore minimo occorrente per RH, mm",
                            }));
    const CaseDepthPageLine& permitted = page.lines[7];
    EXPECT_EQ(permitted.value.x, 102.5);
    EXPECT_TRUE(permitted.value.sigma);
    EXPECT_EQ(permitted.value.texts, (std::vector<std::string>{"_id_P =", " 526"}));
    EXPECT_EQ(page.lines[3].value.x, 109.5);
    EXPECT_EQ(page.lines[3].value.texts, (std::vector<std::string>{"pH =", " 2000"}));
    EXPECT_EQ(page.lines[8].value.texts, (std::vector<std::string>{"Si/Mn >", " 0,35"}));
    EXPECT_EQ(page.lines[8].step, 1.25);
}

TEST(CaseDepthPage, NotesOfTheShallowAndTheNotSevereCase) {
    CaseDepth d;
    d.levels = 3;
    d.pH() = 1500;
    d.pHlim(1) = d.pHlim(2) = 1500;
    d.sigmaIdLim(1) = d.sigmaIdLim(2) = 900;  // not severe: Si = 0 for both
    d.gearSelector = 3;
    struct Case {
        int code1, code2;
        double firstY;
        int nbLines;
    };
    const Case cases[] = {{30, 30, 2, 4}, {26, 30, 12, 2}, {26, 26, 12, 0}, {28, 40, 2, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code1 * 100 + k.code2);
        const CaseDepthPage page =
            caseDepthResultPage(d, 4, true, Array1<int, 2>{{{k.code1, k.code2}}});
        EXPECT_EQ(page.firstY, k.firstY);
        int nb = 0;
        for (const CaseDepthPageLine& l : page.lines)
            if (l.label.texts.front() == case_depth_page_text::kNote1 ||
                l.label.texts.front() == case_depth_page_text::kNote2)
                ++nb;
        EXPECT_EQ(nb, k.nbLines);
        EXPECT_TRUE(hasLabel(page, "RUOTA 2 INTERNA  -  "));
        EXPECT_TRUE(hasLabel(page, "Pressione di Hertz equivalente"));
        EXPECT_TRUE(hasLabel(page, "  -  calcolo non elaborabile - situazione non gravosa"));
        EXPECT_FALSE(hasLabel(page, "Compressione unitaria ideale permessa"));
    }
    const CaseDepthPage page = caseDepthResultPage(d, 4, false, Array1<int, 2>{{{30, 30}}});
    const CaseDepthPageLine& nb2 = page.lines[10];
    EXPECT_EQ(nb2.label.x, 2);
    EXPECT_TRUE(nb2.label.sigma);
    EXPECT_EQ(nb2.label.texts, (std::vector<std::string>{
                                   "F_lim al limite di fatica valgono per  Si >", " 0,6", " mm)"}));
    EXPECT_EQ(page.lines[11].step, 1.75);  // the wheel's section
}

TEST(CaseDepthPage, TheNoteIsCutAfter64Characters) {
    CaseDepth d;
    d.gearSelector = 1;
    const std::string sixtyFour = "àèìòù" + std::string(59, 'x');
    struct Case {
        std::string note, shown;
    };
    const Case cases[] = {{sixtyFour, sixtyFour},
                          {sixtyFour + "y", sixtyFour.substr(0, sixtyFour.size() - 1) + " ..."}};
    for (const Case& k : cases) {
        d.note = k.note;
        const CaseDepthPage page = caseDepthResultPage(d, 4, false, Array1<int, 2>{{{30, 20}}});
        EXPECT_EQ(labels(page).back(), k.shown);
        EXPECT_EQ(page.lines.back().step, 1.25);
    }
}

}  // namespace
}  // namespace tkz
