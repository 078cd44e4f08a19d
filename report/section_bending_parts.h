#pragma once
// Pieces shared by the RF-ISO and RF-AGMA sections of the bending report.
#include <string>
#include <string_view>

#include "report/life_block.h"
#include "report/report.h"
#include "report/section_bending_values.h"

namespace tkz::report::bending {

inline constexpr double kSymbolX = 103.0;
inline constexpr double kTorquePinionX = 114.0;  // limit and yield torques
inline constexpr double kTorqueWheelX = 136.0;

inline std::string_view tr(const Report& r, std::string_view italian) {
    return r.tr(TextSection::Bending, italian);
}

// New page, job text, the title lines with runCode 4, the column header; the heading that
// follows goes into the band of the column header.
void startSection(Report& r);
// A line of two values (rounded by the caller) in the bending texts.
void valueLine(Report& r, std::string_view label, double symbolX, std::string_view symbol,
               double pinion, double wheel, double spacing = 1.0);
// A line feed, the label, then at symbolX the Greek letter of `latin` and `after` (σFlim,
// δF ...).
void greekSymbolLine(Report& r, std::string_view label, double symbolX, char latin,
                     std::string_view after);
// The text of the load direction of pinion value p and wheel value w ("unidirezionale" ...).
std::string loadDirectionText(const Report& r, int p, int w);
// The level lines' torques at 114 and 136.
void torquePair(Report& r, double pinion, double wheel);

// The cutting tool of each gear as RF gives it: U(1..4), U(63), U(64) in the ISO section,
// V(1..4), V(33), V(34) in the AGMA section.
struct ToolData {
    Array1<double, 2> teeth{};      // 100000000 or more: a hob
    Array1<double, 2> shift{};
    Array1<double, 2> tipRadius{};  // / mn
};
// The tool lines: type or teeth, shift, tip radius, and the finishing-form notes.
void printToolLines(Report& r, const ToolData& tool);
// The page breaks of the level loops: after level b of more than 2 levels and after level g
// of more than 7.
bool levelPageBreak(int level, int levels);
// The life block's texts of the section (RF-ISO or RF-AGMA); the AGMA section adds its lines
// before and after the Qw line.
LifeBlockSpec lifeSpec(bool agma);
// The life block, then the full rule and the closing remark; the print job ends.
void endSection(Report& r, const LifeBlockSpec& spec, const BendingValues& v,
                const std::string& closingRemark);

void printIsoSection(Report& r);
void printAgmaSection(Report& r);

}  // namespace tkz::report::bending
