#include "report/section_pitting_values.h"

#include <cmath>

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"
#include "report/adjustment_factors.h"

namespace tkz::report {

namespace {

const RhFile& rhOf(const ReportData& d) {
    if (!d.rh) throw CalcError("dati RH assenti");
    return *d.rh;
}

bool agree5(double a, double b) {
    return fq5(a) == fq5(b);
}

// The maximum admissible load factor of gear g at the level of offset lvl.
double isoQw(const ReportData& d, int g, int lvl, bool handbook) {
    const int code = d.geocar.materialCode[g];
    const double base = (code >= 40 || code == 10) ? 1.69 : 2.56;
    double Qw = cdiv(base, fh8(d, g, lvl));
    if (!handbook) {
        const double ZW = rhOf(d).P[2 + g];
        Qw = Qw * (ZW * ZW);
    }
    return Qw;
}

double agmaQw(const ReportData& d, int g) {
    return d.geocar.materialCode[g] >= 40 ? 1.21 : 2.1676;
}

PittingValues levelValues(const ReportData& d, bool agma, bool handbook,
                          const Array1<double, 2>& GH) {
    const RhFile& rh = rhOf(d);
    const GeocarFile& f = d.geocar;
    const Array1<double, 99>& A = f.levelA;
    const double ZE = f.q[6];
    const double Ka = f.q[2];
    const int n = pittingLevelCount(d);

    PittingValues v;
    v.agma = agma;
    v.handbook = handbook;
    v.GH = GH;
    v.speedsDiffer = speedsDiffer(d);
    for (int i = 1; i <= n; ++i) {
        PittingLevel lv;
        lv.offset = 11 * (i - 1);
        const int lvl = lv.offset;
        lv.T1 = A[1 + lvl];
        lv.n1 = A[2 + lvl];
        lv.hours = A[3 + lvl];
        lv.V = agma ? A[6 + lvl] : A[4 + lvl];
        lv.K = fk8(d.pair, lv.T1);
        for (int g = 1; g <= 2; ++g) {
            PittingGearLevel& x = lv.gear[g];
            const double sigmaLim = agma ? rh.L[2 + g] : rh.L[g];
            const double ratio = cdiv(sigmaLim, ZE);
            const double KB = ratio * ratio;
            x.AH = agma ? fha(d, g) : fh8(d, g, lvl);
            x.Klim = cdiv(KB * GH[g] * x.AH, lv.V);
            x.QH = cdiv(lv.K, x.Klim);
            x.T1Hlim = fq2(fs4(cdiv(lv.T1 * x.Klim, lv.K)));
            const double pressure =
                agma ? cdiv(lv.K * lv.V * rh.Q[g] * rh.Q[2 + g], GH[g]) : cdiv(lv.K * lv.V, GH[g]);
            x.sigmaH = fq2(fs4(ZE * csqrt(pressure)));
            x.SH = csqrt(cdiv(1.0, x.QH));
            x.fs = n == 1 ? cdiv(Ka, x.QH) : 0.0;
            x.Qw = agma ? agmaQw(d, g) : isoQw(d, g, lvl, handbook);
            x.T1Hy = fq2(fs4(cdiv(lv.T1 * x.Qw, x.QH)));
        }
        v.levels.push_back(lv);
    }
    return v;
}

}  // namespace

int pittingLevelCount(const ReportData& d) {
    const double n = fq0(d.geocar.q[9]);
    if (!(n >= 1.0 && n <= 8.0)) throw CalcError("numero dei livelli fuori campo");
    return static_cast<int>(n);
}

bool speedsDiffer(const ReportData& d) {
    const int n = pittingLevelCount(d);
    const Array1<double, 99>& A = d.geocar.levelA;
    for (int i = 2; i <= n; ++i) {
        if (fq4(A[2 + 11 * (i - 1)]) != fq4(A[2])) return true;
    }
    return false;
}

IsoPittingGeometry isoPittingGeometry(const ReportData& d, bool handbook) {
    const RhFile& rh = rhOf(d);
    const GearPair& p = d.pair;
    IsoPittingGeometry geo;
    geo.F = cdiv(cdiv(cdiv(fsn(2.0 * p.alphaWt) / 4.0, fcs(p.betaB)), fcs(p.beta)), rh.zeps2);
    geo.X = rh.Xmin;
    if (p.beta == 0.0 && p.epsAlpha > 2.0) {
        geo.Xc[1] = geo.Xc[2] = rh.XB;
        geo.X = rh.XB;
        geo.GH[1] = rh.XB * geo.F;
        if (handbook) geo.GH[1] = geo.GH[1] / 0.9;
        geo.GH[2] = geo.GH[1];
    } else {
        for (int g = 1; g <= 2; ++g) {
            if (handbook) {
                geo.Xc[g] = geo.X;
                geo.GH[g] = geo.X / 0.9 * geo.F;
            } else {
                double Zc = 1.0;
                if (!(p.beta > 0.0 && p.epsBeta >= 1.0)) {
                    const double ZB = csqrt(cdiv(1.0, g == 1 ? rh.XB : rh.XD));
                    Zc = fMax(1.0, ZB - p.epsBeta * (ZB - 1.0));
                }
                geo.Xc[g] = cdiv(1.0, Zc * Zc);
                geo.GH[g] = geo.F * geo.Xc[g];
            }
        }
    }
    if (p.epsAlpha < 1.0) {
        geo.curvatureCase = agree5(rh.XD, geo.X) ? "XE" : "XA";
    } else {
        geo.curvatureCase =
            ((p.beta != 0.0 || p.epsAlpha <= 2.0) && agree5(rh.XD, geo.X)) ? "XD" : "XB";
    }
    return geo;
}

AgmaPittingGeometry agmaPittingGeometry(const ReportData& d, bool handbook) {
    const RhFile& rh = rhOf(d);
    const GearPair& p = d.pair;
    AgmaPittingGeometry geo;
    geo.F = fsn(2.0 * p.alphaWt) / 4.0;
    geo.X = fMin(rh.XBp, rh.XDp);
    if (p.beta != 0.0) {
        const double db1 = d.s54900().db;
        const double r = p.s * (p.a - (p.gear[2].da - p.s * p.gear[1].da) / 2.0);
        const double rr = cdiv(r, db1);
        const double t = csqrt(rr * rr - 1.0);
        const double q = p.z1 / (2.0 * kPi) * (t - ftn(p.alphaWt));
        geo.XM = fx9(p, q);
        if (p.epsBeta > 1.0 || handbook) {
            const double e = fMax(ffp(p.epsBeta) + ffp(p.epsAlpha) - 1.0, 0.0);
            geo.LF = cdiv(cdiv(p.epsAlpha * std::trunc(p.epsBeta) +
                                   std::trunc(p.epsAlpha) * ffp(p.epsBeta) + e,
                               p.epsAlpha),
                          p.epsBeta);
            geo.mN = cdiv(cdiv(fcs(p.betaB), geo.LF), p.epsAlpha);
            geo.GH = handbook ? cdiv(geo.X / 0.9 * geo.F, geo.mN) : cdiv(geo.XM * geo.F, geo.mN);
        } else {
            geo.Cpsi = (1.0 - p.epsBeta) +
                       cdiv(cdiv(cdiv(cdiv(geo.XM * p.epsAlpha * kPi * db1, p.z1) *
                                          (p.epsBeta * p.epsBeta),
                                      geo.X),
                                 p.Bu),
                            fsn(p.betaB));
            geo.GH = geo.F * geo.X * geo.Cpsi;
        }
    } else {
        geo.GH = geo.F * geo.X;
    }
    geo.I = cdiv(geo.GH, 1.0 + p.s * cdiv(p.z1, p.z2));

    if (!handbook && p.beta != 0.0) {
        geo.symbol = "Cx";
        if (p.epsBeta > 1.0) {
            geo.curvatureCase = "Cx = XM";
            geo.caseValue = geo.XM;
        } else {
            geo.caseValue = geo.X;
            const bool differ = !agree5(rh.XBp, geo.X);
            if (p.epsAlpha < 1.0) {
                geo.curvatureCase = differ ? "Cx = XE" : "Cx = XA";
            } else {
                geo.curvatureCase = differ ? "Cx = XD" : "Cx = XB";
            }
        }
    } else {
        geo.symbol = "X";
        geo.caseValue = geo.X;
        const bool agree = agree5(rh.XDp, geo.X);
        if (p.epsAlpha < 1.0) {
            geo.curvatureCase = agree ? "X = XE" : "X = XA";
        } else {
            geo.curvatureCase = agree ? "X = XD" : "X = XB";
        }
    }
    return geo;
}

PittingValues isoPittingValues(const ReportData& d, bool handbook) {
    return levelValues(d, false, handbook, isoPittingGeometry(d, handbook).GH);
}

PittingValues agmaPittingValues(const ReportData& d, bool handbook) {
    const double GH = agmaPittingGeometry(d, handbook).GH;
    Array1<double, 2> both{};
    both[1] = both[2] = GH;
    return levelValues(d, true, handbook, both);
}

LifeInput pittingLifeInput(const ReportData& d, const PittingValues& v) {
    const RhFile& rh = rhOf(d);
    const int o = v.agma ? 2 : 0;
    LifeInput in;
    for (int g = 1; g <= 2; ++g) {
        LifeGear& c = in.gear[g];
        c.NLW = rh.L[o + 8 + g];
        c.NLV = rh.L[o + 12 + g];
        c.QS = rh.L[o + 16 + g];
        c.cyclesPerRev = rh.L[o + 20 + g];
        c.givenExponent = rh.L[o + 24 + g];
        c.curveType = rh.printCodes[(v.agma ? 6 : 4) + g];
        c.speedRatio = d.gear(g).speedRatio;
    }
    for (const PittingLevel& lv : v.levels) {
        LifeLevel l;
        l.hours = lv.hours;
        l.n1 = lv.n1;
        for (int g = 1; g <= 2; ++g) {
            l.Q[g] = lv.gear[g].QH;
            l.Qw[g] = lv.gear[g].Qw;
            l.safety[g] = lv.gear[g].SH;
            l.service[g] = lv.gear[g].fs;
        }
        in.levels.push_back(l);
    }
    return in;
}

}  // namespace tkz::report
