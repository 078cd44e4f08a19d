#pragma once
// The two ways a file can fail: its content is malformed (FormatError), or the file itself
// cannot be opened, read, written or renamed (FileError). Callers choose the message the
// user sees; what() is for logs and the command line.
#include <charconv>
#include <stdexcept>
#include <string>

namespace tkz {

// Malformed content. Names the file and the 1-based item number (0 when the fault concerns
// the whole file, such as its size), the line the item is on, and what was expected.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string file, int item, int line, const std::string& problem)
        : std::runtime_error(compose(file, item, line, problem)),
          file_(std::move(file)),
          item_(item),
          line_(line) {}

    const std::string& file() const { return file_; }
    int item() const { return item_; }
    int line() const { return line_; }

private:
    static std::string compose(const std::string& file, int item, int line,
                               const std::string& problem) {
        std::string s = "file \"" + file + "\"";
        if (item > 0) s += ", item " + whole(item);
        if (line > 0) s += " (line " + whole(line) + ")";
        return s + ": " + problem;
    }
    static std::string whole(int v) {
        char buf[16];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }

    std::string file_;
    int item_;
    int line_;
};

// A file that cannot be found, read, created, written or renamed into place.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, const std::string& problem)
        : std::runtime_error("file \"" + file + "\": " + problem), file_(std::move(file)) {}

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// A file that could not be written or put in place; code() is the system's error number
// (errno), 0 when the system gave none, so a window program can say why in its own words.
class FileWriteError : public FileError {
public:
    FileWriteError(std::string file, const std::string& problem, int code)
        : FileError(std::move(file), problem), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};

}  // namespace tkz
