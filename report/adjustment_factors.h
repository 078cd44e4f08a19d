#pragma once
// The overall adjustment factors of the pitting rating as the report recomputes them from the
// RH file: the driver needs the ISO one to know whether an RH-ISO section can be printed, the
// pitting section for its lines.
#include "report/report_data.h"

namespace tkz::report {

// fh8: ISO AH = (ZX_g · ZW_g · ZL_g · ZR_g · Zv_g)² of gear g at the level whose offset in
// vector A is lvl (11 · (level - 1)): RH vector P and Zv = A(8 + g + lvl). 0 without RH data.
double fh8(const ReportData& d, int g, int lvl);

// fha: AGMA AH = CH_g² / (Cs_g · Cf_g · CT_g²) from RH vector Q. Throws CalcError when the
// divisor is 0; 0 without RH data.
double fha(const ReportData& d, int g);

}  // namespace tkz::report
