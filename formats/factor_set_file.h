#pragma once
// Factor-set files: the archive sets Dhf1..Dhf25 and the working set Dhf. Records 1..6 always
// (identity and general data; ISO pitting; ISO bending; AGMA pitting; AGMA bending; ZW_2,
// CH_2 and the reserve), record 7 (run label, pair description) only in a working set that
// the workstation rewrote.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/factor_loading.h"
#include "model/factor_set.h"
#include "model/options.h"
#include "model/results.h"

namespace tkz {

inline constexpr const char* kWorkingSetFileName = "Dhf";
inline constexpr int kArchiveSize = 25;  // cells Dhf1..Dhf25
inline constexpr int kShippedSets = 5;   // Dhf1..Dhf5 come with the suite

// "Dhf" followed by the number ("Dhf7").
std::string archiveFileName(int number);
// The set number as the set name carries it: the text from the fourth character on ("7"
// for "Dhf7", empty for "Dhf").
std::string setNumberText(const std::string& setName);

// Records 1..6 and, when the file goes on, record 7, as they stand (no normalisation): the
// workstation's reading. Throws FileError, or FormatError naming the file and the item.
FactorSet readFactorSetRaw(const std::filesystem::path& path);
// The editor's reading: readFactorSetRaw, then normalizeHardness.
FactorSet readFactorSet(const std::filesystem::path& path);

// Records 1..6 as the editor writes them (the reserve as 0 and empty texts; never record 7).
std::string factorSetBytes(const FactorSet& set);
void writeFactorSet(const std::filesystem::path& path, const FactorSet& set);
// Records 1..6 and record 7: the workstation's rewrite of the working set.
std::string workingSetBytes(const FactorSet& set, const std::string& runLabel,
                            const std::string& pairDescription);
void writeWorkingSet(const std::filesystem::path& path, const FactorSet& set,
                     const std::string& runLabel, const std::string& pairDescription);

// Items 1 and 2 of record 1, enough for a list of sets.
struct SetHeading {
    std::string setName;
    std::string caption;
};
// Nothing when the file is missing, cannot be read or does not hold a whole set (a list
// shows such a set as an empty entry).
std::optional<SetHeading> readSetHeading(const std::filesystem::path& path);

struct ArchiveEntry {
    int number = 0;                     // 1..25
    std::optional<SetHeading> heading;  // empty: missing or unreadable
};
// The 25 archive sets of a folder (archiveFileName, matched without regard to case: the file
// that choosing the set loads).
std::vector<ArchiveEntry> listArchive(const std::filesystem::path& folder);

// The workstation's loading of the working set folder/Dhf: reads records 1..6 as they stand,
// applies the loading (HB_2 rule, end of the global Km, factor vectors), then rewrites Dhf
// with the set as loaded and record 7 (run label, pair description). options and results
// change only when all of it succeeded; throws FileError or FormatError otherwise.
struct LoadedWorkingSet {
    FactorSet set;  // after the HB_2 rule
    AgmaSurfaceFactors agma;
};
LoadedWorkingSet loadWorkingSet(const std::filesystem::path& folder, Options& options,
                                Results& results, const std::string& runLabel,
                                const std::string& pairDescription);

// Deletes folder/Dhf, every case variant of the name (a stale "dhf" would be loaded next); a
// missing file is no error. Returns what could not be deleted, empty when all went well.
std::string deleteWorkingSet(const std::filesystem::path& folder);

}  // namespace tkz
