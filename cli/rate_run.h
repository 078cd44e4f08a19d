#pragma once
// One batch rating: the rating state built from a case as the workstation builds it (geometry
// intake, duty, factor-set loading, options, tools), the run, and the result files. A run that
// fails changes nothing in the working folder: every output is checked before the rating, the
// run number is taken and the case-depth files of an earlier calculation are deleted only once
// the run has succeeded, and the result files, CODICI and the JSON are written as one set.
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/rate_case.h"
#include "engine/rating_state.h"
#include "formats/atomic_write.h"
#include "formats/codici.h"
#include "kernel/checked.h"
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

// A file whose data cannot be rated (a pair that cannot exist, a factor that must be
// positive and is not): the message names the file, the item and its value.
class FileDataRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PreparedRun {
    RatingState state;
    NextRun next;    // the run number, kept in CODICI only when the run succeeds
    RunLabel label;  // next.label
    std::vector<std::string> notes;  // remarks for the user (a settled drive)
};

// The geometry file the case names.
std::filesystem::path geometryPathOf(const RateCase& c);
// The factor-set file the case names (an archive set of the working folder, or a path).
std::filesystem::path factorSetPathOf(const RateCase& c, const std::filesystem::path& workdir);

// The outputs of a run, checked before it: the working folder is a folder; the result files,
// CODICI and `more` (INDUR1 and INDUR2 of a case-depth check: names in the working folder)
// and `extra` (the JSON: any path) are plain files or absent, in an existing folder. Throws
// FileError naming the first that is not.
void checkRunOutputs(const std::filesystem::path& workdir, const std::vector<std::string>& more,
                     const std::vector<std::filesystem::path>& extra);

// The two files a case names, as read: the geometry file's pair (decoded and checked, nothing
// derived) and the factor set before its loading, with their paths.
struct CaseFiles {
    std::filesystem::path geometryPath;
    GearPair geometry;
    std::filesystem::path factorSetPath;
    FactorSet factorSet;
};

// The pair and the set that a self-contained case carries, in place of those of `files`.
void takeInlineData(const RateCase& c, CaseFiles& files);

// Reads the geometry and the factor set (or takes them from the case when it carries them
// inline) and checks that the case fits the geometry. Throws
// FileError / FormatError (a file), TomlInputError (a key that does not fit the geometry:
// bu, bf1, bf2), SingleGearFile, PairNotDerivable, FileDataRefused. Writes nothing.
CaseFiles readCaseFiles(const RateCase& c, const std::filesystem::path& workdir);

// The rating state from a case and its files as the dialogues would fill it, in memory and
// without a run label (what comparisons and sweeps rate). Throws TomlInputError,
// PairNotDerivable, FileDataRefused.
PreparedRun buildRun(const RateCase& c, const CaseFiles& files);

// readCaseFiles and buildRun, then the run number CODICI of the working folder gives (nothing
// is written).
PreparedRun prepareRun(const RateCase& c, const std::filesystem::path& workdir);

// What a command tells of an error met while reading a case and its files (TomlInputError,
// SingleGearFile, FileDataRefused, PairNotDerivable, FileError, FormatError): its exit status
// and its message, `where` naming the case file ("case.toml: "). Rethrows any other error.
struct CaseFailure {
    int status;
    std::string message;
};
CaseFailure caseFailure(const std::exception_ptr& error, const std::string& where);

// After a successful run: CODICI with the run's number joins `files`, the whole set is renamed
// into place, then (deleteCaseDepth) INDUR1 and INDUR2 of an earlier calculation go. Returns
// remarks for the user (a fresh CODICI, case-depth files that could not be deleted). Throws
// FileError (nothing renamed when a file could not be written).
std::vector<std::string> commitRun(AtomicFileSet& files, const std::filesystem::path& workdir,
                                   const PreparedRun& run, bool deleteCaseDepth);

// The command line's account of a failed run, naming the stage: "level 1, pinion, ISO 6336
// bending: division by zero" (any calculation error), or of a cutter that cannot generate the
// root.
std::string calcFailureLine(const CalcError& error);
std::string toolRefusedLine(int gear, bool userCutter, int methodCode);

}  // namespace tkz::cli
