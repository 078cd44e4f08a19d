#pragma once
// The UTF-8 primitives that the files and the window layer share: texts are UTF-8 in memory.
#include <cstddef>
#include <string>
#include <string_view>

namespace tkz {

// Appends code point cp as UTF-8 (a surrogate or a value beyond U+10FFFF becomes U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

// Length (1..4) of the well-formed UTF-8 sequence at text[pos], with its code point in cp;
// 0 when the bytes there are not one (overlong forms, surrogates, truncation included).
std::size_t utf8SequenceAt(std::string_view text, std::size_t pos, char32_t& cp);

}  // namespace tkz
