#include "report/adjustment_factors.h"

#include "kernel/checked.h"

namespace tkz::report {

double fh8(const ReportData& d, int g, int lvl) {
    if (!d.rh) return 0.0;
    const auto& P = d.rh->P;
    const double product = P[g] * P[2 + g] * P[4 + g] * P[6 + g] * d.geocar.levelA[8 + g + lvl];
    return product * product;
}

double fha(const ReportData& d, int g) {
    if (!d.rh) return 0.0;
    const auto& Q = d.rh->Q;
    return cdiv(Q[6 + g] * Q[6 + g], Q[g] * Q[2 + g] * Q[4 + g] * Q[4 + g]);
}

}  // namespace tkz::report
