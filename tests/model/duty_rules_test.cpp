/*
 * Exercises the rules that turn values typed in the load dialogues into a stored duty. Each typed
 * field is rounded, torque and power are converted into each other, and checks refuse a bad duty
 * while reporting a level and a dialogue text. A multiple drive is settled, and level shares and
 * record cells are filled. A refusal is a present result whose level locates the bad level (0 for
 * the duty as a whole) and whose reason is never empty; an empty result means accepted. dutyOf
 * builds duties with KA 1, so tests give only speed, torque and hours per level.
 */
#include "model/duty_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/checked.h"

namespace tkz {
namespace {

// Each triple is stored after incrementing levelCount, so levels occupy slots 1..levelCount and
// slot 0 is never written. An empty list leaves levelCount as the Duty default.
Duty dutyOf(std::initializer_list<std::array<double, 3>> levels) {  // n1, T1, hours
    Duty d;
    d.KA = 1.0;
    for (const auto& l : levels) {
        ++d.levelCount;
        d.n1[d.levelCount] = l[0];
        d.T1[d.levelCount] = l[1];
        d.hours[d.levelCount] = l[2];
    }
    return d;
}

// Each field has its own precision. KA keeps 8 decimals (1.234567891 gives 1.23456789), and hours,
// cutter shift and tip radius keep 5 (2.123456 gives 2.12346). Face width and rim ratio keep 3
// (39.9996 gives 40, 3.2345 gives 3.235).
TEST(DutyRules, TypedValuesAreRoundedAsTheDialoguesStoreThem) {
    EXPECT_EQ(typedKA(1.234567891), 1.23456789);
    EXPECT_EQ(typedSpeed(1450.00049), 1450.0);
    EXPECT_EQ(typedHours(1000.000004), 1000.0);
    EXPECT_EQ(typedHours(2.123456), 2.12346);
    EXPECT_EQ(typedFaceWidth(39.9996), 40.0);
    EXPECT_EQ(typedRimRatio(3.2345), 3.235);
    EXPECT_EQ(typedCutterShift(-0.123456), -0.12346);
    EXPECT_EQ(typedCutterTipRadius(0.254321), 0.25432);
    // Z0 is a whole number rounded half up; counts are rounded halves to even.
    EXPECT_EQ(typedCutterTeeth(24.6), 25.0);
    EXPECT_EQ(typedCutterTeeth(24.5), 25.0);
    // typedCount returns an integer with ties to even: 2.5 gives 2, 3.5 gives 4, 8.5 gives 8.
    // 40000 is refused with CalcError rather than converted.
    EXPECT_EQ(typedCount(2.5), 2);
    EXPECT_EQ(typedCount(3.5), 4);
    EXPECT_EQ(typedCount(8.5), 8);
    EXPECT_THROW(typedCount(40000.0), CalcError);
}

// The conversions return already rounded figures: 100 at 1500 gives 636.62, and 1000 at 955 gives
// 100.007. The second argument of levelLoad says whether the value is a power. The typed value is
// rounded too (100.0004 is stored as 100), and the other quantity is derived from it.
TEST(DutyRules, TorqueAndPowerFollowEachOther) {
    EXPECT_EQ(torqueFromPower(100.0, 1500.0), 636.62);
    EXPECT_EQ(powerFromTorque(1000.0, 955.0), 100.007);

    const LevelLoad byPower = levelLoad(100.0004, true, 1500.0, false);
    EXPECT_EQ(byPower.P1, 100.0);
    EXPECT_EQ(byPower.T1, 636.62);
    const LevelLoad byTorque = levelLoad(1000.0, false, 955.0, false);
    EXPECT_EQ(byTorque.T1, 1000.0);
    EXPECT_EQ(byTorque.P1, 100.007);
    // A planetary train takes the torque only and stores no power.
    const LevelLoad planetary = levelLoad(850.0, true, 1450.0, true);
    EXPECT_EQ(planetary.T1, 850.0);
    EXPECT_EQ(planetary.P1, 0.0);
}

// A duty whose torque rises from one level to the next is refused at the higher level, 2 here.
// Equal or falling torques pass.
TEST(DutyRules, LevelChecks) {
    EXPECT_FALSE(checkDuty(dutyOf({{1450, 1000, 10}, {1450, 800, 10}, {1450, 800, 10}})));

    const auto rising = checkDuty(dutyOf({{1450, 1000, 10}, {1450, 1200, 10}}));
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->level, 2);
    EXPECT_EQ(rising->dialogueText, kRisingTorqueText);

