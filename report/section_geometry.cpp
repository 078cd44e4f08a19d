#include "report/section_geometry.h"

namespace tkz::report {

// Not yet built: prints nothing for now.
void printGeometrySection(Report& /*r*/) {}

}  // namespace tkz::report
