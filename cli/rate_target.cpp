#include "cli/rate_target.h"

#include "engine/target_life.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz::cli {

namespace {

const char* const kChoiceNames[] = {"rh-pinion", "rh-wheel", "rf-pinion", "rf-wheel"};
const char* const kChoiceTexts[] = {
    "pitting life (RH) of the pinion", "pitting life (RH) of the wheel",
    "breakage life (RF) of the pinion", "breakage life (RF) of the wheel"};

}  // namespace

std::optional<int> targetChoice(const std::string& name) {
    for (int k = 0; k < 4; ++k)
        if (name == kChoiceNames[k]) return k + 1;
    return std::nullopt;
}

std::optional<double> targetHours(const std::string& text) {
    std::string typed = text;
    const double hours = fq8(fp(typed));
    if (!(hours > 0.0)) return std::nullopt;
    return hours;
}

std::string adjustToTarget(RatingState& state, const RateTarget& target) {
    const TargetLifeOutcome out = sDurAut(state, target.choice, target.hours);
    std::string text = "target: " + std::string(kChoiceTexts[target.choice - 1]) + " = " +
                       roundTripText(target.hours) + " h\n";
    text += "load multiplier m = " + roundTripText(out.m) + " (KA " + roundTripText(state.duty.KA) +
            ", " + std::to_string(out.runs) + " rating runs)\n";
    for (int i = 1; i <= state.duty.levelCount; ++i) {
        text += "level " + std::to_string(i) + ": T1 = " + roundTripText(state.duty.T1[i]) + " Nm";
        if (!state.duty.planetary) text += ", P1 = " + roundTripText(state.duty.P1[i]) + " kW";
        text += "\n";
    }
    return text;
}

}  // namespace tkz::cli