    struct Case {
        Duty duty;
        int level;
        const char* text;
    };
    // nine fills only slot 1 but claims nine levels, and it is expected to be refused for its
    // count, at level 0.
    Duty nine = dutyOf({{1, 1, 1}});
    nine.levelCount = 9;
    Duty none = dutyOf({});
    // Speed and torque must be above zero, and the bad level is reported. The hours refusal is
    // duty-wide (level 0) and applies when every level has zero hours.
    const Case refused[] = {
        {nine, 0, kTooManyLevelsText},
        {none, 0, kTooFewLevelsText},
        {dutyOf({{1450, 900, 10}, {0, 800, 10}}), 2, kSpeedNotPositiveText},
        {dutyOf({{-5, 900, 10}}), 1, kSpeedNotPositiveText},
        {dutyOf({{1450, 0, 10}}), 1, kTorqueNotPositiveText},
        {dutyOf({{1450, 900, 10}, {1450, -1, 10}}), 2, kTorqueNotPositiveText},
        {dutyOf({{1450, 900, 0}, {1450, 800, 0}}), 0, kNoHoursText},
    };
    for (const Case& c : refused) {
        const auto r = checkDuty(c.duty);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->dialogueText, c.text);
        EXPECT_EQ(r->level, c.level) << c.text;
        EXPECT_FALSE(r->reason.empty());
    }
    // One level of zero hours is fine while the sum is above 0.
    EXPECT_FALSE(checkDuty(dutyOf({{1450, 900, 0}, {1450, 800, 5}})));
}

// Limits are compared after rounding to the dialogue precision: typedKsh(0.9995) becomes 1 and
// passes, while 0.999 stays below 1 and is refused. The first argument of checkBendingFaceWidth
// picks gear 1 or gear 2 and with it the message.
TEST(DutyRules, KshFaceWidthAndKHalphaLimits) {
    EXPECT_FALSE(checkKsh(typedKsh(0.9995)));  // rounds to 1
    EXPECT_EQ(checkKsh(typedKsh(0.999))->dialogueText, kKshBelowOneText);

    // Both sides rounded to 0.001 compare equal: Bu − 0.0004 is accepted.
    EXPECT_FALSE(checkBendingFaceWidth(1, typedFaceWidth(40.0 - 0.0004), 40.0));
    // The tolerance also holds the other way: a Bu 0.0004 above the face width is accepted.
    EXPECT_FALSE(checkBendingFaceWidth(2, 40.0, 40.0004));
    EXPECT_EQ(checkBendingFaceWidth(1, typedFaceWidth(39.999), 40.0)->dialogueText,
              kBf1BelowBuText);
    EXPECT_EQ(checkBendingFaceWidth(2, 39.0, 40.0)->dialogueText, kBf2BelowBuText);

    EXPECT_EQ(checkKHalphaUser(typedKHalphaUser(0.9))->dialogueText, kKHalphaBelowOneText);
    EXPECT_FALSE(checkKHalphaUser(typedKHalphaUser(1.0)));
}

// settleMultipleDrive returns true when it turns the drive single, which also resets Ksh to 1;
// here the Duty keeps its default contacts and alternating flags. Two contacts, or an alternating
// gear 2, keep Ksh unchanged and return false.
TEST(DutyRules, MultipleDriveSettlesToSingleWithFewContacts) {
    Duty d;
    d.multipleDrive = 1;
    d.Ksh = 1.3;
    EXPECT_TRUE(settleMultipleDrive(d));
    EXPECT_EQ(d.multipleDrive, 0);
    EXPECT_EQ(d.Ksh, 1.0);

    Duty two;
    two.multipleDrive = 1;
    two.contacts[1] = 2;
    two.Ksh = 1.3;
    EXPECT_FALSE(settleMultipleDrive(two));
    EXPECT_EQ(two.Ksh, 1.3);

    Duty alternating;
    alternating.multipleDrive = 1;
    alternating.alternating[2] = 1;
    alternating.Ksh = 1.1;
    EXPECT_FALSE(settleMultipleDrive(alternating));
    EXPECT_EQ(alternating.Ksh, 1.1);
}

