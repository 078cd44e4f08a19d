#include "engine/agma_root.h"

#include <cmath>

#include "engine/agma_pitting.h"
#include "engine/search_guard.h"
#include "kernel/angles.h"
#include "kernel/checked.h"

namespace tkz {

KfExponents kfExponents(double phi) {
    KfExponents k;
    if (phi < 20.0) {
        k.H = 0.18 + (0.04 / 5.5) * (20.0 - phi);
        k.L = 0.15 + (0.05 / 5.5) * (20.0 - phi);
        k.M = 0.45 - (0.05 / 5.5) * (20.0 - phi);
    } else {
        k.H = 0.18 - 0.008 * (phi - 20.0);
        k.L = 0.15 - 0.008 * (phi - 20.0);
        k.M = 0.45 + 0.01 * (phi - 20.0);
    }
    return k;
}

namespace {

// The parabola of height sF/(4·tan θ) reaches beyond the load point.
bool parabolaReaches(double sF, double theta, double height) {
    return cdiv(sF, 4.0 * ftn(theta)) > height;
}

AgmaSection fromPoint(const RootPoint& p) {
    AgmaSection s;
    s.sF = p.sF;
    s.yF = p.yF;
    s.theta = p.theta;
    s.at = p.vartheta;
    return s;
}

// Search ϑ from 81 downward, refined by tenths while the step is below −1E-7.
// The parabola's height sF/(4·tan θ) grows without bound as the tangent angle θ falls to 0,
// so it is reached before θ gets there; a point where θ is already 0 or less counts as
// reached. Otherwise a coarse step over the narrow band of small positive θ (a deep fillet
// cut by a small tip radius, whose tangent turns quickly) let the search run on into θ < 0,
// where the construction means nothing: it divided by tan 0 or took a section far too wide
// (J of 3 and more). The finer stages then find the tangency above that point.
AgmaSection filletSearch(const CurrentGear& cur, const RootTool& tool, double rF) {
    SearchGuard guard("sezione della parabola di Lewis non trovata");
    double start = 81.0;
    double step = -10.0;
    RootPoint p;
    while (step < -1e-7) {
        double vartheta = start;
        for (;;) {
            guard.tick();
            p = rootPoint(cur, tool, vartheta);
            if (p.theta <= 0.0 || parabolaReaches(p.sF, p.theta, cur.sg * (rF - p.yF))) break;
            vartheta += step;
        }
        start = vartheta - step;
        step /= 10.0;
    }
    return fromPoint(p);
}

}  // namespace

AgmaSection agmaFlankPoint(const GearPair& pair, const CurrentGear& cur, const RootTool& tool,
                           double ry) {
    const double rbn = tool.rn * fcs(pair.alphaN);
    const double xE = fx(pair, cur, cur.t2);
    const double base = cdiv(kQuarterPi - xE * ftn(pair.alphaN), tool.rn) - fnv(pair.alphaN);
    const double alphaY = fac(cdiv(rbn, ry));
    const double psiY = kDegPerRad * (base + fnv(alphaY));
    AgmaSection p;
    p.flank = true;
    p.at = ry;
    p.theta = alphaY + psiY;
    p.sF = 2.0 * ry * fsn(psiY);
    p.yF = ry * fcs(psiY);
    return p;
}

namespace {

// Search down the flank of an internal gear from the radius ry0; the base circle ends a
// stage as the parabola condition does.
AgmaSection flankSearch(const GearPair& pair, const CurrentGear& cur, const RootTool& tool,
                        double rF, AgmaSection last) {
    SearchGuard guard("sezione della parabola di Lewis sul fianco non trovata");
    const double rbn = tool.rn * fcs(pair.alphaN);
    double start = csqrt((last.sF / 2.0) * (last.sF / 2.0) + last.yF * last.yF);
    double step = -1.0;
    while (step < -1e-7) {
        double ry = start;
        for (;;) {
            guard.tick();
            const double arg = cdiv(rbn, ry);
            if (arg >= 1.0) break;
            last = agmaFlankPoint(pair, cur, tool, ry);
            if (parabolaReaches(last.sF, last.theta, last.yF - rF)) break;
            ry += step;
        }
        start = ry - step;
        step /= 10.0;
    }
    return last;
}

}  // namespace

AgmaRootGeometry agmaRootGeometry(const GearPair& pair, const CurrentGear& cur, const Tools& tools,
                                  const RunGeometry& run) {
    AgmaRootGeometry geo;
    const double cosBw = fcs(run.betaW);
    const double rn = cur.z / (2.0 * (cosBw * cosBw * cosBw));
    geo.tool = rootTool(pair, cur, tools, rn);
    const RootTool& t = geo.tool;
    const double sg = cur.sg;

    const double e = t.rack ? t.hr : t.Rc - t.Rt;
    geo.rhoF = t.rho + cdiv(e * e, e + cdiv(1.0, 1.0 / t.Rt + cdiv(sg, t.rg)));

    // Load at the highest point of single contact (spur) or at the tip (helical), on the
    // actual gear shifted to the virtual one.
    const bool spur = pair.beta == 0.0;
    const double c = spur ? 1.0 : pair.epsAlpha;
    const double cosAn = fcs(pair.alphaN);
    const double tanAe =
        ftn(pair.alphaWt) + cdiv(sg * 2.0 * kPi * (c - pair.epsAlpha + cur.eps), cur.z);
    const double re =
        cur.db / (2.0 * pair.mn) * csqrt(1.0 + tanAe * tanAe) + rn - cur.d / (2.0 * pair.mn);
    const double alphaEn = fac(cdiv(rn * cosAn, re));
    const double gammaE = flankHalfAngle(pair, cur, rn, alphaEn);
    geo.alphaFen = alphaEn - sg * gammaE;
    geo.rF = cdiv(rn * cosAn, fcs(geo.alphaFen));

    const double generating = t.rack ? pair.alphaN : t.alphaW0;
    const AgmaSection atGenerating = fromPoint(rootPoint(cur, t, generating));
    if (sg < 0 && atGenerating.yF - geo.rF > cdiv(atGenerating.sF, 4.0 * ftn(atGenerating.theta))) {
        geo.section = flankSearch(pair, cur, t, geo.rF, atGenerating);
    } else {
        geo.section = filletSearch(cur, t, geo.rF);
    }
    const double sF = geo.section.sF;
    geo.hF = std::fabs(geo.rF - geo.section.yF);

    if (!spur) {
        geo.Lr = minimumContactLengthRatio(pair.epsAlpha, pair.epsBeta);
        geo.mN = cdiv(fcs(pair.betaB), geo.Lr * pair.epsAlpha);
        const double omega = fat(ftn(run.betaW) * fsn(run.alphaWn));
        geo.Ch = cdiv(1.0, 1.0 - csqrt(omega / 100.0 - (omega / 100.0) * (omega / 100.0)));
    }
    geo.Kpsi = fcs(pair.beta) * cosBw;
    const double Cpsi = 1.0;
    geo.Y = cdiv(geo.Kpsi * fcs(run.alphaWn) / fcs(geo.alphaFen),
                 cdiv(6.0 * geo.hF, sF * sF * geo.Ch) - cdiv(ftn(geo.alphaFen), sF));
    geo.JnPrime = cdiv(geo.Y * Cpsi, geo.mN * fcs(pair.beta));
    const KfExponents k = kfExponents(run.alphaWn);
    geo.Kf = k.H + cpow(cdiv(sF, geo.rhoF), k.L) * cpow(cdiv(sF, geo.hF), k.M);
    geo.J = cdiv(fcs(pair.beta) * geo.JnPrime, geo.Kf);
    return geo;
}

void storeAgmaRoot(Results& results, const AgmaRootGeometry& geo, int g, double Ky) {
    Array1<double, 34>& B = results.rfB;
    B[g] = geo.tool.z0;
    B[2 + g] = geo.tool.x0;
    B[32 + g] = geo.tool.rho;
    B[4 + g] = 1.0;
    B[6 + g] = geo.Ch;
    B[8 + g] = geo.Kpsi;
    B[10 + g] = geo.Y;
    B[12 + g] = 1.0;
    B[14 + g] = geo.Lr;
    B[16 + g] = geo.mN;
    B[18 + g] = geo.JnPrime;
    B[20 + g] = geo.Kf;
    B[22 + g] = geo.J;
    B[26 + g] = 1.0;
    B[28 + g] = Ky;
    B[30 + g] = 1.0;
}

}  // namespace tkz
