/*
 * Checks loadFactorSet, which copies a FactorSet into the result vectors rhP, rhQ, rhL and rfC and
 * their code vectors, returns the AGMA surface factors and clears Options.KmIso. setWithHardness
 * fixes the limit stresses and the A2 values, so their cells can be traced. usedResults pre-fills
 * every item with 7, so each assertion can tell a cell the loading wrote or cleared from one it
 * left alone. The hardness rule decides whether HB_2 or the pair ZW_2, CH_2 reaches the results.
 */
#include "model/factor_loading.h"

#include <gtest/gtest.h>

namespace tkz {
namespace {

// Only HB2, ZW2 and CH2 vary. The fixed values must reappear in rhL cells 1-4 and 25-28 and in rfC
// cells 25-28.
FactorSet setWithHardness(double hb2, double zw2, double ch2) {
    FactorSet f;
    f.HB2 = hb2;
    f.ZW2 = zw2;
    f.CH2 = ch2;
    f.SigmaHlim[1] = 1500;
    f.SigmaHlim[2] = 1400;
    f.sac[1] = 1550;
    f.sac[2] = 1450;
    f.A2H_iso = 13.2;
    f.A2H_agma = 17.0;
    f.A2F_iso = 49.9;
    f.A2F_agma = 33.7;
    return f;
}

// Results as a previous calculation left them: every item recognisable.
Results usedResults() {
    Results r;
    r.rhP.fill(7.0);
    r.rhQ.fill(7.0);
    r.rhL.fill(7.0);
    r.rfC.fill(7.0);
    r.rfCodes.fill(7);
    r.rhPrintCodes.fill(7);
    r.rfPrintCodes.fill(7);
    r.Rf = 7.0;
    return r;
}

// With both factors given, HB_2 becomes 0, rhP(3) and rhQ(7) become 1, and rhP(4) and rhQ(8) take
// ZW_2 and CH_2. With HB_2 given, those cells keep their old 7 or go to 0, rhQ(10) takes 250,
// CH(2) is computed and Rf becomes 32. rhQ(9) is cleared in every case, and CH(1), Cs and CT are 1
// in every case.
TEST(FactorLoading, HardnessRule) {
    struct Case {
        const char* name;
        double hb2, zw2, ch2;
        double wantHb2, wantP3, wantP4, wantQ7, wantQ8, wantCH2, wantRf;
    };
    const Case cases[] = {
        // Both factors given: HB_2 is dropped and the pinion factors become 1.
        {"factors", 250, 0.95, 1.05, 0, 1, 0.95, 1, 1.05, 1.05, 0},
        // HB_2 given: the factors stay 0 and CH_2 follows from the hardness.
        {"hardness", 250, 0, 0, 250, 7, 0, 7, 0, 1.104819025254237, 32},
        // Nothing given: loaded as ZW_2 = CH_2 = 1 (else ZW = 0 would fail the run).
        {"nothing", 0, 0, 0, 0, 1, 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactorSet f = setWithHardness(c.hb2, c.zw2, c.ch2);
        Options o;
        Results r = usedResults();
        const AgmaSurfaceFactors s = loadFactorSet(f, o, r);
        EXPECT_EQ(f.HB2, c.wantHb2);
        EXPECT_EQ(r.rhP[3], c.wantP3);
        EXPECT_EQ(r.rhP[4], c.wantP4);
        EXPECT_EQ(r.rhQ[7], c.wantQ7);
        EXPECT_EQ(r.rhQ[8], c.wantQ8);
        EXPECT_EQ(r.rhQ[9], 0.0);
        EXPECT_EQ(r.rhQ[10], c.wantHb2);
        EXPECT_EQ(s.CH[1], 1.0);
        // CH(2) is computed in the hardness case, so a four-ulp tolerance is used instead of exact
        // equality.
        EXPECT_DOUBLE_EQ(s.CH[2], c.wantCH2);
        EXPECT_EQ(s.Cs, 1.0);
        EXPECT_EQ(s.CT, 1.0);
        EXPECT_EQ(r.Rf, c.wantRf);
    }
}

// Cells 5-8 and 17-20 of both rhL and rfC are cleared, and the other unloaded cells keep the stale
// 7. rfCodes 1-12, 21 and 22 are set to 1, while 15-20, 23 and 24 are set to 0.
TEST(FactorLoading, VectorsAndCodes) {
    FactorSet f = setWithHardness(0, 1, 1);
    Options o;
    o.KmIso = 1.7;
    Results r = usedResults();
    loadFactorSet(f, o, r);
    EXPECT_EQ(o.KmIso, 0.0);

    // Print codes 1-4 become 0 and codes 5-8 become 4 in both vectors.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(r.rhPrintCodes[k], k <= 4 ? 0 : 4);
        EXPECT_EQ(r.rfPrintCodes[k], k <= 4 ? 0 : 4);
    }
    const double L[28] = {1500, 1400, 1550, 1450, 0, 0, 0, 0, 7, 7, 7,    7,    7,  7,
                          7,    7,    0,    0,    0, 0, 7, 7, 7, 7, 13.2, 13.2, 17, 17};
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(r.rhL[k], L[k - 1]) << "rhL " << k;
    for (int k = 1; k <= 36; ++k) {
        double want = 7.0;
        if ((k >= 5 && k <= 8) || (k >= 17 && k <= 20)) want = 0.0;
        if (k == 25 || k == 26) want = 49.9;
        if (k == 27 || k == 28) want = 33.7;
        EXPECT_EQ(r.rfC[k], want) << "rfC " << k;
    }
    for (int k = 1; k <= 30; ++k) {
        int want = 7;  // items the loading does not touch keep their values
        if (k <= 12 || k == 21 || k == 22) want = 1;
        if ((k >= 15 && k <= 20) || k == 23 || k == 24) want = 0;
        EXPECT_EQ(r.rfCodes[k], want) << "rfCodes " << k;
    }
}

}  // namespace
}  // namespace tkz
