#pragma once
// The screen summary of a rating run as data: what the workstation's summary pages draw and
// what `tkz rate --summary` prints. Values are rounded as the pages show them; the display
// text of a value is fVq of it.
#include <string>
#include <vector>

#include "model/array1.h"
#include "model/duty.h"
#include "model/gear_pair.h"
#include "model/results.h"
#include "model/run_label.h"

namespace tkz {

// The fixed texts of the summary pages.
namespace summary_text {
inline constexpr const char* kTitle =
    "      T K Z  -  VERIFICA  RESISTENZA  INGRANAGGI  AL  PITTING  E  A  ROTTURA";
inline constexpr const char* kMethod = "Metodo di calcolo: ";
inline constexpr const char* kMethodIsoHandbook = "base ISO, versione K.P. (metodo del manuale).";
inline constexpr const char* kMethodIso6336 = "ISO 6336.";
inline constexpr const char* kMethodAgmaHandbook = "base AGMA, versione K.P. (metodo del manuale).";
inline constexpr const char* kMethodAgma2001 = "AGMA 2001-C95.";
inline constexpr const char* kRatio = "Rapporto effettivo";
inline constexpr const char* kLoad = "Carico ";
inline constexpr const char* kUnidirectional = "unidirezionale";
inline constexpr const char* kBidirectional = "bidirezionale.";
inline constexpr const char* kApplicationFactor =
    "Fattore di applicazione prescritto per il caso specifico";
inline constexpr const char* kLevel = "Livello";
inline constexpr const char* kDuration = " -  Tempo di applicazione";
inline constexpr const char* kHours = " ore";
inline constexpr const char* kPinionShaft = "Albero del pignone:";
inline constexpr const char* kSpeed = "Numero di giri/min";
inline constexpr const char* kTorque = "Momento torcente";
inline constexpr const char* kNm = " Nm";
inline constexpr const char* kPlanetary = "(Rotismo planetario)";
inline constexpr const char* kPower = "Potenza";
inline constexpr const char* kKw = " kW";
inline constexpr const char* kMarginsTitle = "MARGINI  DI  RESISTENZA  in rapporto al carico";
inline constexpr const char* kPinion = "Pignone";
inline constexpr const char* kWheel = "Ruota";
inline constexpr const char* kMarginsLevelEnd = "  -";
inline constexpr const char* kPittingFatigue = "Al limite di fatica al pitting  ";
inline constexpr const char* kPittingFatigueIso = "(SH)²";
inline constexpr const char* kPittingFatigueAgma = "(SH · KR)²";
inline constexpr const char* kPittingStatic = "Alla resistenza statica di superficie";
inline constexpr const char* kBendingFatigue = "Al limite di fatica alla rottura  ";
inline constexpr const char* kBendingFatigueIso = "SF";
inline constexpr const char* kBendingFatigueAgma = "SF · KR";
inline constexpr const char* kBendingStatic = "Alla resistenza statica a rottura";
inline constexpr const char* kPittingLife = "Durata fino a pitting, ore";
inline constexpr const char* kPittingLifeCumulative = "Durata cumulativa fino a pitting, ore";
inline constexpr const char* kBreakageLife = "Durata fino a rottura, ore";
inline constexpr const char* kBreakageLifeCumulative = "Durata cumulativa fino a rottura, ore";
}  // namespace summary_text

// The method line's text after "Metodo di calcolo: " for method code 1..4.
const char* summaryMethodText(int methodCode);

struct SummaryLevel {
    int level = 0;
    double hours = 0.0;  // fq4(L)
    double n1 = 0.0;     // fq5(fs5(n1))
    double T1 = 0.0;     // fq5(fs5(T1))
    double P1 = 0.0;     // fq5(fs5(P1)); not shown for a planetary train
};

// The four safety values of one level, [1] pinion and [2] wheel.
struct SummaryMargins {
    int level = 0;
    Array1<double, 2> SH2{};
    Array1<double, 2> SH2stat{};
    Array1<double, 2> SF{};
    Array1<double, 2> SFstat{};
};

struct ScreenSummary {
    std::string runLabel;
    std::string descriptionLine1;  // shown when not empty
    std::string descriptionLine2;
    int method = 0;
    std::string methodText;  // after summary_text::kMethod
    double ratio = 0.0;      // fq2(z2/z1)
    int direction = 1;
    std::string directionText;  // after summary_text::kLoad
    double KA = 0.0;            // fq6(KA)
    bool planetary = false;     // the power lines read "(Rotismo planetario)"
    std::vector<SummaryLevel> levels;

    // Row labels of the margins table (ISO or AGMA wording).
    std::string pittingFatigueLabel;
    std::string pittingStaticLabel;
    std::string bendingFatigueLabel;
    std::string bendingStaticLabel;
    std::vector<SummaryMargins> margins;

    // Life lines: the labels say "cumulativa" with more than one level.
    std::string pittingLifeLabel;
    std::string breakageLifeLabel;
    Array1<std::string, 2> pittingLife{};   // pinion, wheel
    Array1<std::string, 2> breakageLife{};  // pinion, wheel
};

// The summary of the run that left `results` (method code 1..4).
ScreenSummary screenSummary(const GearPair& pair, const Duty& duty, int methodCode,
                            const Results& results, const RunLabel& label);

// The summary as plain text, page after page in one flow, numbers as the screen shows them.
std::string summaryText(const ScreenSummary& summary);

}  // namespace tkz
