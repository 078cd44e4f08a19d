#include "engine/result_check.h"

#include <cmath>

#include "kernel/checked.h"

namespace tkz {

namespace {

template <typename Range>
bool allFinite(const Range& r) {
    for (const auto& x : r) {
        if (!std::isfinite(static_cast<double>(x))) return false;
    }
    return true;
}

bool finite(std::initializer_list<double> values) {
    for (double x : values) {
        if (!std::isfinite(x)) return false;
    }
    return true;
}

}  // namespace

void checkResultsFinite(const GearPair& p, const Results& r) {
    const RunGeometry& g = r.run;
    bool ok = allFinite(p.q) && allFinite(p.levelA) && allFinite(p.levelB) && allFinite(r.rhP) &&
              allFinite(r.rhQ) && allFinite(r.rhL) && allFinite(r.rfA) && allFinite(r.rfB) &&
              allFinite(r.rfC) && allFinite(r.DH) && allFinite(r.DF) && allFinite(r.LcH) &&
              allFinite(r.LcF) && allFinite(r.YB) && allFinite(r.toothDepth) && allFinite(g.znA) &&
              allFinite(g.epsAn) && allFinite(g.epsN) && allFinite(g.zn);
    for (int k = 1; k <= 2 && ok; ++k) {
        ok = allFinite(r.SH2[k]) && allFinite(r.SH2stat[k]) && allFinite(r.SF[k]) &&
             allFinite(r.SFstat[k]);
    }
    ok = ok && finite({p.XB,  p.XD,   p.XBp,          p.XDp,  p.Xmin,  p.zeps2, g.betaW, g.alphaWn,
                       g.Dm1, g.xiM,  r.zvRuleMarker, r.ni40, r.Ra,    r.Ra10,  r.Rf,    r.I,
                       r.XM,  r.Cpsi, r.Lr,           r.mNH,  r.Ybeta, r.YDT});
    if (!ok) throw CalcError("risultato non finito");
}

}  // namespace tkz
