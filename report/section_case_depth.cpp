#include "report/section_case_depth.h"

namespace tkz::report {

// Not yet built: prints nothing for now.
void printCaseDepthReport(Report& /*r*/) {}

}  // namespace tkz::report
