/*
 * Wraps the math functions so that NaN, infinity or an argument outside the domain raises
 * CalcError with an Italian message instead of yielding a non-finite value.
 */
#include "kernel/checked.h"

#include <cmath>

namespace tkz {

double checked(double x, const char* what) {
    if (!std::isfinite(x)) throw CalcError(what);
    return x;
}

double csqrt(double x) {
    // The negated test also rejects NaN, which a plain x < 0 check would let through.
    if (!(x >= 0.0)) throw CalcError("radice quadrata di un numero negativo");
    return std::sqrt(x);
}

double cdiv(double a, double b) {
    if (b == 0.0) throw CalcError("divisione per zero");
    // A nonzero divisor can still overflow; for example, 1e308 / 1e-10 is infinite and is caught
    // here.
    return checked(a / b, "divisione fuori campo");
}

double clog(double x) {
    if (!(x > 0.0)) throw CalcError("logaritmo di un numero non positivo");
    return std::log(x);
}

double clog10(double x) {
    if (!(x > 0.0)) throw CalcError("logaritmo di un numero non positivo");
    return std::log10(x);
}

double cexp(double x) { return checked(std::exp(x), "esponenziale fuori campo"); }

double cpow(double base, double e) { return checked(std::pow(base, e), "potenza fuori campo"); }

}  // namespace tkz
