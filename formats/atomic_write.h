#pragma once
// Files are written whole or not at all: the bytes go to a temporary file in the same folder,
// which is renamed over the target only after everything has been written and closed. A write
// that fails or is abandoned half-way leaves the previous file as it was and no temporary file.
// Only plain files are replaced (formats/plain_file.h): a folder, a FIFO or a device in the
// target's place is refused, and a symbolic link is written through to the file it names.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tkz {

class AtomicFile {
public:
    // Opens a fresh temporary file beside target. The target is resolved without regard to
    // case (an existing "geocar" is replaced when "GEOCAR" is written) and through symbolic
    // links. Throws FileError, also when the target is not a plain file.
    explicit AtomicFile(const std::filesystem::path& target);
    // Not committed: the temporary file is removed and the target stays untouched.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes to the temporary file. Throws FileError.
    void write(std::string_view bytes);
    // Flushes and closes the temporary file; the target is not touched yet. Throws FileError
    // (the temporary file is then removed).
    void close();
    // close() when not done yet, then renames the temporary file over the target. Throws
    // FileError (the temporary file is then removed).
    void commit();

    // The file that commit() replaces.
    const std::filesystem::path& target() const { return target_; }

private:
    void discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool closed_ = false;
    bool done_ = false;
};

// The whole content at once.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Several files that belong together (the result files of one run): each is written whole to
// its temporary file as it is added, and none replaces its target until all have been
// written; then they are renamed one after the other. A failure while adding leaves every
// target as it was.
class AtomicFileSet {
public:
    // Throws FileError (nothing of the set is renamed then; the set is dropped).
    void add(const std::filesystem::path& target, std::string_view bytes);
    // Renames every file into place. Throws FileError when a rename fails (only a failure of
    // the system can do that once the files are written: the targets renamed before it stay).
    void commit();

private:
    std::vector<std::unique_ptr<AtomicFile>> files_;
};

}  // namespace tkz
