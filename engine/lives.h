#pragma once
// Lives by two-branch life curves, damage by the linear rule over the time shares, and the
// cumulative lives with their display texts.
#include <string>

#include "model/results.h"

namespace tkz {

inline constexpr double kInfiniteHours = 100000000.0;  // a life beyond the curve
inline constexpr double kLostDamage = 1000000000.0;    // damage of a level with no life
// A life from this many hours on is shown as " illimitata".
inline constexpr double kUnlimitedLifeShown = 9999999.0;

struct LifeCurve {
    double NLW = 0.0;  // cycles at the start of the curve (static limit)
    double NLV = 0.0;  // cycles at the knee (fatigue limit)
    double f0 = 1.0;   // load factor of the knee
};

LifeCurve pittingCurve(bool agma, int materialCode);
LifeCurve bendingCurve(bool agma, int materialCode);

// The exponent of the curve's first branch: the slope that joins its start (load factor Qs at
// NLW cycles) to the knee (f0 at NLV): ln(NLV/NLW) / ln(Qs/f0).
double firstBranchExponent(const LifeCurve& curve, double Qs);

struct Life {
    double hours = 0.0;
    bool onCurve = false;  // the curve was entered: its items are stored
    double exponent = 0.0;
};

// Pitting life (hours) at load factor QH with static limit Qw, at n rpm and `cycles` per
// revolution.
Life pittingLife(double QH, double Qw, double A2H, const LifeCurve& curve, double n, double cycles);

// Bending life at load factor QF with the curve's static factor QsF and the static limit QwF.
Life bendingLife(double QF, double QsF, double QwF, double A2F, const LifeCurve& curve, double n,
                 double cycles);

// Damage of a level: share/life, or 1E9 for a life of 0.001 hours or less.
double levelDamage(double share, double hours);

// Cumulative life from a damage sum, and its text (" illimitata", "   -" for a breakage
// life that rounds to 0, else the whole hours).
double cumulativeLife(double damageSum);
std::string lifeText(double hours, bool breakage);

// The life items of the result vectors (v = 0 ISO, 2 AGMA).
void storePittingLife(Results& results, bool agma, int g, const LifeCurve& curve, double QH,
                      double cycles);
void storeBendingLife(Results& results, bool agma, int g, const LifeCurve& curve, const Life& life,
                      double cycles);

}  // namespace tkz
