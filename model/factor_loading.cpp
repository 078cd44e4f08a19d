#include "model/factor_loading.h"

#include <cmath>

namespace tkz {

double hardnessRatioCH2(double HB2) {
    return 1.0 + 7.5e-4 * std::exp(-0.3584) * (450.0 - HB2);
}

AgmaSurfaceFactors loadFactorSet(FactorSet& set, Options& options, Results& results) {
    if (set.HB2 == 0.0 && set.ZW2 == 0.0 && set.CH2 == 0.0) {
        set.ZW2 = 1.0;
        set.CH2 = 1.0;
    }
    results.rhP[4] = set.ZW2;
    results.rhQ[8] = set.CH2;
    if (set.ZW2 != 0.0 && set.CH2 != 0.0) {
        set.HB2 = 0.0;
        results.rhP[3] = 1.0;
        results.rhQ[7] = 1.0;
    }

    options.KmIso = 0.0;

    for (int k = 1; k <= 8; ++k) {
        const int code = k <= 4 ? 0 : 4;
        results.rhPrintCodes[k] = code;
        results.rfPrintCodes[k] = code;
    }

    Array1<double, 28>& L = results.rhL;
    L[1] = set.SigmaHlim[1];
    L[2] = set.SigmaHlim[2];
    L[3] = set.sac[1];
    L[4] = set.sac[2];
    for (int k = 5; k <= 8; ++k) L[k] = 0.0;
    for (int k = 17; k <= 20; ++k) L[k] = 0.0;
    L[25] = set.A2H_iso;
    L[26] = set.A2H_iso;
    L[27] = set.A2H_agma;
    L[28] = set.A2H_agma;

    Array1<double, 36>& C = results.rfC;
    for (int k = 5; k <= 8; ++k) C[k] = 0.0;
    for (int k = 17; k <= 20; ++k) C[k] = 0.0;
    C[25] = set.A2F_iso;
    C[26] = set.A2F_iso;
    C[27] = set.A2F_agma;
    C[28] = set.A2F_agma;

    AgmaSurfaceFactors agma;
    agma.CH[1] = 1.0;
    agma.Cs = 1.0;
    agma.CT = 1.0;
    results.rhQ[9] = 0.0;
    results.rhQ[10] = set.HB2;
    if (set.HB2 == 0.0) {
        agma.CH[2] = set.CH2;
        results.Rf = 0.0;
    } else {
        agma.CH[2] = hardnessRatioCH2(set.HB2);
        results.Rf = 32.0;
    }

    Array1<int, 30>& codes = results.rfCodes;
    for (int k = 1; k <= 12; ++k) codes[k] = 1;
    for (int k = 15; k <= 20; ++k) codes[k] = 0;
    codes[21] = 1;
    codes[22] = 1;
    codes[23] = 0;
    codes[24] = 0;
    return agma;
}

}  // namespace tkz
