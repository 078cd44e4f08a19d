#pragma once
// Text encodings of the exchanged files. In memory every text is UTF-8; on disk the suite
// writes Windows-1252 so that files move freely to and from Windows, and reads either.
#include <string>
#include <string_view>

namespace tkz {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
// beyond U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, as Windows does.
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character the code page cannot hold, and each byte of a
// malformed sequence, becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);

// File content as UTF-8: taken as UTF-8 when it is valid (a leading byte-order mark is
// dropped), else as Windows-1252.
std::string decodeFileText(std::string_view bytes);

}  // namespace tkz
