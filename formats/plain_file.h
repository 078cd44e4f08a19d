#pragma once
// Only plain files are read or replaced. A FIFO or a device named as an input would block or
// never end, a folder cannot be read; a writer that renamed its result over a device node, a
// FIFO or a folder would destroy it (over the system's null device, when run as root). A
// symbolic link is written through: its target is replaced, the link stays.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tkz {

// The whole content of a plain file, at most maxSize bytes. The kind is checked on the open
// file, so a FIFO is refused without waiting for a writer. Throws FileError naming the file
// (missing, a folder, not a plain file, unreadable) and FormatError when it is larger.
std::string readPlainFile(const std::filesystem::path& path, std::size_t maxSize);

// The file that writing `path` replaces: path itself, or the end of its chain of symbolic
// links. Throws FileError when that file exists and is not a plain file (a folder, a FIFO,
// a device or a socket), or the links go round in a circle.
std::filesystem::path writeTarget(const std::filesystem::path& path);

// Throws FileError unless a file could be written at `path`: its folder exists and is a
// folder, and writeTarget accepts it. Nothing is created.
void checkWritable(const std::filesystem::path& path);

}  // namespace tkz
