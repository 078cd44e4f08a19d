#include "report/numbers.h"

#include "kernel/numtext.h"

namespace tkz::report {

std::string fVq(Language lang, double x) {
    return tkz::fVq(x, lang == Language::Italian ? FvqStyle::ReportItalian
                                                 : FvqStyle::ReportEnglish);
}

std::string plainNumber(Language lang, double x) {
    std::string text = numberText(x);
    if (lang == Language::Italian) {
        const std::size_t point = text.find('.');
        if (point != std::string::npos) text[point] = ',';
    }
    return text + ' ';
}

}  // namespace tkz::report
