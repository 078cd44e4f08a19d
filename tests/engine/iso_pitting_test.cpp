// ISO 6336 pitting: surface factors, elastic data, geometry factor in both versions, and
// the spur pair with εα > 2.
#include "engine/iso_pitting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc.h"
#include "engine/elastic.h"
#include "engine/run_start.h"
#include "engine_fixtures.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/working_set.h"

namespace tkz {
namespace {

struct PittingFixture {
    GearPair pair = test::helicalPair();
    FactorSet set = test::carburisedSet();

    IsoPitting rate(int g, double v = 6.0, int method = 2) const {
        IsoPittingInputs in;
        in.pair = &pair;
        in.factors = &set;
        in.start = runStartValues(pair, method);
        in.method = method;
        in.g = g;
        in.v = v;
        in.sigmaHlim = 1500;
        in.VH = 1.8;
        in.Ft = 20000;
        in.T1 = 1000;
        return isoPitting(in);
    }
};

TEST(IsoPitting, HardnessFactor) {
    struct Case {
        const char* name;
        int code1, code2;
        double hb2, zw2;
        int g;
        double ZW;
        bool applies;
    };
    const Case cases[] = {
        {"HB_2 265", 30, 20, 265, 0, 2, 1.1205882352941177, true},
        {"HB_2 100", 30, 20, 100, 0, 2, 1.2, true},
        {"HB_2 450", 30, 20, 450, 0, 2, 1.0, true},
        {"ZW_2 of the set", 30, 20, 0, 1.07, 2, 1.07, true},
        {"pinion not hardened", 20, 20, 265, 0, 2, 1.0, false},
        {"the pinion itself", 30, 20, 265, 0, 1, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PittingFixture f;
        f.set.materialCode[1] = c.code1;
        f.set.materialCode[2] = c.code2;
        f.set.HB2 = c.hb2;
        f.set.ZW2 = c.zw2;
        const IsoPitting r = f.rate(c.g);
        EXPECT_DOUBLE_EQ(r.ZW, c.ZW);
        EXPECT_EQ(r.hardnessApplies, c.applies);
    }
}

TEST(IsoPitting, VelocityLubricantRoughness) {
    PittingFixture f;
    f.set.materialCode[2] = 20;
    EXPECT_EQ(f.rate(1, 0.0).ZV, 0.93);                          // hardened
    EXPECT_EQ(f.rate(2, 0.0).ZV, 0.85);                          // not hardened
    EXPECT_DOUBLE_EQ(f.rate(1, 40.0).ZV, std::pow(4.0, 0.025));  // no upper limit

    EXPECT_DOUBLE_EQ(f.rate(1).ZL, std::pow(220.0 / 167.0, 0.05));
    EXPECT_DOUBLE_EQ(f.rate(2).ZL, std::pow(220.0 / 167.0, 0.1));
    f.set.ni40 = 0.0;
    EXPECT_EQ(f.rate(1).ZL, 1.0);

    // Ra 0.8: Ra10 = Ra·(10/ρred)^(1/3) with ρred of the pitch point.
    const double rho1 = 0.5 * f.pair.dw1 * fsn(f.pair.alphaWt);
    const double rho2 = 0.5 * f.pair.dw2 * fsn(f.pair.alphaWt);
    const double Ra10 = 0.8 * std::pow(10.0 / (rho1 * rho2 / (rho2 + rho1)), 1.0 / 3.0);
    IsoPitting r = f.rate(1);
    EXPECT_TRUE(r.roughnessGiven);
    EXPECT_EQ(r.CZR, 0.08);
    EXPECT_NEAR(r.Ra10, Ra10, 1e-12);
    EXPECT_NEAR(r.ZR, std::pow(0.5 / Ra10, 0.08), 1e-12);
    EXPECT_EQ(f.rate(2).CZR, 0.15);

    f.set.Ra = 0.05;  // Ra10 below 0.5: ZR stays 1
    EXPECT_EQ(f.rate(1).ZR, 1.0);
    f.set.Ra = 0.0;
    r = f.rate(1);
    EXPECT_EQ(r.ZR, 1.0);
    EXPECT_FALSE(r.roughnessGiven);

    // Without Ra no CZR is stored: the item keeps its earlier value.
    Results res;
    res.rhP[11] = 0.42;
    storeIsoPitting(f.pair, res, f.set, 1, 1, r);
    EXPECT_EQ(res.rhP[11], 0.42);
    EXPECT_EQ(res.rhP[1], 1.0);
    EXPECT_EQ(res.rhP[3], 1.0);
    EXPECT_EQ(res.rhP[5], r.ZL);
    EXPECT_EQ(res.rhP[7], 1.0);
    EXPECT_EQ(res.zvRuleMarker, 2.0);
    EXPECT_EQ(f.pair.levelA[8], r.ZV);  // pinion ZV at b + 8
}

TEST(IsoPitting, ElasticData) {
    const ElasticData steelOnGreyIron = elasticData(30, 10);
    EXPECT_EQ(steelOnGreyIron.Em, 151656.0);
    EXPECT_EQ(steelOnGreyIron.ZE, 163.0);
    EXPECT_EQ(elasticData(20, 20).Em, 206000.0);
    EXPECT_EQ(elasticData(15, 15).Em, 171000.0);
    EXPECT_THROW(elasticData(30, 12), CalcError);
}

TEST(IsoPitting, GeometryFactorVersions) {
    PittingFixture f;  // εβ ≈ 1.03 >= 1: X = 1 in ISO 6336
    ASSERT_GE(f.pair.epsBeta, 1.0);
    const IsoPitting r = f.rate(1, 6.0, 2);
    const double G0 =
        fsn(2 * f.pair.alphaWt) / (4 * fcs(f.pair.betaB) * fcs(f.pair.beta) * f.pair.zeps2);
    EXPECT_NEAR(r.G0, G0, 1e-15);
    EXPECT_EQ(r.GH2, r.G0);
    EXPECT_EQ(r.GH, r.GH2);
    EXPECT_NEAR(r.GH1, G0 * std::min(f.pair.XB, f.pair.XD) / 0.9, 1e-15);
    EXPECT_EQ(f.rate(1, 6.0, 1).GH, r.GH1);

    // εβ < 1: X from the gear's own curvature ratio, Z' = Zg − εβ·(Zg − 1) at least 1.
    f.pair = test::spurPair();
    const IsoPitting pin = f.rate(1);
    const IsoPitting wheel = f.rate(2);
    const double ZgPinion = std::sqrt(1.0 / f.pair.XB);  // XB < 1: Z' = Zg > 1
    EXPECT_NEAR(pin.GH2, pin.G0 / (ZgPinion * ZgPinion), 1e-15);
    EXPECT_EQ(wheel.GH2, wheel.G0);  // XD > 1: Z' raised to 1
}

TEST(IsoPitting, LoadFactorAndTorques) {
    PittingFixture f;
    const IsoPitting r = f.rate(1);
    const double K = 20000.0 * (1.0 + 21.0 / 68.0) / (50.0 * f.pair.dw1);
    EXPECT_NEAR(r.K, K, 1e-13);
    EXPECT_EQ(r.ZE, 190.0);  // fq0(√(0.175·206000))
    EXPECT_NEAR(r.Klim, r.GH * r.AH * std::pow(1500.0 / 190.0, 2) / 1.8, 1e-12);
    EXPECT_DOUBLE_EQ(r.QH, r.K / r.Klim);
    EXPECT_DOUBLE_EQ(r.T1Hlim, 1000.0 / r.QH);
    EXPECT_DOUBLE_EQ(r.Qw, 2.56 / r.AH * (r.ZW * r.ZW));
    EXPECT_DOUBLE_EQ(f.rate(1, 6.0, 1).Qw, 2.56 / r.AH);
}

TEST(IsoPitting, SpurHighContactRatio) {
    const GearPair pair = test::highContactSpurPair();
    ASSERT_GT(pair.epsAlpha, 2.0);
    const RunStartValues intake = intakeValues(pair);
    EXPECT_EQ(intake.zeps2, pair.zeps2);
    const RunStartValues iso = runStartValues(pair, 2);
    EXPECT_EQ(iso.zeps2, 0.5);
    EXPECT_EQ(iso.XB, fx9(pair, pair.eps1 - 2.0));
    EXPECT_EQ(iso.XD, iso.XB);
    EXPECT_EQ(iso.Xmin, iso.XB);
    EXPECT_EQ(runStartValues(pair, 1).zeps2, 0.5);
    EXPECT_EQ(runStartValues(pair, 4).zeps2, intake.zeps2);

    // Every level of an ISO run, sKHalfa of level 1 included, uses Zε² = 0.5: at a light
    // load KHα stops at LH = (εα + εβ)/(εα·Zε²) = 2 (it would be 1.67 with the intake
    // value), and X = XB of the change.
    FactorSet set = test::carburisedSet();
    set.isoGrade = 11;
    RatingState st = test::makeState(
        pair, test::makeDuty({{1500, 60, 10}, {1500, 40, 10}, {1500, 20, 10}}), 2, set);
    st.pair.Bf1 = st.pair.Bf2 = st.pair.Bu;
    sCalc(st);
    EXPECT_EQ(st.pair.zeps2, 0.5);
    EXPECT_EQ(st.pair.XB, iso.XB);
    EXPECT_EQ(st.pair.XBp, pair.XBp);  // the copies keep the intake values
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(st.detail.level[i].KHalpha, 2.0);
        const double G0 = fsn(2 * pair.alphaWt) / (4 * 1.0 * 1.0 * 0.5);
        EXPECT_NEAR(st.detail.gear[1][i].pitting.GH, G0 * iso.XB, 1e-15);
        EXPECT_NEAR(st.detail.gear[2][i].pitting.GH, G0 * iso.XB, 1e-15);
    }
}

}  // namespace
}  // namespace tkz
