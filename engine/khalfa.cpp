/*
 * Computes the ISO 6336 transverse load factors of one level. khalfaInputs gathers the values from
 * the pair, the factor set and the duty. sKHalfa leaves fpb at 0 and both factors at 1 unless
 * factorsApply holds; otherwise it derives fpb from grade and size, builds a factor a from the
 * ratio c, raises a to at least 1 and caps it by LH for pitting and LF for bending.
 */
#include "engine/khalfa.h"

#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz {

namespace {

bool factorsApply(const KHalfaInputs& in) {
    const bool unusualMaterial = in.materialCode1 > 50 || in.materialCode1 < 20 ||
                                 in.materialCode2 > 50 || in.materialCode2 < 20;
    // The factors apply for any code outside 20..50, for any grade above 6, and for grade 6 only
    // when the total contact ratio exceeds 2; a pair with both codes in 20..50 and grade 5 or
    // finer keeps 1.
    return unusualMaterial || (in.epsAlpha + in.epsBeta > 2.0 && in.Q > 5) || in.Q > 6;
}

}  // namespace

KHalfaInputs khalfaInputs(const GearPair& pair, const FactorSet& f, const Duty& duty, double zeps2,
                          double Ft, double Kv) {
    KHalfaInputs in;
    in.materialCode1 = f.materialCode[1];
    in.materialCode2 = f.materialCode[2];
    in.Q = f.isoGrade;
    in.epsAlpha = pair.epsAlpha;
    in.epsBeta = pair.epsBeta;
    in.zeps2 = zeps2;
    in.mn = pair.mn;
    in.dw1 = pair.dw1;
    in.dw2 = pair.dw2;
    in.cGamma = pair.levelB[4];
    in.Bu = pair.Bu;
    in.Ksh = duty.Ksh;
    in.KA = duty.KA;
    in.Kv = Kv;
    in.KHbeta = f.KHbeta;
    in.Ft = Ft;
    return in;
}

KHalfa sKHalfa(const KHalfaInputs& in) {
    KHalfa r;
    if (!factorsApply(in)) return r;

    // fpb doubles every two grades: Q 7 gives twice the value of Q 5 for the same size.
    r.fpb = cpow(2.0, (in.Q - 5) / 2.0) * (0.3 * (in.mn + 0.4 * cpow(in.dw1 * in.dw2, 0.25)) + 4.0);
    // fpb is positive for any real pair; a value that is not leaves the factors at 1.
    if (!(r.fpb > 0.0)) return r;

    const double LH = cdiv(in.epsAlpha + in.epsBeta, in.epsAlpha * in.zeps2);
    const double LF =
        cdiv(in.epsAlpha + in.epsBeta, in.epsAlpha * (0.25 + cdiv(0.75, in.epsAlpha)));
    const double c = cdiv(in.cGamma * r.fpb * in.Bu, in.Ksh * in.KA * in.Kv * in.KHbeta * in.Ft);
    const double epsGamma = in.epsAlpha + in.epsBeta;
    double a = 0.0;
    // Example: epsGamma 1.6 with c = 2 gives a = 1.6·0.85 = 1.36, which LH and LF may then cap.
    if (epsGamma > 2.0) {
        a = 0.9 + c * csqrt(0.32 * (1.0 - cdiv(1.0, epsGamma)));
    } else {
        a = epsGamma * (0.45 + 0.2 * c);
    }
    a = fMax(a, 1.0);
    r.KHalpha = fMin(a, LH);
    r.KFalpha = fMin(a, LF);
    return r;
}

}  // namespace tkz
