// The page engine: frame and header, page numbers, the line feed and its page break, the
// column header of the two-column tables, bold per language, runs that continue with their
// measured width, Greek letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/page.h"
#include "ui/printing.h"

namespace tkz::report {
namespace {

// Captures the pages as they are printed.
class PageSink final : public ui::PrintSink {
public:
    void printPage(const ui::PrintPage& p) override { pages.push_back(p); }
    std::string finish() override { return {}; }
    std::vector<ui::PrintPage> pages;
};

std::vector<ui::TextItem> textsOf(const ui::PrintPage& p) {
    std::vector<ui::TextItem> out;
    for (const auto& item : p.items) {
        if (const auto* t = std::get_if<ui::TextItem>(&item)) out.push_back(*t);
    }
    return out;
}

std::vector<ui::LineItem> linesOf(const ui::PrintPage& p) {
    std::vector<ui::LineItem> out;
    for (const auto& item : p.items) {
        if (const auto* l = std::get_if<ui::LineItem>(&item)) out.push_back(*l);
    }
    return out;
}

TEST(ReportPage, FrameHeaderAndPageNumberThenJobTextAsHeader) {
    ui::TextPrintSink sink;
    ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
    page.setHeaderText("TITOLO");
    page.setJobHeader("Elaborazione n. 7");
    page.sPag();
    EXPECT_EQ(page.cursorX(), 0.0);
    EXPECT_EQ(page.cursorY(), 21.0);
    page.sPag();  // ends the first page
    page.endPage();
    EXPECT_EQ(sink.text(),
              "1 line -3.000 11.000 157.000 11.000\n"
              "1 line 157.000 11.000 157.000 265.000\n"
              "1 line 157.000 265.000 -3.000 265.000\n"
              "1 line -3.000 265.000 -3.000 11.000\n"
              "1 line -3.000 19.000 157.000 19.000\n"
              "1 0.000 13.000 \"Arial\" 11 0 \"TITOLO\"\n"
              "1 line 140.000 19.000 140.000 11.000\n"
              "1 142.500 13.000 \"Arial\" 11 0 \"pag. 1\"\n"
              "2 line -3.000 11.000 157.000 11.000\n"
              "2 line 157.000 11.000 157.000 265.000\n"
              "2 line 157.000 265.000 -3.000 265.000\n"
              "2 line -3.000 265.000 -3.000 11.000\n"
              "2 line -3.000 19.000 157.000 19.000\n"
              "2 0.000 13.000 \"Arial\" 11 0 \"Elaborazione n. 7\"\n"
              "2 line 140.000 19.000 140.000 11.000\n"
              "2 142.500 13.000 \"Arial\" 11 0 \"pag. 2\"\n");
}

TEST(ReportPage, PageNumbersFromTenStartFurtherLeftAndEnglishSaysPage) {
    for (const Language lang : {Language::Italian, Language::English}) {
        PageSink sink;
        ReportPrinter page(lang, sink, approxPrinterMetrics());
        for (int i = 0; i < 10; ++i) page.sPag();
        page.endPage();
        ASSERT_EQ(sink.pages.size(), 10u);
        const std::string word = lang == Language::Italian ? "pag." : "page";
        const ui::TextItem nine = textsOf(sink.pages[8]).back();
        const ui::TextItem ten = textsOf(sink.pages[9]).back();
        EXPECT_EQ(nine.text, word + " 9");
        EXPECT_EQ(nine.x, 142.5);
        EXPECT_EQ(ten.text, word + " 10");
        EXPECT_EQ(ten.x, 141.5);
    }
}

TEST(ReportPage, NoPageNumberWhenSwitchedOff) {
    PageSink sink;
    ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
    page.setPageNumbers(false);
    page.setHeaderText("RH  -  S P E S S O R E");
    page.sPag();
    page.endPage();
    EXPECT_EQ(page.pageCount(), 0);
    EXPECT_EQ(textsOf(sink.pages[0]).size(), 1u);  // the header only
    EXPECT_EQ(linesOf(sink.pages[0]).size(), 5u);  // the frame, no line at x = 140
}

TEST(ReportPage, LineFeedBreaksOnlyBeyond255) {
    struct Case {
        double startY;
        double spacing;
        int pagesAfter;  // pages handed over after the feed
        double y;        // cursor after the feed
    };
    const Case cases[] = {
        {255.0 - 8.83, 2.0, 0, 255.0},   // exactly 255 stays
        {250.585, 1.0, 0, 255.0},        // exactly 255 stays
        {251.0, 1.0, 1, 21.0},           // beyond: new page, cursor at the top
        {30.0, -2.0, 0, 30.0 - 8.83},    // upwards never breaks
    };
    for (const Case& c : cases) {
        PageSink sink;
        ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
        page.sPag();
        page.setCursor(50.0, c.startY);
        page.sL0y(c.spacing);
        EXPECT_EQ(static_cast<int>(sink.pages.size()), c.pagesAfter) << c.startY;
        EXPECT_DOUBLE_EQ(page.cursorY(), c.y) << c.startY;
        EXPECT_EQ(page.cursorX(), 0.0);
    }
}

TEST(ReportPage, BreakInATwoColumnTableRepeatsTheColumnHeader) {
    PageSink sink;
    ReportPrinter page(Language::English, sink, approxPrinterMetrics());
    page.sPag();
    page.text("Elaboration N° 3");
    page.svert();  // after text: one rule step lower, with a full rule
    EXPECT_DOUBLE_EQ(page.cursorY(), 21.0 + 6.6225 + 13.298);
    page.openTwoColumnTable();
    page.setCursorY(254.0);
    page.sL0y(1.0);
    page.closeTwoColumnTable();
    ASSERT_EQ(sink.pages.size(), 1u);
    page.endPage();
    const ui::PrintPage& second = sink.pages[1];
    // Right after the page start the header band is at y = 19 with no rule above.
    const std::vector<ui::LineItem> lines = linesOf(second);
    const std::vector<ui::LineItem> header(lines.end() - 3, lines.end());
    EXPECT_EQ(header[0].x1, 113.0);
    EXPECT_EQ(header[0].y1, 19.0);
    EXPECT_EQ(header[0].y2, 265.0);
    EXPECT_EQ(header[1].x1, 135.0);
    EXPECT_EQ(header[2].y1, 27.0);
    const std::vector<ui::TextItem> texts = textsOf(second);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, "Pinion");
    EXPECT_EQ(texts[texts.size() - 2].x, 116.5);
    EXPECT_EQ(texts[texts.size() - 2].y, 21.0);
    EXPECT_EQ(texts.back().text, "Gear");
    EXPECT_EQ(texts.back().x, 140.5);
    EXPECT_DOUBLE_EQ(page.cursorY(), 19.0 + 13.298);
}

TEST(ReportPage, LineFeedAndPlacementSwitchBoldOffOnlyInItalian) {
    for (const Language lang : {Language::Italian, Language::English}) {
        PageSink sink;
        ReportPrinter page(lang, sink, approxPrinterMetrics());
        page.sPag();
        page.setBold(true);
        page.sL0y(1.0);
        EXPECT_EQ(page.bold(), lang == Language::English);
        page.setBold(true);
        page.sLxy(109.0);
        EXPECT_EQ(page.bold(), lang == Language::English);
        page.setBold(true);
        page.sLq('a');  // the Greek letter returns to the plain text font in both
        EXPECT_FALSE(page.bold());
    }
}

TEST(ReportPage, RunsContinueAfterTheMeasuredWidthAndGreekLettersAdvanceByTheirStep) {
    PageSink sink;
    ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
    page.sPag();
    page.sLxy(109.0);
    page.text("Bu =");
    page.text(" 40");
    page.sL0y(1.0);
    page.text("alfa");
    page.sLq('a');
    page.text("n =");
    page.sSqr();
    page.text("x");
    page.endPage();
    std::vector<ui::TextItem> t = textsOf(sink.pages[0]);
    ASSERT_EQ(t.size(), 8u);  // the page number, then the runs
    t.erase(t.begin());
    const double w = page.textWidth("Bu =");
    EXPECT_EQ(t[0].x, 109.0);
    EXPECT_DOUBLE_EQ(t[1].x, 109.0 + w);
    EXPECT_EQ(t[1].y, 21.0);
    EXPECT_EQ(t[2].x, 0.0);
    EXPECT_DOUBLE_EQ(t[2].y, 21.0 + 4.415);
    // α in the text font at 12 points, 0.4 higher; then 2.6 further.
    EXPECT_EQ(t[3].text, "α");
    EXPECT_EQ(t[3].font.family, "Arial");
    EXPECT_EQ(t[3].font.size, 12.0);
    EXPECT_DOUBLE_EQ(t[3].y, t[2].y - 0.4);
    EXPECT_DOUBLE_EQ(t[3].x, page.textWidth("alfa"));
    EXPECT_DOUBLE_EQ(t[4].x, t[3].x + 2.6);
    EXPECT_EQ(t[4].text, "n =");
    EXPECT_EQ(t[4].font.size, 11.0);
    EXPECT_EQ(t[5].text, "√");
    EXPECT_DOUBLE_EQ(t[5].x, t[4].x + page.textWidth("n ="));
    EXPECT_DOUBLE_EQ(t[6].x, t[5].x + 2.8);
    EXPECT_DOUBLE_EQ(page.cursorX(), t[6].x + page.textWidth("x"));
}

TEST(ReportPage, RulesAndPrinterY) {
    PageSink sink;
    ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
    page.sPag();
    page.text("riga");
    EXPECT_DOUBLE_EQ(page.printerY(), 21.0 + approxPrinterMetrics().lineHeightPx(page.font()));
    page.rule(Rule::Full);
    page.rule(Rule::Inner);
    page.endPage();
    const std::vector<ui::LineItem> l = linesOf(sink.pages[0]);
    const ui::LineItem full = l[l.size() - 2];
    const ui::LineItem inner = l.back();
    EXPECT_EQ(full.x1, -3.0);
    EXPECT_EQ(full.x2, 157.0);
    EXPECT_DOUBLE_EQ(full.y1, 21.0 + 6.6225);
    EXPECT_EQ(inner.x1, 0.0);
    EXPECT_EQ(inner.x2, 154.0);
    EXPECT_DOUBLE_EQ(inner.y1, 21.0 + 2 * 6.6225);
}

TEST(ReportPage, TextOutsideAPageIsAProgrammingError) {
    PageSink sink;
    ReportPrinter page(Language::Italian, sink, approxPrinterMetrics());
    EXPECT_THROW(page.text("x"), std::logic_error);
}

}  // namespace
}  // namespace tkz::report
