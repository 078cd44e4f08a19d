#include "ui/file_write.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace tkz::ui {

namespace {

// A temporary file of our own in the target's folder, created exclusively so that no file of
// the user's is ever overwritten on the way; null when none could be made.
std::FILE* createTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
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
    std::filesystem::path temp;
    std::FILE* f = createTemporary(std::filesystem::path(path), temp);
    if (!f) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (written && closed) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace tkz::ui
