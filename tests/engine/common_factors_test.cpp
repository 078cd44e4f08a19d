// The factors common to pinion and wheel at a level: precision used, dynamic factors, face
// and transverse load factors, overall factors and where each is stored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/dynamic_factor.h"
#include "engine/khalfa.h"
#include "engine/level_factors.h"
#include "engine_fixtures.h"

namespace tkz {
namespace {

TEST(CommonFactors, FictitiousPrecision) {
    struct Case {
        double A;
        int FPR, steps;
    };
    const Case cases[] = {{2.999, 0, 0}, {3.0, 0, 1},  {3.0, 1, 0},
                          {9.99, 0, 1},  {10.0, 0, 2}, {10.0, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(fictitiousSteps(c.A, c.FPR), c.steps) << "A " << c.A << " FPR " << c.FPR;
    }
}

TEST(CommonFactors, IsoDynamicFactor) {
    // Expected figures worked out by hand from the rules (python), not from the engine.
    struct Case {
        const char* name;
        int Q, steps;
        double Ft, KA, Bu, A;
        int E06;
        double epsBeta;
        int grade;
        double w, f3, Kv;
    };
    const Case cases[] = {
        {"w raised to 100, f3 by A", 6, 0, 1000, 1, 20, 1.0, 1, 0, 6, 100, 1.714, 1.288},
        {"1996 edition: f3 = 1", 6, 0, 1000, 1, 20, 1.0, 0, 0, 6, 100, 1, 1.168},
        {"A <= 0.2: f3 = 2", 6, 0, 1000, 1, 20, 0.2, 1, 0, 6, 100, 2, 1.067},
        {"A > 3: f3 = 1", 6, 1, 40000, 1.25, 50, 3.5, 1, 0, 7, 1000, 1, 1.161},
        {"A > 3, 1996", 6, 1, 40000, 1.25, 50, 3.5, 0, 0, 7, 1000, 1, 1.161},
        {"spur", 6, 0, 20000, 1, 40, 2, 1, 0, 6, 500, 1.357, 1.133},
        {"εβ = 0.5: mean of spur and helical", 6, 0, 20000, 1, 40, 2, 1, 0.5, 6, 500, 1.357, 1.115},
        {"εβ > 1: helical", 6, 0, 20000, 1, 40, 2, 1, 1.2, 6, 500, 1.357, 1.096},
        {"grade capped at 12", 12, 2, 20000, 1, 40, 12, 1, 0, 12, 500, 1, 4.743},
        {"grade below the table uses K1 of 3", 2, 0, 20000, 1, 40, 2, 1, 0, 2, 500, 1.357, 1.064},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IsoDynamicFactor r =
            isoDynamicFactor(c.Q, c.steps, c.Ft, 1.0, c.KA, c.Bu, c.A, c.E06, c.epsBeta);
        EXPECT_EQ(r.grade, c.grade);
        EXPECT_DOUBLE_EQ(r.w, c.w);
        EXPECT_NEAR(r.f3, c.f3, 1e-12);
        EXPECT_EQ(r.Kv, c.Kv);
    }
    EXPECT_EQ(isoK1(13), 146.3);
    EXPECT_EQ(isoK1(2), 2.1);
    EXPECT_EQ(isoK1(8), 39.1);
}

TEST(CommonFactors, AgmaDynamicFactor) {
    // Qv' limited to 5..11; B = (12 − Qv')^0.667/4, C = 50 + 56·(1 − B).
    const auto expected = [](int Qv, double v) {
        const double B = std::pow(12.0 - Qv, 0.667) / 4.0;
        const double C = 50.0 + 56.0 * (1.0 - B);
        return std::floor(std::pow((C + std::sqrt(197.0 * v)) / C, B) * 1000.0 + 0.5) / 1000.0;
    };
    EXPECT_EQ(agmaDynamicFactor(10, 0, 10.0).Qv, 10);
    EXPECT_EQ(agmaDynamicFactor(10, 0, 10.0).KvA, expected(10, 10.0));
    EXPECT_EQ(agmaDynamicFactor(6, 2, 10.0).Qv, 5);
    EXPECT_EQ(agmaDynamicFactor(6, 2, 10.0).KvA, expected(5, 10.0));
    EXPECT_EQ(agmaDynamicFactor(13, 1, 25.0).Qv, 11);
    EXPECT_EQ(agmaDynamicFactor(10, 0, 0.0).KvA, 1.0);
}

TEST(CommonFactors, MisalignmentBranches) {
    // With unit factors Fβy is r itself: 2·(KHß − 1) up to 2, KHß²/2 above.
    EXPECT_DOUBLE_EQ(misalignmentFbetay(2.0, 1, 1, 1, 1, 1, 1, 0), 2.0);
    EXPECT_DOUBLE_EQ(misalignmentFbetay(2.5, 1, 1, 1, 1, 1, 1, 0), 3.125);
    EXPECT_DOUBLE_EQ(misalignmentFbetay(1.5, 1, 1, 1, 1, 1, 1, 1), 1.0 / 0.85);
}

TEST(CommonFactors, BendingFaceFactorWithNarrowFace) {
    GearPair p = test::helicalPair();
    p.Bu = 10.0;  // Bu/h well below 3: rated as 3
    EXPECT_DOUBLE_EQ(bendingFaceFactor(p, 1.5), std::pow(1.5, 9.0 / 13.0));
    p.Bu = 50.0;
    const double h = (1.25 + 1.0 - p.k1) * p.mn;  // k1 = k2 = 0: equal depths
    const double bh = 50.0 / h;
    EXPECT_DOUBLE_EQ(bendingFaceFactor(p, 1.5), std::pow(1.5, bh * bh / (1 + bh + bh * bh)));
}

KHalfaInputs khalfaInputs() {
    KHalfaInputs in;
    in.materialCode1 = 30;
    in.materialCode2 = 30;
    in.Q = 7;
    in.epsAlpha = 1.5;
    in.epsBeta = 0.8;
    in.zeps2 = 0.7;
    in.mn = 4;
    in.dw1 = 80;
    in.dw2 = 240;
    in.cGamma = 18.7;
    in.Bu = 50;
    in.Ksh = 1;
    in.KA = 1.25;
    in.Kv = 1.1;
    in.KHbeta = 1.4;
    in.Ft = 20000;
    return in;
}

TEST(CommonFactors, TransverseLoadFactors) {
    // Hand-worked (python): fpb = 13.2251..., LH = 2.1905, LF = 2.0444.
    KHalfa r = sKHalfa(khalfaInputs());
    EXPECT_NEAR(r.fpb, 13.225117718127404, 1e-12);
    EXPECT_NEAR(r.KHalpha, 1.036594488153223, 1e-12);
    EXPECT_EQ(r.KHalpha, r.KFalpha);

    KHalfaInputs light = khalfaInputs();
    light.Ft = 2000;  // a = 2.27: each factor stops at its limit
    r = sKHalfa(light);
    EXPECT_NEAR(r.KHalpha, 2.1904761904761907, 1e-12);
    EXPECT_NEAR(r.KFalpha, 2.0444444444444443, 1e-12);

    KHalfaInputs castIron = khalfaInputs();  // εγ <= 2 branch, raised to 1
    castIron.materialCode2 = 10;
    castIron.Q = 4;
    castIron.epsBeta = 0.0;
    r = sKHalfa(castIron);
    EXPECT_NEAR(r.fpb, 4.675785210239123, 1e-12);
    EXPECT_EQ(r.KHalpha, 1.0);

    // Steels with Q <= 5, or Q = 6 with εα + εβ <= 2: not computed at all.
    KHalfaInputs fine = khalfaInputs();
    fine.Q = 5;
    r = sKHalfa(fine);
    EXPECT_EQ(r.fpb, 0.0);
    EXPECT_EQ(r.KHalpha, 1.0);
    fine.Q = 6;
    fine.epsBeta = 0.5;
    EXPECT_EQ(sKHalfa(fine).fpb, 0.0);
    fine.epsBeta = 0.6;  // εα + εβ = 2.1
    EXPECT_GT(sKHalfa(fine).fpb, 0.0);
}

TEST(CommonFactors, LevelStoresIso) {
    RatingState st = test::makeState(test::helicalPair(),
                                     test::makeDuty({{1450, 1200, 100}, {3500, 800, 100}}), 2);
    const LevelDetail L = levelFactors(st, 2, st.pair.zeps2);
    const GearPair& p = st.pair;
    EXPECT_EQ(p.levelA[11 + 10], L.grade * 1000.0);
    EXPECT_EQ(p.levelA[11 + 11], L.Kv);
    EXPECT_EQ(p.q[12], 6.0);
    EXPECT_EQ(p.q[13], 0.0);
    EXPECT_EQ(p.q[1], 1.0);
    EXPECT_EQ(p.q[2], 1.25);
    EXPECT_EQ(p.levelB[5 + 5], std::floor(L.Fbetay + 0.5));
    EXPECT_EQ(p.levelB[5 + 6], 1.35);
    EXPECT_EQ(p.levelB[5 + 7], std::floor(L.fpb + 0.5));
    EXPECT_EQ(p.levelB[5 + 8], std::floor(L.KHalpha * 1000 + 0.5) / 1000);
    EXPECT_EQ(p.levelA[11 + 4],
              std::floor(1.0 * 1.25 * 1.35 * L.KHalpha * L.Kv * 1000 + 0.5) / 1000);
    EXPECT_EQ(p.levelA[11 + 5], L.VF);
    EXPECT_EQ(p.levelB[99], 0.0);
    // 3500 rpm on this pinion gives A >= 3: the grade is worsened by one.
    EXPECT_GE(L.A, 3.0);
    EXPECT_EQ(L.grade, 7);

    // The user's KH_alfa and the global Km.
    st.options.khAlphaUser = 1;
    st.options.khAlphaUserValue = 1.2;
    st.options.KmIso = 1.6;
    const LevelDetail U = levelFactors(st, 1, st.pair.zeps2);
    EXPECT_EQ(U.KHalpha, 1.2);
    EXPECT_EQ(U.KFalpha, 1.2);
    EXPECT_EQ(p.levelB[7], 10000.0);
    EXPECT_EQ(p.levelB[8], 1.2);
    EXPECT_EQ(p.levelA[4], std::floor(1.0 * 1.25 * 1.6 * U.Kv * 1000 + 0.5) / 1000);
    EXPECT_EQ(p.levelA[5], p.levelA[4]);
    EXPECT_EQ(p.levelB[99], 1.6);
}

TEST(CommonFactors, LevelStoresAgma) {
    RatingState st = test::makeState(test::helicalPair(), test::makeDuty({{1450, 1200, 100}}), 4);
    st.pair.levelA[4] = 55.0;  // an ISO item of an earlier run
    const LevelDetail L = levelFactors(st, 1, st.pair.zeps2);
    const GearPair& p = st.pair;
    EXPECT_EQ(p.levelB[47], 1000.0);
    EXPECT_EQ(p.levelB[48], L.KvA);
    EXPECT_EQ(p.levelB[49], L.KvA);
    EXPECT_EQ(p.q[12], 0.0);
    EXPECT_EQ(p.q[13], 10.0);
    EXPECT_EQ(p.levelA[6], std::floor(1.0 * 1.25 * 1.3 * L.KvA * 1000 + 0.5) / 1000);
    EXPECT_EQ(p.levelA[7], p.levelA[6]);
    EXPECT_EQ(p.levelB[99], 1.3);
    EXPECT_EQ(p.levelA[4], 55.0);
    EXPECT_GT(L.KvA, 1.0);
    EXPECT_LT(L.KvA, 1.3);
}

}  // namespace
}  // namespace tkz
