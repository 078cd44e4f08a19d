/*
 * Rates a gear pair over every load level by an ISO or an AGMA method. sCalc checks the inputs,
 * then setUp fills the start values, the run geometry and both current gears. For each level,
 * levelFactors sets the load; for each gear, limitsAndCycles, then isoGear or agmaGear, then
 * livesAndSafety run in that order, each reading what the step before stored in the gear's detail.
 * The root geometry does not depend on the load, so it is computed at the first level and cached
 * in Run. Damage sums into results.DH and DF, from which the cumulative lives follow. A CalcError
 * is rethrown as a CalcFailure naming the stage reached.
 */
#include "engine/calc.h"

#include <optional>
#include <stdexcept>

#include "engine/agma_bending.h"
#include "engine/agma_pitting.h"
#include "engine/calc_failure.h"
#include "engine/elastic.h"
#include "engine/iso_bending.h"
#include "engine/iso_pitting.h"
#include "engine/level_factors.h"
#include "engine/lives.h"
#include "engine/result_check.h"
#include "engine/run_geometry.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/working_set.h"

namespace tkz {

namespace {

// State of one run: the selected gears and the root geometry, computed at the first level
// that needs it (it does not depend on the load).
struct Run {
    explicit Run(RatingState& state) : st(state) {}
    RatingState& st;
    int method = 0;
    bool agma = false;
    RunStartValues start;
    Array1<CurrentGear, 2> gear{};
    // Indexed by g − 1; empty until the gear's first level computes the root geometry.
    std::optional<IsoRootGeometry> isoRoot[2];
    std::optional<AgmaRootGeometry> agmaRoot[2];
    RunStage stage;  // where the run is, for the message of a failure

