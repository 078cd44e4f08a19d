// The text tables: lookups per section, and a text without an English entry is recorded.
#include <gtest/gtest.h>

#include "report/texts.h"

namespace tkz::report {
namespace {

TEST(ReportTexts, ItalianPrintsTheKeyEnglishItsEntry) {
    clearMissingTexts();
    EXPECT_EQ(tr(Language::Italian, TextSection::Common, "Pignone"), "Pignone");
    EXPECT_EQ(tr(Language::English, TextSection::Common, "Pignone"), "Pinion");
    // A section falls back on the common table.
    EXPECT_EQ(tr(Language::English, TextSection::Pitting, "RUOTA 2 INTERNA"),
              "GEAR 2 : INTERNAL");
    EXPECT_TRUE(missingTexts().empty());
}

TEST(ReportTexts, AMissingEntryIsRecordedInEitherLanguage) {
    clearMissingTexts();
    EXPECT_EQ(tr(Language::English, TextSection::Bending, "Testo senza voce"), "Testo senza voce");
    EXPECT_EQ(tr(Language::Italian, TextSection::General, "Altro testo"), "Altro testo");
    tr(Language::English, TextSection::Bending, "Testo senza voce");  // recorded once
    EXPECT_EQ(missingTexts(), (std::vector<std::string>{"bending: Testo senza voce",
                                                        "general: Altro testo"}));
    clearMissingTexts();
    EXPECT_TRUE(missingTexts().empty());
}

TEST(ReportTexts, NoTableHoldsAKeyTwice) {
    EXPECT_TRUE(duplicateTexts().empty()) << duplicateTexts().front();
}

}  // namespace
}  // namespace tkz::report
