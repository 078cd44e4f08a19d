#pragma once
// The page of life curves: it follows the pitting (RH) or the bending (RF) section with
// `tkz report --plots`, and `tkz plot` writes it as a picture. Per gear a log-log chart of the
// load cycles N against the load factor Q: the run's two-branch curve (from NLW at the load
// factor of the curve's start, through the knee NLV, then the second branch), the static limit
// Qw, and every load level where its life lies on the curve, drawn from its required cycles and
// labelled with its share of the cumulative damage; beside the chart the curve's values and the
// level table.
#include <string>
#include <vector>

#include "model/life_plot.h"
#include "report/page.h"
#include "report/plot_canvas.h"

namespace tkz::report {

// The chart of one gear in log10 units (x = log10 N, y = log10 Q): what the page draws.
struct LifeChart {
    double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;  // the ranges (x0, x1 whole decades)
    std::vector<double> yTicks;                     // load factors with a grid line

    struct Curve {
        // [the extension left of NLW,] NLW, NLV, the end
        std::vector<DataPoint> points;
        bool extended = false;  // the first point is the extension's
        int level = 0;          // the (last) level whose curve it is
        bool main = false;      // the curve of the last level, drawn bold
    };
    std::vector<Curve> curves;  // one per distinct curve shape, the main one last

    enum class Place {
        OnCurve,  // at its cycles to failure
        Beyond,   // no damage, or a life beyond the chart: at the right edge
        NoLife,   // over the static limit: at the left edge
    };
    struct Mark {
        int level = 0;
        Place place = Place::OnCurve;
        DataPoint point;           // where the mark stands
        bool hasRequired = false;  // the level's required cycles are on the chart
        DataPoint required;
    };
    std::vector<Mark> marks;  // levels with a load factor above 0
};

// The first branch goes on left of NLW (dashed) where the lives of higher loads are read from
// it: for pitting; a bending load above the static limit has no life.
LifeChart lifeChart(const LifePlotGear& gear, LifeMode mode);

// One page: sPag with the section's header, the job text, the title and both gears.
void printLifePlotPage(ReportPrinter& p, const std::string& jobText, const LifePlot& plot);

// Cycles as the pictures print them: "5·10⁷", "10⁵", "1,25·10⁶" (3 significant digits).
std::string cyclesText(Language lang, double cycles);
// A damage n/N: 3 significant digits, in powers of ten below 0,001 or from 100000.
std::string damageText(Language lang, double damage);

}  // namespace tkz::report
