#include "report/life_block_plot.h"

namespace tkz::report {

LifePlot lifeBlockPlot(const LifeInput& in, const LifeTable& t, LifeMode mode, bool agma) {
    LifePlot plot;
    plot.mode = mode;
    plot.agma = agma;
    for (int g = 1; g <= 2; ++g) {
        const LifeGear& c = in.gear[g];
        LifePlotGear& out = plot.gear[g];
        out.cumulativeDamage = t.gear[g].Dgc;
        for (std::size_t i = 0; i < in.levels.size() && i < t.level.size(); ++i) {
            const LifeLevel& lv = in.levels[i];
            const LifeGearLevel& x = t.level[i][g];
            LifePlotLevel l;
            l.level = static_cast<int>(i) + 1;
            l.Q = lv.Q[g];
            l.cycles = lv.hours * x.cyclesPerHour;
            l.curve = LifeCurveShape{c.NLW, c.NLV, c.knee, lv.Qw[g], x.A1, x.A2};
            l.unlimited = x.hoursToFailure == 0.0;
            l.cyclesToFailure = x.hoursToFailure * x.cyclesPerHour;
            l.damage = x.damage;
            l.share = t.gear[g].Dgc > 0.0 ? x.damage / t.gear[g].Dgc : 0.0;
            out.levels.push_back(l);
        }
        // The life block's static limit: Qw of the last level (its Qw line).
        if (!in.levels.empty()) out.staticLimit = in.levels.back().Qw[g];
    }
    return plot;
}

}  // namespace tkz::report
