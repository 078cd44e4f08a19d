// An Italian desktop locale must not turn the points of the files into commas.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "formats/seqfile.h"
#include "temp_dir.h"

namespace tkz {
namespace {

// TearDown puts back both the C locale and the C++ global locale, so the Italian locale never
// leaks into later tests in the same process, whether this test passes or fails.
class ItalianLocale : public ::testing::Test {
protected:
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

TEST_F(ItalianLocale, NumbersInFilesKeepThePoint) {
    // Stops the test when the locale is missing, instead of running under "C", where the checks
    // below would pass without proving anything.
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "locale it_IT.UTF-8 missing: ./tkz setup generates it";
    std::locale::global(std::locale("it_IT.UTF-8"));
    // Confirms that the locale really uses a comma, so the exact bytes below show that the writer
    // ignores it.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    const double values[] = {2.5, -0.25, 1e-5, 1234.5, 1.5e15, 0.1, 14};
    SeqWriter w;
    w.record();
    for (const double x : values) w.d(x);
    w.record().i(-12).s("è");
    // No leading zero before the point, exponents as E with at least two digits, CRLF after each
    // record, and è as the single byte E8.
    EXPECT_EQ(w.bytes(), "2.5,-.25,1E-05,1234.5,1.5E+15,.1,14\r\n-12,\"\xE8\"\r\n");

    test::TempDir dir;
    w.commit(dir / "NUMERI");
    SeqReader r = SeqReader::open(dir / "NUMERI");
    for (const double x : values) EXPECT_EQ(r.readDouble(), x);
    EXPECT_EQ(r.readInt16(), -12);
    EXPECT_EQ(r.readText(), "è");
    EXPECT_TRUE(r.atEnd());
}

}  // namespace
}  // namespace tkz
