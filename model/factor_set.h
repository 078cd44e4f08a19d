#pragma once
// A factor set (files Dhf, Dhf1..Dhf25): materials, precision, load distribution and the
// ISO and AGMA limits of one pair. Index 1 pinion, 2 wheel.
#include <string>

#include "model/array1.h"

namespace tkz {

// Material codes. Ordered so that range tests classify them.
inline constexpr int kGreyCastIron = 10;
inline constexpr int kNodularCastIron = 15;
inline constexpr int kSteelNotSurfaceHardened = 20;
inline constexpr int kInductionHardened = 26;      // hardening not extended to the root
inline constexpr int kInductionHardenedRoot = 28;  // hardened down to the root
inline constexpr int kCaseCarburised = 30;
inline constexpr int kGasNitrided = 40;
inline constexpr int kOtherSurfaceTreatment = 50;  // rated like gas nitriding

inline bool isSurfaceHardened(int code) {
    return code >= 26;
}
inline bool isHardenedToRoot(int code) {
    return code >= 28;
}
inline bool isCarburisedOrNitrided(int code) {
    return code >= 30;
}

// The editor's text of a material code; empty for a code outside the table.
const char* materialText(int code);

struct FactorSet {
    // Record 1.
    std::string setName;  // "Dhf" followed by the set number, or "Dhf"
    std::string caption;  // "Didascalia"
    Array1<int, 2> materialCode{};
    double HB2 = 0.0;     // HB_2, Brinell hardness of the wheel flank; 0 = not assigned
    int isoGrade = 0;     // Q, mean ISO precision grade
    int agmaQuality = 0;  // Qv, mean AGMA quality number
    double KHbeta = 0.0;  // KHß, ISO face load factor
    double Km = 0.0;      // Km, AGMA load-distribution factor

    // Record 2: ISO pitting.
    Array1<double, 2> SigmaHlim{};  // N/mm²
    double ni40 = 0.0;              // ni_40, mm²/s; 0 = ZL 1
    double Ra = 0.0;                // Ra, µm; 0 = ZR 1
    double A2H_iso = 0.0;           // A2_H (ISO)

    // Record 3: ISO bending.
    Array1<double, 2> SigmaFlimT{};  // unidirectional (test) limit
    Array1<double, 2> SigmaFlim{};   // bidirectional limit
    Array1<double, 2> AF{};          // root-stress adjustment factor (<= 1)
    double A2F_iso = 0.0;            // A2_F (ISO)

    // Record 4: AGMA pitting.
    Array1<double, 2> sac{};
    Array1<double, 2> Cf{};
    double A2H_agma = 0.0;  // A2_H (AGMA)

    // Record 5: AGMA bending.
    Array1<double, 2> satT{};
    Array1<double, 2> sat{};
    Array1<double, 2> say{};
    Array1<double, 2> Ky{};
    double A2F_agma = 0.0;  // A2_F (AGMA)

    // Record 6 (the three reserved reals and five reserved texts are not kept).
    double ZW2 = 0.0;  // ZW_2, ISO hardness factor of the wheel when HB_2 = 0
    double CH2 = 0.0;  // CH_2, AGMA hardness-ratio factor of the wheel when HB_2 = 0

    // Record 7, only in a working set rewritten by the workstation.
    bool hasRecord7 = false;
    std::string runLabel;         // "Elaborazione n." and the run number
    std::string pairDescription;  // the pair description of the geometry file
};

// The HB_2 / ZW_2 / CH_2 invariant applied after reading a set: either HB_2 is given and the
// two factors are 0, or HB_2 is 0 and the factors are given (1 when all three were 0).
void normalizeHardness(FactorSet& set);

}  // namespace tkz
