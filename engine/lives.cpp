#include "engine/lives.h"

#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz {

LifeCurve pittingCurve(bool agma, int code) {
    if (agma) return {10000.0, 10000000.0, 1.0};
    const bool short_ = code > 39 || code == 10;
    return {100000.0, short_ ? 2000000.0 : 50000000.0, 1.0};
}

LifeCurve bendingCurve(bool agma, int code) {
    if (agma) return {1000.0, 3000000.0, 1.0397};
    return {(code >= 11 && code <= 27) ? 10000.0 : 1000.0, 3000000.0, 1.0};
}

double firstBranchExponent(const LifeCurve& c, double Qs) {
    return cdiv(clog(c.NLV / c.NLW), clog(cdiv(Qs, c.f0)));
}

Life pittingLife(double QH, double Qw, double A2H, const LifeCurve& c, double n, double cycles) {
    Life life;
    const double A1 = firstBranchExponent(c, Qw);  // f0 = 1
    life.exponent = QH <= 1.0 ? A2H : A1;
    if (QH <= 0.0) {
        life.hours = kInfiniteHours;
        return life;
    }
    life.onCurve = true;
    if (clog(c.NLV) - life.exponent * clog(QH) > 87.0) {
        life.hours = kInfiniteHours;
    } else {
        const double NLf = cdiv(c.NLV, cpow(QH, life.exponent));
        life.hours = cdiv(NLf, 60.0 * n * cycles);
    }
    return life;
}

Life bendingLife(double QF, double QsF, double QwF, double A2F, const LifeCurve& c, double n,
                 double cycles) {
    Life life;
    if (QF <= 0.0) {
        life.hours = kInfiniteHours;
        return life;
    }
    if (QF > QwF) {
        life.hours = 0.0;
        return life;
    }
    life.onCurve = true;
    const double A1 = firstBranchExponent(c, QsF);
    life.exponent = QF <= c.f0 ? A2F : A1;
    const double ratio = cdiv(QF, c.f0);
    if (clog(c.NLV) - life.exponent * clog(ratio) > 87.0) {
        life.hours = kInfiniteHours;
    } else {
        const double NLf = cdiv(c.NLV, cpow(ratio, life.exponent));
        life.hours = cdiv(NLf, 60.0 * n * cycles);
    }
    return life;
}

double levelDamage(double share, double hours) {
    return hours > 0.001 ? cdiv(share, hours) : kLostDamage;
}

double cumulativeLife(double damageSum) {
    return damageSum < 1e-7 ? 1000000000.0 : cdiv(100.0, damageSum);
}

std::string lifeText(double hours, bool breakage) {
    const double x = fq3(fs5(hours));
    if (x >= kUnlimitedLifeShown) return " illimitata";
    const double whole = fq0(x);
    if (breakage && whole == 0.0) return "   -";
    return fVq(whole);
}

void storePittingLife(Results& results, bool agma, int g, const LifeCurve& curve, double QH,
                      double cycles) {
    const int v = agma ? 2 : 0;
    if (QH > 0.0) results.rhL[v + 20 + g] = cycles;
    results.rhL[v + 8 + g] = curve.NLW;
    results.rhL[v + 12 + g] = curve.NLV;
}

void storeBendingLife(Results& results, bool agma, int g, const LifeCurve& curve, const Life& life,
                      double cycles) {
    if (!life.onCurve) return;
    const int v = agma ? 2 : 0;
    results.rfC[v + 8 + g] = curve.NLW;
    results.rfC[v + 12 + g] = curve.NLV;
    if (agma) results.rfC[32 + g] = curve.f0;
    results.rfC[v + 20 + g] = cycles;
}

}  // namespace tkz
