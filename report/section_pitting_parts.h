#pragma once
// Pieces shared by the RH-ISO and RH-AGMA sections of the pitting report.
#include <string>
#include <string_view>

#include "report/life_block.h"
#include "report/report.h"
#include "report/section_pitting_values.h"

namespace tkz::report::pitting {

inline constexpr double kSymbolX = 103.0;
inline constexpr double kTorquePinionX = 114.0;  // limit and yield torques
inline constexpr double kTorqueWheelX = 136.0;

inline std::string_view tr(const Report& r, std::string_view italian) {
    return r.tr(TextSection::Pitting, italian);
}

// New page, job text, the title lines with runCode 3, the column header; the cursor two
// pitches up, so that the heading that follows goes into the band of the column header.
void startSection(Report& r);
// A sub-heading: on a new page with the column header when `newPage`, in its band.
void subHeading(Report& r, std::string_view italian, bool newPage, double spacing);
// "Livello x:" underlined.
void levelHeading(Report& r, int level, double spacing);
// A section remark cut for printing (longer than 59 characters: after the first blank from
// character 55), spacing 0.5 before and 1.0 between; nothing for an empty remark.
void printRemark(Report& r, const std::string& remark);
// A line with one value for the pair at 130, then "    " after it.
void printSingleLine(Report& r, std::string_view label, double symbolX, std::string_view symbol,
                     double value, bool trailingBlanks, double spacing = 1.0);
// The yield (or maximum) torque of each gear, "    -" for a material code of 51 or more.
void printYieldTorques(Report& r, const PittingLevel& lv);
// The life block, then the full rule and the closing remark; the print job ends.
void endSection(Report& r, const LifeBlockSpec& spec, const PittingValues& v,
                const std::string& closingRemark);

void printIsoSection(Report& r);
void printAgmaSection(Report& r);

}  // namespace tkz::report::pitting
