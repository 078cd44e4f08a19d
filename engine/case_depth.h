#pragma once
// The hardened-case depth check: the real Hertz pressure at the pitch point (not the ISO
// contact stress), the half-width of the Hertzian band, and the depth below which the ideal
// subsurface stress (distortion-energy theory) stays under its permitted value. The
// workstation's dialogue and `tkz case-depth` both compute through these functions, in the
// same order, so that the twelve values agree to the bit.
//
//   rateForCaseDepth(st);                      // the ISO 6336 run the check starts from
//   const CaseDepthBasis b = caseDepthBasis(st.pair);
//   depth.pH() = levelPressure(st.pair, st.duty, b, 1);  // one level, or:
//   setLevelsUsed(depth, st.pair, st.duty, b, n);         // pH_eq over levels 1..n
//   computeGearDepth(depth, g);                           // each hardened gear
//   confirmCaseDepth(depth, codes, levelCount, choice);   // selector and headings
#include <optional>
#include <string>

#include "engine/rating_state.h"
#include "model/array1.h"
#include "model/case_depth.h"
#include "model/duty_rules.h"
#include "model/factor_set.h"  // isSurfaceHardened

namespace tkz {

namespace case_depth_text {
inline constexpr const char* kSingleLevel = "Calcolo per il livello di carico unico";
inline constexpr const char* kLevelOne = "Calcolo per il livello di carico n. 1";
inline constexpr const char* kLevelsUpTo = "Calcolo per i livelli da n. 1 a n.";
inline constexpr const char* kLevelOneEn = "Calculation for the load level N°. 1";
inline constexpr const char* kLevelsUpToEn = "Calculation for load levels from N°. 1 to N°.";
inline constexpr const char* kNotSevere = "  -  calcolo non elaborabile - situazione non gravosa";
inline constexpr const char* kLevelsZero = " 1   (non può essere zero !)";
inline constexpr const char* kLevelsMax = "   (max !)";
// Refusals of the inputs that would make the depth search endless or divide by zero.
inline constexpr const char* kLevelsNegative =
    "   Il numero di livelli non può essere negativo !  Correggere.";
inline constexpr const char* kPHlimNotPositive = "   pH_lim deve essere maggiore di 0 !";
inline constexpr const char* kSigmaIdLimNotPositive = "   sigma_id_lim deve essere maggiore di 0 !";
// Any other arithmetic failure of the check (levels without hours, a search without end).
inline constexpr const char* kNotComputable =
    "   Calcolo non eseguibile con questi dati !  Correggere.";
}  // namespace case_depth_text

// The output choice of the check: 0 screen only, 1 also the Italian print, 2 the English.
inline constexpr int kCaseDepthScreen = 0;
inline constexpr int kCaseDepthItalian = 1;
inline constexpr int kCaseDepthEnglish = 2;

// A permitted ratio sigma_id_P / pH from this one on is not severe: nothing to compute.
inline constexpr double kNotSevereRatio = 0.55;
// The exponent 1/0.0756 of the equivalent pressure, as the method writes it.
inline constexpr double kPressureExponent = 13.227513227513228;

// One ISO 6336 run in the version by the standard, with Bf1 = Bf2 = Bu when either is 0;
// the method code and Bf1, Bf2 are put back afterwards, also when the run throws.
void rateForCaseDepth(RatingState& st);

// What the check takes from the pair after that run.
struct CaseDepthBasis {
    double XX = 0.0;  // the smaller single-contact correction value, min(XB, XD)
    double rC = 0.0;  // relative radius of curvature at the pitch point, mm
    double FH = 0.0;  // pressure divisor F_H
    double ZE = 0.0;  // elasticity factor, q(6) of the run
};
CaseDepthBasis caseDepthBasis(const GearPair& pair);

// pH of level i: ZE·√(w(i)·VH,i/F_H), w(i) the surface load factor K of the level's torque.
double levelPressure(const GearPair& pair, const Duty& duty, const CaseDepthBasis& b, int i);
// pH_eq over levels 1..n (heaviest first), weighted by the cycles n1·L of each level.
double equivalentPressure(const GearPair& pair, const Duty& duty, const CaseDepthBasis& b, int n);
// b* = 2·XX·rC·pH/π/ZE².
double contactHalfWidth(const CaseDepthBasis& b, double pH);

// The ideal stress on the symmetry line of a Hertzian line contact at depth c·b*, divided
// by pH (Poisson's ratio 0.3).
double idealStressRatio(double c);
// The first c (resolution 0.001, from 0.705 on) at which the ideal stress ratio falls below
// `permitted`. A search that would not end is a CalcError.
double depthRatio(double permitted);

// A single-level check: n = 1, pH of level 1 and its b*, both headings "unico".
void setSingleLevel(CaseDepth& depth, const GearPair& pair, const Duty& duty,
                    const CaseDepthBasis& b);

// n as typed (the plain reading, halves to even): negative refused; 0 becomes 1 and more
// than the spectrum's levels becomes their number, with the text the box shows.
struct LevelsUsed {
    int n = 0;
    std::string boxText;  // what the box shows: the number, or the number and its remark
};
std::optional<Refusal> checkLevelsUsed(double typed);
LevelsUsed levelsUsed(double typed, int levelCount);
// n levels used: pH = pH_eq over them, b*, both headings (Italian).
void setLevelsUsed(CaseDepth& depth, const GearPair& pair, const Duty& duty,
                   const CaseDepthBasis& b, int n);

// pH_lim and sigma_id_lim of a gear that is computed must be above 0.
std::optional<Refusal> checkPHlim(int g, double pHlim);
std::optional<Refusal> checkSigmaIdLim(int g, double sigmaIdLim);

// Depth of gear g: sigma_id_P (raised in proportion when pH > pH_lim) and Si = c·b*. A
// permitted ratio of 0.55 or more is not severe: sigma_id_P = Si = 0, and false is returned.
bool computeGearDepth(CaseDepth& depth, int g);

// The level heading of gear g's section for the output choice.
std::string levelHeading(int n, int levelCount, int outputChoice, int g);

// The confirmation: the depth of each computed gear again (so that a changed n or pH_lim
// cannot leave a stale depth), the gear selector, and the headings for the output choice.
void confirmCaseDepth(CaseDepth& depth, const Array1<int, 2>& materialCodes, int levelCount,
                      int outputChoice);

}  // namespace tkz
