#include "ui/control.h"

#include <charconv>

namespace tkz::ui {

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Command:
            return "Command";
        case ControlKind::Label:
            return "Label";
        case ControlKind::Text:
            return "Text";
    }
    return "";
}

std::optional<ControlId> parseControlName(std::string_view name) {
    for (ControlKind kind : {ControlKind::Command, ControlKind::Label, ControlKind::Text}) {
        const std::string_view prefix = kindName(kind);
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = name.substr(prefix.size());
        if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
        int number = 0;
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (ec != std::errc() || end != digits.data() + digits.size() || number < 0)
            return std::nullopt;
        return ControlId{kind, number};
    }
    return std::nullopt;
}

std::string controlName(ControlId id) {
    return kindName(id.kind) + std::to_string(id.number);
}

}  // namespace tkz::ui
