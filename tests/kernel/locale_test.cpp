// Numbers must not change when the process runs under a locale with a decimal comma
// (Qt sets the process locale from the desktop).
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "kernel/numtext.h"

namespace tkz {
namespace {

const double kValues[] = {0.0, 3.0, -7.0, 2.5, 0.25, -0.5, -1.5, 1e-5, 1.5e15, 1.0 / 3.0};
const char* const kTexts[] = {"12,5 kN", "2,75", " 1 2 . 5", "1D3", "&HFF", "-3.25E-2", "abc"};

struct Outputs {
    std::vector<std::string> texts;
    std::vector<double> numbers;
};

Outputs convertAll() {
    Outputs out;
    for (const double x : kValues) {
        out.texts.push_back(numberText(x));
        out.texts.push_back(fVq(x));
        out.texts.push_back(fVq(x, FvqStyle::ReportItalian));
        out.texts.push_back(fVq(x, FvqStyle::ReportEnglish));
    }
    for (const char* t : kTexts) {
        std::string typed = t;
        out.numbers.push_back(fp(typed));
        out.texts.push_back(typed);
        out.numbers.push_back(lenientNumber(t));
    }
    return out;
}

class ItalianLocale : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ItalianLocale, NumbersAreWrittenAndReadAsUnderC) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const Outputs underC = convertAll();

    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "locale it_IT.UTF-8 missing: run ./tkz setup";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Outputs underItalian = convertAll();

    EXPECT_EQ(underItalian.texts, underC.texts);
    EXPECT_EQ(underItalian.numbers, underC.numbers);
    EXPECT_EQ(numberText(2.5), " 2.5");
    EXPECT_EQ(fVq(-0.5, FvqStyle::ReportEnglish), " -0.5");
    EXPECT_EQ(lenientNumber("-3.25E-2"), -0.0325);
}

}  // namespace
}  // namespace tkz
