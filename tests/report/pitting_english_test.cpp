// The English pitting report: the same lines at the same places as the Italian one; each text
// is the table's English for its Italian text, or a number with the decimal point, or a line
// built from such parts.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "pitting_fixture.h"
#include "report/texts.h"

namespace tkz::test::pit {
namespace {

// Parts of the lines the section builds from several texts (the table has each part).
const std::vector<std::pair<std::string, std::string>> kParts = {
    {"Elaborazione n.", "Elaboration N°"},
    {"pag.", "page"},
    {"Livello ", "Level "},
    {"R H I  su base ISO rif.", "R H I  based on ISO, ref."},
    {"R H A  su base AGMA rif.", "R H A  based on AGMA, ref."},
    {" versione manuale, cap. 11", " handbook version, chapter 11"},
    {"Coeff. correz. raggio curvatura relativa  X = ", "Relative Curvature Radius Correction Factor  X = "},
    {"Coeff. correzione raggio curvatura relativa ", "Relative Curvature Radius Correction Factor "},
    {"Coeffic. Cpsi per calcolo ", "Cpsi Factor for Calculation "},
    {"LCR con mF", "LCR with mF"},
    {" anomalo perché mp > 2)", " abnormal because mp > 2)"},
    {"Per ", "For "},
    {" ore, con esponenti risp.", " hours, with exponents resp."},
    {" e ", " and "},
    {"Fattore di sicurezza per la durata richiesta", "Safety factor for the required Life"},
    {"Fatt. sicurezza x affidabilità per la durata richiesta",
     "Safety x Reliability Factor for the required Life"},
    {"- Per il pignone, con esponente", "- For the Pinion, with exponent"},
    {"- Per la ruota, con esponente", "- For the Gear, with exponent"},
    {", fatt. di serv. =", ", service factor ="},
    {" per", " for"},
};

// A decimal comma stands between two digits.
std::string decimalPoints(std::string s) {
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == ',' && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            s[i] = '.';
        }
    }
    return s;
}

std::string expectedEnglish(const std::string& italian) {
    const std::string_view table = report::tr(Language::English, report::TextSection::Pitting, italian);
    if (table != italian) return std::string(table);
    std::string s = italian;
    for (const auto& [it, en] : kParts) {
        const std::size_t at = s.find(it);
        if (at == std::string::npos) continue;
        if (it == "Per " && at != 0) continue;
        s.replace(at, it.size(), en);
    }
    return decimalPoints(s);
}

class PittingEnglish : public ::testing::TestWithParam<ReportCase> {};

TEST_P(PittingEnglish, DiffersOnlyInTheTextsOfTheTableAndTheDecimalPoint) {
    const fs::path dir = ratedCase(GetParam()).dir;
    report::clearMissingTexts();
    const Section it = pittingSection(compose(dir, Language::Italian), Language::Italian);
    const Section en = pittingSection(compose(dir, Language::English), Language::English);
    EXPECT_TRUE(report::missingTexts().empty()) << report::missingTexts().front();
    ASSERT_GT(it.items.size(), 50u);
    ASSERT_EQ(it.items.size(), en.items.size());
    EXPECT_EQ(it.pages, en.pages);
    for (std::size_t i = 0; i < it.items.size(); ++i) {
        const Item& a = it.items[i];
        const Item& b = en.items[i];
        EXPECT_EQ(a.page, b.page) << a.text;
        EXPECT_EQ(a.y, b.y) << a.text;
        // Labels, symbols and values keep their places; runs after a translated text move.
        if (a.x == 0.0 || a.x >= 97.0) {
            EXPECT_EQ(a.x, b.x) << a.text;
        }
        EXPECT_EQ(b.text, expectedEnglish(a.text));
    }
    report::clearMissingTexts();
}

ReportCase oneLevelBelowTheKnee() {
    ReportCase c{.example = "file1", .method = 2};
    c.edit = [](toml::table& doc) {
        toml::array levels;
        levels.push_back(toml::table{{"n1", 300.0}, {"t1", 5000.0}, {"hours", 2000.0}});
        doc["duty"].as_table()->insert_or_assign("levels", std::move(levels));
    };
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PittingEnglish,
    ::testing::Values(ReportCase{.example = "file1", .method = 2},
                      ReportCase{.example = "file1", .method = 1, .levels = 8},
                      ReportCase{.example = "file2", .method = 3},
                      ReportCase{.example = "file2", .method = 4, .levels = 1},
                      ReportCase{.example = "file1", .method = 4,
                                 .edit = geometry("geometry/spur_high_contact")},
                      ReportCase{.example = "file1", .method = 2,
                                 .edit = geometry("geometry/spur_high_contact")},
                      oneLevelBelowTheKnee()));

TEST(PittingEnglish, TheTextsOfTheLanguageTable) {
    // The entries the language table fixes for this section.
    const std::vector<std::pair<const char*, const char*>> fixed = {
        {"Fattore globale di adeguamento  AH = (ZX ZW ZL ZR Zv)²",
         "Overall Adaptation Factor AH = (ZX ZW ZL ZR Zv)²"},
        {"Limite convenzionale di fatica. Snervamento.",
         "Surface conventional fatigue limit. Surface Yielding."},
        {"Fatt. di sicurezza al limite di fatica =  ", "Safety factor for fatigue limit  =  "},
        {"Durata", "Life Rating"},
        {"Numero cicli inizio curva durata", "Cycle number at the beginning of the life curve"},
        {"Fattore di carico al limite ridotto di sicurezza", "Loading Factor at reduced safety limit"},
        {"- Attenzione:", "- Caution:"},
        {" illimitata", " unlimited"},
        {" v. limite", " see limit"},
        {"Durata fino ad avaria, in ore", "Life until failure, hours"},
        {"Fattore di sicurezza per la durata richiesta", "Safety factor for the required Life"},
        {"Fattore di durata", "Stress cycle factor"},
        {"Livello ", "Level "},
    };
    for (const auto& [it, en] : fixed) {
        EXPECT_EQ(report::tr(Language::English, report::TextSection::Pitting, it), en) << it;
    }
}

}  // namespace
}  // namespace tkz::test::pit
