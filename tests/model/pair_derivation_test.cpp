/*
 * Checks derivePair, which turns a decoded geometry pair into a rated one with operating
 * diameters, angles, contact ratios, curvature points and a contact class. It also clears the
 * level blocks and most of q, fills two stiffness cells and splits the description into two lines.
 * kPairs holds independently computed figures for spur, helical, internal, short-tip and
 * long-addendum pairs, and decodedPair builds each input. A pair with z1 = 0 comes back as
 * SingleGear with nothing derived, and impossible geometry must throw CalcError. splitDescription
 * is also tested on its own.
 */
#include "model/pair_derivation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/checked.h"
#include "model_fixtures.h"

namespace tkz {
namespace {

using test::decodedPair;
using test::PairInput;

// Figures computed independently (python, library acos/asin, db from the pair's αt).
struct Expected {
    const char* name;
    PairInput in;
    double dw1, dw2, alphaT, betaB, alphaWt, k1, k2, eps1, eps2, epsAlpha, epsBeta, zeps2, XB, XD;
    // The rows give 0 when εα lies between 1 and 2, 1 when εα is below 1 and 2 when it is above 2.
    int contactClass;
    // These are expected in levelB(1) and levelB(4): 14 and 20 for the spur rows, 13.1 and 18.7
    // for the 15-degree helical rows.
    double cPrime, cGamma;
};

// The helical tip diameters below are z·mn/cos β plus a fixed allowance: 17·3 = 51 and 53·3 = 159,
// each divided by cos 15°.
const double kInvCos15 = 1.0 / std::cos(15.0 / 57.2957795130823);

// PairInput order is z1, z2, mn, αn, β, a, Bu, x1, x2, da1, da2, then optional s and ha*, with s =
// -1 for the internal row. Spur check: dw1 = 2·61/(40/20 + 1) = 40.667. Doubling Bu from 20 to 40
// doubles εβ, 0.549 to 1.098, and changes zeps2 but not the other figures.
const Expected kPairs[] = {
    {"spur",
     {20, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8},
     40.666666666666664,
     81.33333333333333,
     20.0,
     0.0,
     22.438791252720584,
     0.050000000000000044,
     0.0,
     0.7807616015853809,
     0.6939355239745633,
     1.4746971255599441,
     0.0,
     0.841767624813352,
     0.9026991750243718,
     1.089311987781711,
     0,
     14.0,
     20.0},
    {"helical",
     {17, 53, 3, 20, 15, 110, 20, 0.25, -0.1, 51 * kInvCos15 + 7.5, 159 * kInvCos15 + 5.4},
     53.42857142857143,
     166.57142857142858,
     20.64689648704647,
     14.076095421662489,
     22.369893106139273,
     0.0,
     0.0,
     0.7793837192406824,
     0.46814776724851836,
     1.2475314864892009,
     0.5492310719252051,
     0.8538300369087974,
     0.8528335388901845,
     1.2512547391066924,
     0,
     13.1,
     18.7},
    {"helical wide",
     {17, 53, 3, 20, 15, 110, 40, 0.25, -0.1, 51 * kInvCos15 + 7.5, 159 * kInvCos15 + 5.4},
     53.42857142857143,
     166.57142857142858,
     20.64689648704647,
     14.076095421662489,
     22.369893106139273,
     0.0,
     0.0,
     0.7793837192406824,
     0.46814776724851836,
     1.2475314864892009,
     1.0984621438504103,
     0.8015829747225033,
     0.8528335388901845,
     1.2512547391066924,
     0,
     13.1,
     18.7},
    {"internal",
     {20, 60, 2, 20, 0, 40, 20, 0, 0, 44, 116, -1.0},
     40.0,
     120.0,
     20.0,
     0.0,
     20.0,
     0.0,
     0.0,
     0.7784191516875777,
     1.1712431483645573,
     1.9496623000521351,
     0.0,
     0.6834458999826216,
     0.7571843382884791,
     0.8102053759889061,
     0,
     14.0,
     20.0},
    // εα < 1: the curvature ratios are taken at the tips.
    {"short tips",
     {20, 40, 2, 20, 0, 60, 20, 0, 0, 41.5, 81.5},
     40.0,
     80.0,
     20.0,
     0.0,
     20.0,
     0.625,
     0.625,
     0.3310637352903342,
     0.3486528605541609,
     0.6797165958444951,
     0.0,
     1.1067611347185016,
     0.8042490452585398,
     1.1020497904932984,
     1,
     14.0,
     20.0},
    // εα > 2.
    {"long addendum",
     {40, 80, 2, 14.5, 0, 120, 20, 0, 0, 84.8, 164.8, 1.0, 1.2},
     80.0,
     160.0,
     14.5,
     0.0,
     14.5,
     0.0,
     0.0,
     1.191727095599831,
     1.330567809549254,
     2.522294905149085,
     0.0,
     0.492568364950305,
     1.0514452979912372,
     0.879453068466158,
     2,
     14.0,
     20.0},
};

// Figures must match within 1e-9, and Xmin must be exactly the smaller of XB and XD. For class 2
// the primed points swap XB and XD; otherwise they copy them. With whole tooth numbers q(5) equals
// dw1, and both bending widths start equal to Bu.
TEST(PairDerivation, MatchesHandFigures) {
    for (const Expected& e : kPairs) {
        SCOPED_TRACE(e.name);
        const DerivedPair r = derivePair(decodedPair(e.in));
        ASSERT_EQ(r.kind, PairKind::Pair);
        const GearPair& p = r.pair;
        EXPECT_NEAR(p.dw1, e.dw1, 1e-9);
        EXPECT_NEAR(p.dw2, e.dw2, 1e-9);
        EXPECT_NEAR(p.alphaT, e.alphaT, 1e-9);
        EXPECT_NEAR(p.betaB, e.betaB, 1e-9);
        EXPECT_NEAR(p.alphaWt, e.alphaWt, 1e-9);
        EXPECT_NEAR(p.k1, e.k1, 1e-9);
        EXPECT_NEAR(p.k2, e.k2, 1e-9);
        EXPECT_NEAR(p.eps1, e.eps1, 1e-9);
        EXPECT_NEAR(p.eps2, e.eps2, 1e-9);
        EXPECT_NEAR(p.epsAlpha, e.epsAlpha, 1e-9);
        EXPECT_NEAR(p.epsBeta, e.epsBeta, 1e-9);
        EXPECT_NEAR(p.zeps2, e.zeps2, 1e-9);
        EXPECT_NEAR(p.XB, e.XB, 1e-9);
        EXPECT_NEAR(p.XD, e.XD, 1e-9);
        EXPECT_EQ(p.Xmin, std::fmin(p.XB, p.XD));
        EXPECT_EQ(p.contactClass, e.contactClass);
        if (e.contactClass == 2) {
            EXPECT_EQ(p.XBp, p.XD);
            EXPECT_EQ(p.XDp, p.XB);
        } else {
            EXPECT_EQ(p.XBp, p.XB);
            EXPECT_EQ(p.XDp, p.XD);
        }
        EXPECT_EQ(p.levelB[1], e.cPrime);
        EXPECT_EQ(p.levelB[4], e.cGamma);
        EXPECT_EQ(p.q[5], p.dw1);  // whole tooth numbers
        EXPECT_EQ(p.Bf1, e.in.Bu);
        EXPECT_EQ(p.Bf2, e.in.Bu);
    }
}

// q(3) and q(4) get the tooth numbers rounded half up (20.5 gives 21, 39.4 gives 39), and q(7)
// keeps the fixture's 107. All other listed q cells and both level blocks are zeroed, except
// levelB(1) and levelB(4), which carry the stiffness figures.
TEST(PairDerivation, ClearsThePointBlockAndKeepsFourItemsOfQ) {
    GearPair in = decodedPair({20, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8});
    in.z1 = 20.5;  // the tooth numbers, rounded half up, whatever the file's q(3), q(4)
    in.z2 = 39.4;
    in.q[3] = 7.0;
    in.q[4] = 8.0;
    const GearPair p = derivePair(in).pair;
    EXPECT_EQ(p.q[3], 21.0);
    EXPECT_EQ(p.q[4], 39.0);
    EXPECT_EQ(p.q[7], 107.0);
    for (int i : {1, 2, 6, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(p.q[i], 0.0) << i;
    for (int n = 1; n <= 99; ++n) {
        EXPECT_EQ(p.levelA[n], 0.0) << n;
        if (n != 1 && n != 4) {
            EXPECT_EQ(p.levelB[n], 0.0) << n;
        }
    }
}

// Even 1e-6 off a whole number leaves q(5) at the file's 105 instead of dw1. dw1 itself is still
// computed from the unrounded z1.
TEST(PairDerivation, NonWholeToothNumbersKeepTheFileForceDiameter) {
    for (double z1 : {20.3, 20.000001}) {
        GearPair in = decodedPair({z1, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8});
        const GearPair p = derivePair(in).pair;
        EXPECT_EQ(p.q[5], 105.0) << z1;
        EXPECT_NEAR(p.dw1, 2.0 * 61.0 / (40.0 / z1 + 1.0), 1e-12);  // the rating keeps z1
    }
}

// Bf1 is still set from Bu, but dw1 stays 0, and levelA and q keep their file values.
TEST(PairDerivation, SingleGearIsReportedAndNothingIsDerived) {
    GearPair in = decodedPair({0, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8});
    const DerivedPair r = derivePair(in);
    EXPECT_EQ(r.kind, PairKind::SingleGear);
    EXPECT_EQ(r.pair.Bf1, 20.0);
    EXPECT_EQ(r.pair.dw1, 0.0);
    EXPECT_EQ(r.pair.levelA[5], 7.0);
    EXPECT_EQ(r.pair.q[5], 105.0);
}

TEST(PairDerivation, ImpossibleValuesRaiseCalcError) {
    struct Case {
        const char* name;
        PairInput in;
    };
    // Each row breaks one precondition: a or mn of 0, a centre distance shorter than the teeth
    // need, a tip inside the base circle, an internal ring no larger than its pinion, or z2 = 0.
    const Case cases[] = {
        {"centre distance 0", {20, 40, 2, 20, 0, 0, 20, 0, 0, 44, 84}},
        {"module 0", {20, 40, 0, 20, 0, 60, 20, 0, 0, 44, 84}},
        {"centre distance too short", {20, 40, 2, 20, 0, 50, 20, 0, 0, 44, 84}},
        {"tip inside the base circle", {20, 40, 2, 20, 0, 60, 20, 0, 0, 30, 84}},
        {"internal ring as large as the pinion", {20, 20, 2, 20, 0, 10, 20, 0, 0, 44, 36, -1.0}},
        {"wheel without teeth", {20, 0, 2, 20, 0, 60, 20, 0, 0, 44, 84}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(derivePair(decodedPair(c.in)), CalcError) << c.name;
    }
}

TEST(DescriptionSplit, BreaksAfterTheFirstBlankFromCharacter70) {
    std::string text(95, 'x');
    text[73] = ' ';  // character 74
    text[80] = ' ';
    DescriptionLines lines = splitDescription(text);
    EXPECT_EQ(lines.line1.size(), 74u);
    EXPECT_EQ(lines.line2.size(), 21u);
    EXPECT_EQ(lines.line1 + lines.line2, text);

    text[60] = ' ';  // blanks before character 70 do not count
    EXPECT_EQ(splitDescription(text).line1.size(), 74u);

    const std::string noBlank(95, 'y');
    lines = splitDescription(noBlank);
    EXPECT_EQ(lines.line1, "");
    EXPECT_EQ(lines.line2, noBlank);

    std::string upTo89(89, 'z');
    upTo89[75] = ' ';
    lines = splitDescription(upTo89);
    EXPECT_EQ(lines.line1, upTo89);
    EXPECT_EQ(lines.line2, "");
}

TEST(DescriptionSplit, CountsCharactersNotBytes) {
    // 10 accented letters (two bytes each) and a blank at character 74.
    std::string text;
    for (int i = 0; i < 10; ++i) text += "\xC3\xA0";  // à
    text += std::string(63, 'x') + " " + std::string(21, 'x');
    // The 10 two-byte letters count once each, so the blank at byte 83 is character 74.
    const DescriptionLines lines = splitDescription(text);
    EXPECT_EQ(lines.line1.size(), 84u);  // 74 characters, 84 bytes
    EXPECT_EQ(lines.line2, std::string(21, 'x'));
}

TEST(PairDerivation, SplitsTheDescription) {
    GearPair in = decodedPair({20, 40, 2, 20, 0, 61, 20, 0.3, 0.2, 45.0, 84.8});
    in.description = std::string(73, 'a') + " " + std::string(21, 'b');
    const GearPair p = derivePair(in).pair;
    EXPECT_EQ(p.descriptionLine1, std::string(73, 'a') + " ");
    EXPECT_EQ(p.descriptionLine2, std::string(21, 'b'));
}

}  // namespace
}  // namespace tkz
