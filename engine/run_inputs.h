#pragma once
// The last gate before a rating: the pair, the duty, the drive and options, the cutters and
// the factor set, by the same checks that the dialogues and `tkz rate` make as each value
// comes in (model/pair_checks.h, model/duty_rules.h, model/factor_checks.h). A state that
// passes is one the run can rate; one that does not is never rated.
#include <optional>

#include "engine/rating_state.h"
#include "model/refusal.h"

namespace tkz {

enum class RunInput { Pair, Duty, FactorSet };

struct RunInputRefusal {
    RunInput what = RunInput::Pair;
    Refusal refusal;
};

// The first refusal, nothing when the state can be rated by its method.
std::optional<RunInputRefusal> checkRunInputs(const RatingState& state);

}  // namespace tkz
