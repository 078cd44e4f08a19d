#pragma once
// The chart of a sweep (`tkz sweep --plot FILE.svg`): the lowest fatigue safety over the load
// levels, SH² and SF of pinion and wheel, against the first varied item, the other items held
// at their first values. A small SVG writer of its own: the suite has no SVG back-end for
// its display lists.
#include <string>
#include <vector>

#include "cli/sweep_run.h"

namespace tkz::cli {

std::string sweepSvg(const SweepSetup& s, const std::vector<SweepRow>& rows);

}  // namespace tkz::cli
