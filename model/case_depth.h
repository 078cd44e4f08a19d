#pragma once
// The hardened-case depth check: its twelve values (also the twelve numbers of the files
// INDUR1 and INDUR2, in the same order), the level headings, the note and the selectors.
// Index 1 pinion, 2 wheel.
#include <string>

#include "model/array1.h"

namespace tkz {

struct CaseDepth {
    // value[1..12]: pH_lim1, pH_lim2, XX, pH, rC, b*, sigma_id_lim1, sigma_id_lim2,
    // sigma_id_P1, sigma_id_P2, Si1, Si2. Stresses N/mm², lengths mm.
    Array1<double, 12> value{};

    Array1<std::string, 2> heading{};  // level headings of the pinion and the wheel section
    std::string note;                  // the user's note (written twice to the files)
    int levels = 0;                    // n, load levels used (1..number of levels)
    int gearSelector = 0;              // 1 pinion only, 2 wheel only, 3 both, 0 none

    double& pHlim(int g) { return value[g]; }
    double& XX() { return value[3]; }
    double& pH() { return value[4]; }  // pH, or pH_eq over several levels
    double& rC() { return value[5]; }
    double& bStar() { return value[6]; }
    double& sigmaIdLim(int g) { return value[6 + g]; }
    double& sigmaIdP(int g) { return value[8 + g]; }
    double& Si(int g) { return value[10 + g]; }

    double pHlim(int g) const { return value[g]; }
    double XX() const { return value[3]; }
    double pH() const { return value[4]; }
    double rC() const { return value[5]; }
    double bStar() const { return value[6]; }
    double sigmaIdLim(int g) const { return value[6 + g]; }
    double sigmaIdP(int g) const { return value[8 + g]; }
    double Si(int g) const { return value[10 + g]; }

    // What a new calculation run clears: the selector and the twelve values.
    void clearResults() {
        gearSelector = 0;
        value.fill(0.0);
    }

    bool operator==(const CaseDepth&) const = default;
};

}  // namespace tkz
