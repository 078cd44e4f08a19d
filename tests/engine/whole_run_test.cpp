// Whole runs on realistic pairs for every method: plausibility, no history between runs,
// untouched positions, and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/calc.h"
#include "engine/result_vectors.h"
#include "engine/search_guard.h"
#include "engine/tool_refused.h"
#include "engine_fixtures.h"
#include "kernel/checked.h"

namespace tkz {
namespace {

struct Sample {
    const char* name;
    GearPair pair;
    Duty duty;
};

// In every sample the torque falls from level 1 to level 3, so level i-1 is always the heavier
// one. The ordering checks in PlausibleForEverySampleAndMethod depend on this. Index 0 is the
// helical sample and index 3 the double helical one; other tests pick them by these positions.
std::vector<Sample> samples() {
    return {
        {"helical", test::helicalPair(),
         test::makeDuty({{1450, 1200, 500}, {1450, 900, 2000}, {1450, 600, 10000}})},
        {"spur", test::spurPair(),
         test::makeDuty({{1450, 1200, 500}, {1450, 900, 2000}, {1450, 600, 10000}})},
        {"internal", test::internalPair(),
         test::makeDuty({{1450, 300, 500}, {1450, 200, 2000}, {1450, 100, 10000}})},
        {"double helical", test::doubleHelicalPair(),
         test::makeDuty({{980, 12000, 500}, {980, 9000, 2000}, {980, 6000, 10000}})},
    };
}

// Every test starts from this state because it copies Bu into both Bf1 and Bf2. CalculationErrors
// shows that a zero Bf2 makes sCalc throw.
RatingState ready(const Sample& s, int method) {
    RatingState st = test::makeState(s.pair, s.duty, method);
    st.pair.Bf1 = st.pair.Bu;
    st.pair.Bf2 = st.pair.Bu;
    return st;
}

// The failure message gives the vector's name and a 1-based position (k + 1), matching the 1-based
// arrays the engine results use elsewhere.
void expectAllFinite(const RatingState& st) {
    for (const NamedVector& v : resultVectors(st.pair, st.results)) {
        for (std::size_t k = 0; k < v.second.size(); ++k) {
            EXPECT_TRUE(std::isfinite(v.second[k])) << v.first << "[" << k + 1 << "]";
        }
    }
}

// There are four samples and four methods, so sixteen full runs. Each run is checked for finite
// output, factor ranges, safety factors that match the detail, and lives and stresses ordered by
// level.
TEST(WholeRun, PlausibleForEverySampleAndMethod) {
    for (const Sample& s : samples()) {
        for (int method = 1; method <= 4; ++method) {
            SCOPED_TRACE(std::string(s.name) + " method " + std::to_string(method));
            RatingState st = ready(s, method);
            sCalc(st);
            expectAllFinite(st);
            const GearPair& p = st.pair;
            for (int i = 1; i <= 3; ++i) {
                const LevelDetail& L = st.detail.level[i];
                // Methods 1 and 2 read Kv and methods 3 and 4 read KvA. Either one must lie
                // strictly between 1 and 1.3.
                const double Kv = method <= 2 ? L.Kv : L.KvA;
                EXPECT_GT(Kv, 1.0);
                EXPECT_LT(Kv, 1.3);
                if (method <= 2) {
                    // LH is the upper bound allowed for KHalpha, computed from the pair's own
                    // epsAlpha, epsBeta and zeps2. It is only checked for methods 1 and 2.
                    const double LH = (p.epsAlpha + p.epsBeta) / (p.epsAlpha * p.zeps2);
                    EXPECT_GE(L.KHalpha, 1.0);
                    EXPECT_LE(L.KHalpha, LH);
                    EXPECT_GT(L.KFbeta, 1.0);
                    EXPECT_LT(L.KFbeta, L.KHbeta);
                }
                for (int g = 1; g <= 2; ++g) {
                    const GearLevelDetail& d = st.detail.gear[g][i];
                    // The stored factor must be the limit torque over the level torque, rounded
                    // half up to three decimals. For example, a ratio of 1.0524 gives floor(1052.4
                    // + 0.5) / 1000 = 1.052. Exact equality holds because both sides use the same
                    // expression.
                    EXPECT_EQ(st.results.SH2[g][i],
                              std::floor(d.pitting.T1Hlim / L.T1 * 1000 + 0.5) / 1000);
                    EXPECT_EQ(st.results.SF[g][i],
                              std::floor(d.bending.T1Flim / L.T1 * 1000 + 0.5) / 1000);
                    EXPECT_GT(d.pitting.QH, 0.0);
                    EXPECT_GT(d.bending.QF, 0.0);
                    // Level 1 has no heavier neighbour, so the comparisons start at level 2.
                    if (i > 1) {
                        // Lighter levels last longer (lives beyond the curve's 1E8-hour
                        // cut-off are all "infinite" and not ordered).
                        const GearLevelDetail& heavier = st.detail.gear[g][i - 1];
                        if (heavier.pitting.life < 1e8) {
                            EXPECT_GE(d.pitting.life, heavier.pitting.life);
                        }
                        if (heavier.bending.life < 1e8) {
                            EXPECT_GE(d.bending.life, heavier.bending.life);
                        }
                        // Unlike the lives, QH and QF have no cut-off, so they must fall strictly
                        // at every level.
                        EXPECT_LT(d.pitting.QH, heavier.pitting.QH);
                        EXPECT_LT(d.bending.QF, heavier.bending.QF);
                    }
                }
            }
            // Both gears must get a non-empty text for each life after every run.
            for (int g = 1; g <= 2; ++g) {
                EXPECT_FALSE(st.results.LcHText[g].empty());
                EXPECT_FALSE(st.results.LcFText[g].empty());
            }
        }
    }
}

// Only the double helical sample is used, with method 2. The expected K starts from the first
// level's 12000 divided by q[5], so a K built from the torque of the whole pair would fail this
// equality.
TEST(WholeRun, DoubleHelicalIsRatedAsOneHelix) {
    const Sample s = samples()[3];
    RatingState st = ready(s, 2);
    sCalc(st);
    const double Ft = 2000.0 * 12000.0 / st.pair.q[5];  // torque of one helix
    EXPECT_DOUBLE_EQ(st.detail.gear[1][1].pitting.K,
                     Ft * (1.0 + 31.0 / 97.0) / (80.0 * st.pair.dw1));
}

// Each sample runs with method 2, then method 4, then method 2 again. Vector 0, vector 6, vector
// 10 and every vector from 13 up must come out identical. The vectors in between are skipped.
TEST(WholeRun, RunsKeepNoHistory) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        RatingState st = ready(s, 2);
        sCalc(st);
        const auto first = resultVectors(st.pair, st.results);
        st.options.methodCode = 4;
        sCalc(st);
        st.options.methodCode = 2;
        sCalc(st);
        const auto again = resultVectors(st.pair, st.results);
        // The AGMA run in between wrote its own items; everything the ISO run writes is the same.
        EXPECT_EQ(first[0], again[0]);    // q
        EXPECT_EQ(first[6], again[6]);    // RH record 2
        EXPECT_EQ(first[10], again[10]);  // RF vector A
        for (std::size_t k = 13; k < first.size(); ++k)
            EXPECT_EQ(first[k], again[k]) << first[k].first;
    }
}

