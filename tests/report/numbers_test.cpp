// The number texts of the two reports, and the level letters and text cutting of the driver.
#include <gtest/gtest.h>

#include "report/numbers.h"
#include "report/report.h"

namespace tkz::report {
namespace {

TEST(ReportNumbers, FvqPerLanguage) {
    struct Case {
        double x;
        const char* italian;
        const char* english;
    };
    const Case cases[] = {
        {0.0, " 0", " 0"},          {0.5, " 0,5", " 0.5"},       {-0.25, " -0,25", " -0.25"},
        {2.5, " 2,5", " 2.5"},      {-2.5, "-2,5", "-2.5"},      {-1.0, "-1", "-1"},
        {3.0, " 3", " 3"},          {1234.5678, " 1234,5678", " 1234.5678"},
        // Below 1 without a point: only the English report rewrites it.
        {1e-5, " 1E-05", " 01E-05"}, {-1e-5, "-1E-05", " -01E-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fVq(Language::Italian, c.x), c.italian) << c.x;
        EXPECT_EQ(fVq(Language::English, c.x), c.english) << c.x;
    }
}

TEST(ReportNumbers, PlainNumbersHaveBlanksAroundAndTheLanguagesSeparator) {
    EXPECT_EQ(plainNumber(Language::Italian, 12), " 12 ");
    EXPECT_EQ(plainNumber(Language::English, 12), " 12 ");
    EXPECT_EQ(plainNumber(Language::Italian, 1523.25), " 1523,25 ");
    EXPECT_EQ(plainNumber(Language::English, 1523.25), " 1523.25 ");
    EXPECT_EQ(plainNumber(Language::Italian, -3.5), "-3,5 ");
    EXPECT_EQ(plainNumber(Language::English, 0.25), " .25 ");
    EXPECT_EQ(plainNumber(Language::Italian, 0), " 0 ");
}

TEST(ReportNumbers, LevelLetters) {
    EXPECT_EQ(levelLetter(1), "a");
    EXPECT_EQ(levelLetter(8), "h");
}

TEST(ReportText, CutAfterTheFirstBlankFromCharacter70WhenLongerThan79) {
    const std::string seventyNine(79, 'x');
    const std::string eightyNoBlank = std::string(69, 'x') + " " + std::string(10, 'y');
    const std::string eighty = std::string(75, 'x') + " " + "yyyy";
    struct Case {
        std::string text;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {seventyNine, seventyNine, ""},
        {"", "", ""},
        // The only blank is at character 70: cut there, the blank stays on the first line.
        {eightyNoBlank, std::string(69, 'x') + " ", std::string(10, 'y')},
        {eighty, std::string(75, 'x') + " ", "yyyy"},
        // No blank from character 70 on: all of it on the second line.
        {std::string(10, 'a') + " " + std::string(69, 'b'), "",
         std::string(10, 'a') + " " + std::string(69, 'b')},
    };
    for (const Case& c : cases) {
        const CutText cut = cutText(c.text, 79, 70);
        EXPECT_EQ(cut.first, c.first) << c.text;
        EXPECT_EQ(cut.second, c.second) << c.text;
    }
}

TEST(ReportText, CutCountsCharactersNotBytes) {
    // 59 characters with accents (more bytes than characters) stay whole at the 59/55 rule.
    std::string text;
    for (int i = 0; i < 59; ++i) text += i % 2 ? "à" : "e";
    EXPECT_EQ(cutText(text, 59, 55).first, text);
    const std::string longer = std::string(56, 'x') + " è più";
    const CutText cut = cutText(longer, 59, 55);
    EXPECT_EQ(cut.first, std::string(56, 'x') + " ");
    EXPECT_EQ(cut.second, "è più");
}

}  // namespace
}  // namespace tkz::report
