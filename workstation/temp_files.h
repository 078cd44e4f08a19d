#pragma once
// The temporary files of a run, deleted at start-up and at exit: "CX1925-2.22", "geocar",
// the result files RH and RF, "suppl" and "wxy", names matched without regard to case.
// Only these: any other file of the working folder ("r2", "rx" ...) belongs to the user
// and stays. The case-depth files INDUR1 and INDUR2 are not temporary.
#include <filesystem>
#include <string>
#include <vector>

namespace tkz::workstation {

// The names in the order they are deleted.
const std::vector<std::string>& temporaryFileNames();

// Deletes every regular file of the folder whose name matches one of them (all case
// variants). A missing file is no error; a file that cannot be deleted is skipped and
// named in the result.
std::vector<std::string> deleteTemporaryFiles(const std::filesystem::path& folder);

}  // namespace tkz::workstation
