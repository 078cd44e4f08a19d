#pragma once
// The data page: the set on display as 24 lines in the cells of rows 1..24 (row 25 empty),
// after the rules that tie HB_2 to the materials. The same lines are what `tkz factors show`
// prints and what the printout prints.
#include <string>

#include "model/array1.h"
#include "model/factor_set.h"

namespace tkz::archive {

class Editor;

struct DataPageLines {
    Array1<std::string, 25> rows;
    bool row4Enabled = true;  // false: HB_2 cannot be assigned (wheel surface-hardened)
};

// The HB_2 rules of the data page, applied to the set (they may clear HB_2 and set ZW_2 and
// CH_2 to 1), then the lines composed from it.
DataPageLines composeDataPage(FactorSet& set, const std::string& setNumber);

// "Materiale del pignone:  ..." for gear 1, "Materiale della ruota:  ..." for gear 2; a code
// outside the table reads "codice sconosciuto".
std::string materialLine(const FactorSet& set, int gear);

// Shows the data page of the editor's set; in call mode 2 the working set Dhf is written
// first, so the workstation finds every change even if the program is then ended.
void showDataPage(Editor& editor);

}  // namespace tkz::archive
