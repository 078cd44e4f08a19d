#pragma once
// The current-gear working set: the values of one gear, loaded by s54900 (pinion) or
// s55000 (wheel), and the small gear functions that read it or the pair.
#include <string>

#include "model/array1.h"
#include "model/gear_pair.h"

namespace tkz {

// Per-gear values that are not part of the pair record: the factor set's material codes,
// the duty's contact counts and alternating-load flags, and the virtual contact ratios
// computed at run set-up. Index 1 pinion, 2 wheel.
struct GearExtras {
    Array1<int, 2> materialCode{};
    Array1<int, 2> contacts{{{1, 1}}};  // number of mating gears c_g
    Array1<int, 2> alternating{};       // alt_g
    Array1<double, 2> epsAn{};          // εan_g (AGMA)
    Array1<double, 2> epsN{};           // εn_g (ISO)
};

struct CurrentGear {
    int g = 0;           // gear index: 1 pinion, 2 wheel
    double sg = 1.0;     // s_g: +1 pinion, s wheel
    double z = 0.0;      // z_g
    double x = 0.0;      // x_g
    double da = 0.0;     // da_g, limit diameter of contact at the tip
    double Da = 0.0;     // Da_g, real tip diameter
    double t1 = 0.0;     // t1*_g
    double t2 = 0.0;     // t2*_g
    double ha0 = 0.0;    // ha0*_g
    double rhoA0 = 0.0;  // ρa0*_g
    double spr = 0.0;    // spr*_g
    double eps = 0.0;    // ε_g
    int materialCode = 0;
    std::string name;     // manufacturing text of the gear
    std::string label;    // "PIGNONE 1", "RUOTA 2 ESTERNA" or "RUOTA 2 INTERNA"
    double epsAn = 0.0;   // εan_g
    double epsN = 0.0;    // εn_g
    int contacts = 1;     // number of mating gears
    int alternating = 0;  // alternating-load flag
    double Bf = 0.0;      // Bf_g, face width for bending
    double d = 0.0;       // d_g = mn·z_g/cos β
    double db = 0.0;      // db_g = d_g·cos αt
};

// Selectors: the pinion (s54900) or the wheel (s55000) of the pair. The pair's αt must be
// derived before a selector is used.
CurrentGear s54900(const GearPair& pair, const GearExtras& extras = {});
CurrentGear s55000(const GearPair& pair, const GearExtras& extras = {});
CurrentGear selectGear(int g, const GearPair& pair, const GearExtras& extras = {});

// ha* + s_g·x_g + s_g·(d_g − D)/(2·mn): tip-shortening coefficient when the tip is at D.
double fk(const GearPair& pair, const CurrentGear& cur, double D);
// x_g − s_g·t/(2·sin αn): effective profile shift after thinning the flanks by t (units of mn).
double fx(const GearPair& pair, const CurrentGear& cur, double t);
// Curvature ratios at the roll position ξ (base pitches from the pitch point, positive
// towards the pinion tip), relative to the pitch point.
double fnf1(const GearPair& pair, double xi);  // pinion: 1 + 2π·ξ/(z1·tan αwt)
double fnf2(const GearPair& pair, double xi);  // wheel:  1 − s·2π·ξ/(z2·tan αwt)
double fx9(const GearPair& pair, double xi);   // fnf1·fnf2
// Speed parameter A of the dynamic factor at pitch-line velocity v (m/s).
double fakv(const GearPair& pair, double v);
// Tangential force Ft' (N) for the pinion torque T1 (Nm): 2000·T1/q(5).
double ff8(const GearPair& pair, double T1);
// Surface load factor K (N/mm²) for the pinion torque T1: ff8/Bu·(1 + s·z1/z2)/dw1.
double fk8(const GearPair& pair, double T1);

}  // namespace tkz
