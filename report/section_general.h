#pragma once
// The general report: the title page with the geometry section (runCode 259, interactive 1
// and 5) or the short data summary, the load levels and the overload factors of every level.
#include "report/report.h"

namespace tkz::report {

// Starts its own pages; ends the print job after the last level block. With the interactive
// code 1 (runMode 0, runCode 1) it stops after the geometry section.
void printGeneralReport(Report& r);

}  // namespace tkz::report
