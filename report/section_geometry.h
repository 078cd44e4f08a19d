#pragma once
// The geometry section: the pair data ("DATI DI COPPIA"), the pinion and the wheel block
// (teeth, shift, diameters, tool and profile, material) and the elasticity data of the pair.
#include <string>
#include <string_view>

#include "report/report.h"

namespace tkz::report {

// Prints from the current cursor of the title page; ends with the ZE line, a full-width rule
// and the end of the print job.
void printGeometrySection(Report& r);

// ---- pieces the general report shares, and the tests ------------------------------------

// The helix angle in degrees, minutes and seconds as printed after " ß  =": " 15° 30' 00''"
// (a blank or "-" first).
std::string helixAngleDms(double betaDeg);

// The Italian material text of a gear (the key of the text tables). hardSteel: the gear's
// σHlim or sac is above 699 (code 20 reads as an alloy steel then); shortNodular: the short
// summary's "ghisa sferoidale." for code 15. Empty for an unknown code.
std::string_view materialText(int code, bool hardSteel, bool shortNodular = false);
// Whether gear g's σHlim or sac (RH vector L items g and 2 + g) is above 699.
bool hardSteelOf(const ReportData& d, int g);

// The tool profile line of a gear: protuberance, the special profile or the DIN 3972 class
// read at character 10 of the tool text, and the finishing read in characters 14 to 38.
// fictitious: D1' and Dm1 differ at 3 decimals.
std::string toolProfileLine(const Report& r, std::string_view toolText, bool protuberance,
                            bool fictitious);
// The tool text from character 49 on (empty when the text is shorter).
std::string toolTextTail(std::string_view toolText);

}  // namespace tkz::report