TEST(WholeRun, SpurHighContactChangeIsNotHistory) {
    const GearPair pair = test::highContactSpurPair();
    const Duty duty = test::makeDuty({{1500, 300, 100}, {1500, 200, 100}});
    RatingState st = test::makeState(pair, duty, 2);
    st.pair.Bf1 = st.pair.Bf2 = st.pair.Bu;
    sCalc(st);
    const auto iso = resultVectors(st.pair, st.results);
    EXPECT_EQ(st.pair.zeps2, 0.5);

    st.options.methodCode = 4;  // AGMA never applies the change
    sCalc(st);
    EXPECT_EQ(st.pair.zeps2, pair.zeps2);
    EXPECT_EQ(st.pair.XB, pair.XB);
    EXPECT_EQ(st.pair.Xmin, pair.Xmin);
    // This freshly made state has never had an ISO run, so it is the reference for what the AGMA
    // run must give.
    RatingState fresh = test::makeState(pair, duty, 4);
    sCalc(fresh);
    EXPECT_EQ(st.results.I, fresh.results.I);
    EXPECT_EQ(st.detail.gear[1][1].pitting.GH, fresh.detail.gear[1][1].pitting.GH);

    // Going back to ISO must reproduce the vectors of the first ISO run.
    st.options.methodCode = 2;
    sCalc(st);
    EXPECT_EQ(resultVectors(st.pair, st.results)[6], iso[6]);
    EXPECT_EQ(resultVectors(st.pair, st.results)[13], iso[13]);
}

// For method 4, the start values must equal the pair's intake fields for all five pairs, the
// high-contact spur included.
TEST(WholeRun, RunStartValuesMatchTheIntake) {
    const GearPair pairs[] = {test::helicalPair(), test::spurPair(), test::internalPair(),
                              test::doubleHelicalPair(), test::highContactSpurPair()};
    for (const GearPair& p : pairs) {
        const RunStartValues v = runStartValues(p, 4);
        EXPECT_EQ(v.zeps2, p.zeps2);
        EXPECT_EQ(v.XB, p.XB);
        EXPECT_EQ(v.XD, p.XD);
        EXPECT_EQ(v.Xmin, p.Xmin);
    }
}

