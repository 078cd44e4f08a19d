#include "model/pair_derivation.h"

#include <cstddef>
#include <vector>

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"

namespace tkz {

namespace {

bool isWholeNumber(double z) {
    return z == fq5(z) && z == fq0(z);
}

// ε_g = s_g·z_g·(√((da_g/db_g)² − 1) − tan αwt)/(2π)
double addendumContactRatio(const GearPair& pair, const CurrentGear& cur) {
    const double ratio = cdiv(cur.da, cur.db);
    return cur.sg * cur.z * (csqrt(ratio * ratio - 1.0) - ftn(pair.alphaWt)) / (2.0 * kPi);
}

}  // namespace

DescriptionLines splitDescription(const std::string& description) {
    std::vector<std::size_t> starts;  // byte offset of every character
    for (std::size_t i = 0; i < description.size(); ++i) {
        if ((static_cast<unsigned char>(description[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    if (starts.size() <= 89) return {description, ""};
    for (std::size_t k = 69; k < starts.size(); ++k) {  // character 70 on
        if (description[starts[k]] == ' ') {
            return {description.substr(0, starts[k] + 1), description.substr(starts[k] + 1)};
        }
    }
    return {"", description};
}

ContactFactors contactFactors(const GearPair& p) {
    ContactFactors f;
    if (p.epsBeta < 1.0) {
        f.zeps2 = (4.0 - p.epsAlpha) / 3.0 * (1.0 - p.epsBeta) + cdiv(p.epsBeta, p.epsAlpha);
    } else {
        f.zeps2 = cdiv(1.0, p.epsAlpha);
    }
    // Curvature ratios at the limits of single contact (at the tips when εα < 1).
    if (p.epsAlpha < 1.0) {
        f.XB = fx9(p, -p.eps2);
        f.XD = fx9(p, p.eps1);
    } else {
        f.XB = fx9(p, p.eps1 - 1.0);
        f.XD = fx9(p, 1.0 - p.eps2);
    }
    f.Xmin = fMin(f.XB, f.XD);
    return f;
}

DerivedPair derivePair(const GearPair& decoded) {
    DerivedPair out{PairKind::Pair, decoded};
    GearPair& p = out.pair;
    p.Bf1 = p.Bu;
    p.Bf2 = p.Bu;
    if (p.z1 == 0.0) {
        out.kind = PairKind::SingleGear;
        return out;
    }

    // The point block becomes the level vectors; q keeps only the tooth numbers (the
    // decoded z1 and z2 rounded half up, so they always belong to this pair), the force
    // diameter and item 7.
    p.levelA.fill(0.0);
    p.levelB.fill(0.0);
    const double q3 = fq0(p.z1);
    const double q4 = fq0(p.z2);
    const double q5 = p.q[5];
    const double q7 = p.q[7];
    p.q.fill(0.0);
    p.q[3] = q3;
    p.q[4] = q4;
    p.q[5] = q5;
    p.q[7] = q7;

    p.dw1 = cdiv(2.0 * p.a, cdiv(p.z2, p.z1) + p.s);
    p.dw2 = cdiv(p.dw1 * p.z2, p.z1);
    if (isWholeNumber(p.z1) && isWholeNumber(p.z2)) p.q[5] = p.dw1;

    // c' and cγ, N/(mm·µm).
    if (p.beta == 0.0) {
        p.levelB[1] = 14.0;
        p.levelB[4] = 20.0;
    } else {
        p.levelB[1] = 13.1;
        p.levelB[4] = 18.7;
    }

    // αt and βb come first: the base diameters of the working sets depend on αt.
    p.alphaT = fat(cdiv(ftn(p.alphaN), fcs(p.beta)));
    p.betaB = fas(fsn(p.beta) * fcs(p.alphaN));

    const CurrentGear pinion = s54900(p);
    p.k1 = fk(p, pinion, pinion.da);
    const CurrentGear wheel = s55000(p);
    p.k2 = fk(p, wheel, wheel.da);

    p.alphaWt = fac(cdiv(fcs(p.alphaT) * cdiv(p.mn, fcs(p.beta)) * (p.z2 + p.s * p.z1) / 2.0, p.a));

    p.eps1 = addendumContactRatio(p, pinion);
    p.eps2 = addendumContactRatio(p, wheel);
    p.epsAlpha = p.eps1 + p.eps2;
    p.contactClass = p.epsAlpha < 1.0 ? 1 : (p.epsAlpha > 2.0 ? 2 : 0);
    p.epsBeta = cdiv(p.Bu * fsn(p.beta), kPi * p.mn);
    const ContactFactors f = contactFactors(p);
    p.zeps2 = f.zeps2;
    p.XB = f.XB;
    p.XD = f.XD;
    if (p.epsAlpha > 2.0) {
        p.XBp = p.XD;
        p.XDp = p.XB;
    } else {
        p.XBp = p.XB;
        p.XDp = p.XD;
    }
    p.Xmin = f.Xmin;

    const DescriptionLines lines = splitDescription(p.description);
    p.descriptionLine1 = lines.line1;
    p.descriptionLine2 = lines.line2;
    return out;
}

}  // namespace tkz
