/*
 * Computes the AGMA bending values of one gear at one level from its root geometry: unit load,
 * stress, the ratio QF to the limit sat, the limit and yield torques, and the static factor QsF of
 * the life curve.
 */
#include "engine/agma_bending.h"

#include "kernel/checked.h"

namespace tkz {

AgmaBending agmaBending(const AgmaRootGeometry& geo, const AgmaBendingInputs& in) {
    AgmaBending r;
    r.UL0 = cdiv(in.Ft, in.Bu * in.mn);
    r.sigmaPrime = cdiv(r.UL0 * in.VA, geo.JnPrime);
    r.QF = cdiv(r.sigmaPrime * geo.Kf, in.sat);
    r.T1Flim = cdiv(in.T1, r.QF);
    const double yieldRatio = cdiv(in.say, in.sat);
    r.QwF = yieldRatio * geo.Kf * in.Ky * in.KA;
    r.T1Fy = r.T1Flim * yieldRatio * geo.Kf * in.Ky * in.KA;
    // Codes 10, 28, 30, 40 and 50 fix QsF; any other code derives it from the root hardness HBr
    // deduced from say.
    switch (in.materialCode) {
        case 10:
            r.QsF = 1.6;
            break;
        case 28:
            r.QsF = 2.5;
            break;
        case 30:
            r.QsF = 2.7;
            break;
        case 40:
        case 50:
            r.QsF = 2.0;
            break;
        default:
            r.rootHardnessUsed = true;
            r.HBr = (in.say + 226.15) / 3.3233;
            r.QsF = 1.9222 * clog(r.HBr) - 8.2121;
            break;
    }
    return r;
}

}  // namespace tkz
