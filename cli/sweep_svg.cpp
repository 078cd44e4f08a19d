#include "cli/sweep_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tkz::cli {

namespace {

constexpr double kWidth = 760.0;
constexpr double kHeight = 460.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 580.0;  // the legend lies beyond
constexpr double kTop = 60.0;
constexpr double kBottom = 400.0;

std::string num(double x, int decimals = 2) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A tick step of 1, 2 or 5 times a power of ten, about `range`/5.
double tickStep(double range) {
    const double raw = range / 5.0;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * p >= raw) return m * p;
    }
    return 10.0 * p;
}

struct Series {
    const char* label;
    const char* colour;
    int gear;    // 0 pinion, 1 wheel
    int offset;  // 0 SH², 2 SF in the row's values of a level
    bool dashed;
};

constexpr Series kSeries[] = {{"pinion SH²", "#1f5fa8", 0, 0, false},
                              {"wheel SH²", "#58a5e0", 1, 0, false},
                              {"pinion SF", "#b8322a", 0, 2, true},
                              {"wheel SF", "#e8883a", 1, 2, true}};

// The lowest value over the levels of one series in a rated row.
std::optional<double> lowest(const SweepRow& r, const Series& s, int levels) {
    if (!r.rated) return std::nullopt;
    double v = HUGE_VAL;
    for (int i = 0; i < levels; ++i) {
        const auto at = static_cast<std::size_t>((s.gear * levels + i) * 6 + s.offset);
        v = std::min(v, r.values[at]);
    }
    return v;
}

}  // namespace

std::string sweepSvg(const SweepSetup& s, const std::vector<SweepRow>& rows) {
    const int levels = s.base.duty.levelCount;
    // The rows with every item but the first at its first value.
    std::size_t stride = 1;
    for (std::size_t j = 1; j < s.items.size(); ++j) stride *= s.items[j].values.size();
    std::vector<const SweepRow*> shown;
    for (std::size_t k = 0; k < rows.size(); k += stride) shown.push_back(&rows[k]);

    const auto [xMinIt, xMaxIt] =
        std::minmax_element(s.items[0].values.begin(), s.items[0].values.end());
    double x0 = *xMinIt;
    double x1 = *xMaxIt;
    if (x0 == x1) {
        x0 -= 1.0;
        x1 += 1.0;
    }
    double y1 = 1.0;  // the line of safety 1 always shows
    double y0 = 0.0;
    for (const SweepRow* r : shown) {
        for (const Series& ser : kSeries) {
            if (const auto v = lowest(*r, ser, levels)) {
                y1 = std::max(y1, *v);
                y0 = std::min(y0, *v);
            }
        }
    }
    const double yStep = tickStep(y1 - y0);
    y1 = std::ceil(y1 / yStep) * yStep;
    y0 = std::floor(y0 / yStep) * yStep;
    const double xStep = tickStep(x1 - x0);

    const auto px = [&](double x) { return kLeft + (x - x0) / (x1 - x0) * (kRight - kLeft); };
    const auto py = [&](double y) { return kBottom - (y - y0) / (y1 - y0) * (kBottom - kTop); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) +
                      "\" height=\"" + num(kHeight) + "\" viewBox=\"0 0 " + num(kWidth) + " " +
                      num(kHeight) +
                      "\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + num(kLeft) + "\" y=\"24\" font-size=\"15\">Lowest fatigue safety " +
           "over the load levels against " + escaped(s.items[0].name) + "</text>\n";
    if (s.items.size() > 1) {
        std::string held = "other items at";
        for (std::size_t j = 1; j < s.items.size(); ++j) {
            held +=
                (j == 1 ? " " : ", ") + s.items[j].name + " = " + num(s.items[j].values.front(), 6);
        }
        svg +=
            "<text x=\"" + num(kLeft) + "\" y=\"42\" fill=\"#555\">" + escaped(held) + "</text>\n";
    }

    // Grid, ticks and their numbers.
    for (double y = y0; y <= y1 + yStep * 1e-9; y += yStep) {
        svg += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(kRight) +
               "\" y2=\"" + num(py(y)) + "\" stroke=\"#e4e4e4\"/>\n";
        svg += "<text x=\"" + num(kLeft - 6) + "\" y=\"" + num(py(y) + 4) +
               "\" text-anchor=\"end\">" + num(y, 4) + "</text>\n";
    }
    for (double x = std::ceil(x0 / xStep) * xStep; x <= x1 + xStep * 1e-9; x += xStep) {
        svg += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(px(x)) +
               "\" y2=\"" + num(kBottom) + "\" stroke=\"#e4e4e4\"/>\n";
        svg += "<text x=\"" + num(px(x)) + "\" y=\"" + num(kBottom + 18) +
               "\" text-anchor=\"middle\">" + num(x, 6) + "</text>\n";
    }
    svg += "<rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" + num(kRight - kLeft) +
           "\" height=\"" + num(kBottom - kTop) + "\" fill=\"none\" stroke=\"#333\"/>\n";
    svg += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py(1.0)) + "\" x2=\"" + num(kRight) +
           "\" y2=\"" + num(py(1.0)) + "\" stroke=\"#333\" stroke-dasharray=\"2 3\"/>\n";
    svg += "<text x=\"" + num((kLeft + kRight) / 2) + "\" y=\"" + num(kBottom + 40) +
           "\" text-anchor=\"middle\">" + escaped(s.items[0].name) + "</text>\n";
    svg += "<text transform=\"translate(20 " + num((kTop + kBottom) / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">safety (lowest over the levels)</text>\n";

    // One polyline per run of rated rows; a failed variant leaves a gap.
    for (const Series& ser : kSeries) {
        const std::string style = std::string("fill=\"none\" stroke=\"") + ser.colour +
                                  "\" stroke-width=\"1.6\"" +
                                  (ser.dashed ? " stroke-dasharray=\"6 3\"" : "");
        std::string points;
        const auto flush = [&] {
            if (!points.empty()) svg += "<polyline " + style + " points=\"" + points + "\"/>\n";
            points.clear();
        };
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const auto v = lowest(*shown[k], ser, levels);
            if (!v) {
                flush();
                continue;
            }
            points +=
                (points.empty() ? "" : " ") + num(px(s.items[0].values[k])) + "," + num(py(*v));
        }
        flush();
    }

    double ly = kTop + 10;
    for (const Series& ser : kSeries) {
        svg += "<line x1=\"" + num(kRight + 20) + "\" y1=\"" + num(ly) + "\" x2=\"" +
               num(kRight + 50) + "\" y2=\"" + num(ly) + "\" stroke=\"" + ser.colour +
               "\" stroke-width=\"1.6\"" + (ser.dashed ? " stroke-dasharray=\"6 3\"" : "") + "/>\n";
        svg += "<text x=\"" + num(kRight + 58) + "\" y=\"" + num(ly + 4) + "\">" +
               escaped(ser.label) + "</text>\n";
        ly += 20;
    }
    const std::size_t failed = static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(), [](const SweepRow* r) { return !r->rated; }));
    if (failed > 0) {
        svg += "<text x=\"" + num(kRight + 20) + "\" y=\"" + num(ly + 10) + "\" fill=\"#555\">" +
               std::to_string(failed) + " not rated (gaps)</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace tkz::cli
