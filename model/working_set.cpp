#include "model/working_set.h"

#include "kernel/angles.h"
#include "kernel/checked.h"

namespace tkz {

CurrentGear selectGear(int g, const GearPair& pair, const GearExtras& extras) {
    const GearData& data = pair.gear[g];
    CurrentGear cur;
    cur.g = g;
    cur.sg = pair.sign(g);
    cur.z = pair.teeth(g);
    cur.x = data.x;
    cur.da = data.da;
    cur.Da = data.Da;
    cur.t1 = data.t1;
    cur.t2 = data.t2;
    cur.ha0 = data.ha0;
    cur.rhoA0 = data.rhoA0;
    cur.spr = data.spr;
    cur.eps = pair.eps(g);
    cur.materialCode = extras.materialCode[g];
    cur.name = data.manufacturing;
    if (g == 1) {
        cur.label = "PIGNONE 1";
    } else {
        cur.label = pair.s > 0 ? "RUOTA 2 ESTERNA" : "RUOTA 2 INTERNA";
    }
    cur.epsAn = extras.epsAn[g];
    cur.epsN = extras.epsN[g];
    cur.contacts = extras.contacts[g];
    cur.alternating = extras.alternating[g];
    cur.Bf = pair.Bf(g);
    cur.d = cdiv(pair.mn * cur.z, fcs(pair.beta));
    cur.db = cur.d * fcs(pair.alphaT);
    return cur;
}

CurrentGear s54900(const GearPair& pair, const GearExtras& extras) {
    return selectGear(1, pair, extras);
}

CurrentGear s55000(const GearPair& pair, const GearExtras& extras) {
    return selectGear(2, pair, extras);
}

double fk(const GearPair& pair, const CurrentGear& cur, double D) {
    return pair.haStar + cur.sg * cur.x + cdiv(cur.sg * (cur.d - D), 2.0 * pair.mn);
}

double fx(const GearPair& pair, const CurrentGear& cur, double t) {
    return cur.x - cdiv(cur.sg * t, 2.0 * fsn(pair.alphaN));
}

double fnf1(const GearPair& pair, double xi) {
    return 1.0 + cdiv(2.0 * kPi * xi, pair.z1 * ftn(pair.alphaWt));
}

double fnf2(const GearPair& pair, double xi) {
    return 1.0 - cdiv(pair.s * 2.0 * kPi * xi, pair.z2 * ftn(pair.alphaWt));
}

double fx9(const GearPair& pair, double xi) {
    return fnf1(pair, xi) * fnf2(pair, xi);
}

double fakv(const GearPair& pair, double v) {
    const double ratio = cdiv(pair.z1, pair.z2);
    return v * pair.z1 / 100.0 * csqrt(cdiv(1.0, ratio * ratio + 1.0));
}

double ff8(const GearPair& pair, double T1) {
    return cdiv(2000.0 * T1, pair.q[5]);
}

double fk8(const GearPair& pair, double T1) {
    return cdiv(cdiv(ff8(pair, T1), pair.Bu) * (1.0 + pair.s * cdiv(pair.z1, pair.z2)), pair.dw1);
}

}  // namespace tkz
