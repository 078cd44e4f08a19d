#pragma once
// Every result vector of the run by name, as the JSON output and the cross-checks read
// them: q, A, B, rhP, rhQ, rhL, rhRecord2 (13 items of RH record 2), rhRecord3 (10 items of
// RH record 3), rfRecord1 (the 12 doubles of RF record 1), rfCodes, rfA, rfB, rfC; then the
// safety arrays SH2, SH2stat, SF, SFstat (pinion levels 1..8, then wheel levels 1..8), the
// damage sums DH, DF and the cumulative lives LcH, LcF.
#include <string>
#include <utility>
#include <vector>

#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

using NamedVector = std::pair<std::string, std::vector<double>>;

std::vector<NamedVector> resultVectors(const GearPair& pair, const Results& results);

// RH record 2, RH record 3 and the doubles of RF record 1.
std::vector<double> rhRecord2(const GearPair& pair, const Results& results);
std::vector<double> rhRecord3(const GearPair& pair, const Results& results);
std::vector<double> rfRecord1(const Results& results);

}  // namespace tkz
