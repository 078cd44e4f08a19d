#pragma once
// Rounding helpers. Their exact arithmetic is part of the results: every stored rating
// value passes through one of them, so they compute floor(x*10^k + 0.5) / 10^k in double,
// in that order (halves go towards plus infinity: -2.5 -> -2).
// A value too large for its scaled form overflows: that is a calculation error, never an
// infinity in a result.
#include <cmath>

#include "kernel/checked.h"

namespace tkz {

namespace detail {
// floor(x*scale + 0.5) / scale, the one formula of fq0..fq12 (scale = 10^k). The finite
// test stays inline: these run for every stored value.
inline double roundScaled(double x, double scale) {
    const double r = std::floor(x * scale + 0.5) / scale;
    return std::isfinite(r) ? r : checked(r, "arrotondamento fuori campo");
}
}  // namespace detail

inline double fq0(double x) {
    return detail::roundScaled(x, 1.0);
}
inline double fq1(double x) {
    return detail::roundScaled(x, 10.0);
}
inline double fq2(double x) {
    return detail::roundScaled(x, 100.0);
}
inline double fq3(double x) {
    return detail::roundScaled(x, 1000.0);
}
inline double fq4(double x) {
    return detail::roundScaled(x, 10000.0);
}
inline double fq5(double x) {
    return detail::roundScaled(x, 100000.0);
}
inline double fq6(double x) {
    return detail::roundScaled(x, 1000000.0);
}
inline double fq7(double x) {
    return detail::roundScaled(x, 10000000.0);
}
inline double fq8(double x) {
    return detail::roundScaled(x, 1e8);
}
inline double fq12(double x) {
    return detail::roundScaled(x, 1e12);
}

// Rounding to significant digits (exponent from the decimal log of |x + 1E-30|); the
// result is the double nearest to the rounded decimal value.
double fs3(double x);
double fs4(double x);
double fs5(double x);

inline double fMax(double a, double b) {
    return a > b ? a : b;
}
inline double fMin(double a, double b) {
    return a < b ? a : b;
}
inline double ffp(double x) {
    return x - std::trunc(x);
}

// The "integer" conversion of typed counts: nearest whole number, halves to even
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Not to be confused with fq0, which rounds halves up.
// Independent of the floating-point rounding mode; NaN or infinity is a CalcError.
double roundHalfEven(double x);

}  // namespace tkz
