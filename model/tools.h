#pragma once
// Cutting tools given by the user (shaper cutters); a gear without Z0 keeps the default tool.
#include "model/array1.h"

namespace tkz {

struct Tools {
    int mode = 0;              // 0 standard tools, 1 tools defined by the user
    Array1<double, 2> z0{};    // Z0, cutter teeth (whole number); 0 = no cutter given
    Array1<double, 2> x0{};    // X0, cutter profile shift coefficient
    Array1<double, 2> rho0{};  // Ro_a0/Mn, cutter tip radius over mn

    bool hasCutter(int g) const { return z0[g] != 0.0; }
    // The cutter-data flag of the result files: 1 pinion only, 2 wheel only, 3 both, 0 none.
    int cutterFlag() const { return (hasCutter(1) ? 1 : 0) + (hasCutter(2) ? 2 : 0); }
    void clear() { *this = Tools{}; }
};

}  // namespace tkz
