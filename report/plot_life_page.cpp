#include "report/plot_life_page.h"

#include <algorithm>
#include <cmath>

#include "kernel/rounding.h"
#include "report/report.h"
#include "report/texts.h"

namespace tkz::report {

namespace {

constexpr double kMaxDecades = 13.0;

const ui::Rgb kGrid = ui::rgb(205, 205, 205);
const ui::Rgb kStatic = ui::rgb(190, 0, 0);
const ui::Rgb kOtherCurve = ui::rgb(140, 140, 140);
// One colour per level, a to h, distinct on screen and in print.
const ui::Rgb kLevelColours[8] = {ui::rgb(0, 90, 181),   ui::rgb(220, 50, 32), ui::rgb(0, 140, 60),
                                  ui::rgb(150, 60, 170), ui::rgb(230, 130, 0), ui::rgb(0, 150, 170),
                                  ui::rgb(140, 90, 40),  ui::rgb(200, 30, 140)};

ui::Rgb levelColour(int level) {
    return kLevelColours[(level - 1) % 8];
}

ui::Font font(double points, bool bold = false) {
    return ui::Font{kTextFont, points, bold};
}

std::string tr(ReportPrinter& p, std::string_view italian) {
    return std::string(report::tr(p.language(), TextSection::Plots, italian));
}

std::string superscript(int n) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = n < 0 ? "⁻" : "";
    const std::string digits = std::to_string(n < 0 ? -n : n);
    for (char c : digits) out += kDigits[c - '0'];
    return out;
}

bool usable(double v) {
    return std::isfinite(v) && v > 0.0;
}

// The curve of a shape from x0 to x1 in log10 units: the first branch extended to the left
// edge, NLW, the knee, the second branch to the right edge (straight down at NLV when A2 is 0).
std::vector<DataPoint> curvePoints(const LifeCurveShape& c, double x0, double x1, double y0,
                                   bool extend) {
    std::vector<DataPoint> pts;
    if (!usable(c.NLW) || !usable(c.NLV) || !usable(c.knee) || !usable(c.Qstart)) return pts;
    const double xw = std::log10(c.NLW), xv = std::log10(c.NLV);
    const double yk = std::log10(c.knee), ys = std::log10(c.Qstart);
    if (extend && std::isfinite(c.A1) && c.A1 != 0.0 && x0 < xw) {
        pts.push_back({x0, yk + (xv - x0) / c.A1});
    }
    pts.push_back({xw, ys});
    pts.push_back({xv, yk});
    if (c.A2 > 0.0 && std::isfinite(c.A2)) {
        pts.push_back({x1, yk - (x1 - xv) / c.A2});
    } else {
        pts.push_back({xv, y0});
    }
    return pts;
}

std::vector<double> loadTicks(double y0, double y1) {
    const std::vector<double> lists[] = {
        {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4,
         1.6, 1.8, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0},
        {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0},
        {0.1, 0.2, 0.3, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0, 5.0, 7.0},
        {0.1, 0.2, 0.5, 1.0, 2.0, 5.0}};
    for (const std::vector<double>& list : lists) {
        std::vector<double> out;
        for (int decade = -2; decade <= 2; ++decade) {
            for (double v : list) {
                const double t = v * std::pow(10.0, decade);
                const double lt = std::log10(t);
                if (lt >= y0 && lt <= y1 && (out.empty() || std::fabs(out.back() - t) > 1e-9 * t)) {
                    out.push_back(t);
                }
            }
        }
        if (out.size() <= 11) return out;
    }
    return {};
}

}  // namespace

std::string damageText(Language lang, double damage) {
    if (damage == 0.0 || !std::isfinite(damage)) return "0";
    if (damage >= 0.001 && damage < 100000.0) return plotNumber(lang, fs3(damage));
    return cyclesText(lang, damage);
}

std::string cyclesText(Language lang, double cycles) {
    if (!(cycles > 0.0) || !std::isfinite(cycles)) return "0";
    int e = static_cast<int>(std::floor(std::log10(cycles)));
    double m = fq2(cycles / std::pow(10.0, e));
    if (m >= 10.0) {
        m = fq2(m / 10.0);
        ++e;
    }
    if (m == 1.0) return "10" + superscript(e);
    return plotNumber(lang, m) + "·10" + superscript(e);
}

