// What the writer puts in a file, byte for byte, and what comes back through a real file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "formats/seqfile.h"
#include "kernel/checked.h"
#include "temp_dir.h"

namespace tkz {
namespace {

TEST(SeqWriter, RecordLayoutIsCommaSeparatedWithCrlf) {
    SeqWriter w;
    w.i(1).d(2.5).s("abc");  // the first record opens by itself
    w.record().d(0.5).d(-0.25).d(14).d(1e-5).d(1.5e15).i(-32768).i(32767);
    w.record();
    w.record().s("").s("Dhf7");
    EXPECT_EQ(w.bytes(),
              "1,2.5,\"abc\"\r\n"
              ".5,-.25,14,1E-05,1.5E+15,-32768,32767\r\n"
              "\r\n"
              "\"\",\"Dhf7\"\r\n");
    EXPECT_EQ(SeqWriter().bytes(), "");
}

struct TextCase {
    const char* utf8;
    const char* written;  // Windows-1252 bytes between the quotes
    const char* readBack;
};

TEST(SeqWriter, TextsAreWindows1252InQuotes) {
    const TextCase cases[] = {
        {"Acciaio cementato, 58 HRC", "Acciaio cementato, 58 HRC", "Acciaio cementato, 58 HRC"},
        {"è à ù", "\xE8 \xE0 \xF9", "è à ù"},
        {"€", "\x80", "€"},
        {"中", "?", "?"},
        {"5 µm, 40 °C",
         "5 \xB5m, 40 \xB0"
         "C",
         "5 µm, 40 °C"},
        {"il \"tipo\" B", "il 'tipo' B", "il 'tipo' B"},  // no escape exists for a quote
        {"riga 1\r\nriga 2", "riga 1  riga 2", "riga 1  riga 2"},
        {"  spazi  ", "  spazi  ", "  spazi  "},
        {"bad \xFF byte", "bad ? byte", "bad ? byte"},
    };
    test::TempDir dir;
    SeqWriter w;
    for (const auto& c : cases) {
        EXPECT_EQ(SeqWriter().s(c.utf8).bytes(), std::string("\"") + c.written + "\"\r\n")
            << c.utf8;
        w.record().s(c.utf8).i(7);
    }
    w.commit(dir / "TESTI");
    SeqReader r = SeqReader::open(dir / "TESTI");
    for (const auto& c : cases) {
        EXPECT_EQ(r.readText(), c.readBack);
        EXPECT_EQ(r.readInt16(), 7);
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqWriter, BadValuesThrowAndLeaveTheRecordUnchanged) {
    SeqWriter w;
    w.record().i(1);
    EXPECT_THROW(w.i(32768), std::out_of_range);
    EXPECT_THROW(w.i(-32769), std::out_of_range);
    EXPECT_THROW(w.d(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(w.d(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_EQ(w.bytes(), "1\r\n");
}

TEST(SeqFileRoundTrip, DoublesReadBackBitIdentical) {
    std::vector<double> values = {0.1,
                                  1.0 / 3.0,
                                  1e-5,
                                  1e-300,
                                  5e-324,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308,
                                  -0.25,
                                  14,
                                  1e15,
                                  123456789012345678.0,
                                  0,
                                  std::nextafter(1e-4, 0.0),
                                  std::nextafter(1e15, 0.0)};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> ordinary(-1000.0, 1000.0);
    for (int n = 0; n < 2000; ++n) values.push_back(ordinary(rng));
    while (values.size() < 6000) {
        const double x = std::bit_cast<double>(rng());
        if (std::isfinite(x)) values.push_back(x);
    }

    SeqWriter w;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k % 7 == 0) w.record();
        w.d(values[k]);
    }
    test::TempDir dir;
    w.commit(dir / "NUMERI");
    SeqReader r = SeqReader::open(dir / "NUMERI");
    for (const double x : values) {
        const double back = r.readDouble();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(x))
            << "item " << r.itemsRead();
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(SeqFileRoundTrip, MixedRecordsWithAnOptionalTail) {
    test::TempDir dir;
    SeqWriter w;
    w.record().i(1).d(.5).s("Elaborazione n. 12");
    w.record().d(-2.5e-7).s("a, b, c").i(-4);
    w.commit(dir / "MISTO");

    SeqReader r = SeqReader::open(dir / "MISTO");
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_EQ(r.readDouble(), .5);
    EXPECT_EQ(r.readText(), "Elaborazione n. 12");
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.readDouble(), -2.5e-7);
    EXPECT_EQ(r.readText(), "a, b, c");
    EXPECT_EQ(r.readInt16(), -4);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.itemsRead(), 6);
}

}  // namespace
}  // namespace tkz
