#include "kernel/angles.h"

#include <gtest/gtest.h>

#include "kernel/checked.h"

namespace tkz {
namespace {

TEST(Angles, InvoluteOfTwentyDegrees) {
    EXPECT_EQ(fnv(20), 0.014904383867336446);
}

TEST(Angles, InverseInvoluteRoundTripAndLimits) {
    EXPECT_NEAR(sAlfa(0.014904383867336446), 20.0, 1e-12);
    EXPECT_EQ(sAlfa(0.0), 0.0);
    EXPECT_EQ(sAlfa(-1.0), 0.0);
    EXPECT_NEAR(sAlfa(1e20), 90.0, 1e-12);
    EXPECT_LE(sAlfa(1e20), 90.0);
}

TEST(Angles, InverseInvoluteStaysAtOrBelowItsArgument) {
    for (const double alpha : {5.0, 14.5, 20.0, 25.0, 37.5, 60.0, 80.5, 85.0, 89.0}) {
        const double q = fnv(alpha);
        const double found = sAlfa(q);
        EXPECT_NEAR(found, alpha, 1e-12) << alpha;
        EXPECT_LE(fnv(found), q) << alpha;
    }
}

TEST(Angles, ArcsineOfMagnitudeOneIsACalculationError) {
    for (const double x : {1.0, -1.0, 1.0000001, -3.0}) {
        EXPECT_THROW(fas(x), CalcError) << x;
        EXPECT_THROW(fac(x), CalcError) << x;
    }
    EXPECT_NEAR(fas(-0.5), -30.0, 1e-12);
    EXPECT_NEAR(fac(-0.5), 120.0, 1e-12);
    EXPECT_NEAR(fas(0.5), 30.0, 1e-12);
    EXPECT_NEAR(fac(0.5), 60.0, 1e-12);
}

}  // namespace
}  // namespace tkz
