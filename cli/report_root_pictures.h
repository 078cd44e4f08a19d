#pragma once
// The tooth-root pictures of a report's run, for `tkz report --plots`: the engine's root search
// again, on what the run wrote (the pair of GEOCAR, the run geometry derived from it, the tool,
// AF, rim ratio and precision grade of RF and GEOCAR), for each bending section that is on. The
// result files hold the same numbers the run used, so the search finds the same section.
#include <vector>

#include "model/root_picture.h"
#include "report/report.h"

namespace tkz::cli {

// Throws CalcError when the root cannot be computed from the files (a tool the files describe
// that cannot generate the root included).
std::vector<RootPicture> reportRootPictures(const report::Report& r);

}  // namespace tkz::cli
