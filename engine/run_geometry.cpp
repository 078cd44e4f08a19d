/*
 * Derives the run's starting geometry in one pass. βw and αwn come first, because both AGMA
 * virtual teeth numbers and both addendum contact ratios depend on them. The pinion's mean
 * diameter and roll position follow. The ISO virtual contact ratios and teeth numbers come last,
 * from the base helix angle. The gear data that s54900 and s55000 return go through the same
 * contact-ratio helper.
 */
#include "engine/run_geometry.h"

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/working_set.h"

namespace tkz {

namespace {

// εan_g = s_g·zn_gA/(2π)·(√((dan/dbn)² − 1) − tan αwn) on the AGMA virtual gear.
double virtualAddendumContactRatio(const GearPair& pair, const CurrentGear& cur, double znA,
                                   double alphaWn) {
    const double dn = znA * pair.mn;
    const double dbn = dn * fcs(pair.alphaN);
    // Adds the gear's own tip-minus-reference diameter to the virtual reference diameter, so the
    // virtual gear keeps the real addendum.
    const double dan = dn + cur.da - cur.d;
    const double ratio = cdiv(dan, dbn);
    return cur.sg * znA / (2.0 * kPi) * (csqrt(ratio * ratio - 1.0) - ftn(alphaWn));
}

}  // namespace

RunGeometry runGeometry(const GearPair& pair) {
    RunGeometry r;
    const CurrentGear pinion = s54900(pair);
    r.betaW = fat(ftn(pair.beta) * pair.dw1 / pinion.d);
    r.alphaWn = fat(ftn(pair.alphaWt) * fcs(r.betaW));
    const double cosBw = fcs(r.betaW);
    const double cos3Bw = cosBw * cosBw * cosBw;
    r.znA[1] = cdiv(pair.z1, cos3Bw);
    r.epsAn[1] = virtualAddendumContactRatio(pair, pinion, r.znA[1], r.alphaWn);
    // Example with s = 1, a = 100, wheel da 180 and pinion da 60: Dm1 = 100 − (180 − 60)/2 = 40.
    r.Dm1 = pair.s * (pair.a - (pair.gear[2].da - pair.s * pair.gear[1].da) / 2.0);
    const double dm = cdiv(r.Dm1, pinion.db);
    r.xiM = pair.z1 / (2.0 * kPi) * (csqrt(dm * dm - 1.0) - ftn(pair.alphaWt));

    const CurrentGear wheel = s55000(pair);
    r.znA[2] = cdiv(pair.z2, cos3Bw);
    r.epsAn[2] = virtualAddendumContactRatio(pair, wheel, r.znA[2], r.alphaWn);

    const double cosBb = fcs(pair.betaB);
    const double cos2Bb = cosBb * cosBb;
    r.epsN[1] = cdiv(pair.eps1, cos2Bb);
    r.epsN[2] = cdiv(pair.eps2, cos2Bb);
    r.zn[1] = cdiv(pair.z1, cos2Bb * fcs(pair.beta));
    r.zn[2] = cdiv(pair.z2, cos2Bb * fcs(pair.beta));
    return r;
}

}  // namespace tkz
