#pragma once
// The life curves of the last run as a picture shows them (model/life_plot.h): per gear and
// level the curve the run read the life from (lives.h: its start, knee and exponents), the load
// factor, the cycles of the level's hours and the cycles to failure of the life the run found,
// and the damage. Read from the run's details; nothing is rated again.
#include "engine/rating_state.h"
#include "model/life_plot.h"

namespace tkz {

// Preconditions: sCalc has run on st.
LifePlot runLifePlot(const RatingState& st, LifeMode mode);

}  // namespace tkz
