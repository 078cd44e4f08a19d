// The transformation of the six stored values: exact both ways through the file's number
// text, stable (files written earlier keep reading), and refused where it cannot be exact.
#include "formats/geometry_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "formats/seqfile.h"
#include "kernel/numtext.h"

namespace tkz {
namespace {

// Returns the raw IEEE-754 bit pattern, so comparisons tell -0.0 from 0.0 and catch a last-bit
// difference that a near-equality test would let through.
std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The stored values go through the file text, as in a real file.
TransformedSix throughText(const TransformedSix& s) {
    SeqWriter w;
    // The reader takes values back in the order they were written, so the six reads below must
    // keep the same field order: z2, z1, mn, alphaN, beta, a.
    w.d(s.z2).d(s.z1).d(s.mn).d(s.alphaN).d(s.beta).d(s.a);
    SeqReader r = SeqReader::fromBytes(w.bytes(), "six");
    TransformedSix out;
    out.z2 = r.readDouble();
    out.z1 = r.readDouble();
    out.mn = r.readDouble();
    out.alphaN = r.readDouble();
    out.beta = r.readDouble();
    out.a = r.readDouble();
    return out;
}

// Compares each field by bit pattern. The where text prefixes every failure message so that a
// failing case in a loop can be identified.
void expectSameBits(const TransformedSix& want, const TransformedSix& got,
                    const std::string& where) {
    EXPECT_EQ(bits(want.z2), bits(got.z2)) << where << " z2";
    EXPECT_EQ(bits(want.z1), bits(got.z1)) << where << " z1";
    EXPECT_EQ(bits(want.mn), bits(got.mn)) << where << " mn";
    EXPECT_EQ(bits(want.alphaN), bits(got.alphaN)) << where << " alpha_n";
    EXPECT_EQ(bits(want.beta), bits(got.beta)) << where << " beta";
    EXPECT_EQ(bits(want.a), bits(got.a)) << where << " a";
}

// Traced from the numbers: z2 is stored as 67·16 = 1072. Each later value is stored as
// value·16·2^k, with k taken from the value decoded before it: 2688 = 21·16·8, 256 = 8·16·2, 320 =
// 20·16·1, and 5687.596553381875 = 355.4747845863672·16.
TEST(GeometryCodec, KnownStoredValuesOfTheSampleFile) {
    // Hand-checked once: P = 16; k(z1) = E(67) = 7 -> 3, k(mn) = E(21) = 5 -> 1,
    // k(alpha_n) = E(8) = 4 -> 0, k(beta) = E(20) = 5 -> 1, k(a) = E(0) = 0.
    TransformedSix stored;
    stored.z2 = 1072;
    stored.z1 = 2688;
    stored.mn = 256;
    stored.alphaN = 320;
    stored.beta = 0;
    stored.a = 5687.596553381875;
    const TransformedSix v = decodeSix(stored, 16);
    EXPECT_EQ(v.z2, 67);
    EXPECT_EQ(v.z1, 21);
    EXPECT_EQ(v.mn, 8);
    EXPECT_EQ(v.alphaN, 20);
    EXPECT_EQ(v.beta, 0);
    EXPECT_EQ(v.a, 355.4747845863672);
    // Encoding the decoded values must give back the stored values to the bit, so files already
    // written keep reading the same way.
    expectSameBits(stored, encodeSix(v, 16), "encode");
}

TEST(GeometryCodec, EachStepUsesTheValueDecodedBeforeIt) {
    // The same stored z1 decodes differently when z2 has another binary exponent.
    TransformedSix stored;
    stored.z1 = 2688;
    stored.z2 = 1072;  // z2 = 67, E = 7 -> k = 3
    EXPECT_EQ(decodeSix(stored, 16).z1, 21);
    // 16·40 = 640. With z2 = 40 and k = 2, the same 2688 decodes as 2688 / (16·4) = 42 instead of
    // 21.
    stored.z2 = 16 * 40;  // z2 = 40, E = 6 -> k = 2
    EXPECT_EQ(decodeSix(stored, 16).z1, 42);
}

TEST(GeometryCodec, AwkwardValuesComeBackBitIdentical) {
    // Every parameter here is a power of two, some above 1 and some below it, down to 2^-20.
    const std::vector<double> parameters = {1, 16, .25, 1024, std::ldexp(1.0, -20)};
    // Among these values are 5e-324, the smallest subnormal, and 1e300, which sit at the ends of
    // the range. The decimals in the list have no exact binary form.
    const std::vector<double> values = {0,      .1,    1.0 / 3, 20.3,    61.7,
                                        -.25,   1e-5,  1e-300,  5e-324,  123456.789,
                                        1.5e15, 1e300, -17.5,   2.0 / 3, 0.30000000000000004};
    for (const double P : parameters) {
        // Case i rotates the list by i across the six fields, so each value is tried in every
        // field against every parameter.
        for (std::size_t i = 0; i < values.size(); ++i) {
            TransformedSix plain;
            plain.z2 = values[i];
            plain.z1 = values[(i + 1) % values.size()];
            plain.mn = values[(i + 2) % values.size()];
            plain.alphaN = values[(i + 3) % values.size()];
            plain.beta = values[(i + 4) % values.size()];
            plain.a = values[(i + 5) % values.size()];
            TransformedSix stored;
            try {
                stored = encodeSix(plain, P);
            } catch (const TransformError&) {
                // Only the smallest subnormal, scaled down by a P below 1, is lost.
                EXPECT_LT(std::fabs(P), 1.0) << "case " << i;
                continue;
            }
            const std::string where = "P = " + roundTripText(P) + ", case " + std::to_string(i);
            // The value goes through encoding, the file's number text and decoding, and must come
            // back with exactly the bits it started with.
            expectSameBits(plain, decodeSix(throughText(stored), P), where);
        }
    }
}

TEST(GeometryCodec, RandomDoublesComeBackBitIdentical) {
    // A fixed seed makes the 2000 draws the same on every run, so a failure can be reproduced.
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (int n = 0; n < 2000; ++n) {
        // Each value is a mantissa in (-1, 1) scaled by 2^e, with e drawn from -60..60.
        auto pick = [&] { return std::ldexp(mantissa(gen), exponent(gen)); };
        TransformedSix plain{pick(), pick(), pick(), pick(), pick(), pick()};
        // Integer division truncates toward zero, so P = 2^(e/4) ranges over 2^-15..2^15.
        const double P = std::ldexp(1.0, exponent(gen) / 4);
        expectSameBits(plain, decodeSix(throughText(encodeSix(plain, P)), P),
                       "draw " + std::to_string(n));
        // Stops at the first failing draw instead of reporting up to 2000 of them.
        if (HasFailure()) break;
    }
}

TEST(GeometryCodec, RefusesWhatCannotBeExact) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every entry fails to be a finite positive power of two. Each one must be refused by
    // encodeSix and decodeSix alike.
    const std::vector<double> badParameters = {3.0, 0.0, -8.0, .1, inf, nan};
    for (std::size_t i = 0; i < badParameters.size(); ++i) {
        const double P = badParameters[i];
        try {
            encodeSix({}, P);
            ADD_FAILURE() << "bad P number " << i << " accepted";
        } catch (const TransformError& e) {
            // The error names the item that was refused, which is checked here.
            EXPECT_EQ(e.name(), "P");
        }
        EXPECT_THROW(decodeSix({}, P), TransformError);
    }
    struct Case {
        TransformedSix plain;
        double P;
        const char* name;
    };
    // The first value that cannot be stored exactly decides which name is reported. In the last
    // two cases z2 through alphaN are valid, so the refusal comes from beta or from a.
    const std::vector<Case> cases = {
        {{1e308, 0, 0, 0, 0, 0}, 16, "z2"},       // overflows
        {{40, 5e-324, 0, 0, 0, 0}, .25, "z1"},    // underflows: the last bit is lost
        {{40, 20, 3, 20, nan, 100}, 16, "beta"},  // not a number
        {{40, 20, 3, 20, 10, -inf}, 16, "a"},
    };
    for (const Case& c : cases) {
        try {
            encodeSix(c.plain, c.P);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const TransformError& e) {
            EXPECT_EQ(e.name(), c.name);
        }
    }
}

TEST(GeometryCodec, NegativeZeroIsStoredAsZero) {
    TransformedSix plain;
    plain.beta = -0.0;
    const TransformedSix stored = encodeSix(plain, 16);
    // The check goes by bits because -0.0 == 0.0 would pass even if the sign were kept.
    EXPECT_EQ(bits(stored.beta), bits(0.0));
    EXPECT_EQ(bits(decodeSix(throughText(stored), 16).beta), bits(0.0));
}

TEST(GeometryCodec, StoredValuesThatDecodeOutOfRangeAreRefused) {
    TransformedSix stored;
    stored.a = 1e308;
    // With P = 2^-20, decoding scales the stored value up by about a million, which puts 1e308
    // beyond the largest double. Decoding must refuse this rather than return infinity.
    EXPECT_THROW(decodeSix(stored, std::ldexp(1.0, -20)), TransformError);
}

}  // namespace
}  // namespace tkz
