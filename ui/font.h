#pragma once
// A font as a program asks for it. The family is kept as requested ("Times New Roman",
// "MS Sans Serif"); the binding decides which installed face draws it.
#include <string>

namespace tkz::ui {

struct Font {
    std::string family = "MS Sans Serif";
    double size = 8;  // points
    bool bold = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tkz::ui
