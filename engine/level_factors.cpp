/*
 * Works out the load factors of one duty level and writes them into the pair's cells as it goes.
 * It takes speed, A and Ft from the level, then the dynamic factor by ISO or AGMA, then, for ISO
 * only, the face and transverse factors, and last the combined VH and VF. Each branch sets q(12)
 * and q(13) so that the other method's precision reads 0. The returned LevelDetail repeats the
 * values written to the cells.
 */
#include "engine/level_factors.h"

#include "engine/dynamic_factor.h"
#include "engine/khalfa.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"

namespace tkz {

double misalignmentFbetay(double KHbeta, double Ksh, double KA, double Kv, double Ft, double Bu,
                          double cGamma, int E06) {
    // The two formulas meet at KHbeta = 2, where both give 2. Example: KHbeta 1.5 gives 1, and 3
    // gives 4.5.
    const double r = KHbeta > 2.0 ? KHbeta * KHbeta / 2.0 : 2.0 * (KHbeta - 1.0);
    double Fbetay = cdiv(r * Ksh * KA * Kv * Ft, Bu * cGamma);
    // E06 = 1 raises Fbetay by dividing it by 0.85.
    if (E06 == 1) Fbetay = Fbetay / 0.85;
    return Fbetay;
}

double bendingFaceFactor(const GearPair& pair, double KHbeta) {
    const double h1 = (pair.gear[1].ha0 + pair.haStar - pair.k1) * pair.mn;
    const double h2 = (pair.gear[2].ha0 + pair.haStar - pair.k2) * pair.mn;
    // The smaller of the two b/h ratios, taken from the deeper tooth, is used and floored at 3.
    // Example: bh = 3 gives NF = 9/13 ≈ 0.692.
    const double bh = fMax(fMin(cdiv(pair.Bu, h1), cdiv(pair.Bu, h2)), 3.0);
    const double NF = bh * bh / (1.0 + bh + bh * bh);
    return cpow(KHbeta, NF);
}

LevelDetail levelFactors(RatingState& st, int i, double zeps2) {
    GearPair& pair = st.pair;
    const Duty& duty = st.duty;
    const FactorSet& f = st.factors;
    const Options& opt = st.options;
    const bool agma = isAgmaMethod(opt.methodCode);
    const int b = levelBaseA(i);
    const int b5 = levelBaseB5(i);
    const int b4 = levelBaseB4(i);

    LevelDetail L;
    L.n1 = duty.n1[i];
    L.T1 = duty.T1[i];
    L.n2 = L.n1 * pair.z1 / pair.z2;
    // Example: q(5) = 100 and n1 = 1500 give v ≈ 7.85.
    L.v = kPi * pair.q[5] * L.n1 / 60000.0;
    L.A = fakv(pair, L.v);
    L.Ft = ff8(pair, L.T1);
    L.fictitiousSteps = fictitiousSteps(L.A, opt.FPR);

    if (!agma) {
        const IsoDynamicFactor kv = isoDynamicFactor(f.isoGrade, L.fictitiousSteps, L.Ft, duty.Ksh,
                                                     duty.KA, pair.Bu, L.A, opt.E06, pair.epsBeta);
        L.grade = kv.grade;
        L.w = kv.w;
        L.f3 = kv.f3;
        L.K1 = kv.K1;
        L.Kv = kv.Kv;
        // The grade is stored ×1000 here, and the AGMA quality number ×100 in its branch.
        pair.levelA[b + 10] = kv.grade * 1000.0;
        pair.levelA[b + 11] = kv.Kv;
        pair.q[12] = f.isoGrade;
        pair.q[13] = 0.0;
    } else {
        const AgmaDynamicFactor kv = agmaDynamicFactor(f.agmaQuality, L.fictitiousSteps, L.v);
        L.Qv = kv.Qv;
        L.KvA = kv.KvA;
        pair.levelB[b4 + 47] = kv.Qv * 100.0;
        pair.levelB[b4 + 48] = kv.KvA;
        pair.levelB[b4 + 49] = kv.KvA;
        pair.q[12] = 0.0;
        pair.q[13] = f.agmaQuality;
    }
    pair.q[1] = duty.Ksh;
    pair.q[2] = duty.KA;

    if (!agma) {
        L.KHbeta = f.KHbeta;
        pair.levelB[b5 + 6] = f.KHbeta;
        // cγ comes from level vector B [4] of the pair, so that cell must be filled before this
        // call.
        const double cGamma = pair.levelB[4];
        L.Fbetay =
            misalignmentFbetay(f.KHbeta, duty.Ksh, duty.KA, L.Kv, L.Ft, pair.Bu, cGamma, opt.E06);
        pair.levelB[b5 + 5] = fq0(L.Fbetay);
        L.KFbeta = bendingFaceFactor(pair, f.KHbeta);
        // A user KHα replaces both transverse factors, and the fpb cell holds 10000 instead to
        // mark it.
        if (opt.khAlphaUser != 0) {
            L.KHalpha = opt.khAlphaUserValue;
            L.KFalpha = opt.khAlphaUserValue;
            pair.levelB[b5 + 7] = 10000.0;
        } else {
            const KHalfa k = sKHalfa(khalfaInputs(pair, f, duty, zeps2, L.Ft, L.Kv));
            L.fpb = k.fpb;
            L.KHalpha = k.KHalpha;
            L.KFalpha = k.KFalpha;
            pair.levelB[b5 + 7] = fq0(k.fpb);
        }
        pair.levelB[b5 + 8] = fq3(L.KHalpha);
        pair.levelB[b5 + 9] = fq3(L.KFalpha);
    }

    if (agma) {
        L.Km = f.Km;
        // AGMA uses one factor for flank and root, Ksh·KA·Km·KvA, rounded once and stored in both
        // cells.
        const double VA = fq3(duty.Ksh * duty.KA * f.Km * L.KvA);
        L.VH = VA;
        L.VF = VA;
        pair.levelA[b + 6] = VA;
        pair.levelA[b + 7] = VA;
        pair.levelB[99] = f.Km;
    } else if (opt.KmIso == 0.0) {
        L.VH = fq3(duty.Ksh * duty.KA * L.KHbeta * L.KHalpha * L.Kv);
        L.VF = fq3(duty.Ksh * duty.KA * L.KFbeta * L.KFalpha * L.Kv);
        pair.levelA[b + 4] = L.VH;
        pair.levelA[b + 5] = L.VF;
        pair.levelB[99] = 0.0;
    } else {
        L.Km = opt.KmIso;
        const double V = fq3(duty.Ksh * duty.KA * opt.KmIso * L.Kv);
        L.VH = V;
        L.VF = V;
        pair.levelA[b + 4] = V;
        pair.levelA[b + 5] = V;
        pair.levelB[99] = opt.KmIso;
    }
    return L;
}

}  // namespace tkz
