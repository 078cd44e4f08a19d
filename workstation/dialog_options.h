#pragma once
// "opzioni ISO" (Command19): the page of KvC and KH_alfa per level by the 2006 and the 1996
// editions with the precision grade used (sOpzIso), and the option keys on the key line:
// 1 accept, 2 KH_alfa arbitrary / by the standard (Text41 takes the value), 3 the other
// edition, 4 the fictitious / base precision, 5 a global Km (Text7), final until a factor
// set is loaded again. Every change takes a new run label.
#include <memory>

#include "workstation/dialogue.h"

namespace tkz::workstation {

std::unique_ptr<Dialogue> makeOptionsDialogue(Workstation& ws);

}  // namespace tkz::workstation
