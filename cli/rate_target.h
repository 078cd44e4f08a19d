#pragma once
// `tkz rate ... --target WHICH --hours H`: the target-life load adjustment of the workstation
// (tkzaut_m) without a window. The search scales all level torques by one multiplier so that
// the chosen cumulative life reaches H hours; the case is then rated with the new loads. A
// target that the search does not reach is never reported as solved.
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/rating_state.h"

namespace tkz::cli {

struct RateTarget {
    int choice = 0;      // 1 rh-pinion, 2 rh-wheel, 3 rf-pinion, 4 rf-wheel
    double hours = 0.0;  // as the workstation stores it (fq8)
};

// "rh-pinion" ... "rf-wheel" to the choice 1..4; nothing for another name.
std::optional<int> targetChoice(const std::string& name);
// The hours as typed: a whole well-formed number (a decimal comma accepted, an exponent
// allowed: "1000", "1,5", "2E+05"), above 0, rounded with fq8; nothing for anything else
// ("1000abc", "1.5.3", "").
std::optional<double> targetHours(const std::string& text);

// The target cannot be reached: what() says why.
class TargetNotReached : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A rating run of the search failed: what() names the run and the stage.
class TargetSearchFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the search on a copy of `state` and updates its duty; returns the lines to print (the
// multiplier and the new torques and powers). Throws TargetNotReached, TargetSearchFailed
// (a calculation error in one of the search's runs) and ToolRefused.
std::string adjustToTarget(RatingState& state, const RateTarget& target);

}  // namespace tkz::cli
