/*
 * Converts text between UTF-8 in memory and Windows-1252 on disk. utf8SequenceAt decodes one
 * sequence at a time, appendUtf8 encodes one code point, and a single 32-entry table serves both
 * directions for the bytes 0x80..0x9F. decodeFileText tries UTF-8 first and falls back to
 * Windows-1252.
 */
#include "formats/encoding.h"

#include <cstdint>

#include "kernel/utf8.h"

namespace tkz {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (the unassigned five map to
// themselves); 0xA0..0xFF equal Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char toWindows1252(char32_t cp) {
    // Here the code point equals the byte. Any other code point is found by a linear search of the
    // table: U+20AC sits at index 0 and gives byte 0x80, and one absent from the table gives '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t len = utf8SequenceAt(bytes, pos, cp);
        // A length of 0 marks a malformed sequence, so a single bad sequence makes the whole input
        // invalid.
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80 || b >= 0xA0) {
            appendUtf8(out, b);
        } else {
            appendUtf8(out, kHighControls[b - 0x80]);
        }
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t len = utf8SequenceAt(utf8, pos, cp);
        // A malformed sequence advances only one byte, so each of its bytes becomes its own '?'.
        if (len == 0) {
            out += '?';
            ++pos;
        } else {
            out += toWindows1252(cp);
            pos += len;
        }
    }
    return out;
}

std::string decodeFileText(std::string_view bytes) {
    if (isValidUtf8(bytes)) {
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        // The mark is removed only from input already found valid; Windows-1252 input keeps those
        // bytes and converts them.
        if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
        return std::string(bytes);
    }
    return windows1252ToUtf8(bytes);
}

}  // namespace tkz
