#pragma once
// Trigonometry in degrees and the involute function, with the suite's own constants
// (used exactly as written: results must match the established figures to the bit).

namespace tkz {

inline constexpr double kDegPerRad = 57.2957795130823;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kQuarterPi = 0.7853981633974475;

double ftn(double alphaDeg);  // tangent
double fsn(double alphaDeg);  // sine
double fcs(double alphaDeg);  // cosine
double fat(double x);         // arctangent, degrees
double fas(double x);         // arcsine through the arctangent, degrees; |x| >= 1 is a CalcError
double fac(double x);         // arccosine through the arctangent, degrees; |x| >= 1 is a CalcError
double fnv(double alphaDeg);  // involute tan(a) - a, radians

// The angle (degrees) whose involute is q: grid search refined to 1E-14 degree that never
// steps onto or past 90 (the pole), so a huge q gives the last grid angle below 90.
// q <= 0 gives 0.
double sAlfa(double q);

}  // namespace tkz
