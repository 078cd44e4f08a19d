#include "report/section_bending.h"

namespace tkz::report {

// Not yet built: prints nothing for now.
void sProcf(Report& /*r*/) {}

}  // namespace tkz::report
