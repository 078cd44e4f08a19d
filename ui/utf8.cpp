#include "ui/utf8.h"

namespace tkz::ui {

std::string utf8Of(char32_t cp) {
    std::string s;
    appendUtf8(s, cp);
    return s;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t len = utf8SequenceAt(text, i, cp);
        if (len == 0) {
            out += static_cast<char32_t>(static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            out += cp;
            i += len;
        }
    }
    return out;
}

void eraseLastCodePoint(std::string& text) {
    if (text.empty()) return;
    std::size_t i = text.size() - 1;
    // Step back over continuation bytes, but never more than a sequence can hold.
    while (i > 0 && text.size() - i < 4 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    char32_t cp = 0;
    if (utf8SequenceAt(text, i, cp) == text.size() - i) {
        text.erase(i);
    } else {
        text.pop_back();
    }
}

}  // namespace tkz::ui