// Shares are hours over total hours as percentages: 1000 of 4000 gives 25, and 3000 gives 75.
TEST(DutyRules, SharesAndRecordCells) {
    Duty d = dutyOf({{1450, 900, 1000}, {960, 700, 3000}});
    computeShares(d);
    EXPECT_EQ(d.share[1], 25.0);
    EXPECT_EQ(d.share[2], 75.0);
    // p = L/ΣL·100 in that order: 1/3·100 differs from 100·1/3 in the last bit.
    Duty thirds = dutyOf({{1, 3, 1}, {1, 2, 1}, {1, 1, 1}});
    computeShares(thirds);
    EXPECT_EQ(thirds.share[1], 1.0 / 3.0 * 100.0);
    // Hours summing to 0 never reach the shares as NaN.
    Duty idle = dutyOf({{1450, 900, 0}});
    EXPECT_THROW(computeShares(idle), CalcError);

    // Level n's torque, speed and hours go to levelA cells 11(n-1)+1 to 11(n-1)+3, so level 2
    // lands in cells 12, 13 and 14. q(9) and q(8) are expected to hold 2 and 11.
    GearPair pair;
    storeDutyInRecord(pair, d);
    EXPECT_EQ(pair.levelA[1], 900.0);
    EXPECT_EQ(pair.levelA[2], 1450.0);
    EXPECT_EQ(pair.levelA[3], 1000.0);
    EXPECT_EQ(pair.levelA[12], 700.0);
    EXPECT_EQ(pair.levelA[13], 960.0);
    EXPECT_EQ(pair.levelA[14], 3000.0);
    EXPECT_EQ(pair.q[9], 2.0);
    EXPECT_EQ(pair.q[8], 11.0);
}

// A useful face width must be positive after rounding: 0 and -40 are refused, while 0.0005 rounds
// to 0.001 and passes.
TEST(DutyRules, UsefulFaceWidthContactCountsAndHoursOfTheDialogues) {
    EXPECT_EQ(checkUsefulFaceWidth(0.0)->dialogueText, kUsefulFaceWidthNotPositiveText);
    EXPECT_TRUE(checkUsefulFaceWidth(-40.0));
    EXPECT_FALSE(checkUsefulFaceWidth(typedFaceWidth(0.0005)));  // rounds to 0.001

    // Counts are converted halves to even: 0.5 gives 0, 32767.5 gives 32768.
    const double inf = std::numeric_limits<double>::infinity();
    // Under ties to even 0.5 gives 0 and so counts as too few, while 0.51 gives 1. NaN and -inf
    // fall on the too-few side, and +inf, 40000 and 32767.5 on the too-many side.
    for (double refused : {0.5, 0.0, -3.0, -inf, std::nan("")})
        EXPECT_EQ(checkContactCount(refused)->dialogueText, kTooFewContactsText) << refused;
    for (double refused : {32767.5, 40000.0, inf})
        EXPECT_EQ(checkContactCount(refused)->dialogueText, kTooManyContactsText) << refused;
    for (double accepted : {0.51, 1.0, 2.5, 32767.4}) {
        EXPECT_FALSE(checkContactCount(accepted)) << accepted;
        EXPECT_GE(typedCount(accepted), 1) << accepted;
    }

    // Only levels 1..levelCount are summed, and any positive total passes, even 1e-5.
    Duty d;
    d.levelCount = 2;
    d.hours[1] = 0.0;
    d.hours[2] = 0.0;
    d.hours[3] = 50.0;  // beyond the count: not summed
    EXPECT_EQ(checkHours(d)->dialogueText, kNoHoursText);
    d.hours[2] = 1e-5;
    EXPECT_FALSE(checkHours(d));
}

}  // namespace
}  // namespace tkz
