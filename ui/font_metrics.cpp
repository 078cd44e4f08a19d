#include "ui/font_metrics.h"

#include "ui/utf8.h"

namespace tkz::ui {

namespace {

double emPx(const Font& font) {
    return font.size * ApproxFontMetrics::kDotsPerInch / 72.0;
}

}  // namespace

double ApproxFontMetrics::lineHeightPx(const Font& font) const {
    return kLineEm * emPx(font);
}

double ApproxFontMetrics::textWidthPx(const Font& font, std::string_view text) const {
    return kCharEm * emPx(font) * static_cast<double>(decodeUtf8(text).size());
}

const ApproxFontMetrics& ApproxFontMetrics::instance() {
    static const ApproxFontMetrics metrics;
    return metrics;
}

}  // namespace tkz::ui
