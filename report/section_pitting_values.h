#pragma once
// The figures of the pitting report, recomputed from GEOCAR and RH as the report prints them:
// the geometry factors of each section and version, and per level and gear K, Klim, QH, σH,
// SH, fs, Qw and the limit and yield torques; then the input of the life block.
#include <string>
#include <vector>

#include "model/array1.h"
#include "report/life_block.h"
#include "report/report_data.h"

namespace tkz::report {

// ISO geometry (version K.P. = 8, a norma = 7).
struct IsoPittingGeometry {
    double F = 0.0;             // sin 2αt' / 4 / cos βb / cos β / Zε²
    double X = 0.0;             // min(XB, XD), XB for a spur pair with εα > 2
    Array1<double, 2> Xc{};     // relative-curvature correction of each gear
    Array1<double, 2> GH{};     // profile geometry factor
    std::string curvatureCase;  // "XA", "XE", "XB" or "XD" (K.P.)
};
IsoPittingGeometry isoPittingGeometry(const ReportData& d, bool handbook);

// AGMA geometry (version K.P. = 2, a norma = 3).
struct AgmaPittingGeometry {
    double F = 0.0;   // sin 2αt' / 4
    double X = 0.0;   // min(XB', XD')
    double XM = 1.0;  // face-contact curvature factor
    double Cpsi = 1.0;
    double LF = 1.0;  // contact-length factor
    double mN = 1.0;
    double GH = 0.0;  // the same for both gears
    double I = 0.0;   // GH / (1 + s z1 / z2)
    // The line of the relative-curvature factor: "Cx" or "X", the case text ("Cx = XM" ...)
    // and the value printed.
    std::string symbol;
    std::string curvatureCase;
    double caseValue = 0.0;
};
AgmaPittingGeometry agmaPittingGeometry(const ReportData& d, bool handbook);

struct PittingGearLevel {
    double AH = 0.0;
    double Klim = 0.0;
    double QH = 0.0;
    double T1Hlim = 0.0;  // to 4 significant figures, then 2 decimals
    double sigmaH = 0.0;  // to 4 significant figures, then 2 decimals
    double SH = 0.0;
    double fs = 0.0;      // one level only, else 0
    double Qw = 0.0;
    double T1Hy = 0.0;    // to 4 significant figures, then 2 decimals
};

struct PittingLevel {
    int offset = 0;  // lvl = 11 (level - 1)
    double T1 = 0.0;
    double n1 = 0.0;
    double hours = 0.0;
    double V = 0.0;  // overall overload factor VHI / VHA
    double K = 0.0;
    Array1<PittingGearLevel, 2> gear{};
};

struct PittingValues {
    bool agma = false;
    bool handbook = false;
    Array1<double, 2> GH{};
    std::vector<PittingLevel> levels;
    bool speedsDiffer = false;  // n1 of a level differs from level 1's at 4 decimals
};

// The number of levels of the files (q(9)); CalcError outside 1..8.
int pittingLevelCount(const ReportData& d);
// Whether n1 of a level differs from that of level 1 at 4 decimals.
bool speedsDiffer(const ReportData& d);

// Per level and gear. GH from the section's geometry.
PittingValues isoPittingValues(const ReportData& d, bool handbook);
PittingValues agmaPittingValues(const ReportData& d, bool handbook);

// The life block's input from RH vector L, the curve types and the levels.
LifeInput pittingLifeInput(const ReportData& d, const PittingValues& v);

}  // namespace tkz::report
