/*
 * Runs the entry checks in a fixed order: pair data, useful face width, duty, drive with options
 * and cutters, then the factor set for the chosen method. It returns the first refusal, tagged
 * with its group, so each later check sees only groups that passed.
 */
#include "engine/run_inputs.h"

#include "model/duty_rules.h"
#include "model/factor_checks.h"
#include "model/pair_checks.h"

namespace tkz {

std::optional<RunInputRefusal> checkRunInputs(const RatingState& st) {
    if (auto r = checkPairData(st.pair)) return RunInputRefusal{RunInput::Pair, *r};
    if (auto r = checkUsefulFaceWidth(st.pair.Bu)) return RunInputRefusal{RunInput::Pair, *r};
    if (auto r = checkDuty(st.duty)) return RunInputRefusal{RunInput::Duty, *r};
    if (auto r = checkDriveAndOptions(st.duty, st.options, st.tools)) {
        return RunInputRefusal{RunInput::Duty, *r};
    }
    if (auto r = checkFactorSet(st.factors, st.options.methodCode, st.duty)) {
        return RunInputRefusal{RunInput::FactorSet, *r};
    }
    return std::nullopt;
}

}  // namespace tkz
