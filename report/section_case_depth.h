#pragma once
// The hardened-case depth page: INDUR1 (pinion) and INDUR2 (wheel) of r.data.folder, the
// minimum case depth for pitting of each gear.
#include "report/report.h"

namespace tkz::report {

// Reads INDUR1 and INDUR2 and prints the blocks their caseMode asks for (no page numbers
// while caseMode > 0: r.setCaseMode); ends the print job. A missing or unreadable file ends
// the page cleanly with what was printed.
void printCaseDepthReport(Report& r);

}  // namespace tkz::report
