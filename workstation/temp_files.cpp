#include "workstation/temp_files.h"

#include "formats/file_lookup.h"

namespace tkz::workstation {

namespace fs = std::filesystem;

const std::vector<std::string>& temporaryFileNames() {
    // The result files RH and RF by name: a wildcard "r?" would also take a user's "r2".
    static const std::vector<std::string> names = {"CX1925-2.22", "geocar", "RH",
                                                   "RF",          "suppl",  "wxy"};
    return names;
}

std::vector<std::string> deleteTemporaryFiles(const fs::path& folder) {
    std::vector<std::string> failed;
    for (const std::string& name : temporaryFileNames()) {
        const std::string problem = deleteFileNoCase(folder, name);
        if (!problem.empty()) failed.push_back(problem);
    }
    return failed;
}

}  // namespace tkz::workstation
