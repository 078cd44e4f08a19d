#pragma once
// The result page of the hardened-case depth check as data: which lines, where, with which
// values. The workstation draws it; `tkz case-depth` prints it as text.
#include <string>
#include <vector>

#include "model/array1.h"
#include "model/case_depth.h"

namespace tkz {

namespace case_depth_page_text {
inline constexpr const char* kPinion = "PIGNONE 1";
inline constexpr const char* kWheelExternal = "RUOTA 2 ESTERNA";
inline constexpr const char* kWheelInternal = "RUOTA 2 INTERNA";
inline constexpr const char* kHeadingSeparator = "  -  ";
inline constexpr const char* kCurvature = "Raggio di curvatura relativa nel punto primitivo";
inline constexpr const char* kCurvatureValue = "rC  =";
inline constexpr const char* kCorrection = "Coefficiente correttivo di rC";
inline constexpr const char* kCorrectionValue = "XX =";
inline constexpr const char* kPressure = "Pressione di Hertz";
inline constexpr const char* kEquivalent = " equivalente";
inline constexpr const char* kPressureEqValue = "pH_eq =";
inline constexpr const char* kPressureValue = "pH =";
inline constexpr const char* kHalfWidth = "Semiampiezza della banda di contatto";
inline constexpr const char* kHalfWidthValue = "b*  =";
inline constexpr const char* kLimitPressure = "Pressione limite";
inline constexpr const char* kLimitPressureValue = "pH_lim =";
inline constexpr const char* kLimitStress = "Compressione unitaria ideale limite";
inline constexpr const char* kLimitStressValue = "_id_lim =";
inline constexpr const char* kPermittedStress = "Compressione unitaria ideale permessa";
inline constexpr const char* kPermittedStressValue = "_id_P =";
inline constexpr const char* kDepth = "Spessore d'indurimento";
inline constexpr const char* kEffective = " efficace";
inline constexpr const char* kForRH = " per RH ";
inline constexpr const char* kLimited = "a tempo";
inline constexpr const char* kUnlimited = "illimitata";
inline constexpr const char* kPerMn = " / Mn";
inline constexpr const char* kRatioValue = "Si/Mn >";
inline constexpr const char* kRatioNone = "Si/Mn      -";
inline constexpr const char* kNotSevere = "  -  calcolo non elaborabile - situazione non gravosa";
inline constexpr const char* kMinimumDepth = "Spessore minimo occorrente per RH, mm";
inline constexpr const char* kMinimumDepthValue = "Si  =";
inline constexpr const char* kNote1 =
    "(NB:  le indicazioni ISO  o r i g i n a r i e  della resistenza a  r o t t u r a";
inline constexpr const char* kNote2 = "F_lim al limite di fatica valgono per  Si >";
inline constexpr const char* kNote2End = " mm)";
}  // namespace case_depth_page_text

// A piece of a line: texts drawn one after the other from x, a σ glyph (the Symbol font's
// "s") in front when `sigma`.
struct PagePiece {
    double x = 0.0;
    bool sigma = false;
    std::vector<std::string> texts;
};

struct CaseDepthPageLine {
    double step = 0.0;  // line step before the line; the first line has the page's first y
    PagePiece label;
    bool hasValue = false;
    PagePiece value;  // on the same line
};

struct CaseDepthPage {
    double firstY = 0.0;
    std::vector<CaseDepthPageLine> lines;
};

// Mn the normal module; internal: the wheel is internal; codes: material codes of the gears.
CaseDepthPage caseDepthResultPage(const CaseDepth& depth, double Mn, bool internal,
                                  const Array1<int, 2>& codes);

// The page as plain text (σ written out), a value column after the label.
std::string caseDepthPageText(const CaseDepthPage& page);

}  // namespace tkz
