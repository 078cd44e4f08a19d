/*
 * Rates one gear's flank in pitting: surfaceFactors fills ZW, ZV, ZL and ZR and their squared
 * product AH, geometryFactor builds the handbook and ISO 6336 versions of GH and keeps the one of
 * the method, and isoPitting divides the load quantity K by its limit Klim to get QH and the
 * torques. storeIsoPitting then writes the factors into the record and the pair, with the elastic
 * data in q(6) and q(7).
 */
#include "engine/iso_pitting.h"

#include "engine/elastic.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz {

namespace {

void surfaceFactors(const IsoPittingInputs& in, IsoPitting& r) {
    const GearPair& pair = *in.pair;
    const FactorSet& f = *in.factors;
    const int code = f.materialCode[in.g];
    r.ZW = 1.0;
    // Only the wheel (g = 2) gets a hardness-based ZW, and only when the wheel code is below 21
    // and the pinion code above 24; a negative HB2 leaves ZW at 1.
    if (in.g == 2 && f.materialCode[2] < 21 && f.materialCode[1] > 24) {
        r.hardnessApplies = true;
        if (f.HB2 > 0.0) {
            if (f.HB2 <= 130.0) {
                r.ZW = 1.2;
            } else if (f.HB2 <= 400.0) {
                // Example: HB2 = 300 gives 1.2 − 170/1700 = 1.1.
                r.ZW = 1.2 - (f.HB2 - 130.0) / 1700.0;
            } else {
                r.ZW = 1.0;
            }
        } else if (f.HB2 == 0.0) {
            r.ZW = f.ZW2;
        }
    }

    const double rv = in.v / 10.0;
    // At v = 10 the power is 1, so ZV is 1; the floors 0.85 or 0.93 act at low speed.
    r.ZV = code < 26 ? fMax(cpow(rv, 0.05), 0.85) : fMax(cpow(rv, 0.025), 0.93);

    if (f.ni40 == 0.0) {
        r.ZL = 1.0;
    } else {
        // ni40 = 167 makes ZL exactly 1 for either material group.
        const double rn = f.ni40 / 167.0;
        r.ZL = code < 26 ? fMin(fMax(cpow(rn, 0.1), 0.83), 1.24)
                         : fMin(fMax(cpow(rn, 0.05), 0.91), 1.14);
    }

    if (f.Ra == 0.0) {
        r.ZR = 1.0;
    } else {
        r.roughnessGiven = true;
        r.CZR = code < 26 ? 0.15 : 0.08;
        const double rho1 = 0.5 * pair.dw1 * fsn(pair.alphaWt);
        const double rho2 = 0.5 * pair.dw2 * fsn(pair.alphaWt);
        // Example: s = 1 and rho1 = rho2 = 10 give rhoRed = 5, so Ra10 = Ra·∛2.
        const double rhoRed = cdiv(rho1 * rho2, rho2 + pair.s * rho1);
        r.Ra10 = f.Ra * cpow(cdiv(10.0, rhoRed), 1.0 / 3.0);
        // Any Ra10 of 0.5 or less gives a power of at least 1, which the cap turns into ZR = 1.
        r.ZR = fMin(cpow(cdiv(0.5, r.Ra10), r.CZR), 1.0);
    }
    const double product = r.ZW * r.ZV * r.ZL * r.ZR;
    r.AH = product * product;
}

void geometryFactor(const IsoPittingInputs& in, IsoPitting& r) {
    const GearPair& pair = *in.pair;
    const RunStartValues& st = in.start;
    r.G0 = cdiv(fsn(2.0 * pair.alphaWt), 4.0 * fcs(pair.betaB) * fcs(pair.beta) * st.zeps2);
    r.GH1 = r.G0 * fMin(st.XB, st.XD) / 0.9;
    double X = 1.0;
    // epsBeta >= 1 keeps X = 1 and a spur pair of high contact takes XB; otherwise the gear's X
    // becomes Z = √(1/X), is moved toward 1 by epsBeta, floored at 1 and squared back. Example: Xg
    // = 0.81 gives Zg ≈ 1.111; with epsBeta 0.5, Zp ≈ 1.056 and X ≈ 0.897.
    if (pair.epsBeta >= 1.0) {
        X = 1.0;
    } else if (isoSpurHighContact(pair)) {
        X = st.XB;
    } else {
        const double Xg = in.g == 1 ? st.XB : st.XD;
        const double Zg = csqrt(cdiv(1.0, Xg));
        double Zp = Zg - pair.epsBeta * (Zg - 1.0);
        if (Zp < 1.0) Zp = 1.0;
        X = 1.0 / (Zp * Zp);
    }
    r.GH2 = r.G0 * X;
    r.GH = in.method == 1 ? r.GH1 : r.GH2;
}

}  // namespace

IsoPitting isoPitting(const IsoPittingInputs& in) {
    const GearPair& pair = *in.pair;
    const FactorSet& f = *in.factors;
    const int code = f.materialCode[in.g];
    IsoPitting r;
    surfaceFactors(in, r);
    geometryFactor(in, r);

    // Both gears' codes are used here, so an unknown code on the mating gear throws even when gear
    // g's own code is known.
    const ElasticData e = elasticData(f.materialCode[1], f.materialCode[2]);
    r.Em = e.Em;
    r.ZE = e.ZE;

    const double ZNs2 = (code > 39 || code == 10) ? 1.69 : 2.56;
    r.Qw = cdiv(ZNs2, r.AH);
    // The ISO 6336 method multiplies ZW² back in, so its Qw comes to ZNs2/(ZV·ZL·ZR)².
    if (in.method == 2) r.Qw = r.Qw * (r.ZW * r.ZW);
    const double ratio = cdiv(in.sigmaHlim, r.ZE);
    r.Klim = cdiv(r.GH * r.AH * (ratio * ratio), in.VH);
    r.K = cdiv(in.Ft * (1.0 + cdiv(pair.s * pair.z1, pair.z2)), pair.Bu * pair.dw1);
    r.QH = cdiv(r.K, r.Klim);
    r.T1Hlim = cdiv(in.T1, r.QH);
    r.T1Hy = r.T1Hlim * r.Qw;
    return r;
}

void storeIsoPitting(GearPair& pair, Results& results, const FactorSet& factors, int g, int level,
                     const IsoPitting& r) {
    Array1<double, 12>& P = results.rhP;
    // Pinion and wheel write disjoint slots indexed by g; the pinion pass clears P[9], and P[10]
    // is written only by the wheel when hardnessApplies.
    if (g == 1) P[9] = 0.0;
    if (r.hardnessApplies) P[10] = factors.HB2;
    P[g] = 1.0;
    P[2 + g] = r.ZW;
    P[4 + g] = r.ZL;
    P[6 + g] = r.ZR;
    if (r.roughnessGiven) P[10 + g] = r.CZR;
    // ZV goes to level vector A of the given level at offset 7 + g: 8 for the pinion and 9 for the
    // wheel.
    pair.levelA[levelBaseA(level) + 7 + g] = r.ZV;
    results.zvRuleMarker = 2.0;
    results.ni40 = factors.ni40;
    results.Ra = factors.Ra;
    results.Ra10 = r.Ra10;
    pair.q[7] = r.Em;
    pair.q[6] = r.ZE;
}

}  // namespace tkz
