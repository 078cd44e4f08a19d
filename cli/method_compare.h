#pragma once
// One case rated by every method the suite knows (`tkz compare`): ISO 6336 by the 2006 and
// the 1996 edition, the ISO handbook version (by the case's edition), ANSI/AGMA 2001-C95 and
// the AGMA handbook version. Each method gets a state of its own, built in memory from the
// same case files, so a comparison writes nothing and uses up no run number.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/rate_case.h"
#include "cli/rate_run.h"
#include "engine/rating_state.h"

namespace tkz::cli {

struct ComparedMethod {
    std::string name;    // the column heading: "ISO 6336:2006", "AGMA K.P." ...
    int methodCode = 0;  // 1..4
    int edition = 0;     // 2006 or 1996 for ISO, 0 for AGMA
    bool rated = false;
    int status = 0;       // the tkz exit status of a failed method (3 calculation, 4 tool)
    std::string message;  // why it failed, lines separated by '\n'
    RatingState state;    // the run (meaningful when rated)
};

// Rates the case by the five methods in the order of the table. A method that fails keeps
// its message; the others are rated all the same. Throws what buildRun throws (a case that
// does not fit its files fails every method alike).
std::vector<ComparedMethod> rateByEveryMethod(const RateCase& c, const CaseFiles& files);

// The comparison table: per gear and level the safety values and lives of each method, the
// cumulative lives, then the factors in which the methods differ.
std::string comparisonTable(const std::vector<ComparedMethod>& methods);

// Every method's whole rating (as `tkz rate --json` writes it) or its failure.
nlohmann::ordered_json comparisonJson(const std::vector<ComparedMethod>& methods);

}  // namespace tkz::cli
