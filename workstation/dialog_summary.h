#pragma once
// "output video sintetico": the screen summary of the rating run, page by page (sOut). Page 1
// holds the pair, the method and the first three load levels; page 2 the levels 4..8; the
// margins pages the safety values of pinion and wheel per level (levels 1..4, then 5..8)
// and the (cumulative) lives. It draws the summary model that `tkz rate --summary` prints,
// so both show the same values. The key line and a click on the window turn the page.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeSummaryDialogue(Workstation& ws);

}  // namespace tkz::workstation
