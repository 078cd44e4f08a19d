// AGMA 2001 pitting and bending, both versions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/agma_bending.h"
#include "engine/agma_pitting.h"
#include "engine/agma_root.h"
#include "engine/calc.h"
#include "engine/run_geometry.h"
#include "engine_fixtures.h"
#include "kernel/angles.h"
#include "model/working_set.h"

namespace tkz {
namespace {

// The helical pair with a narrow face: εβ ≈ 0.62 < 1.
GearPair narrowHelicalPair() {
    GearPair p = test::helicalPair();
    p.Bu = 30.0;
    return derivePair(p).pair;
}

TEST(AgmaPitting, MinimumContactLength) {
    // εα = 1.6, εβ = 1.3: (1.6·1 + 1·0.3 + 0)/2.08.
    EXPECT_DOUBLE_EQ(minimumContactLengthRatio(1.6, 1.3), 0.9134615384615385);
    EXPECT_NEAR(minimumContactLengthRatio(1.6, 1.3) * 1.6, 1.4615, 1e-4);
    // frac(εα) + frac(εβ) > 1 adds the excess: (1.7·1 + 1·0.5 + 0.2)/(1.7·1.5).
    EXPECT_DOUBLE_EQ(minimumContactLengthRatio(1.7, 1.5), 2.4 / 2.55);
}

TEST(AgmaPitting, GeometryFactorVersions) {
    const GearPair spur = test::spurPair();
    const RunGeometry spurRun = runGeometry(spur);
    const RunStartValues spurStart = runStartValues(spur, 4);
    const AgmaGeometryFactor s3 = agmaGeometryFactor(spur, spurStart, spurRun, 3);
    const AgmaGeometryFactor s4 = agmaGeometryFactor(spur, spurStart, spurRun, 4);
    EXPECT_EQ(s3.GH, s4.GH);
    EXPECT_DOUBLE_EQ(s4.GH, fsn(2 * spur.alphaWt) / 4 * std::min(spur.XB, spur.XD));
    EXPECT_EQ(s4.XM, 1.0);
    EXPECT_EQ(s4.Lr, 1.0);

    const GearPair p = narrowHelicalPair();
    ASSERT_LT(p.epsBeta, 1.0);
    const RunGeometry run = runGeometry(p);
    const RunStartValues start = runStartValues(p, 4);
    const double S = fsn(2 * p.alphaWt) / 4;
    const double Xmin = std::min(p.XB, p.XD);
    const double XM = fx9(p, run.xiM);
    const double db1 = p.mn * 21 / fcs(15.0) * fcs(p.alphaT);

    // ANSI/AGMA with εβ <= 1: Cψ.
    const AgmaGeometryFactor a4 = agmaGeometryFactor(p, start, run, 4);
    const double Cpsi = (1 - p.epsBeta) + XM * p.epsAlpha * kPi * db1 / 21 * p.epsBeta * p.epsBeta /
                                              (Xmin * 30.0 * fsn(p.betaB));
    EXPECT_NEAR(a4.Cpsi, Cpsi, 1e-13);
    EXPECT_NEAR(a4.GH, S * Xmin * Cpsi, 1e-14);
    EXPECT_EQ(a4.Lr, 1.0);
    EXPECT_EQ(a4.XM, XM);

    // Handbook: the load-sharing ratio.
    const AgmaGeometryFactor a3 = agmaGeometryFactor(p, start, run, 3);
    const double Lr = minimumContactLengthRatio(p.epsAlpha, p.epsBeta);
    const double mNH = fcs(p.betaB) / (Lr * p.epsAlpha);
    EXPECT_EQ(a3.Cpsi, 1.0);
    EXPECT_EQ(a3.Lr, Lr);
    EXPECT_NEAR(a3.GH, S * (Xmin / 0.9) / mNH, 1e-14);

    // εβ > 1: both versions with mNH, ANSI/AGMA with XM.
    const GearPair wide = test::helicalPair();
    const RunGeometry wrun = runGeometry(wide);
    const AgmaGeometryFactor w4 = agmaGeometryFactor(wide, runStartValues(wide, 4), wrun, 4);
    EXPECT_NEAR(w4.GH, fsn(2 * wide.alphaWt) / 4 * fx9(wide, wrun.xiM) / w4.mNH, 1e-14);
}

TEST(AgmaPitting, HandbookRunStoresTheAnsiGeometryFactor) {
    const Duty duty = test::makeDuty({{1450, 600, 100}});
    RatingState m3 = test::makeState(narrowHelicalPair(), duty, 3);
    RatingState m4 = test::makeState(narrowHelicalPair(), duty, 4);
    sCalc(m3);
    sCalc(m4);
    EXPECT_NE(m3.detail.gear[1][1].pitting.GH, m4.detail.gear[1][1].pitting.GH);
    EXPECT_EQ(m3.results.I, m4.results.I);
    EXPECT_DOUBLE_EQ(m4.results.I, m4.detail.gear[1][1].pitting.GH / (1.0 + 21.0 / 68.0));
    EXPECT_EQ(m3.results.Cpsi, 1.0);
    EXPECT_GT(m4.results.Cpsi, 1.0);

    // RH vector Q of the pitting pass.
    const Array1<double, 10>& Q = m4.results.rhQ;
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(Q[g], 1.0);
        EXPECT_EQ(Q[2 + g], 1.0);
        EXPECT_EQ(Q[4 + g], 1.0);
        EXPECT_EQ(Q[6 + g], 1.0);
    }
    EXPECT_EQ(m4.pair.q[7], 206000.0);
    EXPECT_EQ(m4.pair.q[6], 190.0);
}

TEST(AgmaBending, StressConcentrationExponents) {
    struct Case {
        double phi, H, L, M;
    };
    const Case cases[] = {{14.5, 0.22, 0.2, 0.4}, {20, 0.18, 0.15, 0.45}, {25, 0.14, 0.11, 0.5}};
    for (const Case& c : cases) {
        const KfExponents k = kfExponents(c.phi);
        EXPECT_NEAR(k.H, c.H, 1e-15) << c.phi;
        EXPECT_NEAR(k.L, c.L, 1e-15) << c.phi;
        EXPECT_NEAR(k.M, c.M, 1e-15) << c.phi;
    }
}

TEST(AgmaBending, ParabolaTouchesTheFillet) {
    const GearPair pairs[] = {test::helicalPair(), test::spurPair(), test::internalPair()};
    for (const GearPair& p : pairs) {
        const RunGeometry run = runGeometry(p);
        for (int g = 1; g <= 2; ++g) {
            SCOPED_TRACE(g);
            const CurrentGear cur = selectGear(g, p);
            const AgmaRootGeometry geo = agmaRootGeometry(p, cur, Tools{}, run);
            const AgmaSection& s = geo.section;
            const double height = s.flank ? s.yF - geo.rF : cur.sg * (geo.rF - s.yF);
            EXPECT_GT(s.sF / (4 * ftn(s.theta)), height);
            EXPECT_DOUBLE_EQ(geo.hF, std::fabs(geo.rF - s.yF));
            if (!s.flank) {
                // One step of the last stage higher the parabola did not reach yet.
                const RootPoint above = rootPoint(cur, geo.tool, s.at + 1.5e-7);
                EXPECT_LE(above.sF / (4 * ftn(above.theta)), cur.sg * (geo.rF - above.yF));
            }
            const KfExponents k = kfExponents(run.alphaWn);
            EXPECT_DOUBLE_EQ(geo.Kf,
                             k.H + std::pow(s.sF / geo.rhoF, k.L) * std::pow(s.sF / geo.hF, k.M));
            EXPECT_DOUBLE_EQ(geo.J, fcs(p.beta) * geo.JnPrime / geo.Kf);
        }
    }
    // The internal wheel cut by the default cutter meets its parabola on the flank.
    const GearPair internal = test::internalPair();
    const AgmaRootGeometry wheel =
        agmaRootGeometry(internal, s55000(internal), Tools{}, runGeometry(internal));
    EXPECT_TRUE(wheel.section.flank);
}

TEST(AgmaBending, HelicalLoadSharingInBothVersions) {
    // Pitting of ANSI/AGMA with εβ <= 1 keeps Lr = 1; bending always takes the formula.
    const GearPair p = narrowHelicalPair();
    RatingState st = test::makeState(p, test::makeDuty({{1450, 600, 100}}), 4);
    sCalc(st);
    const double Lr = minimumContactLengthRatio(p.epsAlpha, p.epsBeta);
    EXPECT_EQ(st.results.Lr, 1.0);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(st.results.rfB[14 + g], Lr);
        EXPECT_DOUBLE_EQ(st.results.rfB[16 + g], fcs(p.betaB) / (Lr * p.epsAlpha));
    }
}

