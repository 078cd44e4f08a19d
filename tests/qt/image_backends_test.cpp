// The SVG and PNG back-ends: one page, its texts (specials, a byte that is not UTF-8), lines
// and boxes; the SVG reads back as well-formed XML with the same texts, the PNG is a picture of
// the page's size with ink where a line was drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "report/page.h"
#include "report/plot_life_page.h"
#include "ui/qt/print_sinks.h"
#include "ui/svg_page.h"

namespace tkz::ui::qt {
namespace {

namespace fs = std::filesystem;

PrintPage samplePage() {
    PrintPage page;
    page.scale = Scale{-30, 0, 203.4, 272.9};
    page.items.push_back(
        TextItem{0, 21, false, Font{"Arial", 11, false}, kBlack, "Tom & Jerry <\"ρ\"> \x01 end"});
    page.items.push_back(TextItem{0, 30, false, Font{"Times New Roman", 8, true}, rgb(200, 0, 0),
                                  std::string("bad \xFF byte")});
    page.items.push_back(LineItem{-3, 100, 157, 100, kBlack, 4});
    page.items.push_back(BoxItem{10, 120, 20, 130, true, rgb(0, 0, 255), 1});
    return page;
}

// Texts of the <text> elements, or an error message.
std::vector<std::string> svgTexts(const std::string& svg, std::string& error) {
    std::vector<std::string> out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("text")) {
            out.push_back(xml.readElementText().toStdString());
        }
    }
    if (xml.hasError()) error = xml.errorString().toStdString();
    return out;
}

TEST(SvgPage, IsWellFormedAndKeepsTheTexts) {
    std::string error;
    const std::vector<std::string> texts = svgTexts(svgPage(samplePage()), error);
    EXPECT_EQ(error, "");
    const std::vector<std::string> expected = {"Tom & Jerry <\"ρ\">   end", "bad ? byte"};
    EXPECT_EQ(texts, expected);
}

TEST(SvgPage, SpansThePageInMillimetres) {
    const std::string svg = svgPage(samplePage());
    EXPECT_NE(svg.find("width=\"203.400mm\" height=\"272.900mm\" viewBox=\"-30.000 0.000 "
                       "203.400 272.900\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("stroke-width=\"0.400\""), std::string::npos);  // width 4: 0.4 mm
}

TEST(PagePng, IsThePageAtTheGivenResolution) {
    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("tkz-png-" + std::to_string(seed()));
    fs::create_directories(dir);
    const fs::path png = dir / "page.png";
    writePagePng(samplePage(), png, 4.0);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png.string())));
    EXPECT_EQ(image.width(), 814);  // 203.4 mm at 4 dots per mm
    EXPECT_EQ(image.height(), 1092);
    // The line at y = 100 mm crosses x = 50 mm (page x 20): dark there, white well above it.
    EXPECT_LT(QColor(image.pixel(200, 400)).lightness(), 128);
    EXPECT_EQ(QColor(image.pixel(200, 300)).lightness(), 255);
    // The filled box is blue.
    const QColor box(image.pixel((15 + 30) * 4, 125 * 4));
    EXPECT_GT(box.blue(), 200);
    EXPECT_LT(box.red(), 60);
    EXPECT_THROW(writePagePng(samplePage(), dir / "no-folder" / "x.png"), PrintError);
    fs::remove_all(dir);
}

// A life-curve page as the report composes it, with the real fonts' metrics.
TEST(PlotPageBackends, TheLifeCurvePageIsWellFormedSvgAndAPng) {
    LifePlot plot;
    for (int g = 1; g <= 2; ++g) {
        LifePlotGear& gear = plot.gear[g];
        gear.staticLimit = 2.6;
        for (int i = 1; i <= 3; ++i) {
            LifePlotLevel l;
            l.level = i;
            l.Q = 1.3 - 0.3 * i;
            l.cycles = 1e6 * i;
            l.curve = LifeCurveShape{1e5, 5e7, 1.0, 2.6, 6.5, 13.2};
            l.cyclesToFailure = 5e7 * std::pow(l.Q, l.Q > 1.0 ? -6.5 : -13.2);
            l.damage = l.cycles / l.cyclesToFailure;
            l.share = 1.0 / 3.0;
            gear.levels.push_back(l);
        }
    }
    struct Store final : PrintSink {
        void printPage(const PrintPage& p) override { pages.push_back(p); }
        std::string finish() override { return {}; }
        std::vector<PrintPage> pages;
    } store;
    report::ReportPrinter printer(report::Language::Italian, store, printerMetrics());
    report::printLifePlotPage(printer, "Elaborazione n. 7", plot);
    ASSERT_EQ(store.pages.size(), 1u);

    std::string error;
    const std::vector<std::string> texts = svgTexts(svgPage(store.pages[0]), error);
    EXPECT_EQ(error, "");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Curve di durata a pitting  -  ISO 6336"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5·10⁷"), texts.end());

    std::random_device seed;
    const fs::path dir = fs::temp_directory_path() / ("tkz-plot-" + std::to_string(seed()));
    fs::create_directories(dir);
    writePagePng(store.pages[0], dir / "life.png", 2.0);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString((dir / "life.png").string())));
    EXPECT_EQ(image.width(), 407);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tkz::ui::qt
