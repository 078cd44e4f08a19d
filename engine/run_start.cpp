/*
 * Chooses a run's starting Zε² and curvature ratios. These are the intake values from
 * contactFactors, replaced only when an ISO method rates a spur pair with εα above 2.
 */
#include "engine/run_start.h"

#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "model/pair_derivation.h"
#include "model/working_set.h"

namespace tkz {

RunStartValues intakeValues(const GearPair& p) {
    const ContactFactors f = contactFactors(p);
    return RunStartValues{f.zeps2, f.XB, f.XD, f.Xmin};
}

bool isoSpurHighContact(const GearPair& p) {
    // β must be exactly zero, and an εα of exactly 2 keeps the intake values.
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
