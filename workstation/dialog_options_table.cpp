#include "workstation/dialog_options_table.h"

#include "engine/dynamic_factor.h"
#include "engine/khalfa.h"
#include "engine/run_start.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "model/working_set.h"

namespace tkz::workstation {

namespace {

// KvC as the page writes it; f3 = 1 gives the 1996 edition.
double pageKvC(double K1, double w, double A, double f3, double epsBeta) {
    const double KvHel = 1.0 + (K1 / w * 0.8932 + 0.0087) * A * f3;
    if (epsBeta > 1.0) return fq3(KvHel);
    const double KvSpur = 1.0 + (K1 / w + 0.0193) * A * f3;
    return fq3(KvSpur - epsBeta * (KvSpur - KvHel));
}

}  // namespace

OptionsRow optionsRow(const RatingState& st, int i) {
    const GearPair& pair = st.pair;
    const Duty& duty = st.duty;
    const FactorSet& f = st.factors;
    const Options& opt = st.options;

    OptionsRow r;
    const double Ft = ff8(pair, duty.T1[i]);
    const double v = kPi * pair.q[5] * duty.n1[i] / 60000.0;
    r.A = fakv(pair, v);

    if (r.A >= 10.0) {
        r.offer = 2;
    } else if (r.A >= 3.0) {
        r.offer = 1;
    }
    const int j = f.isoGrade + fictitiousSteps(r.A, opt.FPR);

    double w = cdiv(Ft * duty.Ksh * duty.KA, pair.Bu);
    if (w < 100.0) w = 100.0;

    double f3 = 2.0;
    if (r.A > 3.0) {
        f3 = 1.0;
    } else if (r.A > 0.2) {
        f3 = -0.357 * r.A + 2.071;
    }

    r.grade = j > 12 ? 12 : j;
    r.gradeBelowTable = r.grade < 3;
    const double K1 = isoK1(r.grade);
    r.KvC2006 = pageKvC(K1, w, r.A, f3, pair.epsBeta);
    r.KvC1996 = pageKvC(K1, w, r.A, 1.0, pair.epsBeta);

    if (opt.khAlphaUser) {
        r.KHalfa2006 = opt.khAlphaUserValue;
        r.KHalfa1996 = opt.khAlphaUserValue;
    } else {
        const int method = isIsoMethod(opt.methodCode) ? opt.methodCode : kIso6336;
        const double zeps2 = runStartValues(pair, method).zeps2;
        r.KHalfa2006 = sKHalfa(khalfaInputs(pair, f, duty, zeps2, Ft, r.KvC2006)).KHalpha;
        r.KHalfa1996 = sKHalfa(khalfaInputs(pair, f, duty, zeps2, Ft, r.KvC1996)).KHalpha;
    }
    return r;
}

}  // namespace tkz::workstation
