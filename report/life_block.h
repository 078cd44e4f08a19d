#pragma once
// The life block of the two-column tables: the pitting report prints it for RH-ISO and
// RH-AGMA, the bending report for RF-ISO and RF-AGMA. One computation, one layout; what
// differs between the four sections comes in as parameters.
//
// Computation (lifeTable), per gear g and level, with Q the load factor (QH or QF) and c the
// knee (1, or W(32 + g) for AGMA bending: the load factor is referred to it throughout):
//   A1 = ln(NLV / NLW) / ln(Qw / c)
//   A2 by the curve type: 4 the given exponent; 1, 2, 3 with φ = atan(1 / A1) in degrees
//      1 / tan(0.75·φ), 1 / tan(φ / 2), 1 / tan(φ / 4); 0 → A1
//   exponent A1 when Q / c > 1 or the type is 0, else A2
//   cycles per hour 60 · n1 · nL/n · speed ratio
//   damage 0 when Q < QS or A · ln(Q / c) < −20, else L / (NLV / (Q / c)^A / cycles per hour)
//   exponent changed: a level's exponent differs from level 1's at 8 decimals
//   Dgc = Σ damage (below 1E-9 it counts as 0), life = Σ L / Dgc
//   safety for the required life (1 / Dgc)^(1 / (p · A of the last level))
//   one level: N = L · 60 · n1 · nL/n · speed ratio, E = A1 when N < NLV else A2,
//      ZN = (NLV / N)^(1 / (p · E)); the "more realistic" pair E' = A1 when Q / c > 1 and
//      E > A1, E' = A2 when Q / c < 1 and E < A2 (compared at 2 decimals), else E' = E.
// p is the root degree of the safety factor: 2 for pitting (SH = √(1/QH)), 1 for bending
// (SF = 1/QF).
//
// Layout (printLifeBlock): nothing when nL/n of the wheel is 0. Otherwise, with several
// levels, a new page with the column header; then
//   "Durata" (spacing 1.5 after), NLW, NLV, nL/n and QS (one value per gear),
//   spec.beforeQw(), the Qw line (the values of the last level), spec.afterQw(),
//   per level: "Livello x:" (several levels), the load-factor line with its warning,
//     the exponent line, "Danneggiamento " ["parziale"]; the page break of spec.newPageAfter,
//   several levels: the cumulative damage, "Durata totale fino ad avaria, in ore", the safety
//     for the required life (left out when the exponent changed for both gears);
//   one level: "Durata fino ad avaria, in ore", then the "Per ... ore" block with ZN, the
//     safety and service factors and, when a gear has one, the "more realistic" pair.
// Every text is looked up with tr(spec.section, ...): the section's table must hold the
// English of these Italian keys (besides the labels given in the spec):
//   "Durata", "Numero cicli inizio curva durata",
//   "Num. cicli al vertice del limite di fatica convenzionale", "Numero di cicli per giro",
//   "Fattore di carico al limite ridotto di sicurezza", "Livello ", "Fattore di carico ",
//   "Danneggiamento ", "Danneggiamento parziale", "Durata fino ad avaria, in ore",
//   "Durata totale fino ad avaria, in ore", " illimitata", "    -", " v. limite", "Per",
//   " ore, con esponenti risp.", " e", " :", "Fattore di durata", "- Per il pignone, con
//   esponente", "- Per la ruota, con esponente", ", fatt. di serv. =".
// A quantity that cannot be computed (log of 0, division by 0) throws CalcError; a safety or
// life factor with a zero exponent (a factor set's A2 = 0: the life no longer depends on the
// load) prints "    -".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/array1.h"
#include "report/report.h"

