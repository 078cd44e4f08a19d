#pragma once
// Gear pairs as a geometry file would give them, for the model tests.
#include "model/gear_pair.h"

namespace tkz::test {

struct PairInput {
    double z1, z2, mn, alphaN, beta, a, Bu, x1, x2, da1, da2;
    double s = 1.0;
    double haStar = 1.0;
};

// A decoded file pair. q, the point block and the description carry recognisable values so
// that a test sees what the derivation keeps and what it clears.
inline GearPair decodedPair(const PairInput& in) {
    GearPair p;
    p.z1 = in.z1;
    p.z2 = in.z2;
    p.mn = in.mn;
    p.alphaN = in.alphaN;
    p.beta = in.beta;
    p.a = in.a;
    p.Bu = in.Bu;
    p.helices = 1.0;
    p.haStar = in.haStar;
    p.s = in.s;
    p.gear[1].x = in.x1;
    p.gear[2].x = in.x2;
    p.gear[1].da = in.da1;
    p.gear[2].da = in.da2;
    p.gear[1].Da = in.da1 + 0.5;
    p.gear[2].Da = in.da2 + 0.5;
    for (int i = 1; i <= 15; ++i) p.q[i] = 100.0 + i;
    p.q[3] = in.z1;
    p.q[4] = in.z2;
    p.levelA.fill(7.0);
    p.levelB.fill(8.0);
    p.description = "RIDUTTORE DI PROVA";
    return p;
}

}  // namespace tkz::test
