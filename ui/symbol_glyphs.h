#pragma once
// Letters that the classic screens wrote "in the Symbol font" become their Unicode
// glyphs, drawn in the ordinary text font (the font "Symbol" is never selected: on some
// systems it is symbol-encoded and draws no Unicode at all).
#include <string>
#include <string_view>

namespace tkz::ui {

// The glyph for one character code of the Symbol font's layout: Latin letters give the
// Greek letter in their place ('a' α, 'b' β, 'd' δ, 'e' ε, 'g' γ, 'n' ν, 'r' ρ, 's' σ,
// 'D' Δ, ...), 0xD6 the radical sign √, 0xB3 ≥, 0xA3 ≤, 0xB1 ±, 0xB4 ×, 0xB0 °.
// Any other code is returned as itself.
char32_t symbolGlyph(char32_t code);

// The glyphs of every character of text (UTF-8; a stray byte counts as Latin-1, so
// both "\xD6" and "Ö" give √).
std::string symbolText(std::string_view text);

}  // namespace tkz::ui
