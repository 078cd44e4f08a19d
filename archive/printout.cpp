#include "archive/printout.h"

#include "archive/data_page.h"
#include "ui/utf8.h"

namespace tkz::archive {

namespace {

constexpr double kLineHeight = 4.5;  // the text cursor's pitch, as on the screen
constexpr int kLineWidth = 2;

class Sheet {
public:
    Sheet() {
        page_.scale = ui::Scale{-30, 0, 203.4, 272.9};
        font_ = ui::Font{"Times New Roman", 12, false};
    }
    void setFontSize(double points) { font_.size = points; }
    void line(double x1, double y1, double x2, double y2) {
        page_.items.emplace_back(ui::LineItem{x1, y1, x2, y2, ui::kBlack, kLineWidth});
    }
    void textAt(double x, double y, const std::string& text) {
        if (text.empty()) return;
        page_.items.emplace_back(ui::TextItem{x, y, false, font_, ui::kBlack, text});
    }
    // Text at the cursor, then the cursor stays.
    void put(const std::string& text) { textAt(x_, y_, text); }
    void newLine(double step) {
        x_ = 0;
        y_ += step * kLineHeight;
    }
    void moveTo(double x, double y) {
        x_ = x;
        y_ = y;
    }
    ui::PrintPage take() { return std::move(page_); }

private:
    ui::PrintPage page_;
    ui::Font font_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace

std::pair<std::string, std::string> splitDescription(const std::string& description) {
    const std::u32string chars = ui::decodeUtf8(description);
    if (chars.size() < 80) return {description, {}};
    for (std::size_t i = 69; i < chars.size(); ++i) {
        if (chars[i] != U' ') continue;
        std::string first;
        std::string rest;
        for (std::size_t k = 0; k < chars.size(); ++k)
            (k <= i ? first : rest) += ui::utf8Of(chars[k]);
        return {first, rest};
    }
    return {{}, description};
}

ui::PrintPage composePrintout(const EditorState& state) {
    Sheet sheet;
    // The frame and the title.
    sheet.line(-3, 18, 157, 18);
    sheet.line(157, 18, 157, 26);
    sheet.line(157, 26, -3, 26);
    sheet.line(-3, 26, -3, 18);
    sheet.textAt(40, 20, "Tkzdati  -  Parametri costanti per Tkzaut");
    // Where the data come from.
    sheet.moveTo(0, 30);
    if (state.callMode == kCalledByTkzaut) {
        sheet.put("Dati messi a punto per una specifica applicazione:");
        sheet.newLine(1.1);
        sheet.put(state.set.runLabel);
        const auto [first, rest] = splitDescription(state.set.pairDescription);
        for (const std::string& part : {first, rest}) {
            if (part.empty()) continue;
            sheet.newLine(1.1);
            sheet.put(part);
        }
    } else {
        sheet.put("Numero d'ordine del file:  " + state.setNumber);
    }
    // The lines of the data page.
    sheet.newLine(2);
    sheet.setFontSize(11);
    FactorSet set = state.set;
    const DataPageLines lines = composeDataPage(set, state.setNumber);
    for (int r = 1; r <= kRows; ++r) {
        sheet.put(lines.rows[r]);
        sheet.newLine(1.25);
    }
    return sheet.take();
}

}  // namespace tkz::archive
