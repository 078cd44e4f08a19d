#pragma once
// Derivation of the gear pair from the decoded geometry file values.
#include <string>

#include "model/gear_pair.h"

namespace tkz {

enum class PairKind {
    Pair,        // a gear pair: every derived value is set
    SingleGear,  // z1 = 0: the file describes a single gear, nothing is derived
};

struct DerivedPair {
    PairKind kind = PairKind::Pair;
    GearPair pair;
};

// `decoded` holds the file values as read and decoded: record 1 with z1, z2, mn, αn, β, a
// converted, record 2, records 3 and 6 to 9, q of record 4 and the point block in levelA
// and levelB. Sets Bf1 = Bf2 = Bu; for a pair it then clears the point block, keeps q(3),
// q(4) (as whole numbers), q(5), q(7), stores c' and cγ and derives dw1 ... Xmin and the
// description lines. An impossible value throws CalcError.
DerivedPair derivePair(const GearPair& decoded);

// Zε² and the curvature ratios at the limits of single contact (at the tips when εα < 1),
// from the pair's contact ratios ε1, ε2, εα, εβ.
struct ContactFactors {
    double zeps2 = 0.0;  // Zε²
    double XB = 0.0;
    double XD = 0.0;
    double Xmin = 0.0;  // min(XB, XD)
};
ContactFactors contactFactors(const GearPair& pair);

// The description split for display: beyond 89 characters it breaks after the first blank
// from character 70 on (line 1 empty when there is none). Characters, not bytes (UTF-8).
struct DescriptionLines {
    std::string line1;
    std::string line2;
};
DescriptionLines splitDescription(const std::string& description);

}  // namespace tkz
