#pragma once
// The window surface as a display list in a user scale. It keeps the classic drawing
// state of a form: a current position (CurrentX/CurrentY), a font, a fore colour and a
// line width, and records what is drawn so that a binding can paint it and a test or a
// dump can read it back.
//
// Current position rules:
// - print(text) draws text at the current position and starts a new line: x goes to 0
//   (as after clear(); a scale with its left edge at -10 keeps a margin) and y moves
//   down by one line height of the current font.
// - printRun(text) draws text at the current position and stays on the line; the next
//   run (or print) continues right after it. Its x is left to the painter, which knows
//   the real width; the item is marked `continues` (the dump writes "x=+").
//   Setting x (setCurrent, setCurrentX) ends the continuation; setting only y keeps it.
// - line() and box() leave the current position at their end point (x2, y2).
// - clear() empties the list and puts the current position at (0, 0).
// Line heights and widths in user units come from the FontMetrics in use (the Qt
// metrics in a window, ApproxFontMetrics elsewhere) and the surface size in pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/font_metrics.h"

namespace tkz::ui {

struct Scale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

struct TextItem {
    double x = 0;  // user units; when `continues`, only an estimate (the painter measures)
    double y = 0;  // top of the text line
    bool continues = false;
    Font font;
    Rgb color;
    std::string text;  // UTF-8
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color;
    int widthPx = 1;
};

struct BoxItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool filled = false;
    Rgb color;
    int widthPx = 1;
};

using DrawItem = std::variant<TextItem, LineItem, BoxItem>;

class TextArea {
public:
    // Scale: the left edge is x = left, the top edge y = top; width and height in user
    // units span the whole surface. Width and height must not be zero.
    void setScale(double left, double top, double width, double height);
    const Scale& scale() const { return scale_; }

    // Empties the display list; the current position goes to (0, 0).
    void clear();

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrent(double x, double y);
    void setCurrentX(double x);
    void setCurrentY(double y);
    // True while the next text continues the previous run.
    bool continuing() const { return continuing_; }

    void setFont(const Font& font) { font_ = font; }
    void setFontName(std::string family) { font_.family = std::move(family); }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool bold) { font_.bold = bold; }
    const Font& font() const { return font_; }

    void setForeColor(Rgb c) { fore_ = c; }
    Rgb foreColor() const { return fore_; }
    void setBackColor(Rgb c);
    Rgb backColor() const { return back_; }
    void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
    int drawWidth() const { return drawWidth_; }

    void print(std::string_view text);     // text, then a new line
    void printRun(std::string_view text);  // text, staying on the line
    void newLine();
    void textAt(double x, double y, std::string_view text);  // setCurrent + printRun
    // A letter in the place of the Symbol font (see symbol_glyphs.h), drawn as a run
    // in the current font.
    void printSymbolRun(std::string_view symbolLetters);

    // Lines and boxes in the given colour, or the fore colour.
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {});
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {});
    void fillBox(double x1, double y1, double x2, double y2, std::optional<Rgb> color = {});

    // In user units, for the current font.
    double lineHeight() const;
    double textWidth(std::string_view text) const;

    const std::vector<DrawItem>& items() const { return items_; }
    // Changes whenever something that shows on the surface changes.
    std::uint64_t revision() const { return revision_; }

    // Set by the host: the surface in pixels and the metrics that measure text on it.
    void setSurfaceSize(double widthPx, double heightPx);
    double surfaceWidthPx() const { return surfaceW_; }
    double surfaceHeightPx() const { return surfaceH_; }
    void setMetrics(const FontMetrics* metrics) { metrics_ = metrics; }
    const FontMetrics& metrics() const;

    // Pixels per user unit on the surface.
    double pxPerUnitX() const { return surfaceW_ / scale_.width; }
    double pxPerUnitY() const { return surfaceH_ / scale_.height; }

private:
    void add(DrawItem item);

    Scale scale_;
    double x_ = 0;
    double y_ = 0;
    bool continuing_ = false;
    Font font_;
    Rgb fore_ = kBlack;
    Rgb back_ = kWindowFace;
    int drawWidth_ = 1;
    std::vector<DrawItem> items_;
    std::uint64_t revision_ = 0;
    double surfaceW_ = 1280;
    double surfaceH_ = 1024;
    const FontMetrics* metrics_ = nullptr;
};

}  // namespace tkz::ui
