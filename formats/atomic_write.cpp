/*
 * Writes a file by write-then-rename. The constructor creates an exclusive temporary file beside
 * the resolved target; write appends, close flushes, and commit renames it over the target.
 * closed_ and done_ keep these steps in order. Any failure, and destruction before commit, goes
 * through discard, which closes and removes the temporary file.
 */
#include "formats/atomic_write.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/plain_file.h"

namespace tkz {

namespace {

std::string errnoText() {
    return std::generic_category().message(errno);
}

std::string randomSuffix(std::mt19937_64& rng) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    // Twelve hex digits from the low 48 bits of one random draw, lowest nibble first.
    for (std::uint64_t v = rng(), i = 0; i < 12; ++i, v >>= 4) s += kHex[v & 15];
    return s;
}

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target)
    : target_(writeTarget(resolveFileName(target))) {
    std::random_device seed;
    std::mt19937_64 rng((std::uint64_t{seed()} << 32) ^ seed());
    const std::string base = "." + target_.filename().string() + ".tmp-";
    // "x": exclusive creation, so an existing file (another writer's temporary) is never reused.
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        temp_ = target_.parent_path() / (base + randomSuffix(rng));
        errno = 0;
        file_ = std::fopen(temp_.string().c_str(), "wbx");
        // Only a name clash is retried, up to 16 times; any other error ends the loop at once with
        // errno kept for the message.
        if (!file_ && errno != EEXIST) break;
    }
    if (!file_) {
        const int code = errno;
        throw FileWriteError(target_.string(), "cannot create a temporary file: " + errnoText(),
                             code);
    }
}

AtomicFile::~AtomicFile() {
    if (!done_) discard();
}

void AtomicFile::discard() noexcept {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    done_ = true;
}

void AtomicFile::write(std::string_view bytes) {
    if (done_ || closed_) throw FileError(target_.string(), "write after the file was closed");
    if (bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        const int code = errno;
        // The reason is read before discard, which can change errno.
        const std::string why = errnoText();
        discard();
        throw FileWriteError(target_.string(), "cannot write: " + why, code);
    }
}

void AtomicFile::close() {
    if (done_) throw FileError(target_.string(), "commit after the file was closed");
    // A second close does nothing, so commit after an explicit close works.
    if (closed_) return;
    errno = 0;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    // fclose runs even when the flush failed, and file_ is cleared so discard never closes the
    // stream twice.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        const int code = errno;
        const std::string why = errnoText();
        discard();
        throw FileWriteError(target_.string(), "cannot write: " + why, code);
    }
    closed_ = true;
}

void AtomicFile::commit() {
    close();
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        discard();
        throw FileWriteError(target_.string(), "cannot replace the file: " + ec.message(),
                             ec.value());
    }
    // done_ stops the destructor from removing anything after a successful rename.
    done_ = true;
}

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile file(target);
    file.write(bytes);
    file.commit();
}

void AtomicFileSet::add(const std::filesystem::path& target, std::string_view bytes) {
    try {
        auto file = std::make_unique<AtomicFile>(target);
        file->write(bytes);
        file->close();
        files_.push_back(std::move(file));
    } catch (...) {
        // Clearing destroys the files added so far, and their destructors remove their temporary
        // files.
        files_.clear();
        throw;
    }
}

void AtomicFileSet::commit() {
    // When one rename throws, the files after it stay in the set uncommitted and are removed when
    // the set is destroyed.
    for (auto& file : files_) file->commit();
    files_.clear();
}

}  // namespace tkz
