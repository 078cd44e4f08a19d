#pragma once
// The incompatibility page ("incompatibilità"): the conditions that hint at a wrong or
// inconsistent set, tested in their fixed order. The page only informs; it changes nothing.
#include <string>
#include <vector>

#include "model/factor_set.h"

namespace tkz::archive {

class Editor;

// The numbers (1..27) of the conditions that hold, in order.
std::vector<int> incompatibilities(const FactorSet& set);
// The message of condition n.
const char* incompatibilityMessage(int n);
// The messages the page lists: one per condition that holds, or "-  nessuna riscontrata".
std::vector<std::string> incompatibilityLines(const FactorSet& set);

void showIncompatibilityPage(Editor& editor);

}  // namespace tkz::archive
