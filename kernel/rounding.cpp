#include "kernel/rounding.h"

#include <cmath>

#include "kernel/checked.h"

namespace tkz {

namespace {

// x rounded to `digits` significant digits. The exponent comes from the natural log of
// |x + 1E-30| over ln 10, as it always has (so 0 has exponent -30 and rounds to 0); the
// mantissa is rounded half up exactly as fq2/fq3/fq4 round it.
//
// 10^e is kept exact wherever a double can hold it (|e| <= 22): a negative exponent
// scales by the whole power 10^-e instead of dividing by an inexact 10^e, and the rounded
// mantissa goes back in a single scaling of its whole digit count. The result is then the
// double nearest to the rounded decimal value (fs4(0.00123456) is 0.001235 itself, not
// one unit in the last place above it), which keeps the written files short.
double roundSignificant(double x, int digits) {
    double magnitude = std::fabs(x + 1e-30);
    // x = -1E-30 exactly: the log would be undefined; its own magnitude gives the exponent.
    if (magnitude == 0.0) magnitude = std::fabs(x);
    const double e = std::floor(std::log(magnitude) / std::log(10.0));
    const double mantissa = e < 0.0 ? x * std::pow(10.0, -e) : x / std::pow(10.0, e);
    const double whole = std::floor(mantissa * std::pow(10.0, digits - 1) + 0.5);
    const double decimals = digits - 1 - e;
    const double result =
        decimals > 0.0 ? whole / std::pow(10.0, decimals) : whole * std::pow(10.0, -decimals);
    return checked(result, "arrotondamento fuori campo");
}

}  // namespace

double fs3(double x) {
    return roundSignificant(x, 3);
}
double fs4(double x) {
    return roundSignificant(x, 4);
}
double fs5(double x) {
    return roundSignificant(x, 5);
}

double roundHalfEven(double x) {
    checked(x, "numero intero non finito");
    const double below = std::floor(x);
    const double fraction = x - below;  // exact for every finite double
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace tkz