// An AGMA run with five one-hour levels is followed by an ISO run with three levels. Items that
// the ISO run does not write must keep the AGMA values.
TEST(WholeRun, PositionsNotWrittenKeepTheirValues) {
    const Sample s = samples()[0];
    RatingState st = ready(s, 4);
    st.duty = test::makeDuty(
        {{1450, 1200, 1}, {1450, 1000, 1}, {1450, 900, 1}, {1450, 800, 1}, {1450, 700, 1}});
    sCalc(st);
    const GearPair agmaPair = st.pair;
    const Results agmaResults = st.results;

    st.options.methodCode = 2;
    st.duty = s.duty;  // three levels now
    sCalc(st);
    for (int i = 1; i <= 5; ++i) {
        // Each level owns eleven levelA slots. For example, level 2 checks levelA[17] and
        // levelB[52].
        const int b = 11 * (i - 1);
        EXPECT_EQ(st.pair.levelA[b + 6], agmaPair.levelA[b + 6]);  // AGMA items stay
        EXPECT_EQ(st.pair.levelB[4 * (i - 1) + 48], agmaPair.levelB[4 * (i - 1) + 48]);
    }
    for (int g = 1; g <= 2; ++g) {
        // ISO wrote only levels 1 to 3, so levels 4 and 5 still hold the AGMA figures.
        EXPECT_EQ(st.results.SH2[g][4], agmaResults.SH2[g][4]);  // levels above N stay
        EXPECT_EQ(st.results.SF[g][5], agmaResults.SF[g][5]);
        EXPECT_EQ(st.results.rfB[10 + g], agmaResults.rfB[10 + g]);
    }
    EXPECT_EQ(st.results.I, agmaResults.I);
    EXPECT_EQ(st.results.rfCodes[25], agmaResults.rfCodes[25]);
}

// Four paths must raise CalcError rather than return figures: a zero Bf2, material code 12 under
// AGMA, a search guard past its limit, and a negative ha0.
TEST(WholeRun, CalculationErrors) {
    const Sample s = samples()[0];
    RatingState noWidth = ready(s, 2);
    noWidth.pair.Bf2 = 0.0;
    EXPECT_THROW(sCalc(noWidth), CalcError);

    RatingState badCode = ready(s, 4);
    badCode.factors.materialCode[2] = 12;
    EXPECT_THROW(sCalc(badCode), CalcError);

    // A fillet search that cannot end is an error, never a hang.
    SearchGuard guard("test");
    // Exactly kMaxSearchEvaluations ticks pass, and the next one throws.
    for (long k = 0; k < kMaxSearchEvaluations; ++k) guard.tick();
    EXPECT_THROW(guard.tick(), CalcError);
    GearPair p = test::helicalPair();
    RatingState st = ready({"", p, s.duty}, 2);
    st.pair.gear[1].ha0 = -5.0;  // the tip-round centre above the pitch line
    EXPECT_THROW(sCalc(st), CalcError);
}

// A user cutter with mode 1 and a 0.9 tip radius on gear 2 is refused. The exception names gear 2
// and marks the cutter as the user's. The results of the previous run stay in the state.
TEST(WholeRun, ToolRefusalClearsNothing) {
    const Sample s = samples()[0];
    RatingState st = ready(s, 2);
    sCalc(st);
    const Results before = st.results;
    st.tools.mode = 1;
    st.tools.z0[2] = 40;
    st.tools.rho0[2] = 0.9;  // too large a tip radius: no fillet angle left
    try {
        sCalc(st);
        FAIL() << "no refusal";
    } catch (const ToolRefused& e) {
        EXPECT_EQ(e.gear(), 2);
        EXPECT_TRUE(e.userCutter());
    }
    EXPECT_EQ(st.results.SH2[1][3], before.SH2[1][3]);
    EXPECT_EQ(st.results.LcH[1], before.LcH[1]);
}

// Regression snapshot: figures of the engine itself for the helical sample by ISO 6336,
// kept to catch unintended changes (the independent cross-check validates them).
TEST(WholeRun, RegressionSnapshotHelicalIso) {
    // levelA[11] is the last slot of level 1's group, since the target-life test reads T1 at
    // levelA[1]. The figures are stored already rounded to three decimals, which is why exact
    // equality is used.
    RatingState st = ready(samples()[0], 2);
    sCalc(st);
    EXPECT_EQ(st.pair.levelA[11], 1.06);  // Kv, level 1
    EXPECT_EQ(st.pair.levelA[4], 1.789);  // VH, level 1
    EXPECT_EQ(st.results.SH2[1][1], 1.052);
    EXPECT_EQ(st.results.SF[1][1], 1.736);
    EXPECT_EQ(st.results.SF[2][1], 1.670);
    // The life texts are compared with their leading blank.
    EXPECT_EQ(st.results.LcHText[1], " 25191");
    EXPECT_EQ(st.results.LcHText[2], " 81571");
}

}  // namespace
}  // namespace tkz
