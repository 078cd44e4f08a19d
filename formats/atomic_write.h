#pragma once
// Files are written whole or not at all: the bytes go to a temporary file in the same folder,
// which is renamed over the target only after everything has been written and closed. A write
// that fails or is abandoned half-way leaves the previous file as it was and no temporary file.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tkz {

class AtomicFile {
public:
    // Opens a fresh temporary file beside target. The target is resolved without regard to
    // case (an existing "geocar" is replaced when "GEOCAR" is written). Throws FileError.
    explicit AtomicFile(const std::filesystem::path& target);
    // Not committed: the temporary file is removed and the target stays untouched.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes to the temporary file. Throws FileError.
    void write(std::string_view bytes);
    // Flushes, closes and renames the temporary file over the target. Throws FileError (the
    // temporary file is then removed).
    void commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool done_ = false;
};

// The whole content at once.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tkz
