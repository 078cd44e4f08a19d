// The number form of the files: exact texts, and every finite double reading back bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "kernel/checked.h"
#include "kernel/numtext.h"

namespace tkz {
namespace {

struct TextCase {
    double x;
    const char* text;
};

// Fixed point from 1e-4 up to just below 1e15, exponent form outside that range, no zero before
// the point, and -0 written as "0".
TEST(RoundTripText, ExactTexts) {
    // 0.1 + 0.2 and 1/3 show that the text keeps every digit needed to read the same double back,
    // not a rounded display.
    const TextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {14.0, "14"},
        {-3.0, "-3"},
        {100.0, "100"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {0.1, ".1"},
        {0.1 + 0.2, ".30000000000000004"},
        {1.0 / 3.0, ".3333333333333333"},
        {2.5, "2.5"},
        {-1.5, "-1.5"},
        {123.456, "123.456"},
        {57.2957795130823, "57.2957795130823"},
        {0.0001, ".0001"},  // the lower limit itself stays fixed
        {0.00012, ".00012"},
        {9.99e-5, "9.99E-05"},
        {1e-5, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1e-10, "1E-10"},
        {1e-300, "1E-300"},
        {5e-324, "5E-324"},
        {1e15, "1E+15"},  // the upper limit itself is exponent form
        {1.5e15, "1.5E+15"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {-1.7976931348623157e308, "-1.7976931348623157E+308"},
        {std::nextafter(1e15, 0.0), "999999999999999.9"},
    };
    // Streaming x puts the input value into each failure message.
    for (const auto& c : cases) EXPECT_EQ(roundTripText(c.x), c.text) << "x = " << c.x;
}

// The largest double below 1e-4 must already switch to exponent form: digits from 9.999 and the
// exponent E-05.
TEST(RoundTripText, JustBelowTheLowerLimitIsExponentForm) {
    const std::string t = roundTripText(std::nextafter(1e-4, 0.0));
    EXPECT_EQ(t.substr(0, 5), "9.999");
    EXPECT_EQ(t.substr(t.size() - 4), "E-05");
}

// A NaN or an infinity has no text in these files and is reported as a CalcError, not written.
TEST(RoundTripText, NonFiniteIsACalculationError) {
    EXPECT_THROW(roundTripText(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(roundTripText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(roundTripText(-std::numeric_limits<double>::infinity()), CalcError);
}

// Any bit pattern that is a finite double: all magnitudes, subnormals included.
TEST(RoundTripText, RandomDoublesReadBackBitIdentical) {
    // The fixed seed makes the 200000 patterns the same on every run.
    std::mt19937_64 rng(20240611);
    for (int n = 0; n < 200000; ++n) {
        const double x = std::bit_cast<double>(rng());
        if (!std::isfinite(x)) continue;
        const std::string t = roundTripText(x);
        // No leading blank, no lowercase exponent and no "0." prefix may appear.
        ASSERT_NE(t[0], ' ');
        ASSERT_EQ(t.find('e'), std::string::npos) << t;
        ASSERT_NE(t.substr(0, 2), "0.") << t;
        double back = 0;
        // The standard parser must take the whole text, with nothing left over.
        const auto res = std::from_chars(t.data(), t.data() + t.size(), back);
        ASSERT_TRUE(res.ec == std::errc() && res.ptr == t.data() + t.size()) << t;
        // -0 is written as "0" and so reads back as +0, hence +0 as the expected bits.
        const double expected = x == 0.0 ? 0.0 : x;  // -0 is written "0"
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(expected)) << t;
    }
}

}  // namespace
}  // namespace tkz
