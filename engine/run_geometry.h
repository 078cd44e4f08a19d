#pragma once
// Geometry derived at the start of every run: βw, αwn, the AGMA virtual teeth numbers and
// addendum contact ratios, the mean diameter of the pinion and its roll position, and the
// ISO virtual contact ratios and teeth numbers.
#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

RunGeometry runGeometry(const GearPair& pair);

}  // namespace tkz
