#pragma once
// One batch rating: the rating state built from a case as the workstation builds it (geometry
// intake, duty, factor-set loading, options, tools), the run, and the result files.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/rate_case.h"
#include "engine/rating_state.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/run_label.h"

namespace tkz::cli {

// The geometry file describes a single gear (z1 = 0): there is no pair to rate.
class SingleGearFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A geometry file whose values make the pair impossible (the derivation failed).
class PairNotDerivable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PreparedRun {
    RatingState state;
    RunLabel label;
    std::vector<std::string> notes;  // remarks for the user (a fresh CODICI, a settled drive)
};

// The geometry file the case names.
std::filesystem::path geometryPathOf(const RateCase& c);
// The factor-set file the case names (an archive set of the working folder, or a path).
std::filesystem::path factorSetPathOf(const RateCase& c, const std::filesystem::path& workdir);

// The two files a case names, as read: the geometry file's pair (decoded, nothing derived)
// and the factor set before its loading.
struct CaseFiles {
    GearPair geometry;
    FactorSet factorSet;
};

// The pair and the set that a self-contained case carries, in place of those of `files`.
void takeInlineData(const RateCase& c, CaseFiles& files);

// Reads the geometry and the factor set (or takes them from the case when it carries them
// inline) and checks that the case fits the geometry. Throws
// FileError / FormatError (a file), TomlInputError (a key that does not fit the geometry:
// bu, bf1, bf2), SingleGearFile, PairNotDerivable. Writes nothing.
CaseFiles readCaseFiles(const RateCase& c, const std::filesystem::path& workdir);

// The rating state from a case and its files as the dialogues would fill it, in memory and
// without a run label (what comparisons and sweeps rate). Throws TomlInputError,
// PairNotDerivable.
PreparedRun buildRun(const RateCase& c, const CaseFiles& files);

// readCaseFiles and buildRun, then a new run label from CODICI of the working folder.
PreparedRun prepareRun(const RateCase& c, const std::filesystem::path& workdir);

// The workstation's messages after a failed run.
std::string calcErrorText(const GearPair& pair);
std::vector<std::string> toolRefusedLines(const char* subject);

}  // namespace tkz::cli
