#include "cli/rate_target.h"

#include <charconv>
#include <cmath>

#include "engine/calc_failure.h"
#include "engine/lives.h"
#include "engine/target_life.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz::cli {

namespace {

const char* const kChoiceNames[] = {"rh-pinion", "rh-wheel", "rf-pinion", "rf-wheel"};
const char* const kChoiceTexts[] = {
    "pitting life (RH) of the pinion", "pitting life (RH) of the wheel",
    "breakage life (RF) of the pinion", "breakage life (RF) of the wheel"};

// A life the search ends on, when the target lies inside a jump of the life (the rating
// rounds its factors to 0.001, so the life moves in steps): it counts as the target when it
// is this close to it.
constexpr double kJumpTolerance = 0.05;

std::string hoursText(double h) {
    return roundTripText(fq3(h)) + " h";
}

std::string cannotText(const RateTarget& t) {
    return "--target: the " + std::string(kChoiceTexts[t.choice - 1]) + " cannot be brought to " +
           roundTripText(t.hours) + " h: ";
}

// Why the search ended away from the target, or nothing when it ended on the target or on
// the life next to it inside one of the life's jumps.
std::optional<std::string> notReached(const TargetLifeSearch& search, const RateTarget& t,
                                      double KA0) {
    const double target = t.hours;
    const double life = search.lastLife();
    const std::string why = cannotText(t);
    if (search.reached()) return std::nullopt;
    const double m = search.multiplier();
    if (!search.lifeAbove()) {
        return why + "even with the torques lowered to " + roundTripText(fq3(m / KA0 * 100.0)) +
               " % of the duty's (load multiplier m = " + roundTripText(fq8(m)) +
               ", the smallest the search tries) the life is only " + hoursText(life);
    }
    if (!search.lifeBelow()) {
        return why +
               "the life stays above it at every load the search tried (up to load "
               "multiplier m = " +
               roundTripText(fq8(m)) + ")";
    }
    if (std::fabs(life - target) <= kJumpTolerance * target) return std::nullopt;
    return why + "the life jumps across it as the load changes, from " +
           hoursText(*search.lifeBelow()) + " to " + hoursText(*search.lifeAbove()) +
           " (the search ended at load multiplier m = " + roundTripText(fq8(m)) + ")";
}

}  // namespace

std::optional<int> targetChoice(const std::string& name) {
    for (int k = 0; k < 4; ++k)
        if (name == kChoiceNames[k]) return k + 1;
    return std::nullopt;
}

std::optional<double> targetHours(const std::string& text) {
    std::string s = text;
    const auto comma = s.find(',');
    if (comma != std::string::npos) s[comma] = '.';
    double v = 0.0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v, std::chars_format::general);
    // The whole text, a finite number: no "inf", "nan", trailing letters or a second point.
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    try {
        const double hours = fq8(v);
        if (!(hours > 0.0)) return std::nullopt;
        return hours;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::string adjustToTarget(RatingState& state, const RateTarget& target) {
    // The screen shows such lives as unlimited: no load can be said to give one of them.
    if (target.hours >= kUnlimitedLifeShown) {
        throw TargetNotReached(cannotText(target) + "lives from " +
                               roundTripText(kUnlimitedLifeShown) +
                               " h on are unlimited (\" illimitata\"): a target there cannot be "
                               "told from them");
    }
    const double KA0 = state.duty.KA;
    RatingState work = state;
    TargetLifeSearch search(work, target.choice, target.hours);
    try {
        while (!search.advance(1000)) {
        }
    } catch (const CalcError& e) {
        const std::string at =
            "--target: rating run " + std::to_string(search.runs() + 1) +
            " of the search (load multiplier m = " + roundTripText(search.multiplier()) + ")";
        if (search.runs() >= TargetLifeSearch::kMaxRuns) {
            throw TargetNotReached(at + ": the search found no load for the target in " +
                                   std::to_string(search.runs()) + " rating runs");
        }
        throw TargetSearchFailed(at + ": " + calcFailureText(e));
    }
    if (const auto why = notReached(search, target, KA0)) throw TargetNotReached(*why);
    applyLoadMultiplier(state.duty, state.pair, search.multiplier(), KA0);

    std::string text = "target: " + std::string(kChoiceTexts[target.choice - 1]) + " = " +
                       roundTripText(target.hours) + " h\n";
    text += "load multiplier m = " + roundTripText(search.multiplier()) + " (KA " +
            roundTripText(state.duty.KA) + ", " + std::to_string(search.runs()) + " rating runs)\n";
    if (!search.reached()) {
        text += "life reached: " + hoursText(search.lastLife()) +
                " (the life moves in steps here, from " + hoursText(*search.lifeBelow()) + " to " +
                hoursText(*search.lifeAbove()) + ")\n";
    }
    for (int i = 1; i <= state.duty.levelCount; ++i) {
        text += "level " + std::to_string(i) + ": T1 = " + roundTripText(state.duty.T1[i]) + " Nm";
        if (!state.duty.planetary) text += ", P1 = " + roundTripText(state.duty.P1[i]) + " kW";
        text += "\n";
    }
    return text;
}

}  // namespace tkz::cli
