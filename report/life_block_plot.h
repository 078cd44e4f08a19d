#pragma once
// The life block's figures as the life-curve page draws them: per gear and level the curve the
// block read the life from, the cycles and the damage (report/life_block.h computes them).
#include "model/life_plot.h"
#include "report/life_block.h"

namespace tkz::report {

LifePlot lifeBlockPlot(const LifeInput& in, const LifeTable& table, LifeMode mode, bool agma);

}  // namespace tkz::report
