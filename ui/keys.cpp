#include "ui/keys.h"

#include <cctype>

#include "ui/utf8.h"

namespace tkz::ui {

namespace {

struct NamedKey {
    const char* name;
    int code;
};
constexpr NamedKey kNamedKeys[] = {{"Enter", kKeyEnter},
                                   {"Esc", kKeyEsc},
                                   {"Backspace", kKeyBackspace},
                                   {"Space", kKeySpace},
                                   {"Tab", kKeyTab}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<int> keyFromName(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (sameIgnoringCase(name, k.name)) return k.code;
    const std::u32string cps = decodeUtf8(name);
    if (cps.size() == 1 && isPrintableKey(static_cast<int>(cps[0])))
        return static_cast<int>(cps[0]);
    return std::nullopt;
}

std::string keyName(int key) {
    for (const auto& k : kNamedKeys)
        if (k.code == key) return k.name;
    if (isPrintableKey(key)) return utf8Of(static_cast<char32_t>(key));
    return "#" + std::to_string(key);
}

}  // namespace tkz::ui
