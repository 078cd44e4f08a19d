#pragma once
// The general report: the title page with the geometry section (runCode 259, interactive 1
// and 5) or the short data summary, the load levels and the overload factors of every level.
//   section_general.cpp           title pages and the short summary
//   section_general_levels.cpp    the load levels
//   section_general_overload.cpp  the overload factors and their level blocks
#include <string>

#include "report/report.h"

namespace tkz::report {

// Starts its own pages; ends the print job after the last level block. With the interactive
// code 1 (runMode 0, runCode 1) it stops after the geometry section.
void printGeneralReport(Report& r);

// The load levels: from the current cursor; ends with a new page when the overload factors
// go on the next one.
void printLoadLevels(Report& r);
// The overload factors and the level blocks; ends the print job.
void printOverloadFactors(Report& r);

// ---- the quantities the general report computes -----------------------------------------

// Number of load levels the vectors carry: the offset q(8) of the last level gives it (1..8).
int levelCount(const ReportData& d);
// fv8: pitch-line velocity (m/s) at pinion speed n1: π·q(5)·n1/60000.
double fv8(const ReportData& d, double n1);
// fakv: the dynamic-condition factor A = v·z1/100·√(u²/(1 + u²)), u = z2/z1.
double fakvReport(const ReportData& d, double v);
// KFß of a level from its KHß: KHß^NF, NF = q²/(1 + q + q²), q = b/h with the tooth height
// h = (ha0_1 + ha0_2 + 2·ha* − k1 − k2)/2·mn.
double kfBeta(const ReportData& d, double KHbeta);
// The AGMA maximum misalignment Et (µm, AGMA 2001-B88) of level i (1..8).
double agmaEt(const ReportData& d, int level);

// Level headings. Italian "- Livello a:" / "Livello a:"; English "Level  a:" on the
// load-level and overload-factor pages and "- Level a:" on the lines of the factor A.
enum class LevelHeading { LoadLevel, Block, FactorA };
std::string levelHeading(const Report& r, int level, LevelHeading kind);

}  // namespace tkz::report
