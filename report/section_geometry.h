#pragma once
// The geometry section: the pair data ("DATI DI COPPIA"), the pinion and the wheel block
// (teeth, shift, diameters, tool and profile, material) and the elasticity data of the pair.
#include "report/report.h"

namespace tkz::report {

// Prints from the current cursor of the title page; ends with the ZE line, a full-width rule
// and the end of the print job.
void printGeometrySection(Report& r);

}  // namespace tkz::report