LifeChart lifeChart(const LifePlotGear& gear, LifeMode mode) {
    LifeChart ch;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    const auto takeX = [&](double v) {
        if (usable(v)) {
            xmin = std::min(xmin, std::log10(v));
            xmax = std::max(xmax, std::log10(v));
        }
    };
    const auto takeY = [&](double v) {
        if (usable(v)) {
            ymin = std::min(ymin, std::log10(v));
            ymax = std::max(ymax, std::log10(v));
        }
    };
    takeY(gear.staticLimit);
    for (const LifePlotLevel& lv : gear.levels) {
        takeX(lv.curve.NLW);
        takeX(lv.curve.NLV);
        takeX(lv.cycles);
        if (!lv.unlimited) takeX(lv.cyclesToFailure);
        takeY(lv.curve.knee);
        takeY(lv.curve.Qstart);
        takeY(lv.Q);
    }
    if (xmin > xmax) xmin = xmax = 6.0;
    if (ymin > ymax) ymin = ymax = 0.0;
    ch.x0 = std::max(0.0, std::floor(xmin - 0.5));
    ch.x1 = std::ceil(xmax + 0.5);
    if (!gear.levels.empty() && usable(gear.levels.back().curve.NLV)) {
        ch.x1 = std::max(ch.x1, std::ceil(std::log10(gear.levels.back().curve.NLV)) + 2.0);
    }
    ch.x1 = std::min(ch.x1, ch.x0 + kMaxDecades);
    ch.y0 = ymin + std::log10(0.85);
    ch.y1 = ymax + std::log10(1.15);
    ch.yTicks = loadTicks(ch.y0, ch.y1);

    // One curve per distinct shape, the last level's last (it is drawn over the others).
    const int n = static_cast<int>(gear.levels.size());
    for (int i = n - 1; i >= 0; --i) {
        const LifePlotLevel& lv = gear.levels[static_cast<std::size_t>(i)];
        const bool seen = std::any_of(ch.curves.begin(), ch.curves.end(), [&](const auto& c) {
            return gear.levels[static_cast<std::size_t>(c.level - 1)].curve == lv.curve;
        });
        if (seen) continue;
        LifeChart::Curve c;
        c.points = curvePoints(lv.curve, ch.x0, ch.x1, ch.y0, mode == LifeMode::Pitting);
        c.extended = c.points.size() == 4;
        c.level = lv.level;
        c.main = i == n - 1;
        ch.curves.insert(ch.curves.begin(), std::move(c));
    }

    for (const LifePlotLevel& lv : gear.levels) {
        if (!usable(lv.Q)) continue;
        LifeChart::Mark m;
        m.level = lv.level;
        const double y = std::log10(lv.Q);
        if (lv.unlimited) {
            m.place = LifeChart::Place::Beyond;
            m.point = {ch.x1, y};
        } else if (!usable(lv.cyclesToFailure)) {
            m.place = LifeChart::Place::NoLife;
            m.point = {ch.x0, y};
        } else {
            const double x = std::log10(lv.cyclesToFailure);
            m.place = x > ch.x1 ? LifeChart::Place::Beyond : LifeChart::Place::OnCurve;
            m.point = {std::min(x, ch.x1), y};
        }
        if (usable(lv.cycles)) {
            const double x = std::log10(lv.cycles);
            m.hasRequired = x >= ch.x0 && x <= ch.x1;
            m.required = {x, y};
        }
        ch.marks.push_back(m);
    }
    return ch;
}

