#pragma once
// The report's texts, keyed by the Italian text: the Italian report prints the key, the
// English report its English counterpart. Each section has its own table (one file each,
// texts_<section>.cpp), so the same Italian words may read differently in two sections
// ("Fattore di durata": "Stress cycle factor" for pitting, "Life factor" for bending); a
// lookup tries the section's table, then the common one.
//
// A text without an entry is a fault, never a silent Italian text in the English report:
// the lookup (in either language) records it, and the tests assert that none is missing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/language.h"

namespace tkz::report {

enum class TextSection { Common, Geometry, General, Pitting, Bending, CaseDepth, Plots };

struct TextEntry {
    std::string_view italian;
    std::string_view english;
};

// The tables, one per file.
std::span<const TextEntry> commonTexts();     // texts_common.cpp
std::span<const TextEntry> geometryTexts();   // texts_geometry.cpp
std::span<const TextEntry> generalTexts();    // texts_general.cpp
std::span<const TextEntry> pittingTexts();    // texts_pitting.cpp
std::span<const TextEntry> bendingTexts();    // texts_bending.cpp
std::span<const TextEntry> caseDepthTexts();  // texts_case_depth.cpp
std::span<const TextEntry> plotTexts();       // texts_plots.cpp

// The text to print for `italian`: itself in Italian, the English entry in English. A text
// found in no table is recorded (missingTexts) and comes back as the Italian.
std::string_view tr(Language lang, TextSection section, std::string_view italian);

// Texts looked up without an entry since the last clearMissingTexts(), "section: text" each,
// in the order first met.
std::vector<std::string> missingTexts();
void clearMissingTexts();

// Entries that appear twice in one table (a merge slip), "section: text" each.
std::vector<std::string> duplicateTexts();

}  // namespace tkz::report
