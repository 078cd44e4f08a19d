#pragma once
// How a typed value of the duty, the cutting tools and the ISO options becomes the stored
// value, and which typed values are refused. The workstation's dialogues and `tkz rate` use
// the same rules, so a case typed on the command line rates exactly as the same case typed in
// the window. Text reading stays with the caller: most entries take the decimal-comma reading
// (fp), the hours, the level count, the contact counts, Z0 and Ro_a0/Mn the plain one
// (lenientNumber).
#include <optional>
#include <string>

#include "model/duty.h"
#include "model/gear_pair.h"
#include "model/options.h"
#include "model/refusal.h"
#include "model/tools.h"

namespace tkz {

// --- roundings of typed values
double typedKA(double v);               // fq8
double typedSpeed(double v);            // n1, rpm: fq3
double typedTorque(double v);           // T1, Nm: fq3
double typedPower(double v);            // P1, kW: fq3
double typedHours(double v);            // L, h: fq5
double typedKsh(double v);              // fq3
double typedFaceWidth(double v);        // Bu, Bf1, Bf2, mm: fq3
double typedRimRatio(double v);         // fq3
double typedCutterTeeth(double v);      // Z0: fq0 (a whole number, halves up)
double typedCutterShift(double v);      // X0: fq5
double typedCutterTipRadius(double v);  // Ro_a0/Mn: fq5
double typedKHalphaUser(double v);      // KHα_user: fq3
double typedKmIso(double v);            // Km_ISO: fq3
// Counts (level count, contact counts): the "integer" conversion, halves to even. A value
// beyond the 16-bit range is a CalcError, as the conversion would overflow.
int typedCount(double v);

inline constexpr double kRimUnknown = 10000.0;      // rim ratio of a thickness not known
inline constexpr double kPowerConstant = 9549.297;  // P1 [kW] = T1 [Nm] · n1 / 9549.297

// T1 from a typed power and P1 from a typed torque, each rounded to 0.001.
double torqueFromPower(double P1, double n1);
double powerFromTorque(double T1, double n1);

// The torque and power of a level from the value typed in the torque box: the power in power
// mode, else the torque. A planetary train always has P1 = 0.
struct LevelLoad {
    double T1 = 0.0;
    double P1 = 0.0;
};
LevelLoad levelLoad(double typed, bool powerMode, double n1, bool planetary);

// A typed value that a dialogue refuses (model/refusal.h): `dialogueText` is the workstation's
// own message (the caption it shows); `reason` says the same for the command line.

inline constexpr const char* kTooManyLevelsText = "   Max. 8 !  Click e correggere.";
inline constexpr const char* kTooFewLevelsText = "   Min. 1 !  Click e correggere.";
inline constexpr const char* kRisingTorqueText =
    "   Cominciare dal carico maggiore e introdurre carichi via via decrescenti!";
inline constexpr const char* kSpeedNotPositiveText = "   n1 deve essere maggiore di 0 !";
inline constexpr const char* kTorqueNotPositiveText =
    "   Il momento torcente (o la potenza) deve essere maggiore di 0 !";
inline constexpr const char* kNoHoursText = "   La somma delle ore deve essere maggiore di 0 !";
inline constexpr const char* kKshBelowOneText = "   Ksh  -  non può essere < 1 !";
inline constexpr const char* kBf1BelowBuText = "  Bf1  -  non può essere  <  Bu !";
inline constexpr const char* kBf2BelowBuText = "  Bf2  -  non può essere  <  Bu !";
inline constexpr const char* kKHalphaBelowOneText = "     KH_alfa non può essere < 1 !";
inline constexpr const char* kUsefulFaceWidthNotPositiveText =
    "   Bu deve essere maggiore di 0 !  Correggere.";
inline constexpr const char* kTooFewContactsText = "   Min. 1 !  Click e correggere.";
inline constexpr const char* kTooManyContactsText = "   Max. 32767 !  Click e correggere.";
// A typed number too large for its rounding (the rounding would overflow).
inline constexpr const char* kNumberOutOfRangeText = "   Numero fuori campo !  Correggere.";
inline constexpr const char* kKaNotPositiveText = "   Ka deve essere maggiore di 0 !";
inline constexpr const char* kNegativeHoursText = "   Le ore non possono essere negative !";
inline constexpr const char* kNegativeKmText = "   Km non può essere negativo !  (0 = non usato)";
inline constexpr const char* kNegativeRimText =
    "  Il rapporto di spessore non può essere negativo !  (Invio a vuoto = ruota massiccia)";
inline constexpr const char* kNegativeCutterTeethText = "   Z0 non può essere negativo !";
inline constexpr const char* kNegativeCutterRadiusText = "   Ro_a0/Mn non può essere negativo !";

// Level count: 1 to 8.
std::optional<Refusal> checkLevelCount(int count);
// Speed of level i: above 0 (a power cannot be turned into a torque at standstill).
std::optional<Refusal> checkSpeed(int level, double n1);
// Torque of level i (as stored): above 0, and not above the torque of the previous level
// (previousT1 is ignored for level 1). Equal loads are allowed.
std::optional<Refusal> checkTorque(int level, double T1, double previousT1);
// KA as stored: above 0 (every load and every life scales with it).
std::optional<Refusal> checkKA(double KA);
// The hours of level i as stored: not negative (0 is a level without time).
std::optional<Refusal> checkLevelHours(int level, double hours);
// Ksh as stored: at least 1.
std::optional<Refusal> checkKsh(double Ksh);
// Bf_g as stored against Bu: refused when Bu rounded to 0.001 is greater (gear 1 or 2).
std::optional<Refusal> checkBendingFaceWidth(int g, double Bf, double Bu);
// KHα_user as stored: at least 1.
std::optional<Refusal> checkKHalphaUser(double KHalphaUser);
// The global Km of ISO as stored: not negative (0: not used).
std::optional<Refusal> checkKmIso(double KmIso);
// The rim ratio of gear g as stored: not negative (0 solid, 10000 unknown).
std::optional<Refusal> checkRimRatio(int g, double ratio);
// A cutter's number of teeth Z0 (0: no cutter) and its tip radius Ro_a0/Mn, as stored: not
// negative.
std::optional<Refusal> checkCutterTeeth(int g, double z0);
std::optional<Refusal> checkCutterTipRadius(int g, double rho0);
// A typed useful face width Bu: above 0 (the rating divides by it).
std::optional<Refusal> checkUsefulFaceWidth(double Bu);
// A contact count as typed (before the conversion to a whole number): the conversion must
// give 1 to 32767.
std::optional<Refusal> checkContactCount(double typed);
// The hours of levels 1..levelCount: they must sum above 0 (the shares divide by the sum).
std::optional<Refusal> checkHours(const Duty& duty);
// Every level of a complete duty: count, speeds, torques in order, hours not negative and
// summing above 0.
std::optional<Refusal> checkDuty(const Duty& duty);
// Everything typed for a rating besides the levels: KA, the drive (contact counts, Ksh), the
// rim ratios once answered, the ISO options (KH_alfa when chosen, the global Km) and the
// cutters.
std::optional<Refusal> checkDriveAndOptions(const Duty& duty, const Options& options,
                                            const Tools& tools);

// The multiple-drive rule at the end of its dialogue: with no alternating load and fewer than
// three contacts in all, the drive is single after all (counts 1 and 1, Ksh 1). Returns true
// when the duty was reset that way.
bool settleMultipleDrive(Duty& duty);

// The end of the duty: the time shares p(j) = L(j)/ΣL·100 (ΣL above 0, see checkDuty).
void computeShares(Duty& duty);

// The duty as the record carries it: T1, n1, L in the cells of level vector A, q(9) the level
// count and q(8) = 11·count − 11.
void storeDutyInRecord(GearPair& pair, const Duty& duty);

}  // namespace tkz
