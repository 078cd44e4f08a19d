// ISO 6336 tooth-root bending: tool choice, root sections, the factors of the passes, the
// rim, deep-tooth, size and notch factors, and the unit load.
#include "engine/iso_bending.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calc.h"
#include "engine/iso_root.h"
#include "engine/run_geometry.h"
#include "engine/tool_refused.h"
#include "engine_fixtures.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/working_set.h"

namespace tkz {
namespace {

// An internal pair with z1 17 and the given z2, stub teeth (ha* 0.8: the wheel's tip
// circle must lie outside its base circle), no shift, the wheel without root allowance.
GearPair internalPairWith(double z2) {
    const double z1 = 17.0;
    const double mn = 3.0;
    test::PairSpec s{z1,
                     z2,
                     mn,
                     20,
                     0,
                     (z2 - z1) * mn / 2,
                     30,
                     0.0,
                     0.0,
                     mn * z1 + 2 * mn * 0.8,
                     mn * z2 - 2 * mn * 0.8};
    s.s = -1.0;
    s.haStar = 0.8;
    GearPair p = test::makePair(s);
    p.gear[2].t2 = 0.0;
    return p;
}

RootTool wheelTool(const GearPair& p, const Tools& tools = {}) {
    const RunGeometry run = runGeometry(p);
    return rootTool(p, s55000(p), tools, run.zn[2] / 2.0);
}

TEST(IsoBending, DefaultToolOfEachGear) {
    const RootTool t29 = wheelTool(internalPairWith(29));
    EXPECT_EQ(t29.rounds, 0);
    EXPECT_EQ(t29.z0, 19.0);
    EXPECT_EQ(t29.x0, -0.4);
    EXPECT_EQ(t29.rho, 0.0);
    EXPECT_EQ(t29.thetaT, 60.0);
    const RootTool t28 = wheelTool(internalPairWith(28));
    EXPECT_EQ(t28.rounds, 0);
    EXPECT_EQ(t28.z0, 11.0);
    EXPECT_EQ(t28.x0, -0.8);

    // An external gear is cut by a rack at x0 = −xE; a fillet code 1000 + c enters as c.
    GearPair p = test::helicalPair();
    p.gear[1].rhoA0 = 1000.25;
    const RunGeometry run = runGeometry(p);
    const CurrentGear pinion = s54900(p);
    const RootTool rack = rootTool(p, pinion, Tools{}, run.zn[1] / 2.0);
    EXPECT_TRUE(rack.rack);
    EXPECT_EQ(rack.z0, 1000000000.0);
    EXPECT_EQ(rack.x0, -fx(p, pinion, 0.04));
    EXPECT_NEAR(rack.rho, 0.25, 1e-12);
    EXPECT_EQ(rack.thetaT, 30.0);
    EXPECT_EQ(rack.Rt, 1e20);
}

TEST(IsoBending, DefaultInternalCutterRepeats) {
    // With a profile shift of 0.2 the first cutter of z2 = 29 reaches below the generating
    // circle: z0 drops to 11, then x0 rises by 0.01 a round until Rc >= Rt.
    test::PairSpec s{17, 29, 3, 20, 0, 18, 30, 0.2, 0.2, 51 + 7.2, 87 - 4.8};
    s.s = -1.0;
    const RootTool t = wheelTool(test::makePair(s));
    EXPECT_EQ(t.z0, 11.0);
    EXPECT_GE(t.Rc, t.Rt);
    EXPECT_NEAR(t.x0, -0.4 + 0.01 * (t.rounds - 1), 1e-12);
}

TEST(IsoBending, CuttersThatCannotGenerate) {
    // A user cutter whose fillet angle comes out negative.
    const GearPair helical = test::helicalPair();
    Tools tools;
    tools.z0[1] = 25;
    tools.rho0[1] = 0.6;
    const RunGeometry run = runGeometry(helical);
    try {
        rootTool(helical, s54900(helical), tools, run.zn[1] / 2.0);
        FAIL() << "no refusal";
    } catch (const ToolRefused& e) {
        EXPECT_EQ(e.gear(), 1);
        EXPECT_TRUE(e.userCutter());
        EXPECT_STREQ(e.subject(), "un utensile Fellows proposto.");
    }

    // A user cutter whose tip-round centre stays inside its generating circle.
    test::PairSpec s{17, 29, 3, 20, 0, 18, 30, 0.2, 0.2, 51 + 7.2, 87 - 4.8};
    s.s = -1.0;
    const GearPair internal = test::makePair(s);
    Tools user;
    user.z0[2] = 19;
    user.x0[2] = -0.4;
    try {
        wheelTool(internal, user);
        FAIL() << "no refusal";
    } catch (const ToolRefused& e) {
        EXPECT_TRUE(e.userCutter());
    }

    // The default internal cutter gives up after 1000 rounds of its repeat rule.
    CurrentGear wheel = s55000(internal);
    wheel.ha0 = -40.0;  // the centre can never reach the generating circle in time
    const RunGeometry irun = runGeometry(internal);
    try {
        rootTool(internal, wheel, Tools{}, irun.zn[2] / 2.0);
        FAIL() << "no refusal";
    } catch (const ToolRefused& e) {
        EXPECT_FALSE(e.userCutter());
        EXPECT_STREQ(e.subject(), "la dentatura interna proposta.");
    }
}

TEST(IsoBending, CriticalSectionMeetsTheTangentAngle) {
    const GearPair pairs[] = {test::helicalPair(), test::internalPair()};
    for (const GearPair& p : pairs) {
        const RunGeometry run = runGeometry(p);
        for (int g = 1; g <= 2; ++g) {
            SCOPED_TRACE(g);
            const CurrentGear cur = selectGear(g, p);
            const RootTool t = rootTool(p, cur, Tools{}, run.zn[g] / 2.0);
            const IsoSection sec = isoCriticalSection(cur, t);
            EXPECT_LE(sec.point.theta, t.thetaT);
            EXPECT_LE(t.thetaT - sec.point.theta, 1e-8);
            EXPECT_GT(sec.point.sF, 0.0);
            EXPECT_GT(sec.rhoF, 0.0);
            EXPECT_DOUBLE_EQ(sec.qs, sec.point.sF / (2.0 * sec.rhoF));
        }
    }
}

TEST(IsoBending, StressCorrectionOutOfRange) {
    // qs = 0.9 at the single-contact point: 1.2 + 0.13·L; the tip pass keeps the formula.
    EXPECT_DOUBLE_EQ(stressCorrectionFactor(2.0, 0.9, true), 1.46);
    EXPECT_DOUBLE_EQ(stressCorrectionFactor(2.0, 0.9, false), 1.3962529014430227);
    EXPECT_EQ(stressCorrectionFactor(2.0, 8.5, true), 4.0);
    EXPECT_DOUBLE_EQ(stressCorrectionFactor(2.0, 2.5, true),
                     1.46 * std::pow(2.5, 1.0 / (1.21 + 1.15)));
}

TEST(IsoBending, RimFactor) {
    const GearPair ext = test::helicalPair();
    const GearPair intl = test::internalPair();
    struct Case {
        const char* name;
        const GearPair* pair;
        int g;
        double R, YB;
        int code;
    };
    const Case cases[] = {
        {"solid", &ext, 1, 0.0, 1.0, 0},
        {"unknown", &ext, 1, 10000.0, 1.0, 1},
        {"R 0.8", &ext, 1, 0.8, 1.6488190015426847, 2},
        {"R 0.5", &ext, 1, 0.5, 2.4, 3},
        {"R 1.2", &ext, 2, 1.2, 1.0, 2},
        {"internal R 3", &intl, 2, 3.0, 1.173610350997495, 2},
        {"internal R 1.75", &intl, 2, 1.75, 1.8, 3},
        {"internal R 3.5", &intl, 2, 3.5, 1.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CurrentGear cur = selectGear(c.g, *c.pair);
        const RimFactor r = rimFactor(*c.pair, cur, c.R);
        EXPECT_NEAR(r.YB, c.YB, 1e-14);
        EXPECT_EQ(r.code, c.code);
    }
    // Tooth depth |da − df|/2 with df = d − 2·mn·(ha0* − xE); 0 for a given internal rim.
    const CurrentGear pinion = s54900(ext);
    const double df = pinion.d - 2.0 * ext.mn * (1.25 - fx(ext, pinion, 0.04));
    EXPECT_NEAR(rimFactor(ext, pinion, 0.8).toothDepth, (pinion.da - df) / 2.0, 1e-12);
    EXPECT_EQ(rimFactor(intl, s55000(intl), 3.0).toothDepth, 0.0);
}

TEST(IsoBending, DeepToothSizeAndNotchFactors) {
    EXPECT_DOUBLE_EQ(deepToothFactor(2.3, 0.0, 4.0), 0.8333333260000002);
    EXPECT_EQ(deepToothFactor(2.3, 0.0, 5.0), 1.0);
    EXPECT_EQ(deepToothFactor(2.05, 0.0, 4.0), 1.0);
    EXPECT_EQ(deepToothFactor(2.6, 0.0, 4.0), 0.7);
    // Helical: εαn = 2/cos²15° = 2.1436.
    EXPECT_NEAR(deepToothFactor(2.0, 15.0, 4.0), 0.9376043002220338, 1e-12);

    EXPECT_DOUBLE_EQ(sizeFactor(8, 30), 0.97);
    EXPECT_DOUBLE_EQ(sizeFactor(8, 10), 0.955);
    EXPECT_DOUBLE_EQ(sizeFactor(40, 10), 0.7);
    EXPECT_DOUBLE_EQ(sizeFactor(8, 20), 0.982);
    EXPECT_DOUBLE_EQ(sizeFactor(40, 30), 0.75);
    EXPECT_EQ(sizeFactor(5, 10), 1.0);

    EXPECT_DOUBLE_EQ(staticNotchFactor(0.9, 30), 0.88 + 0.12 * 0.9);
    EXPECT_DOUBLE_EQ(staticNotchFactor(0.9, 28), 0.88 + 0.12 * 0.9);
    EXPECT_DOUBLE_EQ(staticNotchFactor(0.9, 40), 0.44 + 0.56 * 0.9);
    EXPECT_DOUBLE_EQ(staticNotchFactor(0.9, 15), 0.9);
    EXPECT_DOUBLE_EQ(staticNotchFactor(0.9, 26), 0.8 + 0.2 * 0.9);
}

// A whole ISO run stores the root data of both slots where the result file expects them.
TEST(IsoBending, StoredPositions) {
    FactorSet set = test::carburisedSet();
    set.AF[2] = 0.9;
    RatingState st =
        test::makeState(test::helicalPair(), test::makeDuty({{1450, 900, 100}}), 2, set);
    st.pair.Bf1 = 52.0;
    st.pair.Bf2 = 50.0;
    st.duty.rimRatio[1] = 0.8;
    st.duty.direction = 2;
    sCalc(st);
    const Results& r = st.results;
    const Array1<double, 66>& A = r.rfA;
    const double cosRatio = fcs(st.pair.alphaN) / fcs(st.pair.alphaT);
    for (int g = 1; g <= 2; ++g) {
        SCOPED_TRACE(g);
        const IsoRootGeometry& geo = st.detail.isoRoot[g];
        const double AF = set.AF[g];
        EXPECT_EQ(A[g], 1000000000.0);
        EXPECT_EQ(A[4 + g], 30.0);
        EXPECT_EQ(A[62 + g], 0.38);
        for (int k : {g, 2 + g}) {
            EXPECT_EQ(A[k + 50], AF);
            EXPECT_EQ(A[k + 54], 1.0);
            EXPECT_EQ(A[k + 58], 1.0);
            EXPECT_DOUBLE_EQ(A[k + 46], A[k + 26] * geo.YX);
        }
        EXPECT_NEAR(A[g + 10], geo.pass[1].YF * cosRatio,
                    1e-14);  // handbook slot: YF·cos αn/cos αt
        EXPECT_EQ(A[2 + g + 10], geo.pass[3].YF);
        EXPECT_EQ(A[g + 14], geo.pass[1].YS);
        EXPECT_EQ(A[2 + g + 22], geo.pass[4].Jn);
        EXPECT_DOUBLE_EQ(A[2 + g + 26], 2.0 * AF / geo.pass[4].YS);
        EXPECT_EQ(A[34 + g], st.pair.Bf(g));
        EXPECT_EQ(A[64 + g], st.duty.rimRatio[g]);
        EXPECT_EQ(A[40 + g], 1.0);  // mn 4
        EXPECT_DOUBLE_EQ(A[44 + g], 0.88 + 0.12 * (A[2 + g + 26] / AF));
        EXPECT_EQ(r.rfC[g], 350.0);  // bidirectional limit
        EXPECT_EQ(r.rfC[28 + g], 500.0);
        EXPECT_EQ(r.rfCodes[26 + g], 1);
    }
    EXPECT_DOUBLE_EQ(A[9], 0.25 + 0.75 / st.pair.epsAlpha);
    EXPECT_DOUBLE_EQ(A[10], 0.25 + 0.75 / (r.run.epsN[1] + r.run.epsN[2]));
    EXPECT_DOUBLE_EQ(r.Ybeta, 1.0 - 1.0 * 15.0 / 120.0);  // εβ > 1
    EXPECT_NEAR(r.YB[1], 1.6488190015426847, 1e-14);
    EXPECT_EQ(r.YBcode[1], 2);
    EXPECT_EQ(r.YBcode[2], 0);
    EXPECT_EQ(r.YDT, 1.0);

    // ISO 6336 slot: QF = UL/(AFtot·σF), QsF = QwF = ZNs·Yδs/AFtot.
    const BendingDetail& b = st.detail.gear[2][1].bending;
    const double UL =
        2000.0 * 900.0 / st.pair.q[5] / (50.0 * 4.0) * st.detail.level[1].VF / A[4 + 22];
    EXPECT_NEAR(b.UL, UL, 1e-12 * UL);
    EXPECT_NEAR(b.QF, UL / (A[4 + 46] * 350.0), 1e-12);
    EXPECT_DOUBLE_EQ(b.QsF, 2.5 * A[46] / A[4 + 46]);
    EXPECT_EQ(b.QwF, b.QsF);

    // Handbook slot: QsF = ZNs/(AF·YX); the static limit stays referred to SigmaFlimT.
    st.options.methodCode = 1;
    sCalc(st);
    const BendingDetail& h = st.detail.gear[2][1].bending;
    EXPECT_DOUBLE_EQ(h.QsF, 2.5 / (0.9 * 1.0));
    EXPECT_DOUBLE_EQ(h.QwF, h.QsF * 500.0 / 350.0);
    EXPECT_NEAR(h.QF, h.UL / (A[2 + 46] * 350.0), 1e-12);
}

}  // namespace
}  // namespace tkz
