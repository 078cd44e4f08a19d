#include "engine/case_depth.h"

#include "engine/calc.h"
#include "engine/search_guard.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/options.h"
#include "model/working_set.h"

namespace tkz {

namespace ct = case_depth_text;

void rateForCaseDepth(RatingState& st) {
    GearPair& pair = st.pair;
    const int method = st.options.methodCode;
    const double Bf1 = pair.Bf1;
    const double Bf2 = pair.Bf2;
    struct Restore {
        RatingState& st;
        int method;
        double Bf1, Bf2;
        ~Restore() {
            st.options.methodCode = method;
            st.pair.Bf1 = Bf1;
            st.pair.Bf2 = Bf2;
        }
    } restore{st, method, Bf1, Bf2};
    st.options.methodCode = kIso6336;
    if (Bf1 == 0.0 || Bf2 == 0.0) pair.Bf1 = pair.Bf2 = pair.Bu;
    sCalc(st);
}

CaseDepthBasis caseDepthBasis(const GearPair& pair) {
    CaseDepthBasis b;
    b.XX = fMin(pair.XB, pair.XD);
    const double u = 1.0 + pair.s * cdiv(pair.z1, pair.z2);
    b.rC = cdiv(cdiv(pair.dw1 * fsn(pair.alphaWt) / 2.0, fcs(pair.betaB)), u);
    b.FH = cdiv(cdiv(cdiv(b.XX / 0.9 * fsn(2.0 * pair.alphaWt) / 4.0, fcs(pair.betaB)),
                     fcs(pair.beta)),
                pair.zeps2) /
           1.4;
    b.ZE = pair.q[6];
    return b;
}

double levelPressure(const GearPair& pair, const Duty& duty, const CaseDepthBasis& b, int i) {
    const double w = fk8(pair, duty.T1[i]);
    const double VH = pair.levelA[levelBaseA(i) + 4];
    return b.ZE * csqrt(cdiv(w * VH, b.FH));
}

double equivalentPressure(const GearPair& pair, const Duty& duty, const CaseDepthBasis& b, int n) {
    double sum = 0.0;
    double cycles = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double pHi = levelPressure(pair, duty, b, i);
        const double Ni = duty.n1[i] * duty.hours[i];
        sum = checked(sum + Ni * cpow(pHi / 1000.0, kPressureExponent));
        cycles += Ni;
    }
    return 1000.0 * cpow(cdiv(sum, cycles), 0.0756);
}

double contactHalfWidth(const CaseDepthBasis& b, double pH) {
    return cdiv(2.0 * b.XX * b.rC * pH / kPi, b.ZE * b.ZE);
}

double idealStressRatio(double c) {
    const double s = -1.0 / std::sqrt(1.0 + c * c);
    const double p = 2.0 * c + s * (1.0 + 2.0 * c * c);
    const double e = 0.3 * (s + p);
    return std::sqrt(((e - p) * (e - p) + (p - s) * (p - s) + (s - e) * (s - e)) / 2.0);
}

double depthRatio(double permitted) {
    // The stress falls towards 0 only as 1/c: a ratio of 0 or less is never reached.
    SearchGuard guard("ricerca dello spessore senza fine");
    double c = 0.705;
    double d = 0.1;
    for (;;) {
        while (!(idealStressRatio(c) < permitted)) {
            guard.tick();
            c += d;
        }
        if (d <= 0.001) return c;
        c -= d;
        d /= 10.0;
    }
}

void setSingleLevel(CaseDepth& depth, const GearPair& pair, const Duty& duty,
                    const CaseDepthBasis& b) {
    depth.levels = 1;
    depth.XX() = b.XX;
    depth.rC() = b.rC;
    depth.pH() = levelPressure(pair, duty, b, 1);
    depth.bStar() = contactHalfWidth(b, depth.pH());
    depth.heading[1] = depth.heading[2] = ct::kSingleLevel;
}

