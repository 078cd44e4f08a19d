#pragma once
// A colour as the programs give it: red, green, blue from 0 to 255.
#include <cstdint>
#include <string>

namespace tkz::ui {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb(int r, int g, int b) {
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

// Colours the forms start with (a light window face, black ink, white edit boxes).
inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kWhite = rgb(255, 255, 255);
inline constexpr Rgb kYellow = rgb(255, 255, 0);
inline constexpr Rgb kWindowFace = rgb(240, 240, 240);

// "#RRGGBB", upper-case hex digits.
std::string hexText(Rgb c);

}  // namespace tkz::ui
