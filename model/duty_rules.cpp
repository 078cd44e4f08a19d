/*
 * Turns typed duty and option entries into stored values and checks them. The typed* functions
 * round each entry to its stored precision, levelLoad derives the torque or the power of one level
 * from the other, and the check* functions each return the first Refusal they find or nothing.
 * checkDuty and checkDriveAndOptions chain the single checks in a fixed order and stop at the
 * first failure. computeShares and storeDutyInRecord then fill the percentages and the record from
 * a duty, and need the hours sum above 0 that checkHours requires.
 */
#include "model/duty_rules.h"

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz {

// Each typed entry is rounded half up to the decimals it is kept with: 8 for KA, 3 for speeds,
// torques and factors, 5 for hours and cutter data, a whole number for cutter teeth
// (typedCutterTeeth(19.5) is 20).
double typedKA(double v) {
    return fq8(v);
}
double typedSpeed(double v) {
    return fq3(v);
}
double typedTorque(double v) {
    return fq3(v);
}
double typedPower(double v) {
    return fq3(v);
}
double typedHours(double v) {
    return fq5(v);
}
double typedKsh(double v) {
    return fq3(v);
}
double typedFaceWidth(double v) {
    return fq3(v);
}
double typedRimRatio(double v) {
    return fq3(v);
}
double typedCutterTeeth(double v) {
    return fq0(v);
}
double typedCutterShift(double v) {
    return fq5(v);
}
double typedCutterTipRadius(double v) {
    return fq5(v);
}
double typedKHalphaUser(double v) {
    return fq3(v);
}
double typedKmIso(double v) {
    return fq3(v);
}

int typedCount(double v) {
    const double r = roundHalfEven(v);
    // The counts are 16-bit integers: a larger value overflows the conversion.
    if (r > 32767.0 || r < -32768.0) throw CalcError("numero intero fuori campo");
    return static_cast<int>(r);
}

// Both conversions round the derived value to three decimals, the precision of a typed torque or
// power.
double torqueFromPower(double P1, double n1) {
    return fq3(kPowerConstant * P1 / n1);
}

double powerFromTorque(double T1, double n1) {
    return fq3(T1 * n1 / kPowerConstant);
}

// The typed value is rounded before the other quantity is derived from it, so the pair stored is
// consistent with what the user sees.
LevelLoad levelLoad(double typed, bool powerMode, double n1, bool planetary) {
    const double v = fq3(typed);
    LevelLoad load;
    // A planetary train has no power entry: the value is always the torque.
    if (powerMode && !planetary) {
        load.P1 = v;
        load.T1 = torqueFromPower(load.P1, n1);
    } else {
        load.T1 = v;
        load.P1 = planetary ? 0.0 : powerFromTorque(load.T1, n1);
    }
    return load;
}

namespace {

std::string levelText(int level) {
    return "level" + numberText(level);
}

}  // namespace

// The third Refusal field carries the level concerned, 0 for a check not tied to a level.
std::optional<Refusal> checkLevelCount(int count) {
    if (count > kMaxLevels) return Refusal{"more than 8 load levels", kTooManyLevelsText, 0};
    if (count < 1) return Refusal{"no load level", kTooFewLevelsText, 0};
    return std::nullopt;
}

std::optional<Refusal> checkSpeed(int level, double n1) {
    // Written as a positive test, so a NaN speed is refused as well.
    if (n1 > 0.0) return std::nullopt;
    return Refusal{"the speed n1 of " + levelText(level) + " must be above 0",
                   kSpeedNotPositiveText, level};
}

std::optional<Refusal> checkTorque(int level, double T1, double previousT1) {
    // The negated test also refuses NaN. Equal torques pass: 500 then 500 is accepted, 500 then
    // 600 is refused at level 2.
    if (!(T1 > 0.0)) {
        return Refusal{"the torque T1 of " + levelText(level) + " must be above 0",
                       kTorqueNotPositiveText, level};
    }
    if (level > 1 && T1 > previousT1) {
        return Refusal{"the torque of " + levelText(level) + " is above that of " +
                           levelText(level - 1) +
                           ": give the heaviest load first, then loads "
                           "that do not increase",
                       kRisingTorqueText, level};
    }
    return std::nullopt;
}

std::optional<Refusal> checkKA(double KA) {
    if (KA > 0.0) return std::nullopt;
    return Refusal{"KA must be above 0", kKaNotPositiveText, 0};
}

std::optional<Refusal> checkLevelHours(int level, double hours) {
    // Zero hours for one level are allowed; only the sum must be positive (checkHours).
    if (hours >= 0.0) return std::nullopt;
    return Refusal{"the hours of " + levelText(level) + " must not be negative",
                   kNegativeHoursText, level};
}

std::optional<Refusal> checkKsh(double Ksh) {
    if (Ksh < 1.0) return Refusal{"Ksh must be at least 1", kKshBelowOneText, 0};
    return std::nullopt;
}

std::optional<Refusal> checkBendingFaceWidth(int g, double Bf, double Bu) {
    // The dialogue compares with Bu rounded as it shows it, so Bu − 0.0004 passes.
    if (fq3(Bu) > Bf) {
        return Refusal{std::string(g == 1 ? "Bf1" : "Bf2") + " must not be below Bu (" +
                           numberText(fq3(Bu)) + " mm)",
                       g == 1 ? kBf1BelowBuText : kBf2BelowBuText, 0};
    }
    return std::nullopt;
}

std::optional<Refusal> checkKHalphaUser(double KHalphaUser) {
    if (KHalphaUser < 1.0) return Refusal{"KH_alfa must be at least 1", kKHalphaBelowOneText, 0};
    return std::nullopt;
}

std::optional<Refusal> checkKmIso(double KmIso) {
    if (KmIso >= 0.0) return std::nullopt;
    return Refusal{"the global Km must not be negative (0: not used)", kNegativeKmText, 0};
}

namespace {

std::string gearText(int g) {
    return g == 1 ? "the pinion" : "the wheel";
}

}  // namespace

std::optional<Refusal> checkRimRatio(int g, double ratio) {
    // The "unknown" marker 10000 is non-negative, so it passes.
    if (ratio >= 0.0) return std::nullopt;
    return Refusal{"the rim ratio of " + gearText(g) +
                       " must not be negative (0: solid, \"unknown\": not known)",
                   kNegativeRimText, 0};
}

std::optional<Refusal> checkCutterTeeth(int g, double z0) {
    if (z0 >= 0.0) return std::nullopt;
    return Refusal{"the number of teeth Z0 of the cutter of " + gearText(g) +
                       " must not be negative (0: no cutter)",
                   kNegativeCutterTeethText, 0};
}

std::optional<Refusal> checkCutterTipRadius(int g, double rho0) {
    if (rho0 >= 0.0) return std::nullopt;
    return Refusal{"the tip radius Ro_a0/Mn of the cutter of " + gearText(g) +
                       " must not be negative",
                   kNegativeCutterRadiusText, 0};
}

std::optional<Refusal> checkUsefulFaceWidth(double Bu) {
    if (Bu > 0.0) return std::nullopt;
    return Refusal{"the useful face width Bu must be above 0", kUsefulFaceWidthNotPositiveText, 0};
}

std::optional<Refusal> checkContactCount(double typed) {
    // Halves go to even: 0.5 gives 0, 32767.5 gives 32768; infinity is too many.
    if (!(typed > 0.5)) {
        return Refusal{"a contact count must be at least 1", kTooFewContactsText, 0};
    }
    if (!(typed < 32767.5)) {
        return Refusal{"a contact count must be at most 32767", kTooManyContactsText, 0};
    }
    return std::nullopt;
}

std::optional<Refusal> checkHours(const Duty& duty) {
    // Every level is checked for negative hours before the sum is tested, so that refusal names
    // the level and wins over the zero-sum one.
    for (int i = 1; i <= duty.levelCount; ++i) {
        if (auto r = checkLevelHours(i, duty.hours[i])) return r;
    }
    double sum = 0.0;
    for (int i = 1; i <= duty.levelCount; ++i) sum += duty.hours[i];
    if (sum > 0.0) return std::nullopt;
    return Refusal{"the hours of the levels must sum above 0", kNoHoursText, 0};
}

std::optional<Refusal> checkDuty(const Duty& duty) {
    // Order matters to the user: the level count first, then speed before torque level by level,
    // then the hours.
    if (auto r = checkLevelCount(duty.levelCount)) return r;
    for (int i = 1; i <= duty.levelCount; ++i) {
        if (auto r = checkSpeed(i, duty.n1[i])) return r;
        if (auto r = checkTorque(i, duty.T1[i], i > 1 ? duty.T1[i - 1] : 0.0)) return r;
    }
    return checkHours(duty);
}

std::optional<Refusal> checkDriveAndOptions(const Duty& duty, const Options& options,
                                            const Tools& tools) {
    if (auto r = checkKA(duty.KA)) return r;
    for (int g = 1; g <= 2; ++g) {
        if (auto r = checkContactCount(duty.contacts[g])) return r;
    }
    if (auto r = checkKsh(duty.Ksh)) return r;
    for (int g = 1; g <= 2; ++g) {
        if (auto r = checkRimRatio(g, duty.rimRatio[g])) return r;
    }
    // The KH_alfa value is checked only when the user option is on; a stale value is ignored
    // otherwise.
    if (options.khAlphaUser != 0) {
        if (auto r = checkKHalphaUser(options.khAlphaUserValue)) return r;
    }
    if (auto r = checkKmIso(options.KmIso)) return r;
    for (int g = 1; g <= 2; ++g) {
        if (auto r = checkCutterTeeth(g, tools.z0[g])) return r;
        if (auto r = checkCutterTipRadius(g, tools.rho0[g])) return r;
    }
    return std::nullopt;
}

// A plain single drive (no alternating flank, one contact on each side, sum 2) is reset to the
// defaults and reported with true. Contacts 2 and 1 sum to 3 and leave the duty unchanged,
// returning false.
bool settleMultipleDrive(Duty& duty) {
    if (duty.alternating[1] != 0 || duty.alternating[2] != 0) return false;
    if (duty.contacts[1] + duty.contacts[2] >= 3) return false;
    duty.multipleDrive = 0;
    duty.contacts[1] = 1;
    duty.contacts[2] = 1;
    duty.Ksh = 1.0;
    return true;
}

void computeShares(Duty& duty) {
    double sum = 0.0;
    for (int i = 1; i <= duty.levelCount; ++i) sum += duty.hours[i];
    // Example: hours 100 and 300 give shares 25 and 75; the percentages sum to 100 up to rounding.
    for (int i = 1; i <= duty.levelCount; ++i) duty.share[i] = cdiv(duty.hours[i], sum) * 100.0;
}

void storeDutyInRecord(GearPair& pair, const Duty& duty) {
    for (int i = 1; i <= duty.levelCount; ++i) {
        // Each level has its own base in level vector A; torque, speed and hours go to the three
        // positions after it.
        const int b = levelBaseA(i);
        pair.levelA[b + 1] = duty.T1[i];
        pair.levelA[b + 2] = duty.n1[i];
        pair.levelA[b + 3] = duty.hours[i];
    }
    pair.q[9] = duty.levelCount;
    // 11 entries per level after the first: 3 levels give 22, 1 level gives 0.
    pair.q[8] = 11.0 * duty.levelCount - 11.0;
}

}  // namespace tkz
