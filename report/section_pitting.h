#pragma once
// The pitting (RH) report: the RH-ISO section (r.rhiOn, version r.rhiVersion) and the RH-AGMA
// section (r.rhaOn, version r.rhaVersion), each starting on a new page.
#include "report/report.h"

namespace tkz::report {

// sProch: the RH sections that are on, ISO first. Prints nothing when r.rhLevels is 0. The
// driver decides what follows (the bending report or the end).
void sProch(Report& r);

}  // namespace tkz::report
