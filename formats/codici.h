#pragma once
// The code file CODICI: the run counter and its two-letter series, plus items the suite
// carries unchanged. sCodici takes a new run label from it at every new calculation.
//
//   record 1: 5 doubles, 2 texts, 4 integers    carried
//   record 2: 1 integer, 6 doubles, 1 integer, 1 double    carried
//   record 3: 1 double (carried), the series ("AA".."ZZ"), the run counter
#include <filesystem>
#include <string>

#include "formats/atomic_write.h"
#include "model/array1.h"
#include "model/case_depth.h"
#include "model/run_label.h"

namespace tkz {

inline constexpr const char* kCodiciFileName = "CODICI";

struct CodiciFile {
    Array1<double, 5> rec1Doubles{};
    Array1<std::string, 2> rec1Texts{};
    Array1<int, 4> rec1Ints{};
    int rec2Int1 = 0;
    Array1<double, 6> rec2Doubles{};
    int rec2Int2 = 0;
    double rec2Double = 0.0;
    double rec3Double = 0.0;
    std::string series = "AA";  // two capital letters
    int counter = 0;            // run counter

    bool operator==(const CodiciFile&) const = default;
};

// Reads CODICI (name matched without regard to case). Throws FileError, or FormatError
// also for a series that is not two capital letters.
CodiciFile readCodici(const std::filesystem::path& path);
void writeCodici(const std::filesystem::path& path, const CodiciFile& codici);
// The file content as written (for tests and golden files).
std::string codiciBytes(const CodiciFile& codici);

// The next series: "AA" -> "AB", "AZ" -> "BA", "ZZ" -> "AA".
std::string nextSeries(const std::string& series);
// The counter and series rule of a new calculation: above 98 the counter restarts at 1
// and the series advances, otherwise the counter goes up by one.
void advanceRun(CodiciFile& codici);

// The run number the next calculation takes, before anything is written: CODICI read and
// advanced, a missing or malformed file taken as a fresh one (carried items 0, series "AA",
// counter 0, so the label is 1).
struct NextRun {
    CodiciFile codici;  // as it is to be written
    RunLabel label;
    bool freshCodici = false;  // CODICI was missing or malformed
    std::string problem;       // why it was taken as a fresh one
};
// Throws FileError when something that is not a plain file (a folder, a FIFO, a device)
// stands in the place of CODICI: no run number can be kept there.
NextRun nextRun(const std::filesystem::path& folder);
// CODICI of that run, added to a set of files written together.
void addCodici(AtomicFileSet& set, const std::filesystem::path& folder, const NextRun& run);

struct CodiciOutcome {
    RunLabel label;
    std::string series;
    bool freshCodici = false;  // CODICI was missing or malformed and has been made anew
    bool notAFile = false;     // a folder (FIFO, device) stands in its place: nothing kept
    bool saved = true;         // CODICI holds the new counter
    std::string problem;       // why a fresh file was made, or why something failed
    int writeCode = 0;         // the system's error number when CODICI could not be written
    // Always true: the caller must clear its case-depth values (gear selector and the
    // twelve values), as the INDUR files are gone.
    bool clearCaseDepth = true;
};

// A new run label from folder/CODICI. A missing or malformed file is replaced by a fresh
// one (carried items 0, series "AA", counter 0, so the label is 1); a file that cannot be
// written, or a folder in its place (never replaced), leaves the label taken all the same. Deletes INDUR1 and INDUR2 (a missing file is
// no error). Never throws for a file problem: the outcome says what happened.
CodiciOutcome sCodici(const std::filesystem::path& folder);
// The same, and clears the case-depth values.
CodiciOutcome sCodici(const std::filesystem::path& folder, CaseDepth& caseDepth);

}  // namespace tkz
