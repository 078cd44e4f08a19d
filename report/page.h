#pragma once
// The page engine of the printed report: pages as display lists in printer units (203.4 x
// 272.9, left edge at -30, about millimetres), the frame and header of every page, the print
// cursor and the line feed with its page break, Greek letters, the radical sign, rules and the
// two-column header of the pitting and bending tables. Finished pages go to a ui::PrintSink,
// one page per print job.
//
// Every text item carries its real x: a run continues where the previous one ended, measured
// with the metrics the engine was given (in printer units: the Qt metrics of the real fonts
// in the programs, approxPrinterMetrics() in tests).
#include <string>
#include <string_view>
#include <vector>

#include "report/language.h"
#include "ui/font.h"
#include "ui/font_metrics.h"
#include "ui/printing.h"

namespace tkz::report {

inline constexpr double kPageLeft = -30.0;
inline constexpr double kPageWidth = 203.4;
inline constexpr double kPageHeight = 272.9;
inline constexpr double kLinePitch = 4.415;   // one line feed at spacing 1
inline constexpr double kPageBottom = 255.0;  // a line feed beyond this starts a new page
inline constexpr double kRuleStep = 6.6225;   // a section rule is 1.5 pitches below the line
inline constexpr double kTextFontSize = 11.0;
inline constexpr double kGreekFontSize = 12.0;
inline constexpr const char* kTextFont = "Arial";

// The deterministic metrics (ui::ApproxFontMetrics) in printer units, for tests and for
// composing without a toolkit.
const ui::FontMetrics& approxPrinterMetrics();

// Section rules: the end of a section (-3..157, the width of the frame) or a rule between
// sub-sections (0..154).
enum class Rule { Full, Inner };

class ReportPrinter {
public:
    // metrics: widths and line heights in printer units. The sink and the metrics must outlive
    // the printer.
    ReportPrinter(Language lang, ui::PrintSink& sink, const ui::FontMetrics& metrics);

    Language language() const { return lang_; }

    // ---- pages -------------------------------------------------------------------------
    // headerText: printed at (0, 13) by the next sPag; afterwards it becomes the job header
    // (the job text of the language), so later pages of a section carry the job text.
    void setHeaderText(std::string text) { headerText_ = std::move(text); }
    const std::string& headerText() const { return headerText_; }
    void setJobHeader(std::string text) { jobHeader_ = std::move(text); }
    // Page numbers ("pag. N" / "page N") are printed unless caseMode > 0 or runMode 5.
    void setPageNumbers(bool on) { pageNumbers_ = on; }
    bool pageNumbers() const { return pageNumbers_; }
    int pageCount() const { return pageCount_; }

    // sPag: ends an open page first (as a new print job would), then the printer set-up
    // (Arial 11, not bold), the frame, the header, the page number; cursor at (0, 21).
    void sPag();
    // Ends the print job: the open page goes to the sink. No effect without an open page.
    void endPage();
    bool pageOpen() const { return open_; }
    // Pages handed to the sink so far.
    int pagesPrinted() const { return pagesPrinted_; }

    // ---- cursor ------------------------------------------------------------------------
    double cursorX() const { return x_; }
    double cursorY() const { return y_; }
    double lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(double spacing) { lineSpacing_ = spacing; }
    void setCursor(double x, double y);
    void setCursorX(double x) { x_ = x; }
    void setCursorY(double y) { y_ = y; }

    // sL0y: cursorY += spacing * 4.415, cursorX = 0, bold off (not in English); beyond 255
    // the page is ended, a new one started and, while a two-column table is open, its header
    // (svert) printed again. The one-argument form sets lineSpacing first.
    void sL0y();
    void sL0y(double spacing);
    // sLxy: the cursor to (x, cursorY) - or (x, y) - and bold off (not in English).
    void sLxy(double x);
    void sLxy(double x, double y);

    // The y below the last text line printed (the printer's own current y after a line of
    // text ends: that line's top plus its font's line height); cursorY when nothing was
    // printed on this page.
    double printerY() const { return printerY_; }

    // ---- text --------------------------------------------------------------------------
    // A run at the cursor; the cursor moves right by its measured width.
    void text(std::string_view utf8);
    // The cursor to x (y unchanged, bold unchanged), then a run.
    void textAt(double x, std::string_view utf8);
    // sLq: a Greek letter for the Latin one given (a b e g n r s d: α β ε γ ν ρ σ δ), in the
    // text font at 12 points at (cursorX, cursorY - 0.4); then the text font at 11 points,
    // not bold, and the cursor 2.6 further right.
    void sLq(char latin);
    // sSqr: the radical sign at the cursor; then the text font at 11 points, cursor + 2.8.
    void sSqr();

    double textWidth(std::string_view utf8) const;
    // The metrics the page is composed with (pictures measure their own labels).
    const ui::FontMetrics& metrics() const { return metrics_; }

    // ---- font --------------------------------------------------------------------------
    void setBold(bool on) { font_.bold = on; }
    bool bold() const { return font_.bold; }
    // Underlined runs get a line under them (the level headings of the tables).
    void setUnderline(bool on) { underline_ = on; }
    bool underline() const { return underline_; }
    void setFont(std::string family, double points);
    const ui::Font& font() const { return font_; }

    // ---- lines -------------------------------------------------------------------------
    void line(double x1, double y1, double x2, double y2);
    // cursorY += 6.6225 and a line there: -3..157 (Full) or 0..154 (Inner).
    void rule(Rule kind);

    // ---- pictures ----------------------------------------------------------------------
    // Any drawn item, as it is, on the open page (the plot pages draw their own lines, boxes
    // and texts with colours and fonts of their own). The cursor is not moved.
    void draw(ui::DrawItem item);

    // ---- two-column tables (pitting and bending) -----------------------------------------
    // svert: the column header "Pignone" / "Ruota" with its lines (at y = 19 with no line
    // above right after a page start, else one rule step lower with a full rule); the cursor
    // goes 13.298 lower, x = 0.
    void svert();
    // While a two-column table is open, a page break by sL0y repeats svert.
    void openTwoColumnTable() { twoColumns_ = true; }
    void closeTwoColumnTable() { twoColumns_ = false; }
    bool twoColumnTable() const { return twoColumns_; }

private:
    void addText(double x, double y, const ui::Font& font, std::string_view utf8);
    void resetFont();

    Language lang_;
    ui::PrintSink& sink_;
    const ui::FontMetrics& metrics_;
    ui::PrintPage page_;
    bool open_ = false;
    bool atPageStart_ = false;
    int pageCount_ = 0;
    int pagesPrinted_ = 0;
    bool pageNumbers_ = true;
    std::string headerText_;
    std::string jobHeader_;
    double x_ = 0;
    double y_ = 0;
    double lineSpacing_ = 1;
    double printerY_ = 0;
    ui::Font font_;
    bool underline_ = false;
    bool twoColumns_ = false;
};

}  // namespace tkz::report
