#pragma once
// Checked arithmetic: every operation that could yield NaN or infinity raises a
// calculation error instead, so no such value can reach a result array or a file.
#include <stdexcept>
#include <string>

namespace tkz {

// An arithmetic error of a calculation (square root of a negative, division by zero,
// inverse sine of magnitude >= 1, overflow ...). Callers show their fixed message.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

// Throws CalcError when x is NaN or infinite; returns x otherwise.
double checked(double x, const char* what = "valore non finito");

double csqrt(double x);             // x < 0 is an error
double cdiv(double a, double b);    // b == 0, or a non-finite quotient, is an error
double clog(double x);              // natural log; x <= 0 is an error
double clog10(double x);            // x <= 0 is an error
double cexp(double x);              // overflow is an error
double cpow(double base, double e); // non-finite result (negative base with fractional e, 0^-k) is an error

}  // namespace tkz