    // Each step records where it is, so a CalcError raised inside is reported with the level, gear
    // and step.
    void at(int level, int gear, const char* step) {
        stage.level = level;
        stage.gear = gear;
        stage.step = step;
    }
};

void checkPreconditions(const RatingState& st) {
    const int m = st.options.methodCode;
    // These std::invalid_argument errors are not CalcErrors, so sCalc passes them on without a
    // stage.
    if (m < 1 || m > 4) throw std::invalid_argument("sCalc: method code outside 1..4");
    const int n = st.duty.levelCount;
    if (n < 1 || n > kMaxLevels) throw std::invalid_argument("sCalc: level count outside 1..8");
    for (int g = 1; g <= 2; ++g) {
        if (!isKnownMaterialCode(st.factors.materialCode[g])) {
            throw CalcError("codice materiale non previsto");
        }
    }
}

void setUp(Run& run) {
    RatingState& st = run.st;
    GearPair& pair = st.pair;
    // The start values depend on the method and are copied into pair, where later steps read them.
    run.start = runStartValues(pair, run.method);
    pair.zeps2 = run.start.zeps2;
    pair.XB = run.start.XB;
    pair.XD = run.start.XD;
    pair.Xmin = run.start.Xmin;

    st.results.run = runGeometry(pair);
    GearExtras extras;
    for (int g = 1; g <= 2; ++g) {
        extras.materialCode[g] = st.factors.materialCode[g];
        extras.contacts[g] = st.duty.contacts[g];
        extras.alternating[g] = st.duty.alternating[g];
        extras.epsAn[g] = st.results.run.epsAn[g];
        extras.epsN[g] = st.results.run.epsN[g];
    }
    run.gear[1] = s54900(pair, extras);
    run.gear[2] = s55000(pair, extras);
    // The damage sums restart at 0, so a repeated run does not add to the previous one.
    for (int g = 1; g <= 2; ++g) {
        st.results.DH[g] = 0.0;
        st.results.DF[g] = 0.0;
    }
    st.detail = RunDetail{};
    st.detail.method = run.method;
    st.detail.levels = st.duty.levelCount;
    st.detail.start = run.start;
}

// Limit stresses and load codes of gear g and its cycles per revolution.
void limitsAndCycles(Run& run, int g, GearLevelDetail& d) {
    RatingState& st = run.st;
    const FactorSet& f = st.factors;
    const int D = st.duty.direction;
    const bool alternating = st.duty.alternating[g] != 0;
    BendingDetail& b = d.bending;
    if (!run.agma) {
        d.pitting.sigmaLim = f.SigmaHlim[g];
        // Direction 1 uses the T limits with load code 0; any other direction uses the plain
        // limits with code 1. Alternating load overrides both with 0.7 times the T limit and code
        // 2.
        b.sigmaLim = D == 1 ? f.SigmaFlimT[g] : f.SigmaFlim[g];
        b.loadCode = D == 1 ? 0 : 1;
        if (alternating) {
            b.sigmaLim = 0.7 * f.SigmaFlimT[g];
            b.loadCode = 2;
        }
        // ISO limits go to rfC[g] and rfCodes[26+g]; the AGMA ones below go to rfC[2+g] and
        // rfCodes[24+g].
        st.results.rfC[g] = b.sigmaLim;
        st.results.rfCodes[26 + g] = b.loadCode;
    } else {
        d.pitting.sigmaLim = f.sac[g];
        b.sigmaLim = D == 1 ? f.satT[g] : f.sat[g];
        b.loadCode = D == 1 ? 0 : 1;
        if (alternating) {
            b.sigmaLim = 0.7 * f.satT[g];
            b.loadCode = 2;
        }
        st.results.rfC[2 + g] = b.sigmaLim;
        st.results.rfCodes[24 + g] = b.loadCode;
    }
    // Alternating load counts one cycle per revolution; otherwise contacts are divided by the
    // direction value, e.g. 2 contacts with D = 2 gives 1.
    const double cycles = alternating ? 1.0 : cdiv(st.duty.contacts[g], D);
    d.pitting.cycles = cycles;
    b.cycles = cycles;
}

void isoGear(Run& run, int i, int g, const LevelDetail& L, GearLevelDetail& d) {
    RatingState& st = run.st;
    GearPair& pair = st.pair;
    const FactorSet& f = st.factors;

    IsoPittingInputs pin;
    pin.pair = &pair;
    pin.factors = &f;
    pin.start = run.start;
    pin.method = run.method;
    pin.g = g;
    pin.v = L.v;
    pin.sigmaHlim = d.pitting.sigmaLim;
    pin.VH = L.VH;
    pin.Ft = L.Ft;
    pin.T1 = L.T1;
    run.stage.step = "pitting";
    const IsoPitting p = isoPitting(pin);
    storeIsoPitting(pair, st.results, f, g, i, p);
    PittingDetail& pd = d.pitting;
    pd.ZW = p.ZW;
    pd.ZV = p.ZV;
    pd.ZL = p.ZL;
    pd.ZR = p.ZR;
    pd.AH = p.AH;
    pd.GH = p.GH;
    pd.GH1 = p.GH1;
    pd.GH2 = p.GH2;
    pd.Em = p.Em;
    pd.ZE = p.ZE;
    pd.Qw = p.Qw;
    pd.Klim = p.Klim;
    pd.K = p.K;
    pd.QH = p.QH;
    pd.T1Hlim = p.T1Hlim;
    pd.T1Hy = p.T1Hy;

    run.stage.step = "bending (root fillet)";
    // The first level computes and caches the geometry and copies it into the run detail; later
    // levels reuse the cache.
    if (!run.isoRoot[g - 1]) {
        IsoRootInputs rin;
        rin.pair = &pair;
        rin.cur = &run.gear[g];
        rin.gears[0] = &run.gear[1];
        rin.gears[1] = &run.gear[2];
        rin.tools = &st.tools;
        rin.run = &st.results.run;
        rin.rimRatio = st.duty.rimRatio;
        rin.AF = f.AF[g];
        rin.q12 = pair.q[12];
        run.isoRoot[g - 1] = isoRootGeometry(rin);
        st.detail.isoRoot[g] = *run.isoRoot[g - 1];
    }
    const IsoRootGeometry& geo = *run.isoRoot[g - 1];
    // The root results are stored again at every level from the cached geometry.
    storeIsoRoot(st.results, geo, pair, st.results.run, g, f.AF[g]);
    st.results.rfA[64 + g] = st.duty.rimRatio[g];  // the rim input the factors used
    st.results.rfC[28 + g] = f.SigmaFlimT[g];

    IsoBendingInputs bin;
    bin.method = run.method;
    bin.materialCode = f.materialCode[g];
    bin.Ft = L.Ft;
    bin.Bf = pair.Bf(g);
    bin.mn = pair.mn;
    bin.VF = L.VF;
    bin.T1 = L.T1;
    bin.sigmaF = d.bending.sigmaLim;
    bin.SigmaFlimT = f.SigmaFlimT[g];
    bin.AF = f.AF[g];
    run.stage.step = "bending";
    const IsoBending b = isoBending(geo, bin);
    st.results.rfA[34 + g] = pair.Bf(g);
    BendingDetail& bd = d.bending;
    bd.UL0 = b.UL0;
    bd.UL = b.UL;
    bd.QF = b.QF;
    bd.QsF = b.QsF;
    bd.QwF = b.QwF;
    bd.T1Flim = b.T1Flim;
    bd.T1Fy = b.T1Fy;
}

void agmaGear(Run& run, int g, const LevelDetail& L, GearLevelDetail& d) {
    RatingState& st = run.st;
    GearPair& pair = st.pair;
    const FactorSet& f = st.factors;

    AgmaPittingInputs pin;
    pin.pair = &pair;
    pin.factors = &f;
    pin.surface = &st.agma;
    pin.run = &st.results.run;
    pin.start = run.start;
    pin.method = run.method;
    pin.g = g;
    // The AGMA factor VA takes the level's VH for pitting here and VF for bending below.
    pin.VA = L.VH;
    pin.Ft = L.Ft;
    pin.T1 = L.T1;
    run.stage.step = "pitting";
    const AgmaPitting p = agmaPitting(pin);
    storeAgmaPitting(pair, st.results, f, st.agma, g, p);
    PittingDetail& pd = d.pitting;
    pd.AH = p.AH;
    pd.GH = p.geometry.GH;
    pd.Em = p.Em;
    pd.ZE = p.ZE;
    pd.Qw = p.Qw;
    pd.Klim = p.Klim;
    pd.K = p.K;
    pd.QH = p.QH;
    pd.T1Hlim = p.T1Hlim;
    pd.T1Hy = p.T1Hy;

    run.stage.step = "bending (root fillet)";
    if (!run.agmaRoot[g - 1]) {
        run.agmaRoot[g - 1] = agmaRootGeometry(pair, run.gear[g], st.tools, st.results.run);
        st.detail.agmaRoot[g] = *run.agmaRoot[g - 1];
    }
    const AgmaRootGeometry& geo = *run.agmaRoot[g - 1];
    storeAgmaRoot(st.results, geo, g, f.Ky[g]);

    AgmaBendingInputs bin;
    bin.materialCode = f.materialCode[g];
    bin.Ft = L.Ft;
    bin.Bu = pair.Bu;
    bin.mn = pair.mn;
    bin.VA = L.VF;
    bin.T1 = L.T1;
    bin.KA = st.duty.KA;
    bin.sat = d.bending.sigmaLim;
    bin.say = f.say[g];
    bin.Ky = f.Ky[g];
    run.stage.step = "bending";
    const AgmaBending b = agmaBending(geo, bin);
    // HBr is written only when the material code led to the hardness formula.
    if (b.rootHardnessUsed) st.results.rfC[34 + g] = b.HBr;
    st.results.rfC[30 + g] = f.say[g];
    BendingDetail& bd = d.bending;
    bd.UL0 = b.UL0;
    // For AGMA, the stress σ' fills the UL slot of the detail.
    bd.UL = b.sigmaPrime;
    bd.QF = b.QF;
    bd.QsF = b.QsF;
    bd.QwF = b.QwF;
    bd.T1Flim = b.T1Flim;
    bd.T1Fy = b.T1Fy;
}

// Lives, damage and safety values of gear g at level i.
void livesAndSafety(Run& run, int i, int g, const LevelDetail& L, GearLevelDetail& d) {
    RatingState& st = run.st;
    Results& res = st.results;
    const FactorSet& f = st.factors;
    const int code = f.materialCode[g];
    PittingDetail& p = d.pitting;
    BendingDetail& b = d.bending;

    // The life curves depend on the method family and the gear's material code.
    const LifeCurve pc = pittingCurve(run.agma, code);
    const double A2H = run.agma ? f.A2H_agma : f.A2H_iso;
    const Life lh = pittingLife(p.QH, p.Qw, A2H, pc, d.n, p.cycles);
    storePittingLife(res, run.agma, g, pc, p.QH, p.cycles);
    p.life = lh.hours;

    const LifeCurve bc = bendingCurve(run.agma, code);
    const double A2F = run.agma ? f.A2F_agma : f.A2F_iso;
    const Life lf = bendingLife(b.QF, b.QsF, b.QwF, A2F, bc, d.n, b.cycles);
    storeBendingLife(res, run.agma, g, bc, lf, b.cycles);
    b.life = lf.hours;

    const double share = st.duty.share[i];
    // Each level's damage comes from its share of the duty and the life; the sums give the
    // cumulative lives after the last level.
    p.damage = levelDamage(share, p.life);
    b.damage = levelDamage(share, b.life);
    res.DH[g] = res.DH[g] + p.damage;
    res.DF[g] = res.DF[g] + b.damage;

    // Safety factors are ratios of torques: T1Hlim 1500 with T1 1000 gives 1.5 before fq3.
    res.SH2[g][i] = fq3(cdiv(p.T1Hlim, L.T1));
    res.SH2stat[g][i] = fq3(cdiv(p.T1Hy, L.T1));
    res.SF[g][i] = fq3(cdiv(b.T1Flim, L.T1));
    res.SFstat[g][i] = fq3(cdiv(b.T1Fy, L.T1));
}

}  // namespace

void sCalc(RatingState& st) {
    Run run(st);
    run.method = st.options.methodCode;
    run.stage.method = run.method;
    try {
        run.at(0, 0, "set-up");
        checkPreconditions(st);
        // This flag picks the ISO or AGMA path for the limits, the gear rating and the life
        // curves.
        run.agma = isAgmaMethod(run.method);
        setUp(run);

        for (int i = 1; i <= st.duty.levelCount; ++i) {
            run.at(i, 0, "load factors");
            const LevelDetail L = levelFactors(st, i, run.start.zeps2);
            st.detail.level[i] = L;
            for (int g = 1; g <= 2; ++g) {
                run.at(i, g, "limit stresses");
                GearLevelDetail& d = st.detail.gear[g][i];
                // Each gear is rated at its own speed for the level.
                d.n = g == 1 ? L.n1 : L.n2;
                limitsAndCycles(run, g, d);
                if (run.agma) {
                    agmaGear(run, g, L, d);
                } else {
                    isoGear(run, i, g, L, d);
                }
                run.at(i, g, "lives and safety factors");
                livesAndSafety(run, i, g, L, d);
            }
        }

        Results& res = st.results;
        for (int g = 1; g <= 2; ++g) {
            run.at(0, g, "cumulative lives");
            // The cumulative lives follow from the damage summed over all levels.
            res.LcH[g] = cumulativeLife(res.DH[g]);
            res.LcF[g] = cumulativeLife(res.DF[g]);
            res.LcHText[g] = lifeText(res.LcH[g], false);
            res.LcFText[g] = lifeText(res.LcF[g], true);
        }
        run.at(0, 0, "results");
        // The check runs last, on the complete results, so a non-finite value from any step is
        // caught.
        checkResultsFinite(st.pair, st.results);
    } catch (const CalcFailure&) {
        // An existing CalcFailure already carries its stage and is passed on unchanged, not
        // wrapped a second time.
        throw;
    } catch (const CalcError& e) {
        throw CalcFailure(run.stage, e);
    }
}

}  // namespace tkz
