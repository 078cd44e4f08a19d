// The plot pages: the life-curve page after the pitting section and the tooth-root page after
// the bending section appear only when asked for (tkz report --plots), in both languages, with
// the method in the title; the chart puts every level on its curve, from synthetic curves and
// from the life block of a real run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "general_test_util.h"
#include "report/life_block_plot.h"
#include "report/plot_life_page.h"
#include "report/section_pitting_values.h"
#include "report/texts.h"

namespace tkz::test {
namespace {

using report::Language;

Composed composeWith(const fs::path& dir, Language lang, const report::ReportOptions& options) {
    ui::TextPrintSink sink;
    Composed c;
    c.outcome = report::composeReport(lang, dir, sink, report::approxPrinterMetrics(), options);
    c.text = sink.text();
    c.pages = sink.pages();
    return c;
}

// The text items of a composed report (the pictures' boxes left out).
std::vector<Item> textItems(const Composed& c) {
    std::vector<Item> out;
    for (const std::string& line : c.lines()) {
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(blank + 1, line.find(' ', blank + 1) - blank - 1);
        if (word == "line" || word == "box") continue;
        out.push_back(parseItem(line));
    }
    return out;
}

int pageOf(const Composed& c, const std::string& text) {
    for (const Item& it : textItems(c)) {
        if (it.text == text) return it.page;
    }
    return 0;
}

bool pageHas(const Composed& c, int page, const std::string& text) {
    for (const Item& it : textItems(c)) {
        if (it.page == page && it.text == text) return true;
    }
    return false;
}

TEST(PlotPages, OnlyWithPlotsInBothLanguages) {
    const struct {
        ReportCase rated;
        const char* title;
        const char* titleEn;
    } cases[] = {
        {{.example = "file1", .levels = 3},
         "Curve di durata a pitting  -  ISO 6336",
         "Life curves for pitting  -  ISO 6336"},
        {{.example = "file2"},
         "Curve di durata a pitting  -  ANSI/AGMA 2001-C95",
         "Life curves for pitting  -  ANSI/AGMA 2001-C95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const fs::path dir = resultFolder(c.rated);
        report::ReportOptions plots;
        plots.plots = true;
        for (const Language lang : {Language::Italian, Language::English}) {
            const std::string title = lang == Language::Italian ? c.title : c.titleEn;
            const Composed plain = compose(dir, lang);
            report::clearMissingTexts();
            const Composed with = composeWith(dir, lang, plots);
            EXPECT_EQ(report::missingTexts(), std::vector<std::string>{});
            EXPECT_EQ(plain.outcome.status, report::ReportOutcome::Status::Printed);
            EXPECT_EQ(with.outcome.status, report::ReportOutcome::Status::Printed);
            EXPECT_FALSE(plain.hasText(title));
            // One page more for each life block (pitting; bending once its section prints one).
            const std::string prefix =
                lang == Language::Italian ? "Curve di durata a " : "Life curves for ";
            int lifePages = 0;
            for (const Item& item : textItems(with)) {
                if (item.text.rfind(prefix, 0) == 0) ++lifePages;
            }
            EXPECT_GE(lifePages, 1);
            EXPECT_EQ(with.pages, plain.pages + lifePages);
            // The page follows the life block that ends the pitting section.
            const int page = pageOf(with, title);
            ASSERT_GT(page, 1);
            EXPECT_TRUE(pageHas(with, page - 1,
                                lang == Language::Italian ? "Durata totale fino ad avaria, in ore"
                                                          : "Total Life until failure, hours"))
                << with.text;
            // The pages before it are the report as it was.
            const std::size_t cut = with.text.find("\n" + std::to_string(page) + " ");
            EXPECT_EQ(with.text.substr(0, cut), plain.text.substr(0, cut));
            // Both gears' charts with their level letters.
            EXPECT_TRUE(pageHas(with, page, lang == Language::Italian ? "Pignone" : "Pinion"));
            EXPECT_TRUE(pageHas(with, page, "QH"));
            EXPECT_TRUE(pageHas(with, page, "Dgc"));
        }
    }
}

RootPicture samplePicture(int g) {
    RootPicture pic;
    pic.g = g;
    pic.mn = 4.0;
    pic.rn = 42.0;
    pic.rootRadius = 37.0;
    pic.tipRadius = 46.0;
    pic.pitchAngle = 360.0 / 21.0;
    for (int k = 0; k <= 10; ++k) pic.fillet.push_back({4.0 - 0.15 * k, 37.0 + 0.2 * k});
    for (int k = 0; k <= 10; ++k) pic.flank.push_back({2.5 - 0.1 * k, 39.0 + 0.7 * k});
    pic.sF = 12.3456;
    pic.yF = 38.0;
    pic.tangentAngle = 30.0;
    pic.rhoF = 1.5;
    pic.rF = 44.0;
    pic.hF = 6.0;
    pic.alphaFen = 22.0;
    pic.loadPoint = {2.0, 44.8};
    pic.loadPointKnown = true;
    return pic;
}

TEST(PlotPages, TheRootPicturesFollowTheBendingSectionWithPlotsOnly) {
    const fs::path dir = resultFolder({.example = "file1", .levels = 3});
    int calls = 0;
    report::ReportOptions options;
    options.rootPictures = [&calls](const report::Report& r) {
        ++calls;
        EXPECT_TRUE(r.rfiOn);
        return std::vector<RootPicture>{samplePicture(1), samplePicture(2)};
    };
    const Composed without = composeWith(dir, Language::Italian, options);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(without.hasText("Piede del dente: forma generata e sezione critica  -  ISO 6336"));

    options.plots = true;
    for (const Language lang : {Language::Italian, Language::English}) {
        report::clearMissingTexts();
        const Composed with = composeWith(dir, lang, options);
        EXPECT_EQ(report::missingTexts(), std::vector<std::string>{});
        const bool it = lang == Language::Italian;
        const int life = pageOf(with, it ? "Curve di durata a pitting  -  ISO 6336"
                                         : "Life curves for pitting  -  ISO 6336");
        const int root =
            pageOf(with, it ? "Piede del dente: forma generata e sezione critica  -  ISO 6336"
                            : "Tooth root: generated form and critical section  -  ISO 6336");
        EXPECT_GT(root, life);
        EXPECT_EQ(root, with.pages);
        EXPECT_TRUE(pageHas(with, root, it ? "12,35 mm" : "12.35 mm"));  // sFn of the picture
        EXPECT_TRUE(pageHas(
            with, root,
            it ? "Tangenti a 30° sull'asse del dente" : "Tangents at 30° to the tooth axis"));
    }
    EXPECT_EQ(calls, 2);
}

// Distance from p to the polyline (data units).
double distanceTo(const std::vector<report::DataPoint>& pts, report::DataPoint p) {
    double best = 1e300;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const report::DataPoint a = pts[i - 1], b = pts[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

// Every mark on its curve stands on that curve's polyline.
void expectMarksOnCurves(const report::LifeChart& ch, const LifePlotGear& gear) {
    int on = 0;
    for (const report::LifeChart::Mark& m : ch.marks) {
        if (m.place != report::LifeChart::Place::OnCurve) continue;
        const LifeCurveShape& shape = gear.levels[static_cast<std::size_t>(m.level - 1)].curve;
        for (const report::LifeChart::Curve& c : ch.curves) {
            if (gear.levels[static_cast<std::size_t>(c.level - 1)].curve == shape) {
                EXPECT_LT(distanceTo(c.points, m.point), 1e-9) << "level " << m.level;
                ++on;
            }
        }
    }
    EXPECT_GT(on, 0);
}

// A level on the curve of `shape` at load factor Q: its life by the curve's relation.
LifePlotLevel levelOn(int level, const LifeCurveShape& shape, double Q, double cycles) {
    LifePlotLevel l;
    l.level = level;
    l.Q = Q;
    l.curve = shape;
    l.cycles = cycles;
    const double A = Q > shape.knee ? shape.A1 : shape.A2;
    l.cyclesToFailure = A == 0.0 ? shape.NLV : shape.NLV * std::pow(Q / shape.knee, -A);
    l.damage = cycles / l.cyclesToFailure;
    return l;
}

TEST(LifeChart, PlacesTheLevels) {
    const LifeCurveShape pitting{1e5, 5e7, 1.0, 2.6, std::log(500.0) / std::log(2.6), 13.2};
    const LifeCurveShape vertical{1e3, 3e6, 1.0397, 2.5, std::log(3000.0) / std::log(2.5 / 1.0397),
                                  0.0};
    LifeCurveShape lower = pitting;
    lower.Qstart = 2.3;
    lower.A1 = std::log(500.0) / std::log(2.3);

    LifePlotGear gear;
    gear.staticLimit = 2.6;
    gear.levels.push_back(levelOn(1, pitting, 3.0, 1e4));  // beyond the start: extension
    gear.levels.push_back(levelOn(2, pitting, 1.4, 1e6));  // first branch
    gear.levels.push_back(levelOn(3, lower, 0.8, 1e8));    // second branch, its own curve
    gear.levels.push_back(levelOn(4, pitting, 0.9, 1e7));
    LifePlotLevel unlimited = levelOn(5, pitting, 0.5, 1e9);
    unlimited.unlimited = true;
    unlimited.cyclesToFailure = 0.0;
    gear.levels.push_back(unlimited);
    LifePlotLevel noLife = levelOn(6, pitting, 2.9, 1e3);
    noLife.cyclesToFailure = 0.0;
    gear.levels.push_back(noLife);
    gear.levels.push_back(levelOn(7, pitting, 1.1, 1e6));  // the last level's curve is the main

    const report::LifeChart ch = report::lifeChart(gear, LifeMode::Pitting);
    ASSERT_EQ(ch.curves.size(), 2u);
    EXPECT_TRUE(ch.curves.back().main);
    EXPECT_EQ(ch.curves.back().level, 7);
    EXPECT_EQ(ch.curves.front().level, 3);
    EXPECT_TRUE(ch.curves.back().extended);
    EXPECT_EQ(ch.curves.back().points.front().x, ch.x0);
    EXPECT_LE(ch.x0, 3.0);  // the cycles of every level and both curve points are on the chart
    EXPECT_GE(ch.x1, std::log10(5e7) + 1.0);
    EXPECT_LE(ch.y0, std::log10(0.5));
    EXPECT_GE(ch.y1, std::log10(3.0));
    EXPECT_FALSE(ch.yTicks.empty());
    expectMarksOnCurves(ch, gear);
    ASSERT_EQ(ch.marks.size(), 7u);
    EXPECT_EQ(ch.marks[4].place, report::LifeChart::Place::Beyond);
    EXPECT_EQ(ch.marks[4].point.x, ch.x1);
    EXPECT_EQ(ch.marks[5].place, report::LifeChart::Place::NoLife);
    EXPECT_EQ(ch.marks[5].point.x, ch.x0);

    // Bending: no extension above the curve's start; A2 = 0 drops straight down at NLV.
    LifePlotGear bending;
    bending.staticLimit = 2.5;
    bending.levels.push_back(levelOn(1, vertical, 1.8, 1e4));
    bending.levels.push_back(levelOn(2, vertical, 0.7, 1e5));
    const report::LifeChart bc = report::lifeChart(bending, LifeMode::Bending);
    ASSERT_EQ(bc.curves.size(), 1u);
    EXPECT_FALSE(bc.curves[0].extended);
    ASSERT_EQ(bc.curves[0].points.size(), 3u);
    EXPECT_EQ(bc.curves[0].points[2].x, bc.curves[0].points[1].x);
    expectMarksOnCurves(bc, bending);
}

TEST(LifeChart, TheLifeBlockOfARealRunPutsItsLevelsOnTheCurves) {
    for (const ReportCase& rc : {ReportCase{.example = "file1", .levels = 5},
                                 ReportCase{.example = "file2", .levels = 4}}) {
        const report::ReportData d = report::readReportData(resultFolder(rc));
        const bool agma = rc.example == "file2";
        const report::PittingValues v =
            agma ? report::agmaPittingValues(d, false) : report::isoPittingValues(d, false);
        const report::LifeInput in = report::pittingLifeInput(d, v);
        const LifePlot plot =
            report::lifeBlockPlot(in, report::lifeTable(in), LifeMode::Pitting, agma);
        for (int g = 1; g <= 2; ++g) {
            SCOPED_TRACE(rc.example + " gear " + std::to_string(g));
            expectMarksOnCurves(report::lifeChart(plot.gear[g], LifeMode::Pitting), plot.gear[g]);
        }
    }
}

TEST(PlotTexts, CyclesAndDamage) {
    EXPECT_EQ(report::cyclesText(Language::Italian, 5e7), "5·10⁷");
    EXPECT_EQ(report::cyclesText(Language::English, 100000.0), "10⁵");
    EXPECT_EQ(report::cyclesText(Language::Italian, 1.254e6), "1,25·10⁶");
    EXPECT_EQ(report::cyclesText(Language::English, 9.996e6), "10⁷");
    EXPECT_EQ(report::damageText(Language::Italian, 0.0123456), "0,0123");
    EXPECT_EQ(report::damageText(Language::English, 1.15e-6), "1.15·10⁻⁶");
    EXPECT_EQ(report::damageText(Language::English, 0.0), "0");
}

}  // namespace
}  // namespace tkz::test
