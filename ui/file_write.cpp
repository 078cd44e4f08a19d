#include "ui/file_write.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

namespace tkz::ui {

namespace {

namespace fs = std::filesystem;

// The file that writing `path` replaces: the end of its chain of symbolic links (the link
// stays, its target gets the content); nothing when that is not a plain file (a folder, a
// FIFO, a device), which is never replaced.
std::optional<fs::path> replaceableTarget(const fs::path& path) {
    fs::path p = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (st.type() == fs::file_type::not_found) return p;
        if (ec) return std::nullopt;
        if (st.type() == fs::file_type::symlink) {
            const fs::path to = fs::read_symlink(p, ec);
            if (ec) return std::nullopt;
            p = to.is_absolute() ? to : p.parent_path() / to;
            continue;
        }
        if (st.type() != fs::file_type::regular) return std::nullopt;
        return p;
    }
    return std::nullopt;
}

// A temporary file of our own in the target's folder, created exclusively so that no file of
// the user's is ever overwritten on the way; null when none could be made.
std::FILE* createTemporary(const fs::path& target, fs::path& temp) {
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = target.parent_path() /
               ("." + target.filename().string() + ".tmp-" + std::to_string(seed()));
        if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return f;
    }
    return nullptr;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view content) {
    const std::optional<fs::path> target = replaceableTarget(fs::path(path));
    if (!target) {
        errno = EISDIR;
        return false;
    }
    fs::path temp;
    errno = 0;
    std::FILE* f = createTemporary(*target, temp);
    if (!f) return false;
    int why = 0;
    if (std::fwrite(content.data(), 1, content.size(), f) != content.size()) why = errno;
    if (std::fclose(f) != 0 && why == 0) why = errno;
    std::error_code ec;
    if (why == 0) {
        fs::rename(temp, *target, ec);
        if (!ec) return true;
        why = ec.value();
    }
    fs::remove(temp, ec);
    errno = why;
    return false;
}

}  // namespace tkz::ui
