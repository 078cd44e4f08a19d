#pragma once
// The input of one row of the data page (every row but 2, 3 (material choice), 4, 10, 18
// (hardness dialogue) and 25): its page text, its prompts in order, how each value is read
// and checked, and what follows. Rows 12 and 20 chain into rows 13 and 21, so a new test or
// table stress always asks again for the bidirectional stresses.
#include <memory>
#include <optional>
#include <string>

#include "model/factor_set.h"
#include "ui/dialogue.h"

namespace tkz::archive {

class Editor;

// How a typed value is read.
enum class Reading {
    Decimals3,  // decimal comma or point, rounded to three decimals
    Whole,      // decimal comma or point, rounded half up to a whole number
    Integer,    // the number as typed (a comma ends it), halves to even, a 16-bit integer
    Text,       // the text as typed
};

// The value of a typed text; nothing when it is too large to be rounded or stored.
std::optional<double> readValue(const std::string& typed, Reading reading);

// Opens the row of the editor's state (state().row).
std::unique_ptr<ui::Dialogue> makeRowInput(Editor& editor);

}  // namespace tkz::archive
