/*
 * Rates one gear's root in bending from precomputed root geometry: method 1 reads the handbook
 * single-contact pass and handbook AFtot, any other method the ISO 6336 ones.
 */
#include "engine/iso_bending.h"

#include "kernel/checked.h"

namespace tkz {

IsoBending isoBending(const IsoRootGeometry& geo, const IsoBendingInputs& in) {
    const bool handbook = in.method == 1;
    const double Jn = handbook ? geo.pass[2].Jn : geo.pass[4].Jn;
    const double AFtot = handbook ? geo.AFtot[1] : geo.AFtot[2];
    IsoBending r;
    r.UL0 = cdiv(in.Ft, in.Bf * in.mn);
    r.UL = cdiv(r.UL0 * in.VF, Jn);
    r.QF = cdiv(r.UL, AFtot * in.sigmaF);
    r.T1Flim = cdiv(in.T1, r.QF);
    const double ZNs = (in.materialCode > 39 || in.materialCode == 10) ? 1.6 : 2.5;
    if (handbook) {
        r.QsF = cdiv(ZNs, in.AF * geo.YX);
        r.QwF = cdiv(r.QsF * in.SigmaFlimT, in.sigmaF);
    } else {
        r.QsF = cdiv(ZNs * geo.Ydeltas, geo.AFtot[2]);
        r.QwF = r.QsF;
    }
    // QF scales T1 down to T1Flim, and QwF, the static factor of the chosen method, scales it up
    // again to T1Fy.
    r.T1Fy = r.T1Flim * r.QwF;
    return r;
}

}  // namespace tkz
