#pragma once
// AGMA 2001 bending rating of one gear at one level, on the gear's root geometry.
#include "engine/agma_root.h"

namespace tkz {

struct AgmaBendingInputs {
    int materialCode = 0;
    double Ft = 0.0;
    double Bu = 0.0;
    double mn = 0.0;
    double VA = 0.0;
    double T1 = 0.0;
    double KA = 0.0;
    double sat = 0.0;  // the chosen bending limit
    double say = 0.0;
    double Ky = 0.0;
};

struct AgmaBending {
    double UL0 = 0.0;
    double sigmaPrime = 0.0;
    double QF = 0.0;
    double T1Flim = 0.0;
    double QwF = 0.0;  // yield limit (KA taken out of the check)
    double T1Fy = 0.0;
    double QsF = 0.0;  // static load factor of the life curve
    bool rootHardnessUsed = false;
    double HBr = 0.0;  // Brinell hardness at the root deduced from say
};

AgmaBending agmaBending(const AgmaRootGeometry& geo, const AgmaBendingInputs& in);

}  // namespace tkz
