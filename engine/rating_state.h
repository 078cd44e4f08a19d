#pragma once
// What a rating run reads and writes. The workstation (or the batch command) owns one for
// its lifetime and runs `sCalc` on it as often as it likes; a run keeps no history beyond
// what the result arrays are meant to keep.
#include "engine/agma_root.h"
#include "engine/iso_root.h"
#include "engine/run_start.h"
#include "model/array1.h"
#include "model/duty.h"
#include "model/factor_loading.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/options.h"
#include "model/results.h"
#include "model/tools.h"

namespace tkz {

// Common factors of one level.
struct LevelDetail {
    double n1 = 0.0;
    double T1 = 0.0;
    double n2 = 0.0;
    double v = 0.0;  // pitch-line velocity, m/s
    double A = 0.0;  // speed parameter
    double Ft = 0.0;
    int fictitiousSteps = 0;
    // ISO
    int grade = 0;  // precision grade used for Kv (capped at 12)
    double w = 0.0;
    double f3 = 0.0;
    double K1 = 0.0;
    double Kv = 0.0;
    double KHbeta = 0.0;
    double Fbetay = 0.0;  // unrounded
    double KFbeta = 0.0;
    double fpb = 0.0;
    double KHalpha = 0.0;  // unrounded
    double KFalpha = 0.0;
    // AGMA
    int Qv = 0;  // quality number used for KvA
    double KvA = 0.0;
    double Km = 0.0;  // Km in the overall factors (AGMA Km or the ISO global Km), else 0
    // Overall overload factors (VH = VF = VA for AGMA).
    double VH = 0.0;
    double VF = 0.0;
};

struct PittingDetail {
    double sigmaLim = 0.0;  // σHlim or sac
    double ZW = 0.0;
    double ZV = 0.0;
    double ZL = 0.0;
    double ZR = 0.0;
    double AH = 0.0;
    double GH = 0.0;
    double GH1 = 0.0;  // ISO handbook version
    double GH2 = 0.0;  // ISO 6336 version
    double Em = 0.0;
    double ZE = 0.0;
    double Qw = 0.0;
    double Klim = 0.0;
    double K = 0.0;
    double QH = 0.0;
    double T1Hlim = 0.0;
    double T1Hy = 0.0;
    double cycles = 0.0;  // per revolution
    double life = 0.0;    // hours
    double damage = 0.0;
};

struct BendingDetail {
    double sigmaLim = 0.0;  // σF or sat, as chosen
    int loadCode = 0;       // 0 uni-, 1 bidirectional, 2 alternating
    double UL0 = 0.0;
    double UL = 0.0;  // ISO: UL; AGMA: σ'
    double QF = 0.0;
    double QsF = 0.0;
    double QwF = 0.0;
    double T1Flim = 0.0;
    double T1Fy = 0.0;
    double cycles = 0.0;
    double life = 0.0;
    double damage = 0.0;
};

struct GearLevelDetail {
    double n = 0.0;  // speed of the gear, rpm
    PittingDetail pitting;
    BendingDetail bending;
};

// Values of the last run that the result arrays do not hold (JSON output, summaries).
struct RunDetail {
    int method = 0;
    int levels = 0;
    RunStartValues start;
    Array1<LevelDetail, 8> level{};
    GearLevel<GearLevelDetail> gear{};
    Array1<IsoRootGeometry, 2> isoRoot{};    // of an ISO run
    Array1<AgmaRootGeometry, 2> agmaRoot{};  // of an AGMA run
};

struct RatingState {
    GearPair pair;
    Duty duty;
    FactorSet factors;        // as loaded (loadFactorSet applied)
    AgmaSurfaceFactors agma;  // CH_g, Cs, CT of the loading
    Options options;
    Tools tools;
    Results results;
    RunDetail detail;
};

}  // namespace tkz
