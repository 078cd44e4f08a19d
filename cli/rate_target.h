#pragma once
// `tkz rate ... --target WHICH --hours H`: the target-life load adjustment of the workstation
// (tkzaut_m) without a window. The search scales all level torques by one multiplier so that
// the chosen cumulative life reaches H hours; the case is then rated with the new loads.
#include <optional>
#include <string>

#include "engine/rating_state.h"

namespace tkz::cli {

struct RateTarget {
    int choice = 0;      // 1 rh-pinion, 2 rh-wheel, 3 rf-pinion, 4 rf-wheel
    double hours = 0.0;  // as the workstation stores it (fq8)
};

// "rh-pinion" ... "rf-wheel" to the choice 1..4; nothing for another name.
std::optional<int> targetChoice(const std::string& name);
// The hours as typed (a decimal comma accepted), rounded with fq8; nothing unless above 0.
std::optional<double> targetHours(const std::string& text);

// Runs the search on `state` and updates its duty; returns the lines to print (the
// multiplier and the new torques and powers). Throws what a rating run throws.
std::string adjustToTarget(RatingState& state, const RateTarget& target);

}  // namespace tkz::cli
