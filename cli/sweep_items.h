#pragma once
// What `tkz sweep --vary NAME=FROM:TO:STEP` varies, and how a value reaches the rating.
//
// NAME is looked up in this order:
//   1. a number of the case file by its dotted path: "duty.ka", "iso.km", "drive.ksh",
//      "duty.levels[2].t1", "tools.pinion.x0" (the key must be in the case);
//   2. a short name: torque_scale (every level's t1 or p1 times the value), speed (every
//      level's n1, rpm), ka (duty.ka), bu (the face width Bu, mm), grade and quality (the
//      set's ISO precision grade and AGMA quality number); for a case with a [pair] table,
//      x1 and x2 (pair.pinion.x, pair.wheel.x) and beta (pair.beta);
//   3. factors.NAME, an item of the factor set (cli/factor_items.h).
// Case keys are set in a copy of the case document, which is then read as `tkz rate` reads
// it: every value is rounded, checked and refused exactly as in a case file. So the items of
// a case that carries its pair or its set inline ("pair.pinion.x", "pair.beta",
// "factors.kh_beta") resolve by rule 1, and each variant rates its own pair and set.
#include <toml++/toml.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/factor_items.h"
#include "cli/rate_run.h"

namespace tkz::cli {

// Every variant's results are held until the CSV is written: about 1 kB each with 8 levels.
inline constexpr std::size_t kMaxVariants = 250000;

// A --vary that cannot be used: bad syntax, an unknown name, an empty range (exit 2).
class VaryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of a key path: a key, and for an array the 1-based element ("levels[2]").
struct KeyStep {
    std::string key;
    std::size_t element = 0;  // 0: not an array element
};

// A case key to set: to the value, or to its value in the case times the value.
struct KeyEdit {
    std::vector<KeyStep> path;
    double base = 0.0;
    bool scaled = false;
};

struct SweepItem {
    std::string name;           // as given, the CSV heading
    std::vector<KeyEdit> keys;  // case keys
    bool faceWidth = false;     // Bu of the geometry file
    const FactorItem* factor = nullptr;
    std::vector<double> values;  // FROM, FROM + STEP, ... up to TO

    bool editsCase() const { return !keys.empty(); }
};

// Reads one "NAME=FROM:TO:STEP" against the case document and its files. Throws VaryError.
SweepItem parseVary(const std::string& spec, const toml::table& caseDoc, const CaseFiles& files);

// Sets the item to value v: in the case document, or in the case's files.
void applyToCase(const SweepItem& item, double v, toml::table& doc);
void applyToFiles(const SweepItem& item, double v, CaseFiles& files);

}  // namespace tkz::cli