std::optional<Refusal> checkLevelsUsed(double typed) {
    if (roundHalfEven(typed) < 0.0)
        return Refusal{"the number of levels cannot be negative", ct::kLevelsNegative};
    return std::nullopt;
}

LevelsUsed levelsUsed(double typed, int levelCount) {
    const double n = roundHalfEven(typed);
    if (n == 0.0) return {1, ct::kLevelsZero};
    if (n > levelCount) return {levelCount, numberText(levelCount) + ct::kLevelsMax};
    return {static_cast<int>(n), numberText(n)};
}

void setLevelsUsed(CaseDepth& depth, const GearPair& pair, const Duty& duty,
                   const CaseDepthBasis& b, int n) {
    const double pH = equivalentPressure(pair, duty, b, n);
    const double bStar = contactHalfWidth(b, pH);
    depth.levels = n;
    depth.XX() = b.XX;
    depth.rC() = b.rC;
    depth.pH() = pH;
    depth.bStar() = bStar;
    // Italian while the dialogue runs; the confirmation settles them.
    depth.heading[1] = depth.heading[2] = levelHeading(n, n, kCaseDepthScreen, 1);
}

std::optional<Refusal> checkPHlim(int g, double pHlim) {
    if (pHlim > 0.0) return std::nullopt;
    return Refusal{
        std::string("pH_lim of the ") + (g == 1 ? "pinion" : "wheel") + " must be greater than 0",
        ct::kPHlimNotPositive};
}

std::optional<Refusal> checkSigmaIdLim(int g, double sigmaIdLim) {
    if (sigmaIdLim > 0.0) return std::nullopt;
    return Refusal{std::string("sigma_id_lim of the ") + (g == 1 ? "pinion" : "wheel") +
                       " must be greater than 0",
                   ct::kSigmaIdLimNotPositive};
}

bool computeGearDepth(CaseDepth& depth, int g) {
    const double pH = depth.pH();
    double sigmaIdP = depth.sigmaIdLim(g);
    if (pH > depth.pHlim(g)) sigmaIdP = cdiv(depth.sigmaIdLim(g) * pH, depth.pHlim(g));
    const double permitted = cdiv(sigmaIdP, pH);
    if (permitted >= kNotSevereRatio) {
        depth.sigmaIdP(g) = 0.0;
        depth.Si(g) = 0.0;
        return false;
    }
    const double c = depthRatio(permitted);
    depth.sigmaIdP(g) = sigmaIdP;
    depth.Si(g) = checked(c * depth.bStar());
    return true;
}

std::string levelHeading(int n, int levelCount, int outputChoice, int g) {
    if (outputChoice == kCaseDepthEnglish)
        return n == 1 ? ct::kLevelOneEn : ct::kLevelsUpToEn + numberText(n);
    if (g == 2 && levelCount == 1) return ct::kSingleLevel;
    return n == 1 ? ct::kLevelOne : ct::kLevelsUpTo + numberText(n);
}

void confirmCaseDepth(CaseDepth& depth, const Array1<int, 2>& materialCodes, int levelCount,
                      int outputChoice) {
    for (int g = 1; g <= 2; ++g) {
        if (!isSurfaceHardened(materialCodes[g])) {
            depth.sigmaIdLim(g) = 0.0;
        } else if (depth.sigmaIdLim(g) > 0.0 && depth.pHlim(g) > 0.0) {
            computeGearDepth(depth, g);
        }
    }
    const bool pinion = depth.sigmaIdLim(1) != 0.0;
    const bool wheel = depth.sigmaIdLim(2) != 0.0;
    depth.gearSelector = pinion && wheel ? 3 : pinion ? 1 : wheel ? 2 : 0;
    for (int g = 1; g <= 2; ++g)
        depth.heading[g] = levelHeading(depth.levels, levelCount, outputChoice, g);
}

}  // namespace tkz
