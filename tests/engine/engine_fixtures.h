#pragma once
// Realistic pairs built from plain values (centre distance from the profile shifts through
// the involute relation, limit diameters of contact 0.4 mm inside the tips), a carburised
// factor set, a three-level duty, and the state a run works on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rating_state.h"
#include "model/factor_loading.h"
#include "model/pair_derivation.h"

namespace tkz::test {

struct PairSpec {
    double z1, z2, mn, alphaN, beta, a, Bu, x1, x2, Da1, Da2;
    double s = 1.0;
    double helices = 1.0;
    double haStar = 1.0;
};

inline GearPair makePair(const PairSpec& in) {
    GearPair p;
    p.z1 = in.z1;
    p.z2 = in.z2;
    p.mn = in.mn;
    p.alphaN = in.alphaN;
    p.beta = in.beta;
    p.a = in.a;
    p.Bu = in.Bu;
    p.helices = in.helices;
    p.haStar = in.haStar;
    p.s = in.s;
    p.gear[1].x = in.x1;
    p.gear[2].x = in.x2;
    p.gear[1].Da = in.Da1;
    p.gear[2].Da = in.Da2;
    p.gear[1].da = in.Da1 - 0.4;
    p.gear[2].da = in.Da2 - 0.4 * in.s;
    for (int g = 1; g <= 2; ++g) {
        p.gear[g].ha0 = 1.25;
        p.gear[g].rhoA0 = 0.38;
        p.gear[g].t1 = 0.02;
        p.gear[g].t2 = 0.04;
    }
    p.q[3] = in.z1;
    p.q[4] = in.z2;
    const DerivedPair d = derivePair(p);
    EXPECT_EQ(d.kind, PairKind::Pair);
    return d.pair;
}

// z1 21, z2 68, mn 4, β 15°, Bu 50: εα ≈ 1.5, εβ ≈ 1.03.
inline GearPair helicalPair() {
    return makePair({21, 68, 4, 20, 15, 185.06745151489298, 50, 0.3, -0.1, 97.36319915444697,
                     288.79512107154255});
}
// z1 20, z2 50, mn 5, spur, Bu 60.
inline GearPair spurPair() {
    return makePair({20, 50, 5, 20, 0, 176.69035643573977, 60, 0.25, 0.1, 112.5, 261.0});
}
// z1 20, internal z2 60, mn 3, spur, Bu 40.
inline GearPair internalPair() {
    PairSpec s{20, 60, 3, 20, 0, 60.0, 40, 0.2, 0.2, 67.2, 175.2};
    s.s = -1.0;
    return makePair(s);
}
// z1 31, z2 97, mn 6, β 30°, two helices of 80 mm.
inline GearPair doubleHelicalPair() {
    PairSpec s{
        31, 97, 6, 20, 30, 444.5960202010549, 80, 0.2, 0.0, 229.17430013854081, 684.0357133367245};
    s.helices = 2.0;
    return makePair(s);
}

// z1 40, z2 80, mn 2, αn 15°, ha* 1.15, spur: εα ≈ 2.2.
inline GearPair highContactSpurPair() {
    PairSpec s{40, 80, 2, 15, 0, 120.0, 30, 0.0, 0.0, 84.6, 164.6};
    s.haStar = 1.15;
    return makePair(s);
}

inline FactorSet carburisedSet() {
    FactorSet f;
    f.setName = "Dhf";
    f.caption = "cementato / cementato";
    f.materialCode[1] = 30;
    f.materialCode[2] = 30;
    f.HB2 = 0.0;
    f.isoGrade = 6;
    f.agmaQuality = 10;
    f.KHbeta = 1.35;
    f.Km = 1.3;
    f.SigmaHlim[1] = 1500.0;
    f.SigmaHlim[2] = 1500.0;
    f.ni40 = 220.0;
    f.Ra = 0.8;
    f.A2H_iso = 13.22;
    f.SigmaFlimT[1] = 500.0;
    f.SigmaFlimT[2] = 500.0;
    f.SigmaFlim[1] = 350.0;
    f.SigmaFlim[2] = 350.0;
    f.AF[1] = 1.0;
    f.AF[2] = 1.0;
    f.A2F_iso = 49.91;
    f.sac[1] = 1550.0;
    f.sac[2] = 1550.0;
    f.Cf[1] = 1.0;
    f.Cf[2] = 1.0;
    f.A2H_agma = 17.0;
    f.satT[1] = 450.0;
    f.satT[2] = 450.0;
    f.sat[1] = 315.0;
    f.sat[2] = 315.0;
    f.say[1] = 1000.0;
    f.say[2] = 1000.0;
    f.Ky[1] = 0.75;
    f.Ky[2] = 0.75;
    f.A2F_agma = 33.7;
    f.ZW2 = 1.0;
    f.CH2 = 1.0;
    return f;
}

struct LevelSpec {
    double n1, T1, hours;
};

inline Duty makeDuty(std::initializer_list<LevelSpec> levels, double KA = 1.25) {
    Duty d;
    d.KA = KA;
    int i = 0;
    double sum = 0.0;
    for (const LevelSpec& l : levels) {
        ++i;
        d.n1[i] = l.n1;
        d.T1[i] = l.T1;
        d.hours[i] = l.hours;
        sum += l.hours;
    }
    d.levelCount = i;
    for (int k = 1; k <= i; ++k) d.share[k] = d.hours[k] / sum * 100.0;
    return d;
}

// A state ready to rate: pair, duty, the loaded set and the method.
inline RatingState makeState(const GearPair& pair, const Duty& duty, int method,
                             const FactorSet& set = carburisedSet()) {
    RatingState st;
    st.pair = pair;
    st.duty = duty;
    st.factors = set;
    st.agma = loadFactorSet(st.factors, st.options, st.results);
    st.options.methodCode = method;
    return st;
}

}  // namespace tkz::test
