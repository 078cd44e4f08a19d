/*
 * Builds the rating state the format tests write, read and compare. RatingState bundles the pair,
 * duty, factor set, options, tools, results and run label that sFiles and the builders of each
 * file take. sampleState fills it with a 17/53 spur pair and results whose values differ from item
 * to item, mostly short binary fractions or simple integers. Tests take a fresh copy, change a few
 * fields, and then write files or check markers. The golden files are made from this state, so
 * changing any value here changes their expected bytes.
 */
#pragma once
// A rating state with recognisable values in every item the result files carry, so a
// misplaced or missing item shows in the round trips and the golden files.
#include "model/duty.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/options.h"
#include "model/results.h"
#include "model/run_label.h"
#include "model/tools.h"

namespace tkz::test {

struct RatingState {
    GearPair pair;
    Duty duty;
    FactorSet factors;
    Options options;
    Tools tools;
    Results results;
    // Run number 12 gives the labels "Elaborazione n. 12" and the GEOCAR run number 12 that the
    // tests expect.
    RunLabel label = RunLabel::of(12);
};

// A spur pair after a one-level ISO run, values short enough to check a file by eye.
inline RatingState sampleState() {
    RatingState st;
    GearPair& p = st.pair;
    p.z1 = 17;
    p.z2 = 53;
    p.mn = 4;
    p.alphaN = 20;
    p.beta = 0;
    p.a = 142.5;
    p.Bu = 40;
    p.helices = 1;
    p.haStar = 1;
    p.s = 1;
    // The first value of gear 2, -.125, is its x, which the GEOCAR test reads back.
    p.gear[1] = {.25, 78.5, 78.6, .05, 0, 1.25, .38, 0, "pinion PROFILO A RETTIFICATO"};
    p.gear[2] = {-.125, 219.75, 219.8, .04, .01, 1.4, .3, .02, "wheel PROFILO B FRESATO"};
    // supplDoubles run from 1.5 to 6.5, and cell (r, c) of supplTable is 10r + c, e.g. row 3,
    // column 4 holds 34, so a shifted or transposed cell shows.
    for (int k = 1; k <= 6; ++k) p.supplDoubles[k] = k + .5;
    p.supplInts = Array1<int, 4>{{{7, 8, 1, 1}}};
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 7; ++c) p.supplTable[r][c] = r * 10 + c;
    }
    p.memo = "promemoria";
    p.description = "RIDUTTORE DI PROVA 17/53";
    p.record6Text5 = "quinto";
    p.alphaT = 20;
    p.betaB = 0;
    p.alphaWt = 21.25;
    p.dw1 = 69.25;
    p.dw2 = 215.75;
    p.eps1 = .875;
    p.eps2 = .75;
    p.epsAlpha = 1.625;
    p.epsBeta = 0;
    p.zeps2 = .875;
    p.XB = 1.125;
    p.XD = .96875;
    p.XBp = 1.125;
    p.XDp = .96875;
    p.Xmin = .96875;
    // All 15 entries of q are zeroed before a few are set; q[3] and q[4] repeat the tooth counts
    // and q[5] repeats dw1.
    for (int k = 1; k <= 15; ++k) p.q[k] = 0;
    p.q[1] = 1;
    p.q[2] = 1.25;
    p.q[3] = 17;
    p.q[4] = 53;
    p.q[5] = 69.25;
    p.q[6] = 190;
    p.q[7] = 206000;
    p.q[9] = 1;
    p.q[12] = 6;
    p.levelA[1] = 1500;
    p.levelA[2] = 1450;
    p.levelA[3] = 20000;
    p.levelA[4] = 1.5;
    p.levelA[5] = 1.375;
    p.levelA[8] = .97;
    p.levelA[9] = .96;
    p.levelA[10] = 6000;
    p.levelA[11] = 1.0625;
    p.levelB[1] = 14;
    p.levelB[4] = 20;
    p.levelB[5] = 12;
    p.levelB[6] = 1.25;
    p.levelB[7] = 11;
    p.levelB[8] = 1.015;
    p.levelB[9] = 1.02;

    st.duty.levelCount = 1;
    st.duty.planetary = 0;
    st.factors.materialCode = Array1<int, 2>{{{30, 20}}};
    st.options.methodCode = kIso6336;
    st.options.E06 = 1;
    st.options.geometryPrint = 1;
    // Only gear 1 has a cutter, so the WXY cutter flag is 1.
    st.tools.z0[1] = 25;

    Results& r = st.results;
    r.run.alphaWn = 21.25;
    r.run.znA = Array1<double, 2>{{{17, 53}}};
    r.run.epsAn = Array1<double, 2>{{{.875, .75}}};
    r.run.Dm1 = 69.5;
    r.run.xiM = .0625;
    r.run.epsN = Array1<double, 2>{{{.875, .75}}};
    r.run.zn = Array1<double, 2>{{{17, 53}}};
    r.Ybeta = 1;
    r.zvRuleMarker = 2;
    r.ni40 = 220;
    r.Ra = .6;
    r.Ra10 = .55;
    r.Rf = 32;
    r.I = .1;
    r.XM = 1.0625;
    r.Cpsi = 1;
    r.Lr = .95;
    r.mNH = 1;
    // rhP runs from 1.01 to 1.12, rhQ from 2.01 to 2.10 and rhL from 100 to 2800, so each index
    // has its own value.
    for (int k = 1; k <= 12; ++k) r.rhP[k] = 1 + k / 100.0;
    for (int k = 1; k <= 10; ++k) r.rhQ[k] = 2 + k / 100.0;
    for (int k = 1; k <= 28; ++k) r.rhL[k] = 100 * k;
    r.rhPrintCodes = Array1<int, 8>{{{0, 0, 0, 0, 4, 4, 4, 4}}};
    r.rfPrintCodes = r.rhPrintCodes;
    // rfCodes cycle 1, 2, 0; rfC runs from 1e-6 to 3.6e-5, all below 1e-4, so the RF file also
    // uses the exponent form.
    for (int k = 1; k <= 30; ++k) r.rfCodes[k] = k % 3;
    for (int k = 1; k <= 66; ++k) r.rfA[k] = k + .5;
    for (int k = 1; k <= 34; ++k) r.rfB[k] = -k;
    for (int k = 1; k <= 36; ++k) r.rfC[k] = k * 1e-6;
    return st;
}

}  // namespace tkz::test
