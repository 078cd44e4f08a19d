#pragma once
// AGMA 2001 tooth-root geometry of one gear: the tool on the AGMA virtual gear, the fillet
// radius, the Lewis parabola inscribed in the generated fillet (or, for an internal gear
// whose parabola lies on the flank, the flank search), the form factor Y, the stress
// concentration factor Kf and the geometry factor J. None of it depends on the load
// level, so the run computes it once per gear.
#include "engine/root_tool.h"
#include "model/gear_pair.h"
#include "model/results.h"
#include "model/working_set.h"

namespace tkz {

// H, L and M of Kf for the working normal pressure angle φ.
struct KfExponents {
    double H = 0.0;
    double L = 0.0;
    double M = 0.0;
};
KfExponents kfExponents(double phi);

struct AgmaSection {
    bool flank = false;  // found by the flank search of an internal gear
    double sF = 0.0;
    double yF = 0.0;
    double theta = 0.0;
    double at = 0.0;  // ϑ of the fillet point, or the radius ry of the flank point
};

// The point of an internal gear's flank at radius ry of the virtual gear (units of mn, above
// its base circle), as the flank search walks it: the flank as generated (thinned by t2*).
AgmaSection agmaFlankPoint(const GearPair& pair, const CurrentGear& cur, const RootTool& tool,
                           double ry);

struct AgmaRootGeometry {
    RootTool tool;
    double rhoF = 0.0;
    double alphaFen = 0.0;
    double rF = 0.0;
    AgmaSection section;
    double hF = 0.0;
    double Lr = 1.0;
    double mN = 1.0;
    double Ch = 1.0;
    double Kpsi = 0.0;
    double Y = 0.0;
    double JnPrime = 0.0;  // Jn' = Y·Cψ/(mN·cos β), without Kf
    double Kf = 0.0;
    double J = 0.0;
};

AgmaRootGeometry agmaRootGeometry(const GearPair& pair, const CurrentGear& cur, const Tools& tools,
                                  const RunGeometry& run);

// Stores the root data of gear g in RF vector B.
void storeAgmaRoot(Results& results, const AgmaRootGeometry& geo, int g, double Ky);

}  // namespace tkz
