// The English bending report: the same lines at the same places as the Italian one; each text
// is the table's English for its Italian text, or a number with the decimal point, or a line
// built from such parts.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "bending_fixture.h"
#include "report/texts.h"

namespace tkz::test::bend {
namespace {

// Parts of the lines the section builds from several texts (the table has each part); a
// longer part before the shorter one it contains.
const std::vector<std::pair<std::string, std::string>> kParts = {
    {"Elaborazione n.", "Elaboration N°"},
    {"pag.", "page"},
    {"Livello ", "Level "},
    {"R F I  su base ISO rif.", "R F I  based on ISO, ref."},
    {" versione manuale, cap. 11", " handbook version, chapter 11"},
    {"  (Ruota 1 ad anello: ", "  (Gear 1 with a rim: "},
    {"  (Ruota 2 ad anello: ", "  (Gear 2 with a rim: "},
    {"spessore MINIMO mm", "MINIMUM thickness mm"},
    {"spessore minimo mm", "minimum thickness mm"},
    {"spessore mm", "thickness mm"},
    {"    Carico:  ", "    Load:  "},
    {"    Carico ", "    Load "},
    {"bidirezionale sul pignone", "bidirectional at Pinion"},
    {"alterno sul pignone", "alternating at Pinion"},
    {"bidirezionale sulla ruota", "bidirectional at Gear"},
    {"alterno sulla ruota", "alternating at Gear"},
    {"unidirezionale", "unidirectional"},
    {"bidirezionale", "bidirectional"},
    {"  (Metodo normale, come per mF>1, per ", "  (Normal Method, as for mF>1, for "},
    {"pignone e ruota)", "Pinion and Gear)"},
    {"- Attenz.:", "- Caution:"},
    {"Per ", "For "},
    {" ore, con esponenti risp.", " hours, with exponents resp."},
    {" e ", " and "},
    {"Fattore di sicurezza per la durata richiesta", "Safety factor for the required Life"},
    {"Fatt. sicurezza x affidabilità per la durata richiesta",
     "Safety x Reliability Factor for the required Life"},
    {"- Per il pignone, con esponente", "- For the Pinion, with exponent"},
    {"- Per la ruota, con esponente", "- For the Gear, with exponent"},
    {", fatt. di serv. =", ", service factor ="},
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
    const std::string_view table = report::tr(Language::English, report::TextSection::Bending, italian);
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

class BendingEnglish : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BendingEnglish, DiffersOnlyInTheTextsOfTheTableAndTheDecimalPoint) {
    const fs::path dir = ratedCase(GetParam()).dir;
    report::clearMissingTexts();
    const Section it = bendingOf(dir, Language::Italian);
    const Section en = bendingOf(dir, Language::English);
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

INSTANTIATE_TEST_SUITE_P(
    Sections, BendingEnglish,
    ::testing::Values(heavyIso(2), heavyIso(1, 8), heavyIso(2, 1), ReportCase{.example = "file3"},
                      ReportCase{.example = "file2", .method = 4},
                      ReportCase{.example = "file2", .method = 4, .levels = 1}, agmaBeyondQw(),
                      rootHardness()));

TEST(BendingEnglish, TheTextsOfTheLanguageTable) {
    // The entries the language table fixes for this section, and one of the pitting section's
    // that reads differently here.
    const std::vector<std::pair<const char*, const char*>> fixed = {
        {"         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R A",
         "    R F  -  G E A R   T O O T H   R O O T   S T R E N G T H   A N D   L I F E"},
        {"Fattore di forma", "Form Factor"},
        {"Fattore di struttura", "Rim thickness factor"},
        {"Durezza Brinell al piede", "Brinell Hardness at tooth root"},
        {"Fattore di durata", "Life factor"},
        {"Momento torcente limite, all'albero del pignone, Nm", "Limit Torque at Pinion Shaft, Nm"},
        {" illimitata", " unlimited"},
        {"Durata", "Life Rating"},
    };
    for (const auto& [it, en] : fixed) {
        EXPECT_EQ(report::tr(Language::English, report::TextSection::Bending, it), en) << it;
    }
    EXPECT_EQ(report::tr(Language::English, report::TextSection::Pitting, "Fattore di durata"),
              "Stress cycle factor");
}

}  // namespace
}  // namespace tkz::test::bend
