#include "report/page.h"

#include <stdexcept>

#include "kernel/numtext.h"
#include "report/texts.h"
#include "ui/symbol_glyphs.h"

namespace tkz::report {

namespace {

constexpr double kDotsPerUnit = ui::ApproxFontMetrics::kDotsPerInch / 25.4;
constexpr int kLineWidth = 2;
constexpr double kFrameLeft = -3.0;
constexpr double kFrameRight = 157.0;
constexpr double kFrameTop = 11.0;
constexpr double kFrameBottom = 265.0;
constexpr double kHeaderBand = 19.0;

// ApproxFontMetrics measured in printer units (1 unit = 1 mm on the page).
class ApproxPrinterMetrics final : public ui::FontMetrics {
public:
    double lineHeightPx(const ui::Font& font) const override {
        return ui::ApproxFontMetrics::instance().lineHeightPx(font) / kDotsPerUnit;
    }
    double textWidthPx(const ui::Font& font, std::string_view text) const override {
        return ui::ApproxFontMetrics::instance().textWidthPx(font, text) / kDotsPerUnit;
    }
};

ui::Font textFont() {
    return ui::Font{kTextFont, kTextFontSize, false};
}

}  // namespace

const ui::FontMetrics& approxPrinterMetrics() {
    static const ApproxPrinterMetrics metrics;
    return metrics;
}

ReportPrinter::ReportPrinter(Language lang, ui::PrintSink& sink, const ui::FontMetrics& metrics)
    : lang_(lang), sink_(sink), metrics_(metrics), font_(textFont()) {}

void ReportPrinter::resetFont() {
    font_ = textFont();
}

void ReportPrinter::sPag() {
    endPage();
    page_ = ui::PrintPage{};
    page_.scale = ui::Scale{kPageLeft, 0.0, kPageWidth, kPageHeight};
    open_ = true;
    underline_ = false;
    resetFont();

    line(kFrameLeft, kFrameTop, kFrameRight, kFrameTop);
    line(kFrameRight, kFrameTop, kFrameRight, kFrameBottom);
    line(kFrameRight, kFrameBottom, kFrameLeft, kFrameBottom);
    line(kFrameLeft, kFrameBottom, kFrameLeft, kFrameTop);
    line(kFrameLeft, kHeaderBand, kFrameRight, kHeaderBand);

    if (!headerText_.empty()) addText(0.0, 13.0, font_, headerText_);
    headerText_ = jobHeader_;

    if (pageNumbers_) {
        ++pageCount_;
        line(140.0, kHeaderBand, 140.0, kFrameTop);
        const std::string number =
            std::string(tr(lang_, TextSection::Common, "pag.")) + numberText(pageCount_);
        addText(pageCount_ > 9 ? 141.5 : 142.5, 13.0, font_, number);
    }
    setCursor(0.0, 21.0);
    printerY_ = y_;
    atPageStart_ = true;
}

void ReportPrinter::endPage() {
    if (!open_) return;
    open_ = false;
    ++pagesPrinted_;
    sink_.printPage(page_);
    page_ = ui::PrintPage{};
}

void ReportPrinter::setCursor(double x, double y) {
    x_ = x;
    y_ = y;
}

void ReportPrinter::sL0y(double spacing) {
    lineSpacing_ = spacing;
    sL0y();
}

void ReportPrinter::sL0y() {
    y_ += lineSpacing_ * kLinePitch;
    x_ = 0.0;
    atPageStart_ = false;
    if (lang_ == Language::Italian) font_.bold = false;
    if (y_ > kPageBottom) {
        sPag();
        if (twoColumns_) svert();
    }
}

void ReportPrinter::sLxy(double x) {
    sLxy(x, y_);
}

void ReportPrinter::sLxy(double x, double y) {
    setCursor(x, y);
    if (lang_ == Language::Italian) font_.bold = false;
}

void ReportPrinter::addText(double x, double y, const ui::Font& font, std::string_view utf8) {
    if (!open_) throw std::logic_error("report text outside a page (sPag first)");
    ui::TextItem item;
    item.x = x;
    item.y = y;
    item.font = font;
    item.text = std::string(utf8);
    page_.items.emplace_back(std::move(item));
    printerY_ = y + metrics_.lineHeightPx(font);
}

void ReportPrinter::text(std::string_view utf8) {
    addText(x_, y_, font_, utf8);
    if (underline_ && !utf8.empty()) {
        // The underline sits just below the baseline: about one em below the top.
        const double below = font_.size * 25.4 / 72.0;
        line(x_, y_ + below, x_ + textWidth(utf8), y_ + below);
    }
    x_ += textWidth(utf8);
    atPageStart_ = false;
}

void ReportPrinter::textAt(double x, std::string_view utf8) {
    x_ = x;
    text(utf8);
}

void ReportPrinter::sLq(char latin) {
    ui::Font greek = font_;
    greek.family = kTextFont;
    greek.size = kGreekFontSize;
    addText(x_, y_ - 0.4, greek, ui::symbolText(std::string_view(&latin, 1)));
    // The printer's own line position follows the text line, not the raised letter.
    printerY_ = y_ + metrics_.lineHeightPx(greek);
    resetFont();
    x_ += 2.6;
    atPageStart_ = false;
}

void ReportPrinter::sSqr() {
    addText(x_, y_, font_, ui::symbolText("\xD6"));
    resetFont();
    x_ += 2.8;
    atPageStart_ = false;
}

double ReportPrinter::textWidth(std::string_view utf8) const {
    return metrics_.textWidthPx(font_, utf8);
}

void ReportPrinter::setFont(std::string family, double points) {
    font_.family = std::move(family);
    font_.size = points;
}

void ReportPrinter::line(double x1, double y1, double x2, double y2) {
    if (!open_) throw std::logic_error("report line outside a page (sPag first)");
    ui::LineItem item;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.widthPx = kLineWidth;
    page_.items.emplace_back(item);
}

void ReportPrinter::draw(ui::DrawItem item) {
    if (!open_) throw std::logic_error("report picture outside a page (sPag first)");
    page_.items.push_back(std::move(item));
}

void ReportPrinter::rule(Rule kind) {
    y_ += kRuleStep;
    if (kind == Rule::Full) {
        line(kFrameLeft, y_, kFrameRight, y_);
    } else {
        line(0.0, y_, 154.0, y_);
    }
    atPageStart_ = false;
}

void ReportPrinter::svert() {
    if (atPageStart_) {
        y_ = kHeaderBand;
    } else {
        y_ += kRuleStep;
        line(kFrameLeft, y_, kFrameRight, y_);
    }
    line(113.0, y_, 113.0, kFrameBottom);
    line(135.0, y_, 135.0, kFrameBottom);
    line(113.0, y_ + 8.0, kFrameRight, y_ + 8.0);
    addText(116.5, y_ + 2.0, font_, tr(lang_, TextSection::Common, "Pignone"));
    addText(140.5, y_ + 2.0, font_, tr(lang_, TextSection::Common, "Ruota"));
    y_ += 8.0 + 5.298;
    x_ = 0.0;
    atPageStart_ = false;
}

}  // namespace tkz::report
