#include "kernel/angles.h"

#include <cmath>

#include "kernel/checked.h"

namespace tkz {

double ftn(double a) {
    return checked(std::tan(a / kDegPerRad), "tangente fuori campo");
}
double fsn(double a) {
    return std::sin(a / kDegPerRad);
}
double fcs(double a) {
    return std::cos(a / kDegPerRad);
}
double fat(double x) {
    return std::atan(x) * kDegPerRad;
}

static double arcsineRad(double x) {
    if (!(std::fabs(x) < 1.0)) throw CalcError("arcoseno o arcocoseno fuori campo");
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double fas(double x) {
    return arcsineRad(x) * kDegPerRad;
}
double fac(double x) {
    return (kHalfPi - arcsineRad(x)) * kDegPerRad;
}

double fnv(double a) {
    return ftn(a) - a / kDegPerRad;
}

double sAlfa(double q) {
    // The literal grid cannot resolve tiny angles (their involute is 0 in double) and
    // would walk down to ~7.8E-7 degree; the angle whose involute is q <= 0 is 0.
    if (!(q > 0.0)) return 0.0;
    double alpha = 0.0;
    double step = 10.0;
    do {
        for (int i = 0; i < 100; ++i) {
            alpha += step;
            // 90 degrees is the pole of the involute. With the suite's degree constant,
            // tan(90/57.2957795130823) is a huge negative number, so without this stop the
            // search walks past the pole and any angle above 80 came back as 90.
            if (alpha >= 90.0 || q < fnv(alpha)) break;
        }
        alpha -= step;
        step /= 10.0;
    } while (step > 1e-14);
    if (alpha > 90.0) alpha = 90.0;
    return alpha;
}

}  // namespace tkz