TEST(AgmaBending, RatingAndStoredItems) {
    FactorSet set = test::carburisedSet();
    set.materialCode[2] = 20;  // through-hardened wheel: QsF from the root hardness
    set.say[1] = set.satT[1];  // yield = limit on the pinion
    RatingState st = test::makeState(test::spurPair(), test::makeDuty({{1450, 900, 100}}), 4, set);
    st.results.rfC[35] = 77.0;
    sCalc(st);
    const Results& r = st.results;
    const GearLevelDetail& pin = st.detail.gear[1][1];
    const AgmaRootGeometry& geo = st.detail.agmaRoot[1];
    // Ky = 0.75, say = sat: the yield torque is 0.75·Kf·KA times the fatigue limit torque.
    EXPECT_NEAR(pin.bending.T1Fy, 0.75 * geo.Kf * 1.25 * pin.bending.T1Flim,
                1e-12 * pin.bending.T1Fy);
    EXPECT_DOUBLE_EQ(pin.bending.QwF, 1.0 * geo.Kf * 0.75 * 1.25);
    EXPECT_EQ(pin.bending.QsF, 2.7);
    const double UL0 = 2000.0 * 900.0 / st.pair.q[5] / (60.0 * 5.0);
    EXPECT_NEAR(pin.bending.QF, UL0 * st.detail.level[1].VF / geo.JnPrime * geo.Kf / 450.0, 1e-12);
    EXPECT_EQ(r.rfC[35], 77.0);  // not written for code 30
    const double HBr = (1000.0 + 226.15) / 3.3233;
    EXPECT_DOUBLE_EQ(r.rfC[36], HBr);
    EXPECT_DOUBLE_EQ(st.detail.gear[2][1].bending.QsF, 1.9222 * std::log(HBr) - 8.2121);
    for (int g = 1; g <= 2; ++g) {
        EXPECT_EQ(r.rfB[g], 1000000000.0);
        EXPECT_EQ(r.rfB[32 + g], 0.38);
        EXPECT_EQ(r.rfB[4 + g], 1.0);
        EXPECT_EQ(r.rfB[6 + g], 1.0);  // spur: Ch = 1
        EXPECT_EQ(r.rfB[8 + g], 1.0);  // spur: Kψ = cos 0·cos 0
        EXPECT_EQ(r.rfB[12 + g], 1.0);
        EXPECT_EQ(r.rfB[16 + g], 1.0);
        EXPECT_EQ(r.rfB[26 + g], 1.0);
        EXPECT_EQ(r.rfB[28 + g], 0.75);
        EXPECT_EQ(r.rfB[30 + g], 1.0);
        EXPECT_EQ(r.rfC[2 + g], 450.0);
        EXPECT_EQ(r.rfC[30 + g], set.say[g]);
        EXPECT_EQ(r.rfCodes[24 + g], 0);
    }
}

}  // namespace
}  // namespace tkz
