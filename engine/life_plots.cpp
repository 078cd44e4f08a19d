#include "engine/life_plots.h"

#include "engine/lives.h"
#include "kernel/checked.h"
#include "model/options.h"

namespace tkz {

namespace {

// The first branch's exponent, or 0 where the curve has none (a start at the knee).
double firstBranch(const LifeCurve& curve, double Qs) {
    try {
        return firstBranchExponent(curve, Qs);
    } catch (const CalcError&) {
        return 0.0;
    }
}

}  // namespace

LifePlot runLifePlot(const RatingState& st, LifeMode mode) {
    const bool agma = isAgmaMethod(st.detail.method);
    const bool pitting = mode == LifeMode::Pitting;
    const FactorSet& f = st.factors;
    LifePlot plot;
    plot.mode = mode;
    plot.agma = agma;
    const int n = st.detail.levels;
    for (int g = 1; g <= 2; ++g) {
        const int code = f.materialCode[g];
        const LifeCurve curve = pitting ? pittingCurve(agma, code) : bendingCurve(agma, code);
        const double A2 =
            pitting ? (agma ? f.A2H_agma : f.A2H_iso) : (agma ? f.A2F_agma : f.A2F_iso);
        LifePlotGear& out = plot.gear[g];
        double damageSum = 0.0;  // the run's damage, in its units (share over hours)
        for (int i = 1; i <= n; ++i) {
            const GearLevelDetail& d = st.detail.gear[g][i];
            const double Q = pitting ? d.pitting.QH : d.bending.QF;
            const double Qs = pitting ? d.pitting.Qw : d.bending.QsF;
            const double cyclesPerRev = pitting ? d.pitting.cycles : d.bending.cycles;
            const double life = pitting ? d.pitting.life : d.bending.life;
            const double cyclesPerHour = 60.0 * d.n * cyclesPerRev;
            const double hours = st.duty.hours[i];
            LifePlotLevel l;
            l.level = i;
            l.Q = Q;
            l.cycles = hours * cyclesPerHour;
            l.curve =
                LifeCurveShape{curve.NLW, curve.NLV, curve.f0, Qs, firstBranch(curve, Qs), A2};
            // The run's mark of a life beyond the curve (no load, or beyond what it can tell).
            l.unlimited = Q <= 0.0 || life == kInfiniteHours;
            l.cyclesToFailure = l.unlimited ? 0.0 : life * cyclesPerHour;
            l.damage = l.unlimited ? 0.0 : life > 0.001 ? hours / life : kLostDamage;
            out.levels.push_back(l);
            out.cumulativeDamage += l.damage;
            damageSum += pitting ? d.pitting.damage : d.bending.damage;
        }
        for (LifePlotLevel& l : out.levels) {
            const GearLevelDetail& d = st.detail.gear[g][l.level];
            const double damage = pitting ? d.pitting.damage : d.bending.damage;
            l.share = damageSum > 0.0 ? damage / damageSum : 0.0;
        }
        if (n > 0) {
            const GearLevelDetail& last = st.detail.gear[g][n];
            out.staticLimit = pitting ? last.pitting.Qw : last.bending.QwF;
        }
    }
    return plot;
}

}  // namespace tkz
