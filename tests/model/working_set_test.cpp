/*
 * Tests the helpers that pick one gear out of a derived pair and the per-gear functions of the
 * rating. s54900 and s55000 build a CurrentGear for gear 1 and gear 2 from the pair and, where
 * given, GearExtras, and selectGear does the same by gear number. The other functions take the
 * pair and, where needed, that CurrentGear. spurPair and internalPair run derivePair first, so
 * each function sees the fields an intake sets, and zero denominators must raise CalcError.
 */
#include "model/working_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/checked.h"
#include "model/pair_derivation.h"
#include "model_fixtures.h"

namespace tkz {
namespace {

using test::decodedPair;

// Spur 20/40, mn 2, shifted: derived like an intake would.
GearPair spurPair() {
    // This is the spur geometry with dw1 = 40.667 and αwt = 22.44°.
    return derivePair(decodedPair({20, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8})).pair;
}

// s = -1 makes gear 2 an internal ring of 60 teeth, and a = 2·(60 - 20)/2 = 40.
GearPair internalPair() {
    return derivePair(decodedPair({20, 60, 2, 20, 0, 40, 20, 0, 0, 44, 116, -1.0})).pair;
}

// The selected gear copies its own fields, the matching GearExtras slots, the face width Bf and
// its contact ratio. It computes d = z·mn/cos β and db = d·cos αt; for the pinion d = 51/cos 15° ≈
// 52.80.
TEST(Selectors, CopyTheGearAndComputeItsDiameters) {
    GearPair p = decodedPair({17, 53, 3, 20, 15, 110, 20, 0.25, -0.1, 60.0, 170.0});
    p = derivePair(p).pair;
    p.gear[2].t1 = 0.05;
    p.gear[2].t2 = 0.07;
    p.gear[2].ha0 = 1.25;
    p.gear[2].rhoA0 = 0.38;
    p.gear[2].spr = 0.02;
    p.gear[2].manufacturing = "RUOTA RETTIFICATA";
    p.Bf2 = 22.0;
    GearExtras ex;
    ex.materialCode[1] = 30;
    ex.materialCode[2] = 20;
    ex.contacts[2] = 3;
    ex.alternating[2] = 1;
    ex.epsAn[2] = 1.1;
    ex.epsN[2] = 0.6;

    const CurrentGear pin = s54900(p, ex);
    EXPECT_EQ(pin.g, 1);
    EXPECT_EQ(pin.sg, 1.0);
    EXPECT_EQ(pin.z, 17.0);
    EXPECT_EQ(pin.label, "PIGNONE 1");
    EXPECT_EQ(pin.materialCode, 30);
    EXPECT_EQ(pin.contacts, 1);
    EXPECT_EQ(pin.eps, p.eps1);
    const double d1 = 3.0 * 17.0 / std::cos(15.0 / 57.2957795130823);
    EXPECT_NEAR(pin.d, d1, 1e-12);
    EXPECT_NEAR(pin.db, d1 * std::cos(p.alphaT / 57.2957795130823), 1e-12);

    const CurrentGear wh = s55000(p, ex);
    EXPECT_EQ(wh.g, 2);
    EXPECT_EQ(wh.label, "RUOTA 2 ESTERNA");
    EXPECT_EQ(wh.z, 53.0);
    EXPECT_EQ(wh.x, -0.1);
    EXPECT_EQ(wh.da, 170.0);
    EXPECT_EQ(wh.Da, 170.5);
    EXPECT_EQ(wh.t1, 0.05);
    EXPECT_EQ(wh.t2, 0.07);
    EXPECT_EQ(wh.ha0, 1.25);
    EXPECT_EQ(wh.rhoA0, 0.38);
    EXPECT_EQ(wh.spr, 0.02);
    EXPECT_EQ(wh.name, "RUOTA RETTIFICATA");
    EXPECT_EQ(wh.materialCode, 20);
    EXPECT_EQ(wh.contacts, 3);
    EXPECT_EQ(wh.alternating, 1);
    EXPECT_EQ(wh.epsAn, 1.1);
    EXPECT_EQ(wh.epsN, 0.6);
    EXPECT_EQ(wh.Bf, 22.0);
    EXPECT_EQ(wh.eps, p.eps2);

    // Without extras the label still follows the sign: the ring gets sg = -1 and the INTERNA
    // label.
    const CurrentGear ring = s55000(internalPair());
    EXPECT_EQ(ring.sg, -1.0);
    EXPECT_EQ(ring.label, "RUOTA 2 INTERNA");
}

// nominalTip is d + 2mn(sg·ha* + x), taken outward for the external gears and inward for the ring.
// The result is expected to be 0 there and 1 after moving the tip by 2mn in the direction set by
// sg.
TEST(GearFunctions, TipShorteningIsZeroAtTheNominalTip) {
    struct Case {
        GearPair pair;
        int g;
    };
    for (const Case& c : {Case{spurPair(), 1}, Case{spurPair(), 2}, Case{internalPair(), 2}}) {
        const CurrentGear cur = selectGear(c.g, c.pair);
        const double nominalTip = cur.d + 2.0 * c.pair.mn * (cur.sg * c.pair.haStar + cur.x);
        EXPECT_NEAR(fk(c.pair, cur, nominalTip), 0.0, 1e-12) << "gear " << c.g;
        // A tip one module lower on the flank (smaller outside, larger inside) shortens it by 1.
        EXPECT_NEAR(fk(c.pair, cur, nominalTip - cur.sg * 2.0 * c.pair.mn), 1.0, 1e-12);
    }
}

// The thinning is 0.1/(2 sin 20°) ≈ 0.146. It is subtracted from x on the external gear and added
// on the ring, and a zero argument returns x unchanged.
TEST(GearFunctions, EffectiveShiftFollowsTheGearSign) {
    GearPair ext = spurPair();
    GearPair in = internalPair();
    ext.gear[2].x = 0.2;
    in.gear[2].x = 0.2;
    const double thinning = 0.1 / (2.0 * std::sin(20.0 / 57.2957795130823));
    EXPECT_NEAR(fx(ext, s55000(ext), 0.1), 0.2 - thinning, 1e-12);
    EXPECT_NEAR(fx(in, s55000(in), 0.1), 0.2 + thinning, 1e-12);
    EXPECT_EQ(fx(ext, s55000(ext), 0.0), 0.2);
}

// All three equal 1 at ξ = 0, and fx9 is the product of the other two. From -0.6 upward fnf1 must
// rise and fnf2 fall. The hand figure works out to 1 + π/(20·tan 22.44°) ≈ 1.380.
TEST(GearFunctions, CurvatureRatios) {
    const GearPair p = spurPair();
    EXPECT_EQ(fx9(p, 0.0), 1.0);
    EXPECT_EQ(fnf1(p, 0.0), 1.0);
    EXPECT_EQ(fnf2(p, 0.0), 1.0);
    double prev1 = fnf1(p, -0.8);
    double prev2 = fnf2(p, -0.8);
    for (double xi = -0.6; xi <= 0.8; xi += 0.2) {
        EXPECT_GT(fnf1(p, xi), prev1) << xi;
        EXPECT_LT(fnf2(p, xi), prev2) << xi;
        EXPECT_DOUBLE_EQ(fx9(p, xi), fnf1(p, xi) * fnf2(p, xi));
        prev1 = fnf1(p, xi);
        prev2 = fnf2(p, xi);
    }
    // The ring's radius enters with its sign: its ratio grows towards the pinion tip.
    const GearPair ring = internalPair();
    EXPECT_GT(fnf2(ring, 0.5), 1.0);
    // Hand figure: 1 + 2π·0.5/(20·tan αwt) for the spur pair.
    EXPECT_NEAR(fnf1(p, 0.5),
                1.0 + 3.14159265358979 / (20.0 * std::tan(22.438791252720584 / 57.2957795130823)),
                1e-9);
}

// fakv is 0 at 0. ff8 with q(5) = 40 turns 1000 into 50000, that is 2000·1000/40. fk8 divides that
// by Bu = 20 and dw1 = 40 and multiplies by 1 + z1/z2 = 1.5, giving 93.75; the ring uses 1 - z1/z2
// instead.
TEST(GearFunctions, SpeedParameterForceAndSurfaceLoad) {
    GearPair p = spurPair();
    EXPECT_EQ(fakv(p, 0.0), 0.0);
    EXPECT_NEAR(fakv(p, 10.0), 2.0 * std::sqrt(1.0 / 1.25), 1e-12);

    p.q[5] = 40.0;
    p.dw1 = 40.0;
    EXPECT_DOUBLE_EQ(ff8(p, 1000.0), 50000.0);
    EXPECT_DOUBLE_EQ(fk8(p, 1000.0), 50000.0 / 20.0 * 1.5 / 40.0);

    GearPair ring = internalPair();  // q(5) = dw1 = 40, z1/z2 = 1/3
    EXPECT_NEAR(fk8(ring, 1000.0), 50000.0 / 20.0 * (1.0 - 1.0 / 3.0) / 40.0, 1e-9);
}

// Each throw comes from one zeroed input: q(5), Bu, z2, mn or αn. cur is built before mn is
// cleared, so only the call itself sees the zero.
TEST(GearFunctions, ImpossibleValuesRaiseCalcError) {
    GearPair p = spurPair();
    p.q[5] = 0.0;
    EXPECT_THROW(ff8(p, 1000.0), CalcError);
    p = spurPair();
    p.Bu = 0.0;
    EXPECT_THROW(fk8(p, 1000.0), CalcError);
    p = spurPair();
    p.z2 = 0.0;
    EXPECT_THROW(fakv(p, 5.0), CalcError);
    EXPECT_THROW(fnf2(p, 0.5), CalcError);
    p = spurPair();
    const CurrentGear cur = s54900(p);
    p.mn = 0.0;
    EXPECT_THROW(fk(p, cur, 40.0), CalcError);
    p = spurPair();
    p.alphaN = 0.0;
    EXPECT_THROW(fx(p, cur, 0.1), CalcError);
}

}  // namespace
}  // namespace tkz
