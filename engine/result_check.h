#pragma once
// Last guard of a run: no NaN or infinity may reach a result array or a file.
#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

// Throws CalcError when any stored result is not finite.
void checkResultsFinite(const GearPair& pair, const Results& results);

}  // namespace tkz
