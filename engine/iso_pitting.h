#pragma once
// ISO 6336 pitting rating of one gear at one level: surface factors, geometry factor of the
// flank pair in both versions, limit of the surface load factor, QH and the torques.
#include "engine/run_start.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

struct IsoPittingInputs {
    const GearPair* pair = nullptr;
    const FactorSet* factors = nullptr;
    RunStartValues start;  // Zε², XB, XD of the run
    int method = 0;        // 1 handbook, 2 ISO 6336
    int g = 0;
    double v = 0.0;  // pitch-line velocity, m/s
    double sigmaHlim = 0.0;
    double VH = 0.0;
    double Ft = 0.0;
    double T1 = 0.0;
};

struct IsoPitting {
    bool hardnessApplies = false;  // the wheel's ZW follows HB_2 / ZW_2 (RH P [10] = HB_2)
    double ZW = 1.0;
    double ZV = 0.0;
    double ZL = 1.0;
    double ZR = 1.0;
    bool roughnessGiven = false;  // Ra != 0: CZR and Ra10 computed
    double CZR = 0.0;
    double Ra10 = 0.0;
    double AH = 0.0;
    double G0 = 0.0;
    double GH1 = 0.0;  // handbook version
    double GH2 = 0.0;  // ISO 6336 version
    double GH = 0.0;   // of the method
    double Em = 0.0;
    double ZE = 0.0;
    double Qw = 0.0;
    double Klim = 0.0;
    double K = 0.0;
    double QH = 0.0;
    double T1Hlim = 0.0;
    double T1Hy = 0.0;
};

IsoPitting isoPitting(const IsoPittingInputs& in);

// Stores the surface factors and the elastic data as the ISO pitting pass does.
void storeIsoPitting(GearPair& pair, Results& results, const FactorSet& factors, int g, int level,
                     const IsoPitting& r);

}  // namespace tkz
