/*
 * Adjusts the load until a chosen cumulative life meets a target. TargetLifeSearch rates the state
 * again and again with KA set to the multiplier m. It steps m up while the life stays above the
 * target and refines the step once it falls below. sDurAut runs that search on a copy, then writes
 * m into the real duty through applyLoadMultiplier.
 */
#include "engine/target_life.h"

#include <cmath>
#include <stdexcept>

#include "engine/calc.h"
#include "kernel/checked.h"
#include "model/duty_rules.h"

namespace tkz {

namespace {

constexpr double kTolerance = 0.1;      // hours
constexpr double kSmallestStep = 1E-8;  // the search ends below this step

}  // namespace

double targetedLife(const Results& results, int choice) {
    switch (choice) {
        case kPinionPittingLife:
            return results.LcH[1];
        case kWheelPittingLife:
            return results.LcH[2];
        case kPinionBreakageLife:
            return results.LcF[1];
        case kWheelBreakageLife:
            return results.LcF[2];
        default:
            throw std::invalid_argument("target-life choice outside 1..4");
    }
}

TargetLifeSearch::TargetLifeSearch(RatingState& state, int choice, double targetHours,
                                   long runCap)
    : st_(state), choice_(choice), target_(targetHours), runCap_(runCap) {
    if (choice < 1 || choice > 4) throw std::invalid_argument("target-life choice outside 1..4");
}

bool TargetLifeSearch::advance(long maxRuns) {
    for (long k = 0; k < maxRuns && !finished_; ++k) {
        st_.duty.KA = m_;
        sCalc(st_);
        ++runs_;
        const double L = targetedLife(st_.results, choice_);
        lastLife_ = L;
        // Keeps only the nearest life on each side; a life exactly at the target touches neither.
        if (L < target_ && (!lifeBelow_ || L > *lifeBelow_)) lifeBelow_ = L;
        if (L > target_ && (!lifeAbove_ || L < *lifeAbove_)) lifeAbove_ = L;
        if (std::fabs(L - target_) < kTolerance) {
            finished_ = true;
            break;
        }
        // A life below the target steps back one step, cuts the step tenfold and moves on again.
        // Example: m = 0.50 gives too short a life, so m returns to 0.49, b becomes 0.001 and the
        // next run uses m = 0.491.
        if (L < target_) {
            m_ = m_ - b_;
            b_ = b_ / 10.0;
        }
        if (b_ < kSmallestStep) {
            finished_ = true;
            break;
        }
        // Checked after both finishing tests, so a run on the cap that lands within tolerance
        // still finishes.
        if (runs_ >= runCap_) throw CalcError("durata voluta non raggiungibile");
        m_ = m_ + b_;
    }
    return finished_;
}

bool TargetLifeSearch::reached() const {
    return finished_ && std::fabs(lastLife_ - target_) < kTolerance;
}

void applyLoadMultiplier(Duty& duty, GearPair& pair, double m, double KA0) {
    for (int i = 1; i <= duty.levelCount; ++i) {
        // The new torque is stored first because the power and the level-vector cell are taken
        // from it.
        duty.T1[i] = cdiv(duty.T1[i] * m, KA0);
        // A planetary train has no power to show: its speeds are relative ones.
        duty.P1[i] = duty.planetary ? 0.0 : duty.T1[i] * duty.n1[i] / kPowerConstant;
        pair.levelA[levelBaseA(i) + 1] = duty.T1[i];
    }
    duty.KA = KA0;
}

TargetLifeOutcome sDurAut(RatingState& state, int choice, double targetHours) {
    const double KA0 = state.duty.KA;
    RatingState work = state;
    TargetLifeSearch search(work, choice, targetHours);
    while (!search.advance(1000)) {
    }
    applyLoadMultiplier(state.duty, state.pair, search.multiplier(), KA0);
    return TargetLifeOutcome{search.multiplier(), search.runs(), search.lastLife(),
                             search.reached()};
}

}  // namespace tkz
