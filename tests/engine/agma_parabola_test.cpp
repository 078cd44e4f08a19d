// The Lewis parabola of AGMA bending on deep fillets cut by a small tool tip radius, where
// the fillet's tangent angle θ turns from positive to negative within one 10° step of the
// search. Two helical pairs the rating sweep found: the search used to step over the band of
// small positive θ and run on into θ < 0, where it took a meaningless section (pinion J of
// 2.8 instead of about 0.5) or divided by tan 0 (a calculation error).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/agma_root.h"
#include "engine/run_geometry.h"
#include "kernel/angles.h"
#include "model/pair_derivation.h"

namespace tkz {
namespace {

struct GearSpec {
    double x, da, Da, t1, t2, ha0, rhoA0;
};

struct DeepFilletCase {
    const char* name;
    double z1, z2, mn, beta, a, Bu, haStar;
    GearSpec pinion, wheel;
};

GearPair pairOf(const DeepFilletCase& c) {
    GearPair p;
    p.z1 = c.z1;
    p.z2 = c.z2;
    p.mn = c.mn;
    p.alphaN = 20.0;
    p.beta = c.beta;
    p.a = c.a;
    p.Bu = c.Bu;
    p.helices = 1.0;
    p.haStar = c.haStar;
    p.s = 1.0;
    const GearSpec* specs[] = {&c.pinion, &c.wheel};
    for (int g = 1; g <= 2; ++g) {
        const GearSpec& s = *specs[g - 1];
        GearData& d = p.gear[g];
        d.x = s.x;
        d.da = s.da;
        d.Da = s.Da;
        d.t1 = s.t1;
        d.t2 = s.t2;
        d.ha0 = s.ha0;
        d.rhoA0 = s.rhoA0;
    }
    p.q[3] = c.z1;
    p.q[4] = c.z2;
    return derivePair(p).pair;
}

TEST(AgmaBending, ParabolaOnADeepFilletStaysWhereTheTangentAngleIsPositive) {
    const DeepFilletCase cases[] = {
        {"22/57 helical, pinion J was 2.8", 22, 57, 2, 10.9, 80.24755043361216, 40, 1.0,
         {-0.09, 48.16, 48.445, 0.046, 0.09, 1.35, 0.32},
         {-0.011, 119.808, 120.047, 0.021, 0.042, 1.35, 0.25}},
        {"25/25 helical ha* 1.2, pinion divided by tan 0", 25, 25, 3, 13.9, 77.76417869618552, 71,
         1.2, {-0.271, 82.566, 82.814, 0.005, 0.084, 1.45, 0.37},
         {0.442, 86.657, 87.092, 0.036, 0.075, 1.55, 0.32}},
    };
    for (const DeepFilletCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GearPair p = pairOf(c);
        const RunGeometry run = runGeometry(p);
        const CurrentGear cur = selectGear(1, p);
        const AgmaRootGeometry geo = agmaRootGeometry(p, cur, Tools{}, run);
        const AgmaSection& s = geo.section;
        ASSERT_FALSE(s.flank);
        EXPECT_GT(s.theta, 0.0);
        EXPECT_GT(s.sF / (4 * ftn(s.theta)), geo.rF - s.yF);
        // One step of the last stage higher the parabola did not reach yet.
        const RootPoint above = rootPoint(cur, geo.tool, s.at + 1.5e-7);
        EXPECT_GT(above.theta, 0.0);
        EXPECT_LE(above.sF / (4 * ftn(above.theta)), geo.rF - above.yF);
        // A bending geometry factor of an ordinary tooth.
        EXPECT_GT(geo.J, 0.2);
        EXPECT_LT(geo.J, 0.8);
    }
}

}  // namespace
}  // namespace tkz
