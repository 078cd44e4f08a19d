#pragma once
// The bending (RF) report: the RF-ISO section (r.rfiOn, version r.rfiVersion) and the RF-AGMA
// section (r.rfaOn), each starting on a new page.
#include "report/report.h"

namespace tkz::report {

// sProcf: the RF sections that are on, ISO first. Prints nothing when r.rfLevels is 0.
void sProcf(Report& r);

}  // namespace tkz::report
