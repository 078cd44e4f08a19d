#pragma once
// The two report programs are one body of code: Vuvori prints in Italian, Vidu in English.
#include <string_view>

namespace tkz::report {

enum class Language { Italian, English };

// "Vuvori" or "Vidu": the program's name, also the stem of its PDF file.
inline std::string_view programName(Language lang) {
    return lang == Language::Italian ? "Vuvori" : "Vidu";
}

// The window caption of each program.
inline std::string_view windowCaption(Language lang) {
    return lang == Language::Italian ? "Vuvori dati in italiano" : "Vuvori dati in inglese";
}

}  // namespace tkz::report
