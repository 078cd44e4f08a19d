#pragma once
// Which gear pairs are rated at all. A pair that cannot exist (a module or a pressure angle of
// 0, tip circles that never meet on the line of action, a centre distance that makes the
// teeth cut into each other) would otherwise come out with negative contact ratios and
// safety factors beside lives of " illimitata". The geometry intake of the workstation,
// `tkz rate`, `tkz geometry write` and `tkz geometry show` refuse it with the same check.
#include <optional>

#include "model/gear_pair.h"
#include "model/refusal.h"

namespace tkz {

// The pair as the geometry file gives it (z1, z2, mn, αn, β, a decoded; Bu, s, da of each
// gear). Refusal::item names the datum by its key in the pair data ("mn", "alpha_n", "a",
// "wheel.da" ...). A file with Bu = 0 (not given) and a single-gear file (z1 = 0) pass:
// the intake handles them.
std::optional<Refusal> checkPairData(const GearPair& decoded);

}  // namespace tkz
