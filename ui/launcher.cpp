#include "ui/launcher.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace tkz::ui {

namespace {

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<std::string> siblingProgram(std::string_view requested) {
    std::string name = lowerCase(requested);
    if (name.size() > 4 && name.ends_with(".exe")) name.resize(name.size() - 4);
    if (name == "vuvori") return "Vuvori";
    if (name == "vidu") return "Vidu";
    if (name == "tkzdati") return "tkzdati";
    return std::nullopt;
}

bool RecordLauncher::launch(std::string_view program) {
    const auto exe = siblingProgram(program);
    if (!exe) {
        std::cerr << "launch refused: not a program of the suite: " << program << '\n';
        return false;
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << *exe << '\n';
    out.flush();
    return static_cast<bool>(out);
}

bool RefusingLauncher::launch(std::string_view program) {
    std::cerr << "launch of " << program << " not available here\n";
    return false;
}

std::optional<std::string> launchRecordFile() {
    const char* value = std::getenv("TKZ_LAUNCH");
    if (!value) return std::nullopt;
    const std::string_view v(value);
    constexpr std::string_view kPrefix = "record:";
    if (!v.starts_with(kPrefix) || v.size() == kPrefix.size()) return std::nullopt;
    return std::string(v.substr(kPrefix.size()));
}

}  // namespace tkz::ui
