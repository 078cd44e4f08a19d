/*
 * Rates AGMA pitting for one gear at one level. agmaGeometryFactor gives GH by method 3 or 4;
 * agmaPitting adds I (always from the method-4 GH), the surface factor AH and elastic data, then
 * the load ratio QH, the limit torque and the yield torque. storeAgmaPitting afterwards copies
 * these into Results and into pair.q. The pointers in AgmaPittingInputs are dereferenced without
 * checks, so they must be set.
 */
#include "engine/agma_pitting.h"

#include <cmath>

#include "engine/elastic.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"

namespace tkz {

double minimumContactLengthRatio(double epsAlpha, double epsBeta) {
    // Worked: εα = 1.6, εβ = 1.3 gives frac 0.6 and 0.3, a numerator of 1.6 + 0.3 + max(−0.1, 0) =
    // 1.9, and a ratio of 1.9/2.08 ≈ 0.913.
    const double nr = ffp(epsAlpha);
    const double na = ffp(epsBeta);
    return cdiv(
        epsAlpha * std::trunc(epsBeta) + std::trunc(epsAlpha) * na + fMax(nr + na - 1.0, 0.0),
        epsAlpha * epsBeta);
}

AgmaGeometryFactor agmaGeometryFactor(const GearPair& pair, const RunStartValues& start,
                                      const RunGeometry& run, int method) {
    AgmaGeometryFactor f;
    f.S = fsn(2.0 * pair.alphaWt) / 4.0;
    const double Xmin = fMin(start.XB, start.XD);
    // Spur pairs return here, so XM, Cpsi, Lr and mNH keep their defaults of 1.
    if (pair.beta == 0.0) {
        f.GH = f.S * Xmin;
        return f;
    }
    f.XM = fx9(pair, run.xiM);
    // Method 3 always takes the contact-length branch; other methods take it only when εβ > 1, and
    // only method 4 uses XM in place of Xmin/0.9.
    if (pair.epsBeta > 1.0 || method == 3) {
        f.Lr = minimumContactLengthRatio(pair.epsAlpha, pair.epsBeta);
        f.mNH = cdiv(fcs(pair.betaB), f.Lr * pair.epsAlpha);
        f.GH = method == 4 ? cdiv(f.S * f.XM, f.mNH) : cdiv(f.S * (Xmin / 0.9), f.mNH);
    } else {
        const double db1 = s54900(pair).db;
        f.Cpsi = (1.0 - pair.epsBeta) + cdiv(cdiv(f.XM * pair.epsAlpha * kPi * db1, pair.z1) *
                                                 (pair.epsBeta * pair.epsBeta),
                                             Xmin * pair.Bu * fsn(pair.betaB));
        f.GH = f.S * Xmin * f.Cpsi;
    }
    return f;
}

AgmaPitting agmaPitting(const AgmaPittingInputs& in) {
    const GearPair& pair = *in.pair;
    const FactorSet& f = *in.factors;
    const AgmaSurfaceFactors& sf = *in.surface;
    const int g = in.g;
    const int code = f.materialCode[g];
    AgmaPitting r;
    r.geometry = agmaGeometryFactor(pair, in.start, *in.run, in.method);
    r.GH4 = in.method == 4 ? r.geometry.GH : agmaGeometryFactor(pair, in.start, *in.run, 4).GH;
    r.I = cdiv(r.GH4, 1.0 + cdiv(pair.s * pair.z1, pair.z2));

    r.AH = cdiv(sf.CH[g] * sf.CH[g], sf.Cs * f.Cf[g] * (sf.CT * sf.CT));
    // Em and ZE depend on both gears' material codes, so both gears get the same values.
    const ElasticData e = elasticData(f.materialCode[1], f.materialCode[2]);
    r.Em = e.Em;
    r.ZE = e.ZE;
    const double ratio = cdiv(f.sac[g], r.ZE);
    r.Klim = cdiv(r.geometry.GH * r.AH * (ratio * ratio), in.VA);
    r.K = cdiv(in.Ft * (1.0 + cdiv(pair.s * pair.z1, pair.z2)), pair.Bu * pair.dw1);
    r.QH = cdiv(r.K, r.Klim);
    r.Qw = code < 40 ? 2.1676 : 1.21;
    r.T1Hlim = cdiv(in.T1, r.QH);
    r.T1Hy = r.T1Hlim * r.Qw;
    return r;
}

void storeAgmaPitting(GearPair& pair, Results& results, const FactorSet& factors,
                      const AgmaSurfaceFactors& surface, int g, const AgmaPitting& r) {
    results.XM = r.geometry.XM;
    results.Cpsi = r.geometry.Cpsi;
    results.Lr = r.geometry.Lr;
    results.mNH = r.geometry.mNH;
    results.I = r.I;
    // Layout of rhQ: Cs at g, Cf at 2+g, CT at 4+g, CH at 6+g.
    Array1<double, 10>& Q = results.rhQ;
    Q[g] = surface.Cs;
    Q[2 + g] = factors.Cf[g];
    Q[4 + g] = surface.CT;
    Q[6 + g] = surface.CH[g];
    pair.q[7] = r.Em;
    pair.q[6] = r.ZE;
}

}  // namespace tkz