namespace tkz::report {

// ---- computation -------------------------------------------------------------------------

// The life curve of one gear, as the result file gives it.
struct LifeGear {
    double NLW = 0.0;           // cycles at the start of the curve
    double NLV = 0.0;           // cycles at the knee (the vertex of the fatigue limit)
    double QS = 0.0;            // load factor at the reduced safety limit
    double cyclesPerRev = 0.0;  // nL/n
    double givenExponent = 0.0; // A2 of curve type 4
    int curveType = 0;          // 0..4
    double speedRatio = 1.0;    // speed of the gear / speed of the pinion
    double knee = 1.0;          // load factor of the knee
};

// One load level.
struct LifeLevel {
    double hours = 0.0;            // required hours L
    double n1 = 0.0;               // pinion speed, rpm
    Array1<double, 2> Q{};         // load factor QH / QF
    Array1<double, 2> Qw{};        // maximum admissible load factor
    Array1<double, 2> safety{};    // SH / SF at the fatigue limit (one level only)
    Array1<double, 2> service{};   // fs / CSF / KSF of the original definition (one level only)
};

struct LifeInput {
    Array1<LifeGear, 2> gear{};
    std::vector<LifeLevel> levels;  // 1..8
    double rootDegree = 2.0;        // p: safety = load ratio^(1/p)
};

struct LifeGearLevel {
    double A1 = 0.0;
    double A2 = 0.0;
    double exponent = 0.0;    // in use
    bool aboveKnee = false;   // the exponent is A1 (first slot)
    double cyclesPerHour = 0.0;
    double hoursToFailure = 0.0;  // 0 when the level does no damage
    double damage = 0.0;
};

struct LifeGearTotals {
    double Dgc = 0.0;              // cumulative damage (0 below 1E-9)
    double hoursWithDamage = 0.0;
    double totalHours = 0.0;
    bool exponentChanged = false;
    bool unlimited = false;        // no damage, or a life of 10,000,000 hours or more
    double life = 0.0;             // Σ L / Dgc to 3 significant figures, then 3 decimals
    bool safetyDefined = false;    // Dgc > 0 and a non-zero exponent
    double safety = 0.0;           // for the required life, 2 decimals
    // One level only.
    double N = 0.0;                // cycles of the required hours
    double E = 0.0;
    bool zNDefined = false;        // E not 0
    double ZN = 0.0;
    bool realistic = false;        // a "more realistic" pair differs from (E, ZN)
    double E2 = 0.0;
    bool zN2Defined = false;
    double ZN2 = 0.0;
};

struct LifeTable {
    std::vector<Array1<LifeGearLevel, 2>> level;  // [level - 1][g]
    Array1<LifeGearTotals, 2> gear{};
};

// Throws CalcError when a value cannot be computed (NLW, Qw = knee, Q = 0 ...).
LifeTable lifeTable(const LifeInput& in);

// ---- layout ------------------------------------------------------------------------------

// The texts and places that differ between the sections (Italian keys, looked up in
// `section`). The defaults are those of RH-ISO.
struct LifeBlockSpec {
    TextSection section = TextSection::Pitting;
    // The AGMA sections (the life-curve page names the method; a knee other than 1, as AGMA
    // bending has, also says AGMA).
    bool agma = false;
    std::string qwLabel = "Fattore di carico di snervamento di superficie";
    std::string loadSymbol = "QH";
    std::string warning = "- Attenzione:";
    std::string exponentLabel = "Esponente  A  della curva   NLf = NLV / QH^A";
    std::string cumulativeLabel = "Danneggiamento cumulativo di superficie";
    double cumulativeSymbolX = 103.0;
    std::string lifeSymbol = "Lf ";
    std::string safetyLabel = "Fattore di sicurezza per la durata richiesta";
    std::string safetySymbol = "SH";
    double safetySymbolX = 103.0;
    std::string lifeFactorSymbol = "ZN";
    std::string serviceSymbol = "fs";
    double serviceSymbolX = 103.0;
    std::string realisticLabel = "Quanto sopra per SH a norma. Più realistico:";
    // Lines of the section before and after the Qw line (empty: none); each line starts with
    // its own line feed (r.page.sL0y), as the block's lines do.
    std::function<void()> beforeQw;
    std::function<void()> afterQw;
    // A new page with the column header after this level (1-based) of `levels`. Empty: the
    // pitting rule, after level 4 of more than 4.
    std::function<bool(int level, int levels)> newPageAfter;
};

// Computes the table of `in` and prints the block (see the top of this file). Returns the
// table. The block's figures are also kept in r.lifePlots for the life-curve pages.
LifeTable printLifeBlock(Report& r, const LifeBlockSpec& spec, const LifeInput& in);

// ---- line helpers of the two-column tables -----------------------------------------------

inline constexpr double kPinionX = 118.0;  // pinion value
inline constexpr double kWheelX = 140.0;   // wheel value
inline constexpr double kSingleX = 130.0;  // one value for the pair

// A new page that repeats the column header (page breaks inside a section).
void newTablePage(Report& r);
// The symbol of a line at x (the same in both languages). The symbols' places make them end
// clear of the pinion column, so no "=" follows them.
void printSymbol(Report& r, double x, std::string_view symbol);
// Two value texts at the pinion and wheel places.
void printPair(Report& r, const std::string& pinion, const std::string& wheel,
               double xPinion = kPinionX, double xWheel = kWheelX);
// A line feed of `spacing`, the label at 0 (looked up in `section`), the symbol at symbolX
// and fVq of both values (rounded by the caller) at 118 and 140.
void printValueLine(Report& r, TextSection section, std::string_view label, double symbolX,
                    std::string_view symbol, double pinion, double wheel, double spacing = 1.0);
// A line with one value for the pair at 130 (rounded by the caller), then "    " after it
// when `trailingBlanks`.
void printSingleValueLine(Report& r, TextSection section, std::string_view label, double symbolX,
                          std::string_view symbol, double value, bool trailingBlanks,
                          double spacing = 1.0);

// ---- sections of the two-column tables (pitting and bending) ------------------------------

// A section's start: `headerItalian` (a common text) as page header, a new page, the job
// text, the two title lines when `titleLines`, the column header; the cursor two pitches up,
// so that the heading that follows goes into the band of the column header. The table stays
// open (page breaks repeat the column header) until closeTwoColumnTable().
void startTableSection(Report& r, std::string_view headerItalian, bool titleLines);
// A sub-heading: on a new page with the column header when `newPage`, in its band; else
// after a line feed of `spacing`.
void tableSubHeading(Report& r, TextSection section, std::string_view italian, bool newPage,
                     double spacing);
// "Livello x:" underlined, after a line feed of `spacing`.
void tableLevelHeading(Report& r, TextSection section, int level, double spacing);
// A section remark cut for printing (longer than 59 characters: after the first blank from
// character 55), spacing 0.5 before and 1.0 between; nothing for an empty remark.
void printTableRemark(Report& r, const std::string& remark);

}  // namespace tkz::report
