#pragma once
// A working folder in which every write fails in one of the three ways a user meets: the
// folder is read-only, the folder is gone, the disk is full. Seed the folder first (it is
// writable until arm()), then arm() it and write. Read-only and full run on a small tmpfs of
// the test's own (mount needs root or CAP_SYS_ADMIN; as root, permissions alone would not make
// a write fail, and chmod would give another cause than a read-only folder); when the mount is
// refused, available() says why and the test skips that row.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tkz::test {

enum class WriteFailure { ReadOnly, Missing, Full };

// A name for a parameterised test.
inline std::string failureTestName(WriteFailure f) {
    switch (f) {
        case WriteFailure::ReadOnly:
            return "ReadOnlyFolder";
        case WriteFailure::Missing:
            return "MissingFolder";
        case WriteFailure::Full:
            return "FullDisk";
    }
    return "Unknown";
}

inline constexpr WriteFailure kAllWriteFailures[] = {WriteFailure::ReadOnly, WriteFailure::Missing,
                                                     WriteFailure::Full};

class FailingFolder {
public:
    // A fresh folder; `diskBytes` is the size of the tmpfs behind it (room for the seeds).
    explicit FailingFolder(WriteFailure how, std::size_t diskBytes = 4u << 20) : how_(how) {
        namespace fs = std::filesystem;
        std::random_device seed;
        base_ = fs::temp_directory_path() /
                ("tkz-failing-" + std::to_string(seed()) + std::to_string(seed()));
        disk_ = base_ / "disk";
        fs::create_directories(disk_);
        if (how != WriteFailure::Missing) {
            const std::string options = "size=" + std::to_string(diskBytes) + ",mode=0755";
            if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
                mounted_ = true;
            } else {
                why_ = std::string("a small disk of the test's own cannot be mounted (") +
                       std::strerror(errno) + ")";
            }
        }
        dir_ = disk_ / "work";
        fs::create_directories(dir_);
    }
    ~FailingFolder() {
        namespace fs = std::filesystem;
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    // Empty when the failure can be made here, else the reason it cannot (for GTEST_SKIP).
    const std::string& available() const { return why_; }
    WriteFailure how() const { return how_; }
    // The working folder (under a folder of its own, so the disk's filler is not in it).
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

    // From now on every write in dir() fails. False when it could not be done.
    bool arm() {
        namespace fs = std::filesystem;
        switch (how_) {
            case WriteFailure::Missing: {
                std::error_code ec;
                fs::remove_all(dir_, ec);
                return !ec && !fs::exists(dir_);
            }
            case WriteFailure::ReadOnly:
                return mounted_ && ::mount(nullptr, disk_.c_str(), nullptr,
                                           MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            case WriteFailure::Full:
                return mounted_ && fill();
        }
        return false;
    }

private:
    // Writes a filler beside the working folder until the disk refuses another byte.
    bool fill() {
        const std::string filler = (disk_ / "filler").string();
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        std::vector<char> block(4096, 'f');
        int error = 0;
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            for (;;) {
                const ssize_t n = ::write(fd, block.data(), size);
                if (n < 0) {
                    error = errno;
                    break;
                }
            }
        }
        ::close(fd);
        return error == ENOSPC;
    }

    WriteFailure how_;
    std::filesystem::path base_, disk_, dir_;
    bool mounted_ = false;
    std::string why_;
};

// The names and bytes of the plain files in a folder (empty when it is not there).
using FolderSnapshot = std::vector<std::pair<std::string, std::string>>;

inline FolderSnapshot folderSnapshot(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    FolderSnapshot out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::ifstream in(e.path(), std::ios::binary);
        out.emplace_back(e.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// After a refused write: a removed folder is not made again, any other holds what it held.
inline ::testing::AssertionResult keptAsBefore(const FailingFolder& folder,
                                               const FolderSnapshot& before) {
    if (folder.how() == WriteFailure::Missing) {
        if (!std::filesystem::exists(folder.dir())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << folder.dir() << " was made again";
    }
    const FolderSnapshot now = folderSnapshot(folder.dir());
    if (now == before) return ::testing::AssertionSuccess();
    auto names = [](const FolderSnapshot& files) {
        std::string out;
        for (const auto& [name, bytes] : files)
            out += " " + name + " (" + std::to_string(bytes.size()) + " bytes)";
        return out;
    };
    return ::testing::AssertionFailure()
           << "the folder changed: before" << names(before) << "; now" << names(now);
}

// What the Italian programs say after "non si è potuto scrivere: " for each failure.
inline std::string italianReason(WriteFailure f) {
    switch (f) {
        case WriteFailure::ReadOnly:
            return "la cartella è di sola lettura";
        case WriteFailure::Missing:
            return "la cartella non esiste";
        case WriteFailure::Full:
            return "il disco è pieno";
    }
    return {};
}

}  // namespace tkz::test
