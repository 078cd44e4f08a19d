#include "report/report.h"

#include "ui/utf8.h"

namespace tkz::report {

Report::Report(Language l, ReportData& d, ReportPrinter& p) : lang(l), data(d), page(p) {
    runCode = d.runCode;
    runMode = d.runMode;
    rhLevels = d.rhLevels;
    rfLevels = d.rfLevels;
    page.setJobHeader(jobText());
    updatePageNumbers();
}

void Report::setCaseMode(int mode) {
    caseMode = mode;
    updatePageNumbers();
}

void Report::updatePageNumbers() {
    page.setPageNumbers(!(caseMode > 0 || runMode == 5));
}

std::string levelLetter(int level) {
    return std::string(1, static_cast<char>('a' + level - 1));
}

CutText cutText(std::string_view utf8, int longer, int from) {
    const std::u32string chars = ui::decodeUtf8(utf8);
    const auto encode = [](std::u32string_view part) {
        std::string out;
        for (char32_t c : part) out += ui::utf8Of(c);
        return out;
    };
    if (static_cast<int>(chars.size()) <= longer) return {encode(chars), {}};
    const std::size_t blank = chars.find(U' ', static_cast<std::size_t>(from - 1));
    if (blank == std::u32string::npos) return {{}, encode(chars)};
    const std::u32string_view all(chars);
    return {encode(all.substr(0, blank + 1)), encode(all.substr(blank + 1))};
}

}  // namespace tkz::report
