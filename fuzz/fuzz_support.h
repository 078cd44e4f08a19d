#pragma once
// What the file-reader targets share. The readers take a path, as the programs call them, so
// each input becomes this process's scratch file (in /dev/shm when there is one: no disk
// traffic). A reader may only return or throw its own errors; what it returns must go
// through the file's writer and read back to the very same file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "formats/encoding.h"
#include "formats/format_error.h"

namespace tkz::fuzz {

[[noreturn]] inline void finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

// This process's scratch file, removed when the fuzzer ends normally.
class ScratchFile {
public:
    ScratchFile() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto dir = std::filesystem::is_directory(shm, ec)
                             ? shm
                             : std::filesystem::temp_directory_path();
        path_ = dir / ("tkz-fuzz-" + std::to_string(::getpid()));
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& scratchPath() {
    static const ScratchFile file;
    return file.path();
}

// The scratch file holding exactly these bytes.
inline const std::filesystem::path& scratchFile(std::string_view bytes) {
    const auto& path = scratchPath();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) finding("cannot write the scratch file " + path.string());
    return path;
}

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The suite writes Windows-1252 and reads a file as UTF-8 when it is valid: written bytes
// that happen to form valid UTF-8 with non-ASCII characters in them ("Ã©" is C3 A9) read back
// as other text. That is the encoding rule, not a reader fault, so such files are left out of
// the comparison.
inline bool readsBackAsWritten(std::string_view written) {
    for (const char c : written) {
        if (static_cast<unsigned char>(c) >= 0x80) return !isValidUtf8(written);
    }
    return true;
}

// `first` is what the reader made of the input; `bytes` is the file's writer, `read` its
// reader. The writer must take it, and the file written must read back to content that is
// written the same way.
template <class File, class Read, class Bytes>
void checkRoundTrip(const File& first, Read read, Bytes bytes) {
    const std::string written = bytes(first);
    File second;
    try {
        second = read(scratchFile(written));
    } catch (const std::exception& e) {
        finding(std::string("the file written from what was read does not read back: ") +
                e.what());
    }
    if (readsBackAsWritten(written) && bytes(second) != written) {
        finding("the file written from what was read reads back as different content");
    }
}

// The whole of a file-reader target: the reader on the input; its own errors end the input,
// anything it reads must pass the round trip.
template <class Read, class Bytes>
int readerTarget(const std::uint8_t* data, std::size_t size, Read read, Bytes bytes) {
    decltype(read(scratchPath())) file;
    try {
        file = read(scratchFile(asBytes(data, size)));
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    checkRoundTrip(file, read, bytes);
    return 0;
}

}  // namespace tkz::fuzz
