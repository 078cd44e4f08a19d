#pragma once
// The tool that generated the root fillet of a gear (hob, shaper cutter given by the user,
// or the default cutter of an internal wheel), its generating data, and the fillet point
// it cuts at a tangent angle ϑ. Lengths in units of mn, angles in degrees.
#include "model/gear_pair.h"
#include "model/tools.h"
#include "model/working_set.h"

namespace tkz {

inline constexpr double kRackTeeth = 1000000000.0;  // z0 written for a rack

// Rounds of the default internal cutter's repeat rule after which it is refused.
inline constexpr int kMaxCutterRounds = 1000;

struct RootTool {
    bool rack = true;
    bool userCutter = false;
    double z0 = 0.0;
    double x0 = 0.0;
    double rho = 0.0;     // ρa0*, tool tip radius coefficient used
    double thetaT = 0.0;  // tangent angle of the critical section: 30 external, 60 internal
    double rn = 0.0;      // virtual reference radius
    double hr = 0.0;      // depth of the tip-round centre
    double xE = 0.0;      // fx(t2*): profile shift after the root thinning allowance
    double Eprime = 0.0;  // rack only
    // Shaper cutter only.
    double r0 = 0.0;
    double Rc = 0.0;  // radius of the tip-round centre on the cutter
    double ra = 0.0;
    double alpha0 = 0.0;
    double mu = 0.0;
    double psi0 = 0.0;
    double phiC = 0.0;
    double alphaW0 = 0.0;  // generating pressure angle
    int rounds = 0;        // repeat rounds of the default internal cutter
    // Both.
    double Rt = 1e20;  // generating pitch radius of the cutter (1E20 for a rack)
    double rg = 0.0;   // generating pitch radius of the gear
};

// The tool tip radius coefficient of the geometry file as the root constructions use it:
// the code "1000 plus a root-fillet radius coefficient" enters as the coefficient.
double fileToolTipRadius(double rhoA0);

// Selects the tool of the current gear and builds its generation for the virtual radius rn.
// Throws ToolRefused when the cutter cannot generate the root.
RootTool rootTool(const GearPair& pair, const CurrentGear& cur, const Tools& tools, double rn);

// The fillet point whose tangent makes the angle ϑ with the tooth axis.
struct RootPoint {
    double vartheta = 0.0;  // ϑ
    double omega = 0.0;     // ω
    double theta = 0.0;     // θ = ϑ − s_g·ω
    double ell = 0.0;       // ℓ
    double rhoC = 0.0;      // ρc = ℓ + ρa0*
    double sF = 0.0;        // chord 2·(rg·sin ω − ρc·cos θ)
    double yF = 0.0;        // distance of the chord from the gear centre
};

// ω and θ alone (the searches on θ need no more); rootPoint uses the same arithmetic.
struct RootAngles {
    double omega = 0.0;
    double theta = 0.0;
    double lambda = 0.0;  // shaper only: roll angle of the cutter
};
RootAngles rootAngles(const CurrentGear& cur, const RootTool& tool, double vartheta);

RootPoint rootPoint(const CurrentGear& cur, const RootTool& tool, double vartheta);

// Half the angle the finished tooth spans at the flank point of pressure angle α on the virtual
// gear of radius rn (degrees, from the tooth axis; flanks thinned by t1*): the angle γ at which
// the load passes put the load.
double flankHalfAngle(const GearPair& pair, const CurrentGear& cur, double rn, double alpha);

}  // namespace tkz
