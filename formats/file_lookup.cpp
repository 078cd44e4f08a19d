/*
 * Locates, resolves and deletes files by name with ASCII letters folded. findFileNoCase is the
 * core: an exact name wins, else the folder is scanned for a regular file matching without regard
 * to case. resolveFileName and deleteFileNoCase both build on it.
 */
#include "formats/file_lookup.h"

#include <system_error>

namespace tkz {

namespace {

char foldAscii(char c) {
    // Only A..Z are folded, so "É" and "é" stay different names.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty()) return std::nullopt;
    // An empty folder means the current directory for the scan, but returned paths keep folder as
    // given: "Dhf", not "./Dhf".
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    const fs::path exact = folder / name;
    // symlink_status lets an exact name count even as a folder or a dangling link; only the scan
    // is limited to regular files.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;

    // Directory order is arbitrary: take the smallest matching name so the choice is stable.
    std::optional<std::string> best;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    // An increment error ends the scan with whatever has matched so far.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string candidate = it->path().filename().string();
        if (!equalNoCase(candidate, name)) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (!best || candidate < *best) best = candidate;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

std::filesystem::path resolveFileName(const std::filesystem::path& path) {
    const auto found = findFileNoCase(path.parent_path(), path.filename().string());
    return found ? *found : path;
}

std::string deleteFileNoCase(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    // The bound only guards against a file system that reports a removal it did not do.
    for (int variant = 0; variant < 16; ++variant) {
        // Each pass removes one variant and searches again. With "Dhf" and "dhf", two passes
        // delete both and the third finds none.
        const auto found = findFileNoCase(folder, name);
        if (!found) break;
        std::error_code ec;
        // A folder that matches stops the loop with a message and is not removed.
        if (fs::is_directory(fs::symlink_status(*found, ec))) {
            return found->string() + ": is a folder, not a file";
        }
        fs::remove(*found, ec);
        if (ec) return found->string() + ": " + ec.message();
    }
    return {};
}

}  // namespace tkz
