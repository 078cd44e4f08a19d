#pragma once
// The items of a factor set by name, for the commands that name them (`tkz sweep --vary
// factors.NAME=...`, the [factors] table of a self-contained case): lower-case names after
// the set's own symbols, a numbered suffix for the per-gear items (1 pinion, 2 wheel).
//
//   material1 material2 hb2 grade quality kh_beta km
//   sigma_hlim1 sigma_hlim2 ni40 ra a2h_iso
//   sigma_flim_t1 sigma_flim_t2 sigma_flim1 sigma_flim2 af1 af2 a2f_iso
//   sac1 sac2 cf1 cf2 a2h_agma
//   sat_t1 sat_t2 sat1 sat2 say1 say2 ky1 ky2 a2f_agma
//   zw2 ch2
#include <string>
#include <string_view>
#include <vector>

#include "model/factor_set.h"

namespace tkz::cli {

struct FactorItem {
    const char* name;
    bool whole;  // a code or a grade: a whole number (a 16-bit integer in the file)
    void (*set)(FactorSet&, double);
    double (*get)(const FactorSet&);
};

// Every item, in the order above.
const std::vector<FactorItem>& factorItems();

// The item of that name, or nullptr.
const FactorItem* findFactorItem(std::string_view name);

// Every name, in the order above (for messages).
std::vector<std::string> factorItemNames();

}  // namespace tkz::cli
