#pragma once
// The factor set of a self-contained case: a [factors] table with every item of the set by
// its name (cli/factor_items.h) and an optional caption, in place of `factors = N|FILE`.
//
//   [factors]
//   caption = "Acciaio cementato / acciaio cementato - dentature rettificate"
//   material1 = 30
//   material2 = 30
//   hb2 = 0
//   grade = 6
//   ...
//
// Such a set never went through the factor-set editor, so the editor's incompatibility
// conditions are checked on it here; what they find is told, as the editor's page tells it,
// and changes nothing.
#include <toml++/toml.h>

#include <string>
#include <vector>

#include "cli/toml_text.h"
#include "model/factor_set.h"

namespace tkz::cli {

// The set as a set file holds it (before the workstation's loading). Every item is required;
// codes and grades are whole numbers, a material code one of the editor's table. path: the
// table's dotted path ("factors"), for the messages. Throws TomlInputError.
FactorSet readInlineFactors(const toml::table& table, const std::string& path);

// The messages of the editor's incompatibility page for the set, empty when there are none.
std::vector<std::string> incompatibilityTexts(const FactorSet& set);

// The [factors] table of a set: read back by readInlineFactors it gives the same items.
toml::table inlineFactorsTable(const FactorSet& set);

// The keys of a [factors] table at `path`, for writing it: the caption, then the items in
// their order.
void addFactorsKeyOrder(KeyOrder& order, const std::string& path);

}  // namespace tkz::cli
