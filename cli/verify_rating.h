#pragma once
// A case rated for the verification page: the run in memory, its result files in a scratch
// folder read back as the report printers read them, and the report's own figures of the
// pitting section (σH, SH, the life factors), so that every quantity the page compares comes
// from the code that prints it.
#include <string>

#include "cli/rate_case.h"
#include "engine/rating_state.h"
#include "report/life_block.h"
#include "report/report_data.h"
#include "report/section_pitting_values.h"

namespace tkz::cli {

struct VerifiedRating {
    RatingState state;
    report::ReportData files;
    report::PittingValues pitting;  // the section of the case's method
    report::LifeTable life;         // of that section
    Array1<double, 2> Zc{};         // ISO: relative-curvature factor of each gear, √(1/Xc)
    double I = 0.0;                 // AGMA: the pitting geometry factor
};

// Rates a case that carries its pair and set inline (nothing is read from a working folder).
// Throws TomlInputError, PairNotDerivable, CalcError, ToolRefused, FileError (the scratch
// folder).
VerifiedRating rateForVerification(const RateCase& c);

// The quantity `id` of level 1 of the rating (see verify_quantities.cpp for the names).
// Throws std::invalid_argument for an unknown name.
double verifiedQuantity(const VerifiedRating& r, const std::string& id);

// Whether `id` names a quantity.
bool isVerifiedQuantity(const std::string& id);

}  // namespace tkz::cli
