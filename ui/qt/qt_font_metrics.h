#pragma once
// The real metrics of the resolved fonts on a paint device (the window), for the text
// area's current position.
#include <QPaintDevice>

#include "ui/font_metrics.h"

namespace tkz::ui::qt {

class QtFontMetrics final : public FontMetrics {
public:
    explicit QtFontMetrics(QPaintDevice* device) : device_(device) {}
    double lineHeightPx(const Font& font) const override;
    double textWidthPx(const Font& font, std::string_view text) const override;

private:
    QPaintDevice* device_;
};

}  // namespace tkz::ui::qt
