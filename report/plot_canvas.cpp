#include "report/plot_canvas.h"

#include <cmath>
#include <string>

#include "report/numbers.h"

namespace tkz::report {

std::string plotNumber(Language lang, double rounded) {
    std::string text = fVq(lang, rounded);
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

PlotCanvas::PlotCanvas(ReportPrinter& page, double left, double top, double width, double height)
    : page_(page), left_(left), top_(top), width_(width), height_(height) {}

void PlotCanvas::setRange(double x0, double x1, double y0, double y1) {
    x0_ = x0;
    x1_ = x1 != x0 ? x1 : x0 + 1.0;
    y0_ = y0;
    y1_ = y1 != y0 ? y1 : y0 + 1.0;
}

double PlotCanvas::pageX(double x) const {
    return left_ + (x - x0_) / (x1_ - x0_) * width_;
}

double PlotCanvas::pageY(double y) const {
    return top_ + height_ - (y - y0_) / (y1_ - y0_) * height_;
}

double PlotCanvas::dataX(double px) const {
    return x0_ + (px - left_) / width_ * (x1_ - x0_);
}

double PlotCanvas::dataY(double py) const {
    return y0_ + (top_ + height_ - py) / height_ * (y1_ - y0_);
}

bool PlotCanvas::contains(double x, double y) const {
    const double px = pageX(x);
    const double py = pageY(y);
    const double eps = 1e-9;
    return px >= left_ - eps && px <= right() + eps && py >= top_ - eps && py <= bottom() + eps;
}

namespace {

// Liang-Barsky: the part of the segment inside the rectangle, false when none.
bool clip(double& ax, double& ay, double& bx, double& by, double l, double t, double r, double b) {
    double u0 = 0.0;
    double u1 = 1.0;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - l, r - ax, ay - t, b - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        const double u = q[k] / p[k];
        if (p[k] < 0.0) {
            if (u > u1) return false;
            if (u > u0) u0 = u;
        } else {
            if (u < u0) return false;
            if (u < u1) u1 = u;
        }
    }
    const double nx = ax + u0 * dx, ny = ay + u0 * dy;
    bx = ax + u1 * dx;
    by = ay + u1 * dy;
    ax = nx;
    ay = ny;
    return true;
}

}  // namespace

void drawLine(ReportPrinter& p, double x1, double y1, double x2, double y2, ui::Rgb color,
              int widthPx) {
    ui::LineItem item;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.color = color;
    item.widthPx = widthPx;
    p.draw(item);
}

void PlotCanvas::line(DataPoint a, DataPoint b, ui::Rgb color, int widthPx, double dash) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
        return;
    }
    double ax = pageX(a.x), ay = pageY(a.y), bx = pageX(b.x), by = pageY(b.y);
    if (!clip(ax, ay, bx, by, left_, top_, right(), bottom())) return;
    if (dash <= 0.0) {
        drawLine(page_, ax, ay, bx, by, color, widthPx);
        return;
    }
    const double length = std::hypot(bx - ax, by - ay);
    if (length == 0.0) return;
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    for (double s = 0.0; s < length; s += 2.0 * dash) {
        const double e = s + dash < length ? s + dash : length;
        drawLine(page_, ax + ux * s, ay + uy * s, ax + ux * e, ay + uy * e, color, widthPx);
    }
}

void PlotCanvas::polyline(const std::vector<DataPoint>& points, ui::Rgb color, int widthPx) {
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], color, widthPx);
}

void PlotCanvas::marker(DataPoint p, ui::Rgb color, bool filled, double size) {
    if (!contains(p.x, p.y)) return;
    const double cx = pageX(p.x), cy = pageY(p.y), h = size / 2.0;
    ui::BoxItem box;
    box.x1 = cx - h;
    box.y1 = cy - h;
    box.x2 = cx + h;
    box.y2 = cy + h;
    box.filled = filled;
    box.color = color;
    box.widthPx = 2;
    page_.draw(box);
}

void PlotCanvas::frame(ui::Rgb color, int widthPx) {
    ui::BoxItem box;
    box.x1 = left_;
    box.y1 = top_;
    box.x2 = right();
    box.y2 = bottom();
    box.color = color;
    box.widthPx = widthPx;
    page_.draw(box);
}

double placeText(ReportPrinter& p, double x, double yMiddle, std::string_view utf8,
                 const ui::Font& font, ui::Rgb color, Align align) {
    const double width = p.metrics().textWidthPx(font, utf8);
    const double height = p.metrics().lineHeightPx(font);
    ui::TextItem item;
    item.x = align == Align::Left ? x : align == Align::Centre ? x - width / 2.0 : x - width;
    item.y = yMiddle - height / 2.0;
    item.font = font;
    item.color = color;
    item.text = std::string(utf8);
    p.draw(item);
    return width;
}

}  // namespace tkz::report
