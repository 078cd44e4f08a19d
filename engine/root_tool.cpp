#include "engine/root_tool.h"

#include <cmath>

#include "engine/search_guard.h"
#include "engine/tool_refused.h"
#include "kernel/angles.h"
#include "kernel/checked.h"

namespace tkz {

namespace {

// Depth of the tip-round centre, the virtual radius and the tangent angle of the section.
void placeTool(RootTool& t, const CurrentGear& cur, double rn) {
    t.hr = cur.ha0 + t.x0 - t.rho;
    t.rn = rn;
    t.thetaT = cur.sg > 0 ? 30.0 : 60.0;
}

void rackGeneration(RootTool& t, const GearPair& pair, const CurrentGear& cur) {
    t.Eprime = kQuarterPi + cur.ha0 * ftn(pair.alphaN) + t.rho * ftn((90.0 - pair.alphaN) / 2.0) -
               cdiv(cur.spr, fcs(pair.alphaN));
    t.rg = t.rn;
    t.Rt = 1e20;
}

// The shaper cutter's generation; false when the cutter cannot cut the fillet (φc < 0).
bool shaperGeneration(RootTool& t, const GearPair& pair, const CurrentGear& cur) {
    const double cosAn = fcs(pair.alphaN);
    t.r0 = t.z0 * t.rn / cur.z;
    t.Rc = t.r0 + t.hr;
    SearchGuard guard("raggio del centro di raccordo dell'utensile non convergente");
    double ra = t.Rc;
    double previous = 0.0;
    do {
        guard.tick();
        previous = ra;
        t.alpha0 = fac(cdiv(t.r0 * cosAn, ra));
        t.mu = fas(cdiv(t.rho * fcs(t.alpha0), t.Rc));
        ra = t.Rc * fcs(t.mu) + t.rho * fsn(t.alpha0);
    } while (std::fabs(ra - previous) > 1e-9);
    t.ra = ra;
    t.psi0 = kDegPerRad * (cdiv(kQuarterPi + t.x0 * ftn(pair.alphaN), t.r0) + fnv(pair.alphaN) -
                           fnv(t.alpha0) + cdiv(cur.spr, fcs(t.alpha0) * ra));
    t.phiC = t.psi0 - t.mu;
    if (t.phiC < 0.0) return false;
    const double invAw0 =
        fnv(pair.alphaN) + cdiv((t.xE + cur.sg * t.x0) * ftn(pair.alphaN), t.rn + cur.sg * t.r0);
    t.alphaW0 = sAlfa(invAw0);
    t.Rt = cdiv(t.r0 * cosAn, fcs(t.alphaW0));
    t.rg = cdiv(t.Rt * cur.z, t.z0);
    return true;
}

[[noreturn]] void refuse(const RootTool& t, const CurrentGear& cur, const char* why) {
    throw ToolRefused(cur.g, t.userCutter, why);
}

}  // namespace

double fileToolTipRadius(double rhoA0) {
    return rhoA0 >= 100.0 ? rhoA0 - 1000.0 : rhoA0;
}

RootTool rootTool(const GearPair& pair, const CurrentGear& cur, const Tools& tools, double rn) {
    RootTool t;
    t.rho = fileToolTipRadius(cur.rhoA0);
    t.xE = fx(pair, cur, cur.t2);
    const int g = cur.g;
    if (tools.z0[g] != 0.0) {
        t.rack = false;
        t.userCutter = true;
        t.z0 = tools.z0[g];
        t.x0 = tools.x0[g];
        t.rho = tools.rho0[g];
    } else if (cur.sg > 0) {
        t.z0 = kRackTeeth;
        t.x0 = -t.xE;
    } else {
        t.rack = false;
        if (pair.z2 > 28.0) {
            t.z0 = 19.0;
            t.x0 = -0.4;
        } else {
            t.z0 = 11.0;
            t.x0 = -0.8;
        }
        t.rho = 0.0;
    }
    placeTool(t, cur, rn);

    if (t.z0 > 1e8) {
        rackGeneration(t, pair, cur);
        return t;
    }
    for (;;) {
        if (!shaperGeneration(t, pair, cur))
            refuse(t, cur, "utensile: angolo di generazione negativo");
        if (t.Rc >= t.Rt) return t;
        if (t.userCutter)
            refuse(t, cur, "utensile: centro di raccordo sotto la primitiva di taglio");
        if (t.rounds == kMaxCutterRounds) {
            refuse(t, cur, "utensile interno: nessun coltello generatore adatto");
        }
        ++t.rounds;
        if (t.z0 > 11.0) {
            t.z0 = 11.0;
        } else {
            t.x0 += 0.01;
        }
        placeTool(t, cur, rn);
    }
}

RootAngles rootAngles(const CurrentGear& cur, const RootTool& t, double vartheta) {
    RootAngles a;
    if (t.rack) {
        a.omega = kDegPerRad * (cdiv(t.Eprime, t.rn) + cdiv(t.hr, t.rn * ftn(vartheta)));
    } else {
        a.lambda = 90.0 - vartheta - fas(cdiv(t.Rt * fcs(vartheta), t.Rc));
        a.omega = 90.0 / t.rn + (t.r0 / t.rn) * (a.lambda - t.phiC);
    }
    a.theta = vartheta - cur.sg * a.omega;
    return a;
}

RootPoint rootPoint(const CurrentGear& cur, const RootTool& t, double vartheta) {
    const RootAngles a = rootAngles(cur, t, vartheta);
    RootPoint p;
    p.vartheta = vartheta;
    p.omega = a.omega;
    p.theta = a.theta;
    if (t.rack) {
        p.ell = cdiv(t.hr, fsn(vartheta));
    } else {
        p.ell = csqrt(t.Rt * t.Rt + t.Rc * t.Rc - 2.0 * t.Rt * t.Rc * fcs(a.lambda));
    }
    p.rhoC = p.ell + t.rho;
    p.sF = 2.0 * (t.rg * fsn(p.omega) - p.rhoC * fcs(p.theta));
    p.yF = t.rg * fcs(p.omega) - cur.sg * p.rhoC * fsn(p.theta);
    return p;
}

double flankHalfAngle(const GearPair& pair, const CurrentGear& cur, double rn, double alpha) {
    const double xE1 = fx(pair, cur, cur.t1);
    return kDegPerRad * (cdiv(kQuarterPi + cur.sg * xE1 * ftn(pair.alphaN), rn) +
                         cur.sg * (fnv(pair.alphaN) - fnv(alpha)));
}

}  // namespace tkz
