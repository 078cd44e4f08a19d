#include "ui/qt/qt_font_metrics.h"

#include <QFontMetricsF>

#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {

double QtFontMetrics::lineHeightPx(const Font& font) const {
    return QFontMetricsF(qtFont(font), device_).lineSpacing();
}

double QtFontMetrics::textWidthPx(const Font& font, std::string_view text) const {
    return QFontMetricsF(qtFont(font), device_)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace tkz::ui::qt
