/*
 * Pins the rounding kernel. fqN rounds to N decimals with ties going toward plus infinity, and fsN
 * keeps N significant digits under the same tie rule. roundHalfEven gives a whole number with ties
 * going to the even neighbour, and fMax, fMin and ffp are checked for their tie and sign
 * behaviour. Each table row carries its function's name, so a failing EXPECT_EQ shows which
 * function and which input went wrong. Overflowing, infinite or NaN input is expected to raise
 * CalcError rather than come back as inf or NaN.
 */
#include "kernel/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/checked.h"

namespace tkz {
namespace {

// One table row: the function under test, its name for the failure message, the input, and the
// exact double it must return.
struct RoundCase {
    double (*fn)(double);
    const char* name;
    double x;
    double expected;
};

// Ties go up, not away from zero: -2.5 gives -2 and -0.5 gives 0. The double 2.675 is stored
// slightly below the half, yet 2.68 is expected, while -2.675 gives -2.67.
TEST(Rounding, DecimalsRoundHalvesUpInDoubleArithmetic) {
    const RoundCase cases[] = {
        {fq0, "fq0", -2.5, -2.0},
        {fq0, "fq0", 2.5, 3.0},
        {fq0, "fq0", -0.5, 0.0},
        {fq1, "fq1", 0.05, 0.1},
        {fq2, "fq2", 2.675, 2.68},
        {fq2, "fq2", -2.675, -2.67},
        {fq3, "fq3", 1.0005, 1.001},
        {fq3, "fq3", 1.0004999, 1.0},
        {fq4, "fq4", 0.12345, 0.1235},
        {fq8, "fq8", 1.234567895, 1.2345679},
        {fq12, "fq12", 1.0 / 3.0, 0.333333333333},
    };
    for (const auto& c : cases) {
        // The comparison is exact, so a result one ulp off the expected literal fails.
        EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
    }
}

// Zero stays zero, and 9.996 carries into a new leading digit as 10. 11250 gives 11300 but -11250
// gives -11200, the same upward tie as the decimals.
TEST(Rounding, SignificantDigits) {
    const RoundCase cases[] = {
        {fs3, "fs3", 0.0, 0.0},
        {fs3, "fs3", 12345.0, 12300.0},
        {fs3, "fs3", 11250.0, 11300.0},  // exact halves go up, as in fq2
        {fs3, "fs3", -11250.0, -11200.0},
        {fs3, "fs3", -12355.0, -12400.0},
        {fs3, "fs3", 9.996, 10.0},
        {fs3, "fs3", 1000.0, 1000.0},
        {fs3, "fs3", 0.000123456, 0.000123},
        {fs4, "fs4", 0.00123456, 0.001235},
        {fs4, "fs4", 2.675e-7, 2.675e-7},
        {fs4, "fs4", 98765432.1, 98770000.0},
        {fs5, "fs5", -98765.4, -98765.0},
        {fs5, "fs5", 3.14159265358979, 3.1416},
        {fs5, "fs5", 1.23456789e20, 1.2346e20},
        {fs3, "fs3", 1e-40, 0.0},  // far below the 1E-30 offset
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
    }
}

// The result is only required to lie within 1e-45 of the input, not to equal it exactly.
TEST(Rounding, MinusTheOffsetItselfStillHasAnExponent) {
    // -1E-30 cancels the offset exactly; the log must not see 0.
    EXPECT_NEAR(fs3(-1e-30), -1e-30, 1e-45);
}

// fq2(1e307) and fq12(1e300) would need values of 1e309 and 1e312, both above the largest double
// of about 1.8e308, so they must throw as well.
TEST(Rounding, OverflowIsACalculationError) {
    const double huge = std::numeric_limits<double>::max();
    EXPECT_THROW(fs3(huge), CalcError);  // rounds up past the largest double
    EXPECT_THROW(fq2(1e307), CalcError);
    EXPECT_THROW(fq12(1e300), CalcError);
    EXPECT_THROW(fq0(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

// Exact halves go to the even neighbour for either sign, and anything off the half goes to the
// nearer integer. 4503599627370497 is 2^52 + 1, an odd whole number where doubles are spaced 1
// apart, so it must come back unchanged.
TEST(Rounding, HalvesToEvenForIntegerInputs) {
    const double cases[][2] = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4999, 2.0},
        {2.5001, 3.0},
        {-0.4, 0.0},
        {7.0, 7.0},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
    EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::infinity()), CalcError);
}

TEST(Rounding, MaxAndMinOfEqualArgumentsReturnTheSecond) {
    // Signed zeros compare equal, so the sign shows which argument came back.
    EXPECT_TRUE(std::signbit(fMax(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(fMax(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(fMin(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(fMin(-0.0, 0.0)));
    // With distinct arguments the larger and the smaller value come back as usual.
    EXPECT_EQ(fMax(2.0, 3.0), 3.0);
    EXPECT_EQ(fMin(2.0, 3.0), 2.0);
}

// The fraction keeps the input's sign: -2.75 gives -0.75, not 0.25. A whole number gives 0.
TEST(Rounding, FractionalPartKeepsTheSign) {
    EXPECT_EQ(ffp(2.75), 0.75);
    EXPECT_EQ(ffp(-2.75), -0.75);
    EXPECT_EQ(ffp(4.0), 0.0);
}

}  // namespace
}  // namespace tkz
