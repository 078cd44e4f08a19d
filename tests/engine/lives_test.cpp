// Lives by the two-branch curves, damage, cumulative lives and their texts.
#include "engine/lives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc.h"
#include "engine_fixtures.h"

namespace tkz {
namespace {

TEST(Lives, CurveConstants) {
    EXPECT_EQ(pittingCurve(false, 30).NLV, 50000000.0);
    EXPECT_EQ(pittingCurve(false, 40).NLV, 2000000.0);
    EXPECT_EQ(pittingCurve(false, 10).NLV, 2000000.0);
    EXPECT_EQ(pittingCurve(false, 30).NLW, 100000.0);
    EXPECT_EQ(pittingCurve(true, 40).NLV, 10000000.0);
    EXPECT_EQ(bendingCurve(false, 20).NLW, 10000.0);
    EXPECT_EQ(bendingCurve(false, 28).NLW, 1000.0);
    EXPECT_EQ(bendingCurve(false, 10).NLW, 1000.0);
    EXPECT_EQ(bendingCurve(true, 30).f0, 1.0397);
}

TEST(Lives, PittingBranches) {
    const LifeCurve iso = pittingCurve(false, 30);
    // At the fatigue limit the second branch gives NLV cycles whatever A2_H is.
    EXPECT_DOUBLE_EQ(pittingLife(1.0, 1.6, 13.2, iso, 1000, 1).hours, 50000000.0 / 60000.0);
    // A2_H = 0: NLV cycles below the limit too.
    EXPECT_DOUBLE_EQ(pittingLife(0.5, 1.6, 0.0, iso, 1000, 1).hours, 50000000.0 / 60000.0);
    // Above the limit: the slope from (Qw, NLW) to (1, NLV).
    const double A1 = std::log(500.0) / std::log(1.6);
    const Life above = pittingLife(1.2, 1.6, 13.2, iso, 1000, 0.5);
    EXPECT_DOUBLE_EQ(above.exponent, A1);
    EXPECT_NEAR(above.hours, 50000000.0 / std::pow(1.2, A1) / (60.0 * 1000 * 0.5),
                1e-9 * above.hours);
    // Beyond the curve (exponent above 87) and no load: 1E8 hours.
    EXPECT_EQ(pittingLife(0.01, 1.6, 30.0, iso, 1000, 1).hours, 100000000.0);
    EXPECT_EQ(pittingLife(0.0, 1.6, 13.2, iso, 1000, 1).hours, 100000000.0);
    EXPECT_FALSE(pittingLife(0.0, 1.6, 13.2, iso, 1000, 1).onCurve);
}

TEST(Lives, BendingBranches) {
    const LifeCurve iso = bendingCurve(false, 30);
    EXPECT_EQ(bendingLife(2.6, 2.5, 2.5, 50, iso, 1000, 1).hours, 0.0);  // static limit exceeded
    EXPECT_FALSE(bendingLife(2.6, 2.5, 2.5, 50, iso, 1000, 1).onCurve);
    const double A1 = std::log(3000.0) / std::log(2.5);
    EXPECT_NEAR(bendingLife(1.5, 2.5, 2.5, 50, iso, 1000, 1).hours,
                3000000.0 / std::pow(1.5, A1) / 60000.0, 1e-9);

    // AGMA: the knee at QF = 1.0397.
    const LifeCurve agma = bendingCurve(true, 30);
    const Life knee = bendingLife(1.0397, 2.7, 3.0, 33.7, agma, 1000, 1);
    EXPECT_EQ(knee.exponent, 33.7);
    EXPECT_DOUBLE_EQ(knee.hours, 3000000.0 / 60000.0);
    const Life above = bendingLife(1.2, 2.7, 3.0, 33.7, agma, 1000, 1);
    const double A1a = std::log(3000.0) / std::log(2.7 / 1.0397);
    EXPECT_DOUBLE_EQ(above.exponent, A1a);
    EXPECT_NEAR(above.hours, 3000000.0 / std::pow(1.2 / 1.0397, A1a) / 60000.0, 1e-9);
}

TEST(Lives, DamageAndTexts) {
    EXPECT_EQ(levelDamage(0.0, 500.0), 0.0);  // a level without hours
    EXPECT_EQ(levelDamage(0.0, 0.001), 1000000000.0);
    EXPECT_EQ(levelDamage(25.0, 100.0), 0.25);
    EXPECT_EQ(cumulativeLife(5e-8), 1000000000.0);
    EXPECT_EQ(cumulativeLife(0.25), 400.0);

    EXPECT_EQ(lifeText(1000000000.0, false), " illimitata");
    EXPECT_EQ(lifeText(12345.6, false), " 12346");
    EXPECT_EQ(lifeText(123456.7, true), " 123460");  // five significant digits
    EXPECT_EQ(lifeText(0.3, true), "   -");
    EXPECT_EQ(lifeText(0.3, false), " 0");
    EXPECT_EQ(lifeText(cumulativeLife(1000000000.0), true), "   -");
}

TEST(Lives, StoredItems) {
    Results r;
    r.rfC.fill(7.0);
    const LifeCurve agma = bendingCurve(true, 30);
    storeBendingLife(r, true, 2, agma, Life{0.0, false, 0.0}, 0.5);  // static limit exceeded
    EXPECT_EQ(r.rfC[12], 7.0);
    storeBendingLife(r, true, 2, agma, Life{10.0, true, 5.0}, 0.5);
    EXPECT_EQ(r.rfC[12], 1000.0);
    EXPECT_EQ(r.rfC[16], 3000000.0);
    EXPECT_EQ(r.rfC[24], 0.5);
    EXPECT_EQ(r.rfC[34], 1.0397);
    storePittingLife(r, false, 1, pittingCurve(false, 30), 0.8, 0.5);
    EXPECT_EQ(r.rhL[9], 100000.0);
    EXPECT_EQ(r.rhL[13], 50000000.0);
    EXPECT_EQ(r.rhL[21], 0.5);
}

// A run whose first level breaks the wheel's teeth statically: that gear's breakage life
// shows "   -", whatever the other levels.
TEST(Lives, StaticBreakageInARun) {
    RatingState st = test::makeState(test::helicalPair(),
                                     test::makeDuty({{100, 12000, 10}, {1450, 300, 1000}}), 2);
    st.pair.Bf1 = st.pair.Bf2 = st.pair.Bu;
    sCalc(st);
    EXPECT_GT(st.detail.gear[2][1].bending.QF, st.detail.gear[2][1].bending.QwF);
    EXPECT_EQ(st.detail.gear[2][1].bending.damage, 1000000000.0);
    EXPECT_EQ(st.results.LcFText[2], "   -");
    EXPECT_EQ(st.results.LcF[2], 100.0 / st.results.DF[2]);
}

// Bidirectional load halves the cycles each flank sees: finite pitting lives double; an
// alternating-load gear counts one cycle per revolution in either direction.
TEST(Lives, LoadDirectionAndAlternatingGears) {
    const Duty duty = test::makeDuty({{1450, 1200, 500}, {1450, 900, 2000}});
    RatingState uni = test::makeState(test::helicalPair(), duty, 2);
    uni.pair.Bf1 = uni.pair.Bf2 = uni.pair.Bu;
    RatingState bi = uni;
    bi.duty.direction = 2;
    bi.duty.alternating[2] = 1;
    sCalc(uni);
    sCalc(bi);
    for (int i = 1; i <= 2; ++i) {
        const double lu = uni.detail.gear[1][i].pitting.life;
        ASSERT_LT(lu, 100000000.0);
        EXPECT_EQ(bi.detail.gear[1][i].pitting.life, 2.0 * lu);
        EXPECT_EQ(bi.detail.gear[2][i].pitting.life, uni.detail.gear[2][i].pitting.life);
    }
    EXPECT_EQ(bi.results.rhL[21], 0.5);
    EXPECT_EQ(bi.results.rhL[22], 1.0);
    EXPECT_EQ(bi.results.rfCodes[27], 1);
    EXPECT_EQ(bi.results.rfCodes[28], 2);
    EXPECT_EQ(bi.results.rfC[1], 350.0);
    EXPECT_EQ(bi.results.rfC[2], 0.7 * 500.0);
}

TEST(Lives, InfiniteEverywhere) {
    RatingState st = test::makeState(test::helicalPair(), test::makeDuty({{100, 10, 1000}}), 2);
    st.pair.Bf1 = st.pair.Bf2 = st.pair.Bu;
    sCalc(st);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(st.results.LcHText[g], " illimitata");
        EXPECT_EQ(st.results.LcFText[g], " illimitata");
    }
}

}  // namespace
}  // namespace tkz
