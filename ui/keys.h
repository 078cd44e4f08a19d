#pragma once
// Key codes as the handlers see them: the classic ANSI control codes for the keys that
// edit or confirm, and the Unicode code point for a printable character.
#include <optional>
#include <string>
#include <string_view>

namespace tkz::ui {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;

// A key that types a character into a text box (not a control code, not DEL).
constexpr bool isPrintableKey(int key) {
    return key >= 32 && key != 127 && !(key >= 0x80 && key < 0xA0) && key <= 0x10FFFF;
}

// "Enter", "Esc", "Backspace", "Space", "Tab" (any case), or one character (UTF-8).
std::optional<int> keyFromName(std::string_view name);
// The name a script would use: "Enter" ... or the character itself.
std::string keyName(int key);

}  // namespace tkz::ui
