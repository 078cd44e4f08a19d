// The quantities of the verification page by name: level 1 of the rating, per gear where the
// name ends in 1 (pinion) or 2 (wheel). Each is read where the suite keeps or prints it.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "cli/verify_rating.h"
#include "kernel/checked.h"

namespace tkz::cli {

namespace {

using Get = double (*)(const VerifiedRating&, int g);

// perGear says whether the name is followed by a gear digit. get receives gear 1 or 2, and it
// receives 1 for quantities that are not per gear.
struct Quantity {
    const char* name;
    bool perGear;
    Get get;
};

// Index 1 of the level arrays is level 1 of the rating, the level the page compares.
const LevelDetail& level(const VerifiedRating& r) {
    return r.state.detail.level[1];
}
const GearLevelDetail& gearLevel(const VerifiedRating& r, int g) {
    return r.state.detail.gear[g][1];
}
// Reads the first level of the pitting section printed for the case. A section with no levels
// throws CalcError, which lineOf shows as a problem of the line.
const report::PittingGearLevel& printed(const VerifiedRating& r, int g) {
    if (r.pitting.levels.empty()) throw CalcError("no pitting level");
    return r.pitting.levels.front().gear[g];
}
const report::LifeGearTotals& life(const VerifiedRating& r, int g) {
    return r.life.gear[g];
}

// A name matches an entry only at its exact length, or that length plus a gear digit. An entry
// that is a prefix of another ("SH" and "SHlife") therefore never captures the longer name,
// whatever the order.
const Quantity kQuantities[] = {
    // the pair and its geometry
    {"a", false, [](const VerifiedRating& r, int) { return r.state.pair.a; }},
    {"dw1", false, [](const VerifiedRating& r, int) { return r.state.pair.dw1; }},
    {"alphaWt", false, [](const VerifiedRating& r, int) { return r.state.pair.alphaWt; }},
    {"epsAlpha", false, [](const VerifiedRating& r, int) { return r.state.pair.epsAlpha; }},
    {"epsBeta", false, [](const VerifiedRating& r, int) { return r.state.pair.epsBeta; }},
    {"zn", true, [](const VerifiedRating& r, int g) { return r.state.results.run.zn[g]; }},
    // the common factors of the level
    {"v", false, [](const VerifiedRating& r, int) { return level(r).v; }},
    {"Ft", false, [](const VerifiedRating& r, int) { return level(r).Ft; }},
    {"Kv", false, [](const VerifiedRating& r, int) { return level(r).Kv; }},
    {"KvA", false, [](const VerifiedRating& r, int) { return level(r).KvA; }},
    {"Km", false, [](const VerifiedRating& r, int) { return level(r).Km; }},
    {"KHbeta", false, [](const VerifiedRating& r, int) { return level(r).KHbeta; }},
    {"KFbeta", false, [](const VerifiedRating& r, int) { return level(r).KFbeta; }},
    {"KHalpha", false, [](const VerifiedRating& r, int) { return level(r).KHalpha; }},
    {"KFalpha", false, [](const VerifiedRating& r, int) { return level(r).KFalpha; }},
    // mesh stiffness of the pair record (level vector B)
    {"cPrime", false, [](const VerifiedRating& r, int) { return r.state.pair.levelB[1]; }},
    {"cGamma", false, [](const VerifiedRating& r, int) { return r.state.pair.levelB[4]; }},
    // pitting
    {"ZE", false, [](const VerifiedRating& r, int) { return gearLevel(r, 1).pitting.ZE; }},
    {"Zeps", false, [](const VerifiedRating& r, int) { return csqrt(r.state.pair.zeps2); }},
    {"Zc", true, [](const VerifiedRating& r, int g) { return r.Zc[g]; }},
    {"ZV", true, [](const VerifiedRating& r, int g) { return gearLevel(r, g).pitting.ZV; }},
    {"ZL", true, [](const VerifiedRating& r, int g) { return gearLevel(r, g).pitting.ZL; }},
    {"ZR", true, [](const VerifiedRating& r, int g) { return gearLevel(r, g).pitting.ZR; }},
    {"ZW", true, [](const VerifiedRating& r, int g) { return gearLevel(r, g).pitting.ZW; }},
    {"I", false, [](const VerifiedRating& r, int) { return r.I; }},
    {"sigmaH", true, [](const VerifiedRating& r, int g) { return printed(r, g).sigmaH; }},
    {"SH", true, [](const VerifiedRating& r, int g) { return printed(r, g).SH; }},
    {"NL", true, [](const VerifiedRating& r, int g) { return life(r, g).N; }},
    {"ZN", true,
     [](const VerifiedRating& r, int g) {
         // When the life table has no life factor for this gear, the line reports a problem
         // instead of a value.
         if (!life(r, g).zNDefined) throw CalcError("no life factor");
         return life(r, g).ZN;
     }},
    {"SHlife", true,
     [](const VerifiedRating& r, int g) {
         // Likewise, an undefined safety for the required life is reported as a problem.
         if (!life(r, g).safetyDefined) throw CalcError("no safety for the required life");
         return life(r, g).safety;
     }},
    // bending
    {"YFa", true,
     [](const VerifiedRating& r, int g) { return r.state.detail.isoRoot[g].pass[3].YF; }},
    {"YSa", true,
     [](const VerifiedRating& r, int g) { return r.state.detail.isoRoot[g].pass[3].YS; }},
    {"Yeps", false, [](const VerifiedRating& r, int) { return r.state.results.rfA[10]; }},
    {"J", true, [](const VerifiedRating& r, int g) { return r.state.detail.agmaRoot[g].J; }},
    // the AGMA root stress σ'·Kf, which the load factor QF = σ'·Kf / sat refers to sat
    {"sigmaF", true,
     [](const VerifiedRating& r, int g) {
         // The root stress is recovered from the stored load factor: QF × sat gives σ'·Kf.
         const BendingDetail& b = gearLevel(r, g).bending;
         return b.QF * b.sigmaLim;
     }},
};

// The quantity and the gear of a name ("ZV1": ZV of the pinion).
const Quantity* find(const std::string& id, int& gear) {
    // The gear is written only on a match. "ZV1" gives ZV with gear 1, while "ZV3" and "a1" match
    // nothing.
    for (const Quantity& q : kQuantities) {
        const std::size_t n = std::strlen(q.name);
        if (id.compare(0, n, q.name) != 0) continue;
        if (!q.perGear && id.size() == n) {
            gear = 1;
            return &q;
        }
        if (q.perGear && id.size() == n + 1 && (id[n] == '1' || id[n] == '2')) {
            gear = id[n] - '0';
            return &q;
        }
    }
    return nullptr;
}

}  // namespace

bool isVerifiedQuantity(const std::string& id) {
    // The gear is needed only by find's signature and is discarded.
    int gear = 0;
    return find(id, gear) != nullptr;
}

double verifiedQuantity(const VerifiedRating& r, const std::string& id) {
    int gear = 0;
    const Quantity* q = find(id, gear);
    // Unknown names throw std::invalid_argument. lineOf does not catch this type, so it reaches
    // the caller.
    if (q == nullptr) throw std::invalid_argument("no quantity named " + id);
    return q->get(r, gear);
}

}  // namespace tkz::cli
