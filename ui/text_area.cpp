#include "ui/text_area.h"

#include <cmath>
#include <stdexcept>

#include "ui/symbol_glyphs.h"

namespace tkz::ui {

void TextArea::setScale(double left, double top, double width, double height) {
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) &&
          std::isfinite(height)) ||
        width == 0 || height == 0)
        throw std::invalid_argument("text area scale needs a finite, non-zero width and height");
    scale_ = {left, top, width, height};
    ++revision_;
}

void TextArea::clear() {
    items_.clear();
    x_ = 0;
    y_ = 0;
    continuing_ = false;
    ++revision_;
}

void TextArea::setCurrent(double x, double y) {
    x_ = x;
    y_ = y;
    continuing_ = false;
}

void TextArea::setCurrentX(double x) {
    x_ = x;
    continuing_ = false;
}

void TextArea::setCurrentY(double y) {
    y_ = y;
}

void TextArea::setBackColor(Rgb c) {
    back_ = c;
    ++revision_;
}

void TextArea::printRun(std::string_view text) {
    add(TextItem{x_, y_, continuing_, font_, fore_, std::string(text)});
    x_ += textWidth(text);
    continuing_ = true;
}

void TextArea::print(std::string_view text) {
    printRun(text);
    newLine();
}

void TextArea::newLine() {
    y_ += lineHeight();
    x_ = 0;
    continuing_ = false;
}

void TextArea::textAt(double x, double y, std::string_view text) {
    setCurrent(x, y);
    printRun(text);
}

void TextArea::printSymbolRun(std::string_view symbolLetters) {
    printRun(symbolText(symbolLetters));
}

void TextArea::line(double x1, double y1, double x2, double y2, std::optional<Rgb> color) {
    add(LineItem{x1, y1, x2, y2, color.value_or(fore_), drawWidth_});
    setCurrent(x2, y2);
}

void TextArea::box(double x1, double y1, double x2, double y2, std::optional<Rgb> color) {
    add(BoxItem{x1, y1, x2, y2, false, color.value_or(fore_), drawWidth_});
    setCurrent(x2, y2);
}

void TextArea::fillBox(double x1, double y1, double x2, double y2, std::optional<Rgb> color) {
    add(BoxItem{x1, y1, x2, y2, true, color.value_or(fore_), drawWidth_});
    setCurrent(x2, y2);
}

double TextArea::lineHeight() const {
    return std::fabs(metrics().lineHeightPx(font_) / pxPerUnitY());
}

double TextArea::textWidth(std::string_view text) const {
    return std::fabs(metrics().textWidthPx(font_, text) / pxPerUnitX());
}

void TextArea::setSurfaceSize(double widthPx, double heightPx) {
    if (!(widthPx >= 1 && heightPx >= 1)) return;  // a window being created has no size yet
    surfaceW_ = widthPx;
    surfaceH_ = heightPx;
    ++revision_;
}

const FontMetrics& TextArea::metrics() const {
    return metrics_ ? *metrics_ : ApproxFontMetrics::instance();
}

void TextArea::add(DrawItem item) {
    items_.push_back(std::move(item));
    ++revision_;
}

}  // namespace tkz::ui