namespace {

constexpr double kChartLeft = 13.0;
constexpr double kChartWidth = 88.0;
constexpr double kChartHeight = 80.0;
constexpr double kColumnLeft = 106.0;
constexpr double kColumnRight = 154.0;

void drawChart(ReportPrinter& p, const LifeChart& ch, const LifePlotGear& gear,
               const std::string& symbol, double top) {
    PlotCanvas c(p, kChartLeft, top, kChartWidth, kChartHeight);
    c.setRange(ch.x0, ch.x1, ch.y0, ch.y1);
    const Language lang = p.language();

    // Grid and scales.
    const int decades = static_cast<int>(ch.x1 - ch.x0);
    for (int k = 0; k <= decades; ++k) {
        const double x = ch.x0 + k;
        if (k > 0 && k < decades) c.line({x, ch.y0}, {x, ch.y1}, kGrid, 1);
        if (decades <= 10 || k % 2 == 0) {
            placeText(p, c.pageX(x), c.bottom() + 2.6, "10" + superscript(static_cast<int>(x)),
                      font(7), ui::kBlack, Align::Centre);
        }
    }
    for (double t : ch.yTicks) {
        const double y = std::log10(t);
        c.line({ch.x0, y}, {ch.x1, y}, kGrid, 1);
        placeText(p, kChartLeft - 1.0, c.pageY(y), plotNumber(lang, t), font(7), ui::kBlack,
                  Align::Right);
    }
    c.frame(ui::kBlack, 2);
    placeText(p, 0.0, top - 3.0, symbol, font(8, true));
    placeText(p, kChartLeft + kChartWidth / 2.0, c.bottom() + 6.8, tr(p, "Cicli di carico N"),
              font(8), ui::kBlack, Align::Centre);

    // The static limit.
    if (usable(gear.staticLimit)) {
        const double y = std::log10(gear.staticLimit);
        c.line({ch.x0, y}, {ch.x1, y}, kStatic, 2, 1.2);
        if (c.contains(ch.x1, y)) {
            placeText(p, c.right() - 1.0, c.pageY(y) - 2.0, "Qw", font(7), kStatic, Align::Right);
        }
    }

    // The curves: the extension left of NLW dashed, the curve itself solid.
    for (const LifeChart::Curve& cv : ch.curves) {
        const ui::Rgb colour = cv.main ? ui::kBlack : kOtherCurve;
        std::size_t first = 0;
        if (cv.extended) {
            c.line(cv.points[0], cv.points[1], colour, cv.main ? 2 : 1, 1.0);
            first = 1;
        }
        for (std::size_t i = first + 1; i < cv.points.size(); ++i) {
            c.line(cv.points[i - 1], cv.points[i], colour, cv.main ? 4 : 1);
        }
        if (!cv.main) {
            // Which level's curve it is, by its knee.
            const DataPoint& knee = cv.points[cv.points.size() - 2];
            if (c.contains(knee.x, knee.y)) {
                placeText(p, c.pageX(knee.x) + 1.0, c.pageY(knee.y) - 2.2, levelLetter(cv.level),
                          font(6), kOtherCurve);
            }
        }
    }
    if (!ch.curves.empty() && ch.curves.back().points.size() >= 3) {
        const std::vector<DataPoint>& pts = ch.curves.back().points;
        const DataPoint w = pts[pts.size() - 3];
        const DataPoint v = pts[pts.size() - 2];
        c.marker(w, ui::kBlack, false, 1.4);
        c.marker(v, ui::kBlack, false, 1.4);
        if (c.contains(w.x, w.y)) {
            placeText(p, c.pageX(w.x) + 1.2, c.pageY(w.y) + 2.6, "NLW", font(7));
        }
        if (c.contains(v.x, v.y)) {
            placeText(p, c.pageX(v.x) - 1.2, c.pageY(v.y) + 2.6, "NLV", font(7), ui::kBlack,
                      Align::Right);
        }
    }

    // The levels.
    for (const LifeChart::Mark& m : ch.marks) {
        const ui::Rgb colour = levelColour(m.level);
        const LifePlotLevel& lv = gear.levels[static_cast<std::size_t>(m.level - 1)];
        if (m.hasRequired) {
            const double py = c.pageY(m.required.y);
            if (py >= c.top() && py <= c.bottom()) {
                const double px = c.pageX(m.required.x);
                drawLine(p, px, py - 1.2, px, py + 1.2, colour, 2);
                c.line(m.required, m.point, colour, 1);
            }
        }
        c.marker(m.point, colour, m.place == LifeChart::Place::OnCurve, 1.8);
        std::string label = levelLetter(m.level);
        if (m.place == LifeChart::Place::NoLife) {
            label += " > Qw";
        } else if (lv.unlimited) {
            label += " 0 %";
        } else {
            label += " " + plotNumber(lang, fq0(lv.share * 100.0)) + " %";
        }
        const double py = c.pageY(m.point.y);
        if (py < c.top() || py > c.bottom()) continue;
        // Right of the mark, or left of it near the right edge.
        const double px = c.pageX(m.point.x);
        if (px > c.right() - 16.0) {
            placeText(p, px - 1.8, py - 2.0, label, font(7), colour, Align::Right);
        } else {
            placeText(p, px + 1.6, py - 2.0, label, font(7), colour);
        }
    }
}

void drawColumn(ReportPrinter& p, const LifePlotGear& gear, const std::string& symbol, double top) {
    const Language lang = p.language();
    if (gear.levels.empty()) return;
    const LifeCurveShape& c = gear.levels.back().curve;
    double y = top + 1.0;
    const auto row = [&](const std::string& name, const std::string& value) {
        placeText(p, kColumnLeft, y, name, font(8));
        placeText(p, kColumnRight, y, value, font(8), ui::kBlack, Align::Right);
        y += 3.8;
    };
    row("NLW", cyclesText(lang, c.NLW));
    row("NLV", cyclesText(lang, c.NLV));
    if (c.knee != 1.0) row(tr(p, "Ginocchio") + "  " + symbol, plotNumber(lang, fq4(c.knee)));
    if (usable(gear.staticLimit)) row("Qw", plotNumber(lang, fq3(gear.staticLimit)));
    row("A1", plotNumber(lang, fq2(c.A1)));
    row("A2", plotNumber(lang, fq2(c.A2)));

    y += 1.5;
    const double xQ = 123.0, xD = 140.0;
    placeText(p, kColumnLeft, y, tr(p, "Liv."), font(7, true));
    placeText(p, xQ, y, symbol, font(7, true), ui::kBlack, Align::Right);
    placeText(p, xD, y, "n/N", font(7, true), ui::kBlack, Align::Right);
    placeText(p, kColumnRight, y, "%", font(7, true), ui::kBlack, Align::Right);
    drawLine(p, kColumnLeft, y + 1.8, kColumnRight, y + 1.8, ui::kBlack, 1);
    y += 3.8;
    for (const LifePlotLevel& lv : gear.levels) {
        const ui::Rgb colour = levelColour(lv.level);
        placeText(p, kColumnLeft + 1.0, y, levelLetter(lv.level), font(7, true), colour);
        placeText(p, xQ, y, plotNumber(lang, fs4(fq3(lv.Q))), font(7), ui::kBlack, Align::Right);
        const bool noLife = !lv.unlimited && !usable(lv.cyclesToFailure);
        placeText(p, xD, y, noLife ? "-" : damageText(lang, lv.damage), font(7), ui::kBlack,
                  Align::Right);
        placeText(p, kColumnRight, y, plotNumber(lang, fq1(lv.share * 100.0)), font(7), ui::kBlack,
                  Align::Right);
        y += 3.4;
    }
    drawLine(p, kColumnLeft, y - 1.6, kColumnRight, y - 1.6, ui::kBlack, 1);
    y += 0.4;
    placeText(p, kColumnLeft, y, "Dgc", font(7, true));
    placeText(p, xD, y, damageText(lang, gear.cumulativeDamage), font(7), ui::kBlack, Align::Right);
}

}  // namespace

