#pragma once
// One control of a form: a push button (Command), a caption (Label) or a single-line
// edit box (Text), addressed by its name: the kind followed by a number, "Command12",
// "Label5", "Text88".
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "ui/color.h"
#include "ui/font.h"

namespace tkz::ui {

// The order of the kinds is the order of the controls in a dump.
enum class ControlKind { Command, Label, Text };

const char* kindName(ControlKind kind);

// Kind and number of a control: the key that orders controls (kind first, then number).
struct ControlId {
    ControlKind kind = ControlKind::Command;
    int number = 0;

    friend auto operator<=>(const ControlId&, const ControlId&) = default;
};

// "Text88" -> {Text, 88}; nothing for any other form (no leading zeros, no blanks).
std::optional<ControlId> parseControlName(std::string_view name);
std::string controlName(ControlId id);

// Position and size as fractions of the screen's width (left, width) and height
// (top, height).
struct Geometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Control {
    ControlId id;
    std::string name;

    std::string text;  // the caption of a Command or Label, the contents of a Text box
    bool visible = true;
    bool enabled = true;
    bool locked = false;  // Text: keys still reach the handler but do not edit the text
    bool border = true;   // Text: a framed box (Labels never have a frame)
    Font font;
    Rgb foreColor = kBlack;
    Rgb backColor = kWindowFace;  // Text boxes start white
    Geometry geometry;

    ControlKind kind() const { return id.kind; }
    // Whether the control can hold the keyboard focus (Labels cannot).
    bool canFocus() const { return id.kind != ControlKind::Label; }
};

}  // namespace tkz::ui
