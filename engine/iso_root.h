#pragma once
// ISO 6336 tooth-root geometry of one gear: the critical section found by the tangent
// angle search, the four load passes (handbook and ISO 6336 slots, load at the tip and at
// the outer point of single contact), the rim and deep-tooth factors, the size factor and
// the static notch factor. None of it depends on the load level, so the run computes it
// once per gear.
#include "engine/root_tool.h"
#include "model/array1.h"
#include "model/gear_pair.h"
#include "model/results.h"
#include "model/working_set.h"

namespace tkz {

struct IsoSection {
    RootPoint point;            // at the critical ϑ
    double rhoF = 0.0;          // fillet radius at the section
    double qs = 0.0;            // notch parameter sFn/(2·ρF)
    bool ysOutOfRange = false;  // qs < 1 or qs >= 8
};

// The tangent angle search (start 85, step −10, refined by tenths until θt − θ <= 1E-8).
IsoSection isoCriticalSection(const CurrentGear& cur, const RootTool& tool);

struct RimFactor {
    double YB = 1.0;
    int code = 0;             // 0 solid, 1 unknown, 2 computed, 3 at its bound
    double toothDepth = 0.0;  // h, mm (0 for an internal gear with a given rim)
};

// Rim factor of a gear of rim ratio R.
RimFactor rimFactor(const GearPair& pair, const CurrentGear& cur, double R);

// Deep-tooth factor for the transverse contact ratio and q(12).
double deepToothFactor(double epsAlpha, double betaB, double q12);

// Size factor YX by module and material code.
double sizeFactor(double mn, int materialCode);

// Static notch factor Yδs from D' = 2/YS (as the stored quotient gives it).
double staticNotchFactor(double Dprime, int materialCode);

// Stress-correction factor for a load pass; at the single-contact passes a notch parameter
// out of range (qs < 1 or qs >= 8) takes 1.2 + 0.13·L below and 4 above.
double stressCorrectionFactor(double L, double qs, bool singleContact);

struct IsoLoadPass {
    double tanAlphaE = 0.0;
    double re = 0.0;
    double alphaEn = 0.0;
    double gammaE = 0.0;
    double alphaFen = 0.0;
    double rF = 0.0;
    double hFe = 0.0;
    double L = 0.0;
    double YS = 0.0;
    double YF = 0.0;        // as computed
    double YFstored = 0.0;  // handbook slot: YF·cos αn/cos αt
    double Jn = 0.0;
};

struct IsoRootGeometry {
    RootTool tool;
    IsoSection section;
    double Ybeta = 0.0;
    Array1<RimFactor, 2> rim{};  // both gears (pass 1 computes them in turn)
    double YDT = 0.0;
    Array1<IsoLoadPass, 4> pass{};  // 1, 2 handbook slot tip / single; 3, 4 ISO 6336 slot
    double YX = 0.0;
    double Ydeltas = 0.0;
    Array1<double, 2> AFtot{};  // [1] handbook slot, [2] ISO 6336 slot
};

struct IsoRootInputs {
    const GearPair* pair = nullptr;
    const CurrentGear* cur = nullptr;
    const CurrentGear* gears[2] = {nullptr, nullptr};  // pinion and wheel, for the rim factors
    const Tools* tools = nullptr;
    const RunGeometry* run = nullptr;
    Array1<double, 2> rimRatio{};
    double AF = 0.0;  // AF_g
    double q12 = 0.0;
};

IsoRootGeometry isoRootGeometry(const IsoRootInputs& in);

// Stores the root geometry of gear g in RF vector A and the rim and deep-tooth record
// fields (what every level's bending pass stores).
void storeIsoRoot(Results& results, const IsoRootGeometry& geo, const GearPair& pair,
                  const RunGeometry& run, int g, double AF);

}  // namespace tkz
