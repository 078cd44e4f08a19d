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
    EXPECT_EQ(sAlfa(1e20), 90.0);
}

TEST(Angles, ArcsineOfMagnitudeOneIsACalculationError) {
    EXPECT_THROW(fas(1.0), CalcError);
    EXPECT_THROW(fac(-1.0), CalcError);
    EXPECT_NEAR(fas(0.5), 30.0, 1e-12);
    EXPECT_NEAR(fac(0.5), 60.0, 1e-12);
}

}  // namespace
}  // namespace tkz
