// The target-life search: a target equal to the present life gives m = 1, each choice aims at
// its own life, the duty update keeps powers and the record consistent, an unreachable
// target ends on the step rule, and slicing the search changes nothing.
#include "engine/target_life.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "tests/engine/engine_fixtures.h"

namespace tkz {
namespace {

RatingState helicalState(int method, double KA = 1.0) {
    RatingState st = test::makeState(
        test::helicalPair(),
        test::makeDuty({{1500, 2400, 1000}, {1500, 1800, 3000}, {1000, 1200, 6000}}, KA), method);
    for (int i = 1; i <= st.duty.levelCount; ++i)
        st.duty.P1[i] = st.duty.T1[i] * st.duty.n1[i] / 9549.297;
    return st;
}

double lifeAt(RatingState st, int choice) {
    sCalc(st);
    return targetedLife(st.results, choice);
}

TEST(TargetLife, ATargetEqualToThePresentLifeGivesOne) {
    for (const int method : {2, 4}) {
        for (const int choice : {1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(method) + " choice " + std::to_string(choice));
            RatingState st = helicalState(method);
            const RatingState before = st;
            const double life = fq8(lifeAt(st, choice));
            ASSERT_GT(life, 1.0);
            ASSERT_LT(life, 9999999.0);
            const TargetLifeOutcome out = sDurAut(st, choice, life);
            EXPECT_NEAR(out.m, 1.0, 1e-6);
            for (int i = 1; i <= 3; ++i)
                EXPECT_NEAR(st.duty.T1[i], before.duty.T1[i], 1e-6 * before.duty.T1[i]) << i;
            EXPECT_EQ(st.duty.KA, 1.0);
        }
    }
}

TEST(TargetLife, EachChoiceReachesItsOwnLife) {
    // The overload factors are rounded to 0.001, so the life moves in small jumps with m:
    // the search ends on the step rule at the jump that straddles the target.
    for (const int choice : {1, 2, 3, 4}) {
        SCOPED_TRACE(choice);
        RatingState st = helicalState(2, 1.25);
        const double target = 20000.0;
        sDurAut(st, choice, target);
        EXPECT_EQ(st.duty.KA, 1.25);  // restored
        RatingState rated = st;
        sCalc(rated);
        EXPECT_NEAR(targetedLife(rated.results, choice), target, 0.01 * target);
        for (const int other : {1, 2, 3, 4}) {
            if (other != choice) {
                EXPECT_GT(std::fabs(targetedLife(rated.results, other) - target), 0.05 * target)
                    << other;
            }
        }
    }
}

TEST(TargetLife, TheUpdateKeepsRatiosHoursAndConsistentPowers) {
    RatingState st = helicalState(4, 1.5);
    const RatingState before = st;
    const TargetLifeOutcome out = sDurAut(st, kWheelBreakageLife, 5000.0);
    ASSERT_GT(out.runs, 10);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(st.duty.T1[i], before.duty.T1[i] * out.m / 1.5);
        EXPECT_DOUBLE_EQ(st.duty.P1[i], st.duty.T1[i] * st.duty.n1[i] / 9549.297);
        EXPECT_EQ(st.pair.levelA[11 * (i - 1) + 1], st.duty.T1[i]);
        EXPECT_EQ(st.duty.hours[i], before.duty.hours[i]);
        EXPECT_EQ(st.duty.n1[i], before.duty.n1[i]);
    }
    EXPECT_DOUBLE_EQ(st.duty.T1[1] / st.duty.T1[3], before.duty.T1[1] / before.duty.T1[3]);
    // The state's results are those of before the search: only the duty changed.
    EXPECT_EQ(st.results.LcF[2], before.results.LcF[2]);
}

TEST(TargetLife, APlanetaryTrainKeepsNoPower) {
    RatingState st = helicalState(2);
    st.duty.planetary = 1;
    for (int i = 1; i <= 3; ++i) st.duty.P1[i] = 0.0;
    sDurAut(st, kPinionPittingLife, 10000.0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(st.duty.P1[i], 0.0) << i;
}

TEST(TargetLife, AnUnreachableTargetEndsOnTheStepRule) {
    // Longer than any finite life: every run falls short, m creeps back to 0.09.
    RatingState st = helicalState(2);
    RatingState work = st;
    TargetLifeSearch search(work, kPinionPittingLife, 1e12);
    while (!search.advance(100)) {
    }
    EXPECT_LT(search.step(), 1e-8);
    EXPECT_NEAR(search.multiplier(), 0.09, 1e-12);
    EXPECT_LT(search.runs(), 20);
    // Finished, but not on the target: no run gave a life above it.
    EXPECT_TRUE(search.finished());
    EXPECT_FALSE(search.reached());
    EXPECT_FALSE(search.lifeAbove().has_value());
    EXPECT_FALSE(search.bracketed());
}

TEST(TargetLife, AReachableTargetIsBracketedByTheLivesOfTheSearch) {
    RatingState st = helicalState(2, 1.25);
    TargetLifeSearch search(st, kPinionPittingLife, 20000.0);
    while (!search.advance(1000)) {
    }
    ASSERT_TRUE(search.bracketed());
    EXPECT_LT(*search.lifeBelow(), 20000.0);
    EXPECT_GT(*search.lifeAbove(), 20000.0);
    // The life moves in steps (rounded factors): the search ends next to the target.
    EXPECT_TRUE(search.lastLife() == *search.lifeBelow() ||
                search.lastLife() == *search.lifeAbove() || search.reached());
    EXPECT_NEAR(search.lastLife(), 20000.0, 0.01 * 20000.0);
}

TEST(TargetLife, ASearchThatReachesItsRunCapIsACalculationError) {
    // A target far below the present life needs many runs of m += 0.01; with the cap at 5
    // the search must say it failed rather than hand back the multiplier it stopped at.
    RatingState st = helicalState(2);
    const double life = lifeAt(st, kPinionPittingLife);
    RatingState work = st;
    TargetLifeSearch search(work, kPinionPittingLife, life / 1000.0, 5);
    EXPECT_THROW(
        {
            while (!search.advance(100)) {
            }
        },
        CalcError);
    EXPECT_EQ(search.runs(), 5);
}

TEST(TargetLife, SlicesGiveTheSameSearch) {
    RatingState a = helicalState(2, 1.25);
    RatingState b = a;
    TargetLifeSearch whole(a, kPinionBreakageLife, 30000.0);
    TargetLifeSearch sliced(b, kPinionBreakageLife, 30000.0);
    while (!whole.advance(1000000)) {
    }
    long slices = 0;
    while (!sliced.advance(7)) ++slices;
    EXPECT_GT(slices, 3);
    EXPECT_EQ(whole.multiplier(), sliced.multiplier());
    EXPECT_EQ(whole.runs(), sliced.runs());
    // A finished search runs no more.
    EXPECT_TRUE(sliced.advance(5));
    EXPECT_EQ(sliced.runs(), whole.runs());
}

TEST(TargetLife, BadChoicesAndAZeroKAAreRefused) {
    RatingState st = helicalState(2);
    EXPECT_THROW(TargetLifeSearch(st, 0, 100.0), std::invalid_argument);
    EXPECT_THROW(TargetLifeSearch(st, 5, 100.0), std::invalid_argument);
    Duty d = st.duty;
    EXPECT_THROW(applyLoadMultiplier(d, st.pair, 1.1, 0.0), CalcError);
}

}  // namespace
}  // namespace tkz
