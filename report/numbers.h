#pragma once
// The number texts of the printed report. Round first with the kernel's helpers (fq0..fq12,
// fs3..fs5), then turn the value into text here.
#include <string>

#include "report/language.h"

namespace tkz::report {

// fVq as the report prints it. Italian: decimal comma, "0" before the comma only where the
// text has one (" 0,25", " -0,25"), no extra blank before values <= -1 ("-2,5"). English:
// the point kept, the "0" rewrite for every non-zero value below 1 in size (" 0.25").
// 0 gives " 0" in both.
std::string fVq(Language lang, double x);

// A value printed as a plain number: a leading blank (or "-"), the number text without a
// "0" before the separator, a trailing blank; decimal comma in Italian, point in English.
// 12 gives " 12 ", -3.5 gives "-3,5 " / "-3.5 ".
std::string plainNumber(Language lang, double x);

}  // namespace tkz::report
