/*
 * Finds the folder of shipped data. dataDirCandidates builds an ordered list of folders, using
 * executablePath for the ones beside the binary. findDataDir then takes the first of them that is
 * a folder holding a file that matches Dhf1 without regard to case.
 */
#include "formats/data_dir.h"

#include <cstdlib>
#include <system_error>

#include "formats/file_lookup.h"

namespace tkz {

namespace fs = std::filesystem;

fs::path executablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Any read_symlink error gives an empty path, and dataDirCandidates then skips every folder
    // derived from the executable.
    return ec ? fs::path() : exe;
}

std::vector<fs::path> dataDirCandidates() {
    std::vector<fs::path> dirs;
    if (const char* env = std::getenv("TKZ_DATA_DIR"); env && *env) {
        dirs.emplace_back(env);
        return dirs;
    }
    const fs::path exe = executablePath();
    if (!exe.empty()) {
        const fs::path bin = exe.parent_path();
        dirs.push_back(bin.parent_path() / "share" / "tkz");  // prefix/bin and prefix/share/tkz
        dirs.push_back(bin);
        // A build folder inside the source tree: SOURCE/build-x/bin/tkz.
        const fs::path source = bin.parent_path().parent_path();
        std::error_code ec;
        if (fs::exists(source / "CMakeLists.txt", ec)) dirs.push_back(source / "data");
    }
#ifdef TKZ_SOURCE_DIR
    dirs.push_back(fs::path(TKZ_SOURCE_DIR) / "data");
#endif
    return dirs;
}

std::optional<fs::path> findDataDir() {
    for (const fs::path& dir : dataDirCandidates()) {
        std::error_code ec;
        if (fs::is_directory(dir, ec) && findFileNoCase(dir, "Dhf1")) return dir;
    }
    return std::nullopt;
}

}  // namespace tkz
