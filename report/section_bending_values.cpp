#include "report/section_bending_values.h"

#include <cmath>

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"
#include "report/section_pitting_values.h"

namespace tkz::report {

namespace {

const RfFile& rfOf(const ReportData& d) {
    if (!d.rf) throw CalcError("dati RF assenti");
    return *d.rf;
}

// The per-level frame shared by both sections: T1, n1, hours and the overload factor.
BendingValues levelFrame(const ReportData& d, bool agma, bool handbook) {
    const Array1<double, 99>& A = d.geocar.levelA;
    BendingValues v;
    v.agma = agma;
    v.handbook = handbook;
    const int n = pittingLevelCount(d);
    for (int i = 1; i <= n; ++i) {
        BendingLevel lv;
        lv.offset = 11 * (i - 1);
        lv.T1 = A[1 + lv.offset];
        lv.n1 = A[2 + lv.offset];
        lv.hours = A[3 + lv.offset];
        lv.V = agma ? A[7 + lv.offset] : A[5 + lv.offset];
        v.levels.push_back(lv);
    }
    return v;
}

// What both sections compute from σ and QF.
void finishGear(BendingGearLevel& x, double T1, double Ka, int levels) {
    x.ULlim = cdiv(x.UL, x.QF);
    x.SF = cdiv(1.0, x.QF);
    x.fs = levels == 1 ? cdiv(Ka, x.QF) : 0.0;
    x.T1Flim = cdiv(T1, x.QF);
}

}  // namespace

RimFactor rimFactor(const ReportData& d, int g) {
    const RfFile& rf = rfOf(d);
    const GearPair& pair = d.pair;
    const CurrentGear cur = d.gear(g);
    RimFactor rim;
    rim.R = rf.A[64 + g];
    rim.internal = cur.sg < 0.0;
    const double df = cur.d - 2.0 * cur.sg * pair.mn * (cur.ha0 - cur.sg * fx(pair, cur, cur.t2));
    rim.h = rim.internal ? 0.0 : std::abs(cur.da - df) / 2.0;

    const double R = rim.R;
    if (R == 0.0) {
        rim.type = 0;
    } else if (R > 9000.0) {
        rim.type = 1;
    } else {
        rim.type = 2;
        if (!rim.internal) {
            if (R <= 0.5) {
                rim.YB = 2.4;
                rim.type = 3;
            } else if (R < 1.2) {
                rim.YB = 1.6 * clog(2.242 / R);
            }
        } else {
            if (R <= 1.75) {
                rim.YB = 1.8;
                rim.type = 3;
            } else if (R < 3.5) {
                rim.YB = 1.15 * clog(8.324001 / R);
            }
        }
    }
    // The thickness of the rim line: the one that makes YB = 1, the rim's own, the minimum.
    const double unit = rim.internal ? pair.mn : rim.h;
    const double ratio = rim.type == 1   ? (rim.internal ? 3.5 : 1.2)
                         : rim.type == 3 ? (rim.internal ? 1.75 : 0.5)
                                         : R;
    rim.thickness = fq2(ratio * unit);
    return rim;
}

double epsAlphaN(const ReportData& d) {
    const double c = fcs(d.pair.betaB);
    return cdiv(d.pair.epsAlpha, c * c);
}

double deepToothFactor(const ReportData& d) {
    const double e = epsAlphaN(d);
    if (e <= 2.05 || d.geocar.q[12] > 4.0) return 1.0;
    if (e <= 2.5) return 2.366666667 - 0.66666667 * e;
    return 0.7;
}

double bendingQw(const ReportData& d, int g, bool agma, bool handbook) {
    const RfFile& rf = rfOf(d);
    const int code = d.geocar.materialCode[g];
    if (code > 50) return 0.0;
    if (agma) {
        if (code == 10) return 1.6;
        if (code >= 40) return 2.0;
        if (code == 30) return 2.7;
        if (code == 28) return 2.5;
        return 1.9222 * clog(rf.C[34 + g]) - 8.2121;
    }
    // Grey cast iron takes the short static limit, as the rating does.
    const double Qw = (code >= 40 || code == 10) ? 1.6 : 2.5;
    if (handbook) return cdiv(cdiv(Qw, rf.A[50 + g]), rf.A[40 + g]);
    const int k = 2 + g;
    return cdiv(Qw * rf.A[42 + k], rf.A[46 + k]);
}

BendingValues isoBendingValues(const ReportData& d, bool handbook) {
    const RfFile& rf = rfOf(d);
    const Array1<double, 66>& U = rf.A;
    const Array1<double, 36>& W = rf.C;
    BendingValues v = levelFrame(d, false, handbook);
    const int n = static_cast<int>(v.levels.size());
    for (BendingLevel& lv : v.levels) {
        const double Ft = ff8(d.pair, lv.T1);
        for (int g = 1; g <= 2; ++g) {
            const int k = handbook ? g : 2 + g;
            BendingGearLevel& x = lv.gear[g];
            x.UL = cdiv(cdiv(Ft, U[34 + g]), d.pair.mn);
            x.sigma = cdiv(x.UL * lv.V, U[22 + k]);
            x.QF = cdiv(cdiv(x.sigma, U[46 + k]), W[g]);
            finishGear(x, lv.T1, d.geocar.q[2], n);
            x.Qw = bendingQw(d, g, false, handbook);
            // K.P.: the static limit stays referred to the unidirectional test limit.
            const double yieldFactor = handbook ? cdiv(x.Qw * W[28 + g], W[g]) : x.Qw;
            x.T1Fy = fs3(x.T1Flim * yieldFactor);
        }
    }
    return v;
}

BendingValues agmaBendingValues(const ReportData& d) {
    const RfFile& rf = rfOf(d);
    const Array1<double, 34>& V = rf.B;
    const Array1<double, 36>& W = rf.C;
    BendingValues v = levelFrame(d, true, false);
    const int n = static_cast<int>(v.levels.size());
    for (BendingLevel& lv : v.levels) {
        const double Ft = ff8(d.pair, lv.T1);
        for (int g = 1; g <= 2; ++g) {
            BendingGearLevel& x = lv.gear[g];
            const double sat = W[2 + g];
            x.UL = cdiv(cdiv(Ft, d.pair.Bu), d.pair.mn);
            x.sigma = cdiv(x.UL * lv.V, V[18 + g]);
            x.QF = cdiv(cdiv(x.sigma * V[20 + g], V[4 + g]) * V[30 + g] * V[26 + g], sat);
            finishGear(x, lv.T1, d.geocar.q[2], n);
            x.Qw = bendingQw(d, g, true, false);
            x.T1Fy = x.T1Flim * cdiv(W[30 + g], sat) * cdiv(V[20 + g], V[4 + g]) * V[28 + g];
        }
    }
    return v;
}

LifeInput bendingLifeInput(const ReportData& d, const BendingValues& v) {
    const RfFile& rf = rfOf(d);
    const Array1<double, 36>& W = rf.C;
    const int o = v.agma ? 2 : 0;
    LifeInput in;
    in.rootDegree = 1.0;  // SF = 1 / QF: the load itself, no square root
    for (int g = 1; g <= 2; ++g) {
        LifeGear& c = in.gear[g];
        c.NLW = W[o + 8 + g];
        c.NLV = W[o + 12 + g];
        c.QS = W[o + 16 + g];
        c.cyclesPerRev = W[o + 20 + g];
        c.givenExponent = W[o + 24 + g];
        c.curveType = rf.printCodes[o + 4 + g];
        c.speedRatio = d.gear(g).speedRatio;
        c.knee = v.agma ? W[32 + g] : 1.0;
    }
    for (const BendingLevel& lv : v.levels) {
        LifeLevel l;
        l.hours = lv.hours;
        l.n1 = lv.n1;
        for (int g = 1; g <= 2; ++g) {
            l.Q[g] = lv.gear[g].QF;
            l.Qw[g] = lv.gear[g].Qw;
            l.safety[g] = lv.gear[g].SF;
            l.service[g] = lv.gear[g].fs;
        }
        in.levels.push_back(l);
    }
    return in;
}

}  // namespace tkz::report
