#pragma once
// Which factor sets a rating uses. A limit stress, a factor or an exponent that must be
// positive and is 0 or less would give safety factors below 0 beside lives of
// " illimitata"; the items that the sets allow as "not given" (HB_2, ni_40, Ra at 0) pass,
// and each method checks only what it uses (Km of AGMA may stay unset for an ISO rating).
#include <optional>

#include "model/duty.h"
#include "model/factor_set.h"
#include "model/refusal.h"

namespace tkz {

// The set as loaded, for a rating by `methodCode` (1..4; 5 is rated as ISO 6336) with the
// duty's load direction and alternating-load flags. Refusal::item is the set's own name of
// the item ("SigmaFlimT_1", "KHß", "A2_H (ISO)" ...).
std::optional<Refusal> checkFactorSet(const FactorSet& set, int methodCode, const Duty& duty);

}  // namespace tkz
