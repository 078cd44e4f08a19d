#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "kernel/checked.h"

namespace tkz {
namespace {

TEST(NumberText, PlainForm) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {3.0, " 3"},
        {-7.0, "-7"},
        {100.0, " 100"},
        {2.5, " 2.5"},
        {0.25, " .25"},
        {-0.25, "-.25"},
        {123.456, " 123.456"},
        {0.0001, " .0001"},
        {-0.00012345, "-.00012345"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {999999999999999.0, " 999999999999999"},
        {12345678901234.5, " 12345678901234.5"},
        // Exponent form below 1E-4 and from 1E15, decided after rounding to 15 digits.
        {1e-5, " 1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1.5e15, " 1.5E+15"},
        {1e15, " 1E+15"},
        {999999999999999.9, " 1E+15"},
        {0.00009999999999999995, " .0001"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {1e-300, " 1E-300"},
        {-1.7976931348623157e308, "-1.79769313486232E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.x), c.text) << c.text;
}

TEST(NumberText, NonFiniteIsACalculationError) {
    EXPECT_THROW(numberText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(numberText(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

TEST(DisplayText, AllThreeStyles) {
    const struct {
        double x;
        const char* workstation;
        const char* italian;
        const char* english;
    } cases[] = {
        {0.0, " 0", " 0", " 0"},
        {3.0, " 3", " 3", " 3"},
        {2.5, " 2,5", " 2,5", " 2.5"},
        {0.5, " 0,5", " 0,5", " 0.5"},
        {-0.5, " -0,5", " -0,5", " -0.5"},
        {-7.0, " -7", "-7", "-7"},
        {-1.5, " -1,5", "-1,5", "-1.5"},
        {-1.0, " -1", "-1", "-1"},
        {0.25, " 0,25", " 0,25", " 0.25"},
        // Without a point the screen form skips the rewrite below 1; the English one does not.
        {1e-5, " 1E-05", " 1E-05", " 01E-05"},
        {-2.5e-7, " -02,5E-07", " -02,5E-07", " -02.5E-07"},
        {1.5e15, " 1,5E+15", " 1,5E+15", " 1.5E+15"},
        {-1.5e15, " -1,5E+15", "-1,5E+15", "-1.5E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fVq(c.x), c.workstation) << c.x;
        EXPECT_EQ(fVq(c.x, FvqStyle::ReportItalian), c.italian) << c.x;
        EXPECT_EQ(fVq(c.x, FvqStyle::ReportEnglish), c.english) << c.x;
    }
}

TEST(TypedNumber, FirstCommaBecomesAPointInTheCallersText) {
    const struct {
        const char* typed;
        double value;
        const char* after;
    } cases[] = {
        {"12,5 kN", 12.5, "12.5 kN"}, {"2,75", 2.75, "2.75"},  {"", 0.0, ""},
        {"abc", 0.0, "abc"},          {"1,5,2", 1.5, "1.5,2"}, {"-0,25", -0.25, "-0.25"},
        {"3.5", 3.5, "3.5"},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(fp(text), c.value) << c.typed;
        EXPECT_EQ(text, c.after) << c.typed;
    }
}

TEST(LenientNumber, ReadsAsMuchOfANumberAsThereIs) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {" 1 2 . 5", 12.5},
        {"\t-3\n.5", -3.5},
        {"+4", 4.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.5.2", 1.5},
        {"12,5", 12.0},
        {"12.5kN", 12.5},
        {"1\r2", 1.0},  // carriage return is not ignored
        {"-", 0.0},
        {".", 0.0},
        {"--5", 0.0},
        {"1D3", 1000.0},
        {"1d-2", 0.01},
        {"2e+3", 2000.0},
        {"2 E 3", 2000.0},
        {"1E", 1.0},
        {"1E+", 1.0},
        {"1E5.5", 100000.0},
        {"E5", 0.0},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.000000000000000000000000000001", 1e-30},
        {"&HFF", 255.0},
        {"&hff", 255.0},
        {"& H 1 0", 16.0},
        {"&O17", 15.0},
        {"&o777", 511.0},
        {"&O18", 1.0},
        {"&HFFFFFFFFFFFFFFFF", 18446744073709551616.0},
        {"&O1777777777777777777777", 18446744073709551616.0},
        {"&H", 0.0},
        {"&X1", 0.0},
        {"-&H10", 0.0},
        {".0001e310", 1e306},
        {"1e-400", 0.0},
        {"0e999999999999999999999", 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(lenientNumber(c.text), c.value) << c.text;
}

TEST(LenientNumber, NeverInfinityAndNeverNegativeZero) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(lenientNumber("1e400"), largest);
    EXPECT_EQ(lenientNumber("-1e400"), -largest);
    EXPECT_EQ(lenientNumber("1e99999999999999999999999"), largest);
    EXPECT_EQ(lenientNumber("2e308"), largest);
    EXPECT_EQ(lenientNumber(std::string(400, '9')), largest);
    EXPECT_EQ(lenientNumber("&H" + std::string(300, 'F')), largest);
    EXPECT_EQ(lenientNumber("1.7976931348623157e308"), largest);
    EXPECT_FALSE(std::signbit(lenientNumber("-0")));
    EXPECT_FALSE(std::signbit(lenientNumber("-1e-400")));
}

TEST(LenientNumber, ReadsShortestFormsExactly) {
    // Random bit patterns cover every magnitude; a digit-by-digit double accumulation
    // would miss many of them by an ulp.
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::bit_cast<double>(bits());
        if (!std::isfinite(x)) continue;
        char buffer[40];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, x);
        const std::string text(buffer, end.ptr);
        EXPECT_EQ(lenientNumber(text), x) << text;
    }
}

TEST(LenientNumber, ReadsBackEveryPlainForm) {
    const double values[] = {0.25, -0.25, 2.5, 1e-5, -2.5e-7, 1.5e15, 1.0 / 3.0, 123456.789};
    for (const double x : values) {
        EXPECT_EQ(numberText(lenientNumber(numberText(x))), numberText(x)) << x;
    }
}

}  // namespace
}  // namespace tkz
