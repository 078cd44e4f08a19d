/*
 * Reads files and checks the files a write would replace, and refuses anything that is not a plain
 * file. readPlainFile opens the path first and then inspects the open descriptor with fstat, so
 * the check and the read concern the same file. writeTarget follows a chain of symbolic links to
 * the file that a write would replace, and checkWritable also checks that file's folder.
 * typeOfMode and kindText turn a stat mode or a filesystem kind into the wording of the message,
 * so both paths describe a refused kind the same way.
 */
#include "formats/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "formats/format_error.h"

namespace tkz {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int e) {
    return std::generic_category().message(e);
}

// What the kind of a file that is not a plain one is called in a message.
std::string kindText(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "is a folder, not a file";
        case fs::file_type::fifo:
            return "is a FIFO (named pipe), not a plain file";
        case fs::file_type::character:
        case fs::file_type::block:
            return "is a device, not a plain file";
        case fs::file_type::socket:
            return "is a socket, not a plain file";
        default:
            return "is not a plain file";
    }
}

// Maps a stat mode to the filesystem kind, so a refusal found by fstat is worded by kindText the
// same way as one found by symlink_status.
fs::file_type typeOfMode(mode_t mode) {
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    if (S_ISREG(mode)) return fs::file_type::regular;
    return fs::file_type::unknown;
}

// Closes the descriptor when the scope ends, so every throw in readPlainFile releases it; a
// negative value from a failed open is not closed. Copying is deleted so the descriptor is closed
// only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string readPlainFile(const fs::path& path, std::size_t maxSize) {
    const std::string name = path.string();
    // Non-blocking, so that opening a FIFO does not wait for a writer; the kind is then
    // checked on what was opened.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // errno is saved before the message is built, because building it could change errno.
        const int e = errno;
        if (e == ENOENT) throw FileError(name, "not found");
        throw FileError(name, "cannot be opened: " + errnoText(e));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw FileError(name, "cannot be read: " + errnoText(errno));
    const fs::file_type type = typeOfMode(st.st_mode);
    if (type != fs::file_type::regular) throw FileError(name, kindText(type));
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // The file is known to be regular by now, so the non-blocking flag is cleared before reading;
    // if F_GETFL fails, the flag stays as it was.
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            throw FileError(name, "cannot be read: " + errnoText(errno));
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        // The size is checked after each chunk, so reading stops at most one chunk past maxSize.
        // The message gives whole MiB: 16 << 20 prints 16.
        if (bytes.size() > maxSize) {
            throw FormatError(
                name, 0, 0,
                "larger than " + std::to_string(maxSize >> 20) + " MiB, not a file of this suite");
        }
    }
    return bytes;
}

fs::path writeTarget(const fs::path& path) {
    fs::path p = path;
    // The bound is that of the system's own lookup of a path.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        const fs::file_status link = fs::symlink_status(p, ec);
        // The type is tested before ec, so a path that does not exist yet, or the missing end of a
        // link, is returned as the file to create.
        if (link.type() == fs::file_type::not_found) return p;
        if (ec) throw FileError(p.string(), "cannot be examined: " + ec.message());
        if (link.type() == fs::file_type::symlink) {
            const fs::path to = fs::read_symlink(p, ec);
            if (ec) throw FileError(p.string(), "cannot follow the link: " + ec.message());
            // A relative link target is resolved against the folder that holds the link.
            p = to.is_absolute() ? to : p.parent_path() / to;
            continue;
        }
        if (link.type() != fs::file_type::regular) {
            throw FileWriteError(p.string(), kindText(link.type()) + ": it is not replaced",
                                 EISDIR);
        }
        return p;
    }
    throw FileError(path.string(), "too many symbolic links");
}

void checkWritable(const fs::path& path) {
    const fs::path target = writeTarget(path);
    // A bare file name has no parent, so its folder is the current one.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (st.type() == fs::file_type::not_found) {
        throw FileError(path.string(), "its folder " + folder.string() + " does not exist");
    }
    if (st.type() != fs::file_type::directory) {
        throw FileError(path.string(), folder.string() + " is not a folder");
    }
}

}  // namespace tkz
