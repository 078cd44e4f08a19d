#include "report/section_general.h"

namespace tkz::report {

// Not yet built: prints nothing for now.
void printGeneralReport(Report& /*r*/) {}

}  // namespace tkz::report
