#include "ui/symbol_glyphs.h"

#include "ui/utf8.h"

namespace tkz::ui {

namespace {

// The Symbol font puts Greek letters where the Latin letters are.
constexpr char32_t kLower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                 U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                 U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
constexpr char32_t kUpper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                 U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                 U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};

}  // namespace

char32_t symbolGlyph(char32_t code) {
    if (code >= U'a' && code <= U'z') return kLower[code - U'a'];
    if (code >= U'A' && code <= U'Z') return kUpper[code - U'A'];
    switch (code) {
        case 0xA3:
            return U'≤';
        case 0xA5:
            return U'∞';
        case 0xB0:
            return U'°';
        case 0xB1:
            return U'±';
        case 0xB3:
            return U'≥';
        case 0xB4:
            return U'×';
        case 0xB9:
            return U'≠';
        case 0xBB:
            return U'≈';
        case 0xD6:
            return U'√';
        case 0xD7:
            return U'⋅';
        default:
            return code;
    }
}

std::string symbolText(std::string_view text) {
    std::string out;
    for (char32_t c : decodeUtf8(text)) appendUtf8(out, symbolGlyph(c));
    return out;
}

}  // namespace tkz::ui
