#pragma once
// What the duty input leaves for a run besides the duty itself, for callers that take the
// duty from elsewhere than the dialogue (the batch command): the time shares and the level
// cells of the pair's vectors.
#include "model/duty.h"
#include "model/gear_pair.h"

namespace tkz {

// p(i) = L(i)/ΣL·100 for every level (ΣL summed from level 1); ΣL must be above 0.
void computeTimeShares(Duty& duty);

// Level vector A cells T1, n1, L of every level and q(8) = 11·N − 11, q(9) = N.
void fillDutyCells(GearPair& pair, const Duty& duty);

// The items sFiles sets before writing GEOCAR: level vector B [45] (planetary flag), level
// vector A [90] (2 AGMA run, 1 ISO with a global Km, 11 ISO without) and [93] (E06).
void setFileMarkers(GearPair& pair, const Duty& duty, int E06, double KmIso, bool agmaRun);

}  // namespace tkz
