#pragma once
// How big text is, in device pixels. The text area needs it without a toolkit: after a
// printed line the current y moves down by one line height, and after a run the current
// x moves by the run's width. The Qt binding supplies the real metrics of the resolved
// font; everything else (tests, scripted runs without a window) uses ApproxFontMetrics,
// so results there never depend on the installed fonts.
#include <string_view>

#include "ui/font.h"

namespace tkz::ui {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Distance from one text line to the next (ascent + descent + leading).
    virtual double lineHeightPx(const Font& font) const = 0;
    // Advance width of a UTF-8 text.
    virtual double textWidthPx(const Font& font, std::string_view text) const = 0;
};

// The deterministic stand-in: a screen of 96 dots per inch, a line of 1.15 em and every
// character 0.5 em wide (bold or not). A 12-point line is 18.4 px; on a 1024-px-high
// surface scaled to 125 units that is 2.246 units.
class ApproxFontMetrics final : public FontMetrics {
public:
    static constexpr double kDotsPerInch = 96;
    static constexpr double kLineEm = 1.15;
    static constexpr double kCharEm = 0.5;

    double lineHeightPx(const Font& font) const override;
    double textWidthPx(const Font& font, std::string_view text) const override;

    static const ApproxFontMetrics& instance();
};

}  // namespace tkz::ui
