#pragma once
// The figures of the bending report, recomputed from GEOCAR and RF as the report prints them:
// the rim and deep-tooth factors of the ISO section, and per level and gear UL, σ, QF, ULlim,
// SF, fs, the limit torque, the yield load factor Qw and the yield torque; then the input of
// the life block. RF's vectors A, B and C are called U, V and W here, its code list I.
#include <vector>

#include "model/array1.h"
#include "report/life_block.h"
#include "report/report_data.h"

namespace tkz::report {

// The rim factor of one gear (ISO section).
struct RimFactor {
    double R = 0.0;   // rim input U(64 + g): 0 solid, above 9000 unknown, else the ratio
    double YB = 1.0;
    int type = 0;     // 0 solid, 1 thickness unknown, 2 rim, 3 rim at its minimum
    double h = 0.0;   // tooth height |DaL - df| / 2; 0 for the wheel of an internal pair
    bool internal = false;  // the wheel of an internal pair
    // The thickness the rim line prints for its type (1.2 h, R h, 0.5 h; 3.5 mn, R mn,
    // 1.75 mn for an internal wheel), 2 decimals.
    double thickness = 0.0;
};
RimFactor rimFactor(const ReportData& d, int g);

// εαn = εα / cos²βb and the deep-tooth factor YDT (a pair value).
double epsAlphaN(const ReportData& d);
double deepToothFactor(const ReportData& d);

struct BendingGearLevel {
    double UL = 0.0;      // Ft / (width · mn)
    double sigma = 0.0;   // nominal bending stress
    double QF = 0.0;      // load factor UL / ULlim
    double ULlim = 0.0;   // UL / QF
    double SF = 0.0;      // 1 / QF
    double fs = 0.0;      // Ka / QF with one level, else 0
    double T1Flim = 0.0;  // T1 / QF
    double Qw = 0.0;      // the yield load factor of the life curve
    double T1Fy = 0.0;    // ISO: T1 / QF times the yield factor, 3 significant figures;
                          // AGMA: T1Flim (say/sat) (Kf/V(4+g)) Ky, without Ka
};

struct BendingLevel {
    int offset = 0;  // lvl = 11 (level - 1)
    double T1 = 0.0;
    double n1 = 0.0;
    double hours = 0.0;
    double V = 0.0;  // overall overload factor VFI (ISO) or the AGMA one
    Array1<BendingGearLevel, 2> gear{};
};

struct BendingValues {
    bool agma = false;
    bool handbook = false;  // ISO K.P. (version 18)
    std::vector<BendingLevel> levels;
};

// The yield load factor Qw of gear g: 0 for a material code above 50; ISO 1.6 (grey cast
// iron, codes 40 and above) or 2.5, referred to the version's adaptation factors; AGMA by
// the material code, or from the root hardness W(34 + g).
double bendingQw(const ReportData& d, int g, bool agma, bool handbook);

// Per level and gear. CalcError when the files cannot be computed (a zero divisor, the
// logarithm of zero): interactive mode on another method's files, or hand-made files.
BendingValues isoBendingValues(const ReportData& d, bool handbook);
BendingValues agmaBendingValues(const ReportData& d);

// The life block's input from RF vector W, the curve types and the levels; the AGMA knee is
// W(32 + g).
LifeInput bendingLifeInput(const ReportData& d, const BendingValues& v);

}  // namespace tkz::report
