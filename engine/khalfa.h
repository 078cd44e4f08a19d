#pragma once
// KHα and KFα, the transverse load factors of ISO 6336, for one level (`sKHalfa`). The run
// and the ISO options page call it; both take Zε² from runStartValues.
#include "model/duty.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"

namespace tkz {

struct KHalfaInputs {
    int materialCode1 = 0;
    int materialCode2 = 0;
    int Q = 0;  // ISO precision grade of the set (never the worsened one)
    double epsAlpha = 0.0;
    double epsBeta = 0.0;
    double zeps2 = 0.0;  // Zε² of the run
    double mn = 0.0;
    double dw1 = 0.0;
    double dw2 = 0.0;
    double cGamma = 0.0;  // cγ, level vector B [4]
    double Bu = 0.0;
    double Ksh = 0.0;
    double KA = 0.0;
    double Kv = 0.0;  // the level's (rounded) Kv
    double KHbeta = 0.0;
    double Ft = 0.0;
};

struct KHalfa {
    double fpb = 0.0;  // single pitch deviation, µm (0 when the factors are not computed)
    double KHalpha = 1.0;
    double KFalpha = 1.0;
};

KHalfa sKHalfa(const KHalfaInputs& in);

// The inputs from the pair, the set and the duty, for the tangential force Ft and the
// level's Kv; zeps2 is the run's Zε² (runStartValues of the method).
KHalfaInputs khalfaInputs(const GearPair& pair, const FactorSet& factors, const Duty& duty,
                          double zeps2, double Ft, double Kv);

}  // namespace tkz
