#include "engine/result_vectors.h"

namespace tkz {

namespace {

template <typename T, std::size_t N>
std::vector<double> toVector(const Array1<T, N>& a) {
    std::vector<double> v;
    v.reserve(N);
    for (const T& x : a) v.push_back(static_cast<double>(x));
    return v;
}

std::vector<double> gearLevel(const GearLevel<double>& a) {
    std::vector<double> v;
    for (int g = 1; g <= 2; ++g) {
        for (int i = 1; i <= 8; ++i) v.push_back(a[g][i]);
    }
    return v;
}

}  // namespace

std::vector<double> rhRecord2(const GearPair& pair, const Results& r) {
    return {pair.XB, pair.XD, pair.XBp, pair.XDp, pair.Xmin, pair.zeps2, r.zvRuleMarker,
            r.ni40,  r.Ra,    r.Ra10,   0.0,      r.rhP[11], r.rhP[12]};
}

std::vector<double> rhRecord3(const GearPair& pair, const Results& r) {
    return {r.Rf, r.I, pair.Xmin, r.run.Dm1, r.run.xiM, r.XM, r.Cpsi, 0.0, r.Lr, r.mNH};
}

std::vector<double> rfRecord1(const Results& r) {
    const RunGeometry& g = r.run;
    return {g.alphaWn, g.znA[1], g.znA[2], g.epsAn[1], g.epsAn[2], g.Dm1,
            g.xiM,     g.zn[1],  g.zn[2],  g.epsN[1],  g.epsN[2],  r.Ybeta};
}

std::vector<NamedVector> resultVectors(const GearPair& pair, const Results& r) {
    return {
        {"q", toVector(pair.q)},
        {"A", toVector(pair.levelA)},
        {"B", toVector(pair.levelB)},
        {"rhP", toVector(r.rhP)},
        {"rhQ", toVector(r.rhQ)},
        {"rhL", toVector(r.rhL)},
        {"rhRecord2", rhRecord2(pair, r)},
        {"rhRecord3", rhRecord3(pair, r)},
        {"rfRecord1", rfRecord1(r)},
        {"rfCodes", toVector(r.rfCodes)},
        {"rfA", toVector(r.rfA)},
        {"rfB", toVector(r.rfB)},
        {"rfC", toVector(r.rfC)},
        {"SH2", gearLevel(r.SH2)},
        {"SH2stat", gearLevel(r.SH2stat)},
        {"SF", gearLevel(r.SF)},
        {"SFstat", gearLevel(r.SFstat)},
        {"DH", toVector(r.DH)},
        {"DF", toVector(r.DF)},
        {"LcH", toVector(r.LcH)},
        {"LcF", toVector(r.LcF)},
    };
}

}  // namespace tkz
