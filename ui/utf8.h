#pragma once
// The few UTF-8 operations the window layer needs: keys arrive as code points and
// texts are stored as UTF-8.
#include <string>
#include <string_view>

#include "kernel/utf8.h"

namespace tkz::ui {

std::string utf8Of(char32_t cp);

// Code points of text. A byte that does not start a valid UTF-8 sequence is taken as
// Windows-1252/Latin-1 (one code point for that byte), so no input is ever lost.
std::u32string decodeUtf8(std::string_view text);

// Removes the last code point of text (no effect on an empty text).
void eraseLastCodePoint(std::string& text);

}  // namespace tkz::ui
