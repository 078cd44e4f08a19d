#include "report/section_pitting.h"

namespace tkz::report {

// Not yet built: prints nothing for now.
void sProch(Report& /*r*/) {}

}  // namespace tkz::report
