#pragma once
// Where the shipped data (factor sets Dhf1..Dhf5, CODICI, sample geometry files) is found:
// TKZ_DATA_DIR when set, else beside the installed executable (../share/tkz, then the
// executable's own folder), else the source tree's data/ (a build folder inside the source
// tree, or the source folder the build names with TKZ_SOURCE_DIR).
#include <filesystem>
#include <optional>
#include <vector>

namespace tkz {

// The folders looked at, in order (existing or not).
std::vector<std::filesystem::path> dataDirCandidates();
// The first candidate that holds the shipped set Dhf1; nothing when none does. With
// TKZ_DATA_DIR set, only that folder counts: a wrong setting is not papered over.
std::optional<std::filesystem::path> findDataDir();

// The running executable, from /proc/self/exe; empty when it cannot be told.
std::filesystem::path executablePath();

}  // namespace tkz
