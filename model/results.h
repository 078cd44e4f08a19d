#pragma once
// Result arrays of a rating run, as the result files carry them. The general vector q and
// the level vectors A and B belong to the gear-pair record (gear_pair.h); XB, XD, XB', XD',
// Xmin and Zε² of RH record 2 are the record's too.
#include <string>

#include "model/array1.h"

namespace tkz {

// Geometry derived once at the start of every run. Index 1 pinion, 2 wheel.
struct RunGeometry {
    double betaW = 0.0;         // βw, helix angle at the working pitch circle, deg
    double alphaWn = 0.0;       // αwn, working normal pressure angle, deg
    Array1<double, 2> znA{};    // zn1A, zn2A: AGMA virtual teeth numbers z_g/cos³βw
    Array1<double, 2> epsAn{};  // εan1, εan2: AGMA virtual addendum contact ratios
    double Dm1 = 0.0;           // Dm1, mean diameter of the pinion, mm
    double xiM = 0.0;           // ξm, roll position of the point at Dm1
    Array1<double, 2> epsN{};   // εn1, εn2 = ε_g/cos²βb: ISO virtual partial contact ratios
    Array1<double, 2> zn{};     // zn1, zn2 = z_g/(cos²βb·cos β): ISO virtual teeth numbers
};

struct Results {
    RunGeometry run;  // RF record 1 (with Yβ below); Dm1 and ξm also go to RH record 3

    // RH record 2, items 7..10 (item 11 is 0; 12, 13 are rhP[11], rhP[12]).
    double zvRuleMarker = 0.0;  // 2 once the ISO pitting rating has run
    double ni40 = 0.0;          // ni_40 of the factor set
    double Ra = 0.0;            // Ra of the factor set, µm
    double Ra10 = 0.0;          // Ra referred to a relative radius of curvature of 10 mm

    // RH record 3 (item 3 is the record's Xmin, items 4, 5 run.Dm1 and run.xiM, item 8 is 0).
    double Rf = 0.0;    // pinion roughness for AGMA, µin: 32 when HB_2 is given, else 0
    double I = 0.0;     // AGMA geometry factor I (of the last ANSI/AGMA run)
    double XM = 0.0;    // fx9(ξm): curvature ratio at the mean diameter
    double Cpsi = 0.0;  // Cψ, AGMA helical factor
    double Lr = 0.0;    // ratio of the minimum contact length
    double mNH = 0.0;   // load-sharing ratio

    // RH vector P (ISO surface factors): [g] ZX; [2+g] ZW; [4+g] ZL; [6+g] ZR; [9] 0;
    // [10] HB_2 when the hardness factor applies; [10+g] CZR.
    Array1<double, 12> rhP{};
    // RH vector Q (AGMA surface factors): [g] Cs; [2+g] Cf_g; [4+g] CT; [6+g] CH_g; [9] 0;
    // [10] HB_2.
    Array1<double, 10> rhQ{};
    // RH vector L: [1], [2] SigmaHlim_1, _2; [3], [4] sac_1, _2; with v = 0 ISO, 2 AGMA:
    // [v+8+g] NLW, [v+12+g] NLV, [v+20+g] cycles per revolution of pitting;
    // [25], [26] A2_H of ISO; [27], [28] A2_H of AGMA.
    Array1<double, 28> rhL{};
    Array1<int, 8> rhPrintCodes{};  // 0, 0, 0, 0, 4, 4, 4, 4 from factor loading

    // RF record 1 item 13.
    double Ybeta = 0.0;             // Yβ, helix factor of bending
    Array1<int, 8> rfPrintCodes{};  // 0, 0, 0, 0, 4, 4, 4, 4 from factor loading
    // RF code list: [1..12] 1; [13..20] 0; [21], [22] 1; [23], [24] 0; [24+g] AGMA bending
    // load code of gear g, [26+g] ISO bending load code (0 uni-, 1 bidirectional,
    // 2 alternating); [29], [30] 0.
    Array1<int, 30> rfCodes{};
    // RF vector A (ISO bending), k = g handbook slot, k = 2+g ISO 6336 slot: [g] tool teeth z0
    // (1000000000 for a rack); [2+g] tool shift x0; [4+g] tangent angle of the critical
    // section (30 external, 60 internal); [9] Yε = 0.25 + 0.75/εα; [10] Yε with εn1 + εn2;
    // [k+10] YF, [k+14] YS for load at the tip; [k+18] YF, [k+22] Jn, [k+26] 2·AF_g/YS,
    // [k+30] tan αFen·sFn/(6·hFe) at the outer point of single contact; [34+g] Bf_g;
    // [40+g] YX; [44+g] Yδs; [k+46] AF total; [k+50] AF_g; [k+54], [k+58] 1 and 1;
    // [62+g] tool tip radius used; [64+g] rim ratio R_g.
    Array1<double, 66> rfA{};
    // RF vector B (AGMA root data): [g] z0; [2+g] x0; [4+g] 1; [6+g] Ch; [8+g] Kψ; [10+g] Y;
    // [12+g] Cψ of bending (1); [14+g] Lr; [16+g] mN; [18+g] Jn'; [20+g] Kf; [22+g] J;
    // [26+g] 1; [28+g] Ky_g; [30+g] 1; [32+g] tool tip radius used.
    Array1<double, 34> rfB{};
    // RF vector C: [g] chosen ISO bending limit σF; [2+g] chosen AGMA sat; [5..8] 0; with
    // v = 0 ISO, 2 AGMA: [8+v+g] NLW, [12+v+g] NLV, [20+v+g] cycles per revolution of
    // bending; [17..20] 0; [25], [26] A2_F of ISO; [27], [28] A2_F of AGMA;
    // [28+g] SigmaFlimT_g; [30+g] say_g; [32+g] 1.0397; [34+g] Brinell hardness at the root.
    Array1<double, 36> rfC{};

    // Rim and deep-tooth factors of the last ISO bending run.
    Array1<double, 2> YB{};          // YB_g, rim factor
    Array1<int, 2> YBcode{};         // 0 solid, 1 unknown, 2 computed, 3 at its bound
    Array1<double, 2> toothDepth{};  // h_g, mm (0 for an internal wheel)
    double YDT = 0.0;                // deep-tooth factor

    // Safety values [g][i]: "(SH)²", "(SH)²" static, "SF", "SF" static.
    GearLevel<double> SH2{};
    GearLevel<double> SH2stat{};
    GearLevel<double> SF{};
    GearLevel<double> SFstat{};

    // Damage sums and cumulative lives (hours) with their display texts.
    Array1<double, 2> DH{};            // DH_g, pitting damage sum
    Array1<double, 2> DF{};            // DF_g, bending damage sum
    Array1<double, 2> LcH{};           // LcH_g, cumulative life to pitting
    Array1<double, 2> LcF{};           // LcF_g, cumulative life to breakage
    Array1<std::string, 2> LcHText{};  // " illimitata" or the hours
    Array1<std::string, 2> LcFText{};  // " illimitata", "   -" or the hours

    // WXY item 2: stays at the last written value when no gear has cutter data.
    int wxyCutterFlag = 0;
};

}  // namespace tkz
