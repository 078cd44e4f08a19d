#pragma once
// tkzaut_m: the loads for a prescribed life. After the key line's backslash has shown the
// choice (Text10: 1 RH pignone, 2 RH ruota, 3 RF pignone, 4 RF ruota), Text5 takes the
// hours; the search (sDurAut) then runs in slices on the window's timer, showing the load
// multiplier as it goes, and Esc on the key line cancels it with the duty unchanged. At the
// end every level torque is scaled by the multiplier found and the outputs are enabled again.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

// Rating runs per timer tick and the tick, in ms of the window's clock.
inline constexpr long kTargetLifeRunsPerTick = 200;
inline constexpr int kTargetLifeTickMs = 10;

std::unique_ptr<Dialogue> makeTargetLifeDialogue(Workstation& ws);

}  // namespace tkz::workstation
