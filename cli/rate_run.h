#pragma once
// One batch rating: the rating state built from a case as the workstation builds it (geometry
// intake, duty, factor-set loading, options, tools), the run, and the result files.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/rate_case.h"
#include "engine/rating_state.h"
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

// Reads the geometry and the factor set, takes a new run label from CODICI of the working
// folder, and fills the rating state as the dialogues would. Throws FileError / FormatError
// (a file), TomlInputError (a key that does not fit the geometry: bu, bf1, bf2),
// SingleGearFile, PairNotDerivable.
PreparedRun prepareRun(const RateCase& c, const std::filesystem::path& workdir);

// The workstation's messages after a failed run.
std::string calcErrorText(const GearPair& pair);
std::vector<std::string> toolRefusedLines(const char* subject);

}  // namespace tkz::cli
