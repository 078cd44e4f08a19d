#include "engine/run_start.h"

#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "model/working_set.h"

namespace tkz {

RunStartValues intakeValues(const GearPair& p) {
    RunStartValues v;
    if (p.epsBeta < 1.0) {
        v.zeps2 = (4.0 - p.epsAlpha) / 3.0 * (1.0 - p.epsBeta) + cdiv(p.epsBeta, p.epsAlpha);
    } else {
        v.zeps2 = cdiv(1.0, p.epsAlpha);
    }
    if (p.epsAlpha < 1.0) {
        v.XB = fx9(p, -p.eps2);
        v.XD = fx9(p, p.eps1);
    } else {
        v.XB = fx9(p, p.eps1 - 1.0);
        v.XD = fx9(p, 1.0 - p.eps2);
    }
    v.Xmin = fMin(v.XB, v.XD);
    return v;
}

bool isoSpurHighContact(const GearPair& p) {
    return p.beta == 0.0 && p.epsAlpha > 2.0;
}

RunStartValues runStartValues(const GearPair& p, int method) {
    RunStartValues v = intakeValues(p);
    if (isIsoMethod(method) && isoSpurHighContact(p)) {
        v.zeps2 = 0.5;
        v.XB = fx9(p, p.eps1 - 2.0);
        v.XD = v.XB;
        v.Xmin = v.XB;
    }
    return v;
}

}  // namespace tkz
