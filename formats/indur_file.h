#pragma once
// The case-depth files INDUR1 and INDUR2 (same content, 17 records): the twelve values of
// the check one a record, the two level headings, the note twice, then the run label, the
// number of levels and the gear selector.
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/case_depth.h"

namespace tkz {

inline constexpr const char* kIndur1FileName = "INDUR1";
inline constexpr const char* kIndur2FileName = "INDUR2";

// The file as it stands, as the report printer reads it.
struct IndurFile {
    Array1<double, 12> H{};      // records 1..12: the values of CaseDepth::value
    Array1<std::string, 4> T{};  // heading pinion, heading wheel, note, note again
    std::string runLabel;        // record 17
    int levels = 0;              // n
    int gearSelector = 0;        // 1 pinion, 2 wheel, 3 both

    bool operator==(const IndurFile&) const = default;
};

// The content written for a check: the note goes in twice.
IndurFile indurFromCaseDepth(const CaseDepth& depth, const std::string& runLabel);

std::string indurBytes(const IndurFile& file);
void writeIndur(const std::filesystem::path& path, const IndurFile& file);
// INDUR1, then INDUR2, with the same content.
void writeIndurFiles(const std::filesystem::path& folder, const CaseDepth& depth,
                     const std::string& runLabel);
// Throws FileError or FormatError (naming the file and the item).
IndurFile readIndur(const std::filesystem::path& path);

// Deletes INDUR1 and INDUR2 (names matched without regard to case); a missing file is no
// error. Returns what could not be deleted, empty when all went well.
std::string deleteIndurFiles(const std::filesystem::path& folder);

}  // namespace tkz
