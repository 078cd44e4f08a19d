#pragma once
// A rectangle of a report page with a data scale of its own, for the plot pages: data to
// printer units (data y grows upwards), lines clipped to the rectangle, markers, and small texts
// placed by their measured width. Everything goes onto the open page of the ReportPrinter.
#include <string>
#include <string_view>
#include <vector>

#include "report/page.h"
#include "ui/color.h"
#include "ui/font.h"

namespace tkz::report {

enum class Align { Left, Centre, Right };

struct DataPoint {
    double x = 0.0;
    double y = 0.0;
};

class PlotCanvas {
public:
    // The rectangle in printer units; the data range defaults to 0..1 on both axes.
    PlotCanvas(ReportPrinter& page, double left, double top, double width, double height);

    void setRange(double x0, double x1, double y0, double y1);
    double x0() const { return x0_; }
    double x1() const { return x1_; }
    double y0() const { return y0_; }
    double y1() const { return y1_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return left_ + width_; }
    double bottom() const { return top_ + height_; }

    // Data to printer units and back.
    double pageX(double x) const;
    double pageY(double y) const;
    double dataX(double pageX) const;
    double dataY(double pageY) const;
    bool contains(double x, double y) const;

    // A data line clipped to the rectangle; nothing when it lies outside. A dash length above
    // 0 draws it dashed (dash and gap of that length, printer units).
    void line(DataPoint a, DataPoint b, ui::Rgb color, int widthPx, double dash = 0.0);
    void polyline(const std::vector<DataPoint>& points, ui::Rgb color, int widthPx);
    // A square of side `size` (printer units) centred on a data point inside the rectangle.
    void marker(DataPoint p, ui::Rgb color, bool filled, double size = 1.6);
    // The rectangle's outline.
    void frame(ui::Rgb color, int widthPx);

    ReportPrinter& page() { return page_; }

private:
    ReportPrinter& page_;
    double left_, top_, width_, height_;
    double x0_ = 0.0, x1_ = 1.0, y0_ = 0.0, y1_ = 1.0;
};

// A value as the pictures print it: fVq of the rounded value without its leading blank.
std::string plotNumber(Language lang, double rounded);

// A line in printer units, unclipped.
void drawLine(ReportPrinter& p, double x1, double y1, double x2, double y2, ui::Rgb color,
              int widthPx);

// A text at printer units: x is its left end, centre or right end as `align` says; yMiddle the
// middle of its line. Returns its width.
double placeText(ReportPrinter& p, double x, double yMiddle, std::string_view utf8,
                 const ui::Font& font, ui::Rgb color = ui::kBlack, Align align = Align::Left);

}  // namespace tkz::report