void printLifePlotPage(ReportPrinter& p, const std::string& jobText, const LifePlot& plot) {
    const bool pitting = plot.mode == LifeMode::Pitting;
    const Language lang = p.language();
    p.setHeaderText(std::string(report::tr(
        lang, TextSection::Common,
        pitting
            ? "         R H   -   R E S I S T E N Z A   I N G R A N A G G I   A L   P I T T I N G"
            : "         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R "
              "A")));
    p.sPag();
    p.text(jobText);
    const std::string method = plot.agma ? "ANSI/AGMA 2001-C95" : "ISO 6336";
    placeText(p, 0.0, 29.0,
              tr(p, pitting ? "Curve di durata a pitting" : "Curve di durata a rottura del piede") +
                  "  -  " + method,
              font(11, true));
    const std::string symbol = pitting ? "QH" : "QF";
    for (int g = 1; g <= 2; ++g) {
        const double top = g == 1 ? 34.0 : 143.0;
        placeText(p, 0.0, top,
                  std::string(report::tr(lang, TextSection::Common, g == 1 ? "Pignone" : "Ruota")),
                  font(10, true));
        const LifePlotGear& gear = plot.gear[g];
        const double chartTop = top + 9.0;
        if (gear.levels.empty()) continue;
        drawChart(p, lifeChart(gear, plot.mode), gear, symbol, chartTop);
        drawColumn(p, gear, symbol, chartTop);
    }
    const double legend = 252.0;
    placeText(p, 0.0, legend,
              tr(p,
                 "Punti: ogni livello sulla curva, ai cicli fino ad avaria; tratto dai cicli "
                 "richiesti dal livello."),
              font(7));
    placeText(p, 0.0, legend + 3.4,
              tr(p,
                 "%: quota del danneggiamento cumulativo Dgc.  Scale logaritmiche; tratteggio: "
                 "prolungamento della curva, limite statico Qw."),
              font(7));
    p.endPage();
}

}  // namespace tkz::report
