// One whole rating run (`sCalc`) over 8 levels, by ISO 6336 and by ANSI/AGMA 2001, on a
// helical and on an internal pair: the figure the target-life adjustment repeats most.
#include <benchmark/benchmark.h>

#include "engine/calc.h"
#include "model/factor_loading.h"
#include "model/pair_derivation.h"

namespace {

using namespace tkz;

GearPair pair(double z1, double z2, double mn, double beta, double a, double Bu, double x1,
              double x2, double Da1, double Da2, double s) {
    GearPair p;
    p.z1 = z1;
    p.z2 = z2;
    p.mn = mn;
    p.alphaN = 20.0;
    p.beta = beta;
    p.a = a;
    p.Bu = Bu;
    p.helices = 1.0;
    p.haStar = 1.0;
    p.s = s;
    p.gear[1].x = x1;
    p.gear[2].x = x2;
    p.gear[1].da = Da1 - 0.4;
    p.gear[2].da = Da2 - 0.4 * s;
    for (int g = 1; g <= 2; ++g) {
        p.gear[g].ha0 = 1.25;
        p.gear[g].rhoA0 = 0.38;
        p.gear[g].t1 = 0.02;
        p.gear[g].t2 = 0.04;
    }
    p.q[3] = z1;
    p.q[4] = z2;
    GearPair d = derivePair(p).pair;
    d.Bf1 = d.Bf2 = d.Bu;
    return d;
}

FactorSet carburised() {
    FactorSet f;
    f.materialCode[1] = f.materialCode[2] = 30;
    f.isoGrade = 6;
    f.agmaQuality = 10;
    f.KHbeta = 1.35;
    f.Km = 1.3;
    f.SigmaHlim[1] = f.SigmaHlim[2] = 1500;
    f.ni40 = 220;
    f.Ra = 0.8;
    f.A2H_iso = 13.22;
    f.SigmaFlimT[1] = f.SigmaFlimT[2] = 500;
    f.SigmaFlim[1] = f.SigmaFlim[2] = 350;
    f.AF[1] = f.AF[2] = 1.0;
    f.A2F_iso = 49.91;
    f.sac[1] = f.sac[2] = 1550;
    f.Cf[1] = f.Cf[2] = 1;
    f.A2H_agma = 17;
    f.satT[1] = f.satT[2] = 450;
    f.sat[1] = f.sat[2] = 315;
    f.say[1] = f.say[2] = 1000;
    f.Ky[1] = f.Ky[2] = 0.75;
    f.A2F_agma = 33.7;
    f.ZW2 = f.CH2 = 1;
    return f;
}

RatingState state(const GearPair& p, double maxTorque, int method) {
    RatingState st;
    st.pair = p;
    st.factors = carburised();
    st.agma = loadFactorSet(st.factors, st.options, st.results);
    st.options.methodCode = method;
    st.duty.KA = 1.25;
    st.duty.levelCount = 8;
    for (int i = 1; i <= 8; ++i) {
        st.duty.n1[i] = 1450;
        st.duty.T1[i] = maxTorque * (1.0 - 0.1 * (i - 1));
        st.duty.hours[i] = 1000.0 * i;
        st.duty.share[i] = st.duty.hours[i] / 36000.0 * 100.0;
    }
    return st;
}

GearPair helical() {
    return pair(21, 68, 4, 15, 185.06745151489298, 50, 0.3, -0.1, 97.36319915444697,
                288.79512107154255, 1.0);
}
GearPair internal() {
    return pair(20, 60, 3, 0, 60.0, 40, 0.2, 0.2, 67.2, 175.2, -1.0);
}

void BM_sCalc(benchmark::State& bs, GearPair (*make)(), double torque, int method) {
    RatingState st = state(make(), torque, method);
    for (auto _ : bs) {
        sCalc(st);
        benchmark::DoNotOptimize(st.results.LcH[1]);
    }
}

BENCHMARK_CAPTURE(BM_sCalc, helical_iso6336, helical, 1200.0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_sCalc, helical_agma2001, helical, 1200.0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_sCalc, internal_iso6336, internal, 300.0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_sCalc, internal_agma2001, internal, 300.0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
