#pragma once
// The gear-pair record: what the geometry file gives, the values derived from it once at
// intake, and the general and level vectors of the calculation.
#include <string>

#include "model/array1.h"

namespace tkz {

// Values of one gear of the pair (index 1 pinion, 2 wheel).
struct GearData {
    double x = 0.0;      // x, profile shift coefficient
    double da = 0.0;     // limit diameter of contact at the tip, mm: the tip diameter of the rating
    double Da = 0.0;     // real tip diameter, mm (reported only)
    double t1 = 0.0;     // t1*, first tooth-thinning allowance, units of mn
    double t2 = 0.0;     // t2*, second tooth-thinning allowance (root cut), units of mn
    double ha0 = 0.0;    // ha0*, tool addendum coefficient
    double rhoA0 = 0.0;  // ρa0*, tool tip radius coefficient (>= 100: 1000 + fillet radius code)
    double spr = 0.0;    // spr*, protuberance coefficient (not 0: protuberance tool)
    std::string manufacturing;  // manufacturing text of the gear (record 6, texts 6 and 7)
};

// Block bases of the level vectors for level i (1..8).
inline int levelBaseA(int i) {
    return 11 * (i - 1);
}  // vector A: 11 cells per level
inline int levelBaseB5(int i) {
    return 5 * (i - 1);
}  // vector B, ISO cells 5..9 of a level
inline int levelBaseB4(int i) {
    return 4 * (i - 1);
}  // vector B, AGMA cells 47..49 of a level

struct GearPair {
    // --- geometry file, record 1 (the six transformed values already decoded)
    double z1 = 0.0;       // z1, pinion teeth (a double: the file may hold a non-whole value)
    double z2 = 0.0;       // z2, wheel teeth
    double mn = 0.0;       // mn, normal module, mm
    double alphaN = 0.0;   // αn, normal pressure angle, deg
    double beta = 0.0;     // β, helix angle, deg
    double a = 0.0;        // a, centre distance, mm
    double Bu = 0.0;       // Bu, useful face width, mm (one helix of a double-helical pair)
    double helices = 0.0;  // number of helices: 1 single, 2 double helical (>= 1.5 counts as 2)
    double haStar = 0.0;   // ha*, addendum coefficient of the basic rack
    Array1<GearData, 2> gear{};  // [1] pinion, [2] wheel (record 1 and record 2)

    // --- record 2, item 11
    double s = 1.0;  // s: +1 external pair, -1 wheel 2 internal

    // --- record 3: carried to SUPPL
    Array1<double, 6> supplDoubles{};
    Array1<int, 2> record3Ints{};  // not used

    // --- record 6
    std::string memo;              // text 1, shown after "Promemoria:   "
    std::string description;       // text 2, the pair description ("Sigla:")
    std::string descriptionLine1;  // description split for display (derivation)
    std::string descriptionLine2;
    std::string record6Text3;  // not used
    std::string record6Text4;  // not used
    std::string record6Text5;  // kept (written empty to GEOCAR)

    // --- optional records 7, 8, 9: carried to SUPPL
    Array1<int, 4> supplInts{};                  // record 7 (record 9 replaces items 1, 2)
    Array1<Array1<double, 7>, 10> supplTable{};  // record 8, 10 rows x 7 columns
    bool hasRecord7 = false;
    bool hasRecord8 = false;
    bool hasRecord9 = false;

    // --- bending face widths (Bu at intake; the duty questions may change them)
    double Bf1 = 0.0;  // Bf1, pinion
    double Bf2 = 0.0;  // Bf2, wheel

    // --- derived at intake
    double dw1 = 0.0;       // dw1 (D1'), working pitch diameter of the pinion, mm
    double dw2 = 0.0;       // dw2 (D2')
    double alphaT = 0.0;    // αt, transverse pressure angle, deg
    double betaB = 0.0;     // βb, base helix angle, deg
    double alphaWt = 0.0;   // αwt, working transverse pressure angle, deg
    double k1 = 0.0;        // k1, tip-shortening coefficient of the pinion
    double k2 = 0.0;        // k2, of the wheel
    double eps1 = 0.0;      // ε1, addendum contact ratio of the pinion
    double eps2 = 0.0;      // ε2, of the wheel
    double epsAlpha = 0.0;  // εα = ε1 + ε2
    double epsBeta = 0.0;   // εβ, overlap ratio
    double zeps2 = 0.0;     // Zε², contact-ratio factor (the ISO pitting run may set it to 0.5)
    int contactClass = 0;   // 1 when εα < 1, 2 when εα > 2, else 0
    double XB = 0.0;        // XB, curvature ratio at the inner limit of single contact
    double XD = 0.0;        // XD, at the outer limit
    double XBp = 0.0;       // XB', copy of XB (of XD when εα > 2)
    double XDp = 0.0;       // XD', copy of XD (of XB when εα > 2)
    double Xmin = 0.0;      // min(XB, XD)

    // --- general vector and level vectors. They live here only: the geometry file brings
    // them (record 4, point block), intake clears and seeds them, the duty and the rating
    // run fill them, GEOCAR writes them.
    Array1<double, 15> q{};       // general vector q(1..15)
    Array1<double, 99> levelA{};  // level vector A: 11 cells per level (levelBaseA)
    Array1<double, 99> levelB{};  // level vector B: B[1] = c', B[4] = cγ, per-level cells

    bool isDoubleHelical() const { return helices >= 1.5; }
    double sign(int g) const { return g == 1 ? 1.0 : s; }   // s_g: +1 pinion, s wheel
    double teeth(int g) const { return g == 1 ? z1 : z2; }  // z_g
    double Bf(int g) const { return g == 1 ? Bf1 : Bf2; }
    double eps(int g) const { return g == 1 ? eps1 : eps2; }  // ε_g
    double k(int g) const { return g == 1 ? k1 : k2; }        // k_g
};

}  // namespace tkz
