#pragma once
// Numbers to text and back, never through the C locale (an Italian desktop locale
// would otherwise turn every point into a comma).
#include <string>
#include <string_view>

namespace tkz {

// The plain number-to-text form: a leading blank (positive or zero) or "-", no "0"
// before the point (".25"), at most 15 significant digits, no trailing zeros, and the
// exponent form ("1E-05", "1.5E+15") below 0.0001 and from 1E15 on.
std::string numberText(double x);

// The shortest text that reads back to the same double, in the file convention: no
// leading blank, a point, no "0" before it (".5", "-.25"), the exponent form at the same
// thresholds as numberText ("1E-05"), a whole value without a point ("14").
std::string roundTripText(double x);

// Display text of a number. Every form begins with a blank or "-" for alignment.
enum class FvqStyle {
    Workstation,    // decimal comma, " 0,25", " -0,25", " -1,5"
    ReportItalian,  // as Workstation, but no extra blank before numbers <= -1: "-1,5"
    ReportEnglish,  // decimal point kept, " 0.25", " -0.25", "-1.5"
};
std::string fVq(double x, FvqStyle style = FvqStyle::Workstation);

// Typed text to number: the first "," of the caller's text becomes "." (the caller's
// copy is changed), then the lenient reading below.
double fp(std::string& text);

// The lenient reading: blanks, tabs and line feeds ignored anywhere; stops at the first
// character that cannot continue a number; "E" or "D" exponent; "&H" / "&O" prefixes;
// empty or non-numeric text gives 0.
double lenientNumber(std::string_view text);

}  // namespace tkz
