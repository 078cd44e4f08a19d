#pragma once
// Step 3: the factor set. Command3 lists the 25 archive sets in Text11..Text35; Text9 toggles
// read-only and check mode; a click on a cell copies that set to the working set Dhf and
// loads it (sDatiTkz). In check mode the set goes to tkzdati for review, and the next key on
// the key line re-reads it and rates once without output (completeCheck).
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<FactorDialogue> makeFactorDialogue(Workstation& ws);

}  // namespace tkz::workstation
