#include "workstation/temp_files.h"

#include <system_error>

namespace tkz::workstation {

namespace fs = std::filesystem;

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

}  // namespace

const std::vector<std::string>& temporaryFileNames() {
    // The result files RH and RF by name: a wildcard "r?" would also take a user's "r2".
    static const std::vector<std::string> names = {"CX1925-2.22", "geocar", "RH",
                                                   "RF",          "suppl",  "wxy"};
    return names;
}

std::vector<std::string> deleteTemporaryFiles(const fs::path& folder) {
    std::vector<std::string> failed;
    for (const std::string& name : temporaryFileNames()) {
        std::vector<fs::path> matches;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (!sameNameNoCase(entry, name)) continue;
            std::error_code typeEc;
            if (it->is_regular_file(typeEc)) matches.push_back(it->path());
        }
        for (const fs::path& p : matches) {
            std::error_code rm;
            fs::remove(p, rm);
            if (rm) failed.push_back(p.filename().string());
        }
    }
    return failed;
}

}  // namespace tkz::workstation
