#pragma once
// Precision used for the dynamic factor and the dynamic factors of ISO 6336 and AGMA 2001.

namespace tkz {

// Grades by which the precision is worsened at speed parameter A: one when A >= 3 unless
// refused (FPR = 1), one more when A >= 10 whatever FPR.
int fictitiousSteps(double A, int FPR);

// K1 of the ISO table for a grade; grades above 12 use 12 and grades below 3 (outside the
// table) use 3.
double isoK1(int grade);

struct IsoDynamicFactor {
    int grade = 0;   // grade used, capped at 12 (stored as grade·1000)
    double w = 0.0;  // Ft·Ksh·KA/Bu, at least 100 N/mm
    double f3 = 0.0;
    double K1 = 0.0;
    double Kv = 0.0;  // rounded with fq3
};

// ISO Kv for the set's grade Q worsened by `steps`.
IsoDynamicFactor isoDynamicFactor(int Q, int steps, double Ft, double Ksh, double KA, double Bu,
                                  double A, int E06, double epsBeta);

struct AgmaDynamicFactor {
    int Qv = 0;        // quality number used, limited to 5..11
    double KvA = 0.0;  // rounded with fq3
};

// AGMA KvA for the set's quality number Qv worsened by `steps`, at pitch-line velocity v.
AgmaDynamicFactor agmaDynamicFactor(int Qv, int steps, double v);

}  // namespace tkz
