/*
 * Builds the ISO 6336 root geometry of one gear in a fixed order: the tool from rootTool, the
 * critical section by a tangent-angle search, the rim factors of both gears and the deep-tooth
 * factor, then four load passes that read the section and those factors, and last the size factor,
 * static notch factor and both AFtot values, which need the passes' YS. The search calls the tick
 * of a SearchGuard at every step. The factor tables throw CalcError for material codes they do not
 * cover. storeIsoRoot copies the finished geometry into RF vector A and the record.
 */
#include "engine/iso_root.h"

#include <cmath>

#include "engine/search_guard.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"

namespace tkz {

IsoSection isoCriticalSection(const CurrentGear& cur, const RootTool& tool) {
    // The search goes from coarse to fine: ϑ moves by step until θ falls to θt or below, and if θ
    // then lies more than 1e-8 under θt, it restarts one step back with a tenth of the step.
    // Example: start 85 and step −10 stop at 45 when θ(45) <= θt < θ(55), and the next round
    // starts at 55 with step −1. The search relies on θ reaching θt as ϑ falls.
    SearchGuard guard("sezione critica del piede non trovata");
    double start = 85.0;
    double step = -10.0;
    double vartheta = start;
    RootAngles a;
    for (;;) {
        vartheta = start;
        for (;;) {
            guard.tick();
            a = rootAngles(cur, tool, vartheta);
            if (a.theta <= tool.thetaT) break;
            vartheta += step;
        }
        if (tool.thetaT - a.theta <= 1e-8) break;
        start = vartheta - step;
        step /= 10.0;
    }
    IsoSection s;
    s.point = rootPoint(cur, tool, vartheta);
    const RootPoint& p = s.point;
    s.rhoF = p.rhoC - cdiv(1.0, cdiv(1.0, p.ell) +
                                    cdiv(1.0 / tool.Rt + cdiv(cur.sg, tool.rg), fsn(vartheta)));
    s.qs = cdiv(p.sF, 2.0 * s.rhoF);
    // This flag only records the range; stressCorrectionFactor repeats the same test for itself.
    s.ysOutOfRange = s.qs < 1.0 || s.qs >= 8.0;
    return s;
}

RimFactor rimFactor(const GearPair& pair, const CurrentGear& cur, double R) {
    RimFactor r;
    const double xE = fx(pair, cur, cur.t2);
    // df is built from the reference diameter, the tool addendum ha0 and the profile shift at t2,
    // with sg multiplying the shift terms; the depth is half of |da − df|.
    const double df = cur.d - 2.0 * cur.sg * pair.mn * (cur.ha0 - cur.sg * xE);
    r.toothDepth = std::fabs(cur.da - df) / 2.0;
    // R = 0 and R above 9000 both give YB = 1 and differ only in the code.
    if (R == 0.0) {
        r.YB = 1.0;
        r.code = 0;
    } else if (R > 9000.0) {
        r.YB = 1.0;
        r.code = 1;
    } else {
        r.code = 2;
        // For an internal gear the depth is set to 0 and the limits are 3.5 and 1.75. The log
        // branch meets its ends: 1.15·ln(8.324001/3.5) ≈ 1.0 and at 1.75 ≈ 1.8. Example: R = 2.5
        // gives about 1.383.
        if (cur.sg < 0) {
            r.toothDepth = 0.0;
            if (R >= 3.5) {
                r.YB = 1.0;
            } else if (R > 1.75) {
                r.YB = 1.15 * clog(cdiv(8.324001, R));
            } else {
                r.YB = 1.8;
                r.code = 3;
            }
        } else {
            // For an external gear the limits are 1.2 and 0.5, and the branch again meets 1 and
            // 2.4 at its ends.
            if (R >= 1.2) {
                r.YB = 1.0;
            } else if (R > 0.5) {
                r.YB = 1.6 * clog(cdiv(2.242, R));
            } else {
                r.YB = 2.4;
                r.code = 3;
            }
        }
    }
    return r;
}

double deepToothFactor(double epsAlpha, double betaB, double q12) {
    const double c = fcs(betaB);
    const double epsAlphaN = cdiv(epsAlpha, c * c);
    // The straight line joins 1 at 2.05 and 0.7 at 2.5. Example: epsAlpha 2.3 with betaB 0 gives
    // YDT ≈ 0.833.
    if (epsAlphaN <= 2.05 || q12 > 4.0) return 1.0;
    if (epsAlphaN <= 2.5) return -0.66666667 * epsAlphaN + 2.366666667;
    return 0.7;
}

// Example: mn 10 with code 30 gives 0.95. The module is capped at 30 (25 for code 10), and codes
// below 15 other than 10, and code 27, throw.
double sizeFactor(double mn, int code) {
    if (mn <= 5.0) return 1.0;
    const double m = fMin(mn, 30.0);
    if (code > 27) return fMin(1.0 - 0.01 * (m - 5.0), 1.0);
    if (code >= 15 && code <= 26) return fMin(1.0 - 0.006 * (m - 5.0), 1.0);
    if (code == 10) return fMin(1.0 - 0.015 * (fMin(mn, 25.0) - 5.0), 1.0);
    throw CalcError("codice materiale senza fattore di dimensione");
}

// The tests run in order, so codes 28 to 30 take the first line; codes 16 to 19, 27 and 31 to 39
// throw.
double staticNotchFactor(double Dprime, int code) {
    if (code >= 28 && code <= 30) return 0.88 + 0.12 * Dprime;
    if (code > 39) return 0.44 + 0.56 * Dprime;
    if (code < 16) return Dprime;
    if (code >= 20 && code <= 26) return 0.8 + 0.2 * Dprime;
    throw CalcError("codice materiale senza fattore d'intaglio statico");
}

double stressCorrectionFactor(double L, double qs, bool singleContact) {
    const bool outOfRange = qs < 1.0 || qs >= 8.0;
    // Only the single-contact passes use these fallbacks; tip passes always take the power
    // formula.
    if (singleContact && outOfRange) return qs < 1.0 ? 1.2 + 0.13 * L : 4.0;
    return (1.2 + 0.13 * L) * cpow(qs, cdiv(1.0, 1.21 + cdiv(2.3, L)));
}

namespace {

IsoLoadPass loadPass(const IsoRootInputs& in, const IsoRootGeometry& geo, bool isoSlot, bool tip,
                     double YB, double YDT) {
    const GearPair& pair = *in.pair;
    const CurrentGear& cur = *in.cur;
    const RunGeometry& run = *in.run;
    const RootTool& tool = geo.tool;
    const IsoSection& sec = geo.section;
    const double sg = cur.sg;
    const double rn = tool.rn;
    const double cosAn = fcs(pair.alphaN);
    IsoLoadPass p;
    if (isoSlot) {
        // With tip the contact term reduces to epsN of this gear; otherwise it is 1 − ΣepsN +
        // epsN[g]. The handbook branch below does the same with epsAlpha and cur.eps.
        const double epsNsum = run.epsN[1] + run.epsN[2];
        const double c = tip ? epsNsum : 1.0;
        p.tanAlphaE = ftn(run.alphaWn) + sg * (kPi / rn) * (c - epsNsum + run.epsN[cur.g]);
        p.re = rn * cosAn * csqrt(1.0 + p.tanAlphaE * p.tanAlphaE);
    } else {
        const double c = tip ? pair.epsAlpha : 1.0;
        p.tanAlphaE =
            ftn(pair.alphaWt) + cdiv(sg * 2.0 * kPi * (c - pair.epsAlpha + cur.eps), cur.z);
        p.re = cur.db / (2.0 * pair.mn) * csqrt(1.0 + p.tanAlphaE * p.tanAlphaE) + rn -
               cur.d / (2.0 * pair.mn);
    }
    p.alphaEn = fac(cdiv(rn * cosAn, p.re));
    p.gammaE = flankHalfAngle(pair, cur, rn, p.alphaEn);
    p.alphaFen = p.alphaEn - sg * p.gammaE;
    p.rF = cdiv(rn * cosAn, fcs(p.alphaFen));
    // The height is taken as a magnitude, so it is the same whichever side of yF the point rF lies
    // on.
    p.hFe = std::fabs(p.rF - sec.point.yF);
    p.L = cdiv(sec.point.sF, p.hFe);
    p.YS = stressCorrectionFactor(p.L, sec.qs, !tip);
    p.YF = cdiv(6.0 * p.hFe * fcs(p.alphaFen), sec.point.sF * sec.point.sF * cosAn);
    // The slots differ only in where cos αn/cos αt is applied: the ISO slot scales Jn and keeps
    // YF, while the handbook slot keeps Jn and scales the stored YF.
    const double J0 = cdiv(fcs(pair.alphaWt), cosAn * p.YF * geo.Ybeta * YB * YDT);
    if (isoSlot) {
        p.Jn = J0 * cosAn / fcs(pair.alphaT);
        p.YFstored = p.YF;
    } else {
        p.Jn = J0;
        p.YFstored = p.YF * cosAn / fcs(pair.alphaT);
    }
    return p;
}

}  // namespace

IsoRootGeometry isoRootGeometry(const IsoRootInputs& in) {
    const GearPair& pair = *in.pair;
    const CurrentGear& cur = *in.cur;
    const int g = cur.g;
    IsoRootGeometry geo;
    geo.tool = rootTool(pair, cur, *in.tools, in.run->zn[g] / 2.0);
    geo.section = isoCriticalSection(cur, geo.tool);
    // Example: epsBeta 1 and beta 15 give 1 − 15/120 = 0.875; epsBeta and beta above their caps
    // change nothing.
    geo.Ybeta = 1.0 - fMin(pair.epsBeta, 1.0) * fMin(pair.beta, 30.0) / 120.0;

    // Pass 1 computes the rim factors of both gears in turn and the deep-tooth factor.
    for (int k = 1; k <= 2; ++k) geo.rim[k] = rimFactor(pair, *in.gears[k - 1], in.rimRatio[k]);
    geo.YDT = deepToothFactor(pair.epsAlpha, pair.betaB, in.q12);
    const double YB = geo.rim[g].YB;
    // The passes read geo.tool, geo.section, Ybeta and the rim factor, so these must be set before
    // this point; the passes themselves are independent of each other.
    geo.pass[1] = loadPass(in, geo, false, true, YB, geo.YDT);
    geo.pass[2] = loadPass(in, geo, false, false, YB, geo.YDT);
    geo.pass[3] = loadPass(in, geo, true, true, YB, geo.YDT);
    geo.pass[4] = loadPass(in, geo, true, false, YB, geo.YDT);

    geo.YX = sizeFactor(pair.mn, cur.materialCode);
    // AF26 is 2·AF/YS of the single-contact pass of each slot, and dividing af26Iso by AF gives
    // back D' = 2/YS for the notch factor.
    const double af26Handbook = cdiv(2.0 * in.AF, geo.pass[2].YS);
    const double af26Iso = cdiv(2.0 * in.AF, geo.pass[4].YS);
    geo.Ydeltas = staticNotchFactor(cdiv(af26Iso, in.AF), cur.materialCode);
    geo.AFtot[1] = af26Handbook * 1.0 * 1.0 * geo.YX;
    geo.AFtot[2] = af26Iso * 1.0 * 1.0 * geo.YX;
    return geo;
}

void storeIsoRoot(Results& results, const IsoRootGeometry& geo, const GearPair& pair,
                  const RunGeometry& run, int g, double AF) {
    Array1<double, 66>& A = results.rfA;
    A[g] = geo.tool.z0;
    A[2 + g] = geo.tool.x0;
    A[62 + g] = geo.tool.rho;
    A[4 + g] = geo.tool.thetaT;
    results.Ybeta = geo.Ybeta;
    // Example: epsAlpha 1.5 gives 0.25 + 0.5 = 0.75.
    A[9] = 0.25 + cdiv(0.75, pair.epsAlpha);
    for (int pass = 1; pass <= 4; ++pass) {
        // Passes 1 and 2 use k = g and passes 3 and 4 use k = 2 + g, so each slot keeps pinion and
        // wheel side by side. Odd (tip) passes store YF and YS; even (single-contact) passes store
        // YF, Jn, AF26 and a ratio of tan αFen·sF to 6·hFe.
        const int k = pass <= 2 ? g : 2 + g;
        // The ISO counterpart of A[9] is computed from the summed normal contact ratios and
        // written once, when pass 3 comes up.
        if (pass == 3) A[10] = 0.25 + cdiv(0.75, run.epsN[1] + run.epsN[2]);
        A[k + 50] = AF;
        A[k + 54] = 1.0;
        A[k + 58] = 1.0;
        const IsoLoadPass& p = geo.pass[pass];
        if (pass % 2 == 1) {
            A[k + 10] = p.YFstored;
            A[k + 14] = p.YS;
        } else {
            A[k + 18] = p.YFstored;
            A[k + 22] = p.Jn;
            A[k + 26] = cdiv(2.0 * AF, p.YS);
            A[k + 30] = cdiv(ftn(p.alphaFen) * geo.section.point.sF, 6.0 * p.hFe);
        }
    }
    // The rim data of both gears are stored whichever gear g is, because isoRootGeometry computes
    // them together.
    for (int k = 1; k <= 2; ++k) {
        results.YB[k] = geo.rim[k].YB;
        results.YBcode[k] = geo.rim[k].code;
        results.toothDepth[k] = geo.rim[k].toothDepth;
    }
    results.YDT = geo.YDT;
    A[40 + g] = geo.YX;
    A[44 + g] = geo.Ydeltas;
    A[g + 46] = geo.AFtot[1];
    A[2 + g + 46] = geo.AFtot[2];
}

}  // namespace tkz
