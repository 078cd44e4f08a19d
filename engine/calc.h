#pragma once
// The rating run over all load levels (`sCalc`) by the method of state.options.methodCode
// (1 ISO handbook, 2 ISO 6336, 3 AGMA handbook, 4 ANSI/AGMA 2001-C95).
//
// Preconditions: geometry, duty (1..8 levels) and factor set loaded; for ISO, Bf1 and Bf2
// set. Every value lands in its result-array position; positions a run does not write keep
// their earlier values. Throws CalcError on an arithmetic error (or a material code outside
// the factor-set table) and ToolRefused when a cutter cannot generate the root; in both
// cases the results are partial. A method code outside 1..4 or a level count outside 1..8
// is a caller's bug: std::invalid_argument.
#include "engine/rating_state.h"

namespace tkz {

void sCalc(RatingState& state);

}  // namespace tkz
