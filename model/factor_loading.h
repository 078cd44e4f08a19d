#pragma once
// Loading a factor set that has just been read into the rating state: the HB_2 rule, the
// end of the ISO global Km, and the factor vectors of the result arrays that the rating
// run starts from. The file reading and rewriting belong to formats/.
#include "model/array1.h"
#include "model/factor_set.h"
#include "model/options.h"
#include "model/results.h"

namespace tkz {

// The AGMA surface factors the run uses (Cs and CT are always 1).
struct AgmaSurfaceFactors {
    Array1<double, 2> CH{{{1.0, 1.0}}};  // CH_1 (always 1), CH_2
    double Cs = 1.0;
    double CT = 1.0;
};

// CH_2 of a wheel of Brinell hardness HB_2: 1 + 0.00075·e^(−0.3584)·(450 − HB_2).
double hardnessRatioCH2(double HB2);

// Applies the loading to the set just read (the HB_2 rule changes it), clears the ISO
// global Km and prepares the result arrays' factor items. A set with HB_2, ZW_2 and CH_2
// all 0 would rate with ZW = 0 and fail: it is loaded as ZW_2 = CH_2 = 1.
AgmaSurfaceFactors loadFactorSet(FactorSet& set, Options& options, Results& results);

}  // namespace tkz
