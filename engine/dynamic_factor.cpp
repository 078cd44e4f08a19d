/*
 * Turns precision grades into dynamic factors: fictitiousSteps counts the grades to worsen from A,
 * isoDynamicFactor adds that count to the ISO grade and agmaDynamicFactor subtracts it from the
 * AGMA quality number, since a worse ISO grade is a higher number and a worse AGMA number a lower
 * one.
 */
#include "engine/dynamic_factor.h"

#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz {

int fictitiousSteps(double A, int FPR) {
    int steps = 0;
    if (A >= 3.0 && FPR == 0) ++steps;
    if (A >= 10.0) ++steps;
    return steps;
}

double isoK1(int grade) {
    static constexpr double kK1[] = {2.1, 3.9, 7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6, 146.3};
    // Clamping keeps the index inside the ten table entries: grade 3 reads kK1[0] and grade 12
    // reads kK1[9].
    if (grade > 12) grade = 12;
    if (grade < 3) grade = 3;
    return kK1[grade - 3];
}

IsoDynamicFactor isoDynamicFactor(int Q, int steps, double Ft, double Ksh, double KA, double Bu,
                                  double A, int E06, double epsBeta) {
    IsoDynamicFactor r;
    r.grade = Q + steps;
    if (r.grade > 12) r.grade = 12;
    r.w = cdiv(Ft * Ksh * KA, Bu);
    if (r.w < 100.0) r.w = 100.0;
    // Example: A = 1 gives f3 = 2.071 − 0.357 = 1.714; E06 = 0 or A above 3 then forces 1.
    r.f3 = A > 0.2 ? -0.357 * A + 2.071 : 2.0;
    if (E06 == 0 || A > 3.0) r.f3 = 1.0;
    r.K1 = isoK1(r.grade);
    const double KvSpur = 1.0 + (r.K1 / r.w + 0.0193) * A * r.f3;
    const double KvHel = 1.0 + (0.8932 * r.K1 / r.w + 0.0087) * A * r.f3;
    // epsBeta above 1 takes the helical value; otherwise it interpolates, so epsBeta 0 gives the
    // spur value and 1 the helical one.
    r.Kv = epsBeta > 1.0 ? fq3(KvHel) : fq3(KvSpur - epsBeta * (KvSpur - KvHel));
    return r;
}

AgmaDynamicFactor agmaDynamicFactor(int Qv, int steps, double v) {
    AgmaDynamicFactor r;
    // Example: Qv 8 with 2 steps becomes 6; 6 with 2 steps becomes 4 and is raised to 5.
    r.Qv = Qv - steps;
    if (r.Qv < 5) r.Qv = 5;
    if (r.Qv > 11) r.Qv = 11;
    const double B = cpow(12.0 - r.Qv, 0.667) / 4.0;
    const double C = 50.0 + 56.0 * (1.0 - B);
    r.KvA = fq3(cpow(cdiv(C + csqrt(197.0 * v), C), B));
    return r;
}

}  // namespace tkz
