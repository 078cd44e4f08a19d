#include "workstation/dialog_summary.h"

#include <string>

#include "engine/summary.h"
#include "kernel/numtext.h"
#include "workstation/workstation.h"

namespace tkz::workstation {

namespace {

namespace st = summary_text;

// Output pages.
constexpr int kFirstPage = 1;
constexpr int kLevelsPage = 2;
constexpr int kMarginsPage = 3;
constexpr int kFinished = 4;

// Columns of the margins table.
constexpr double kPinionValueX = 118;
constexpr double kWheelValueX = 140;
constexpr double kPinionLifeX = 116;
constexpr double kWheelLifeX = 138;

class SummaryDialogue final : public Dialogue {
public:
    explicit SummaryDialogue(Workstation& ws) : ws_(ws) {}

    // Page 1, right after the rating run of the output launch.
    void open() override {
        const WorkstationState& s = ws_.state();
        summary_ = screenSummary(s.rating.pair, s.rating.duty, s.methodCode(), s.rating.results,
                                 s.runLabel);
        p_ = 1;
        sOut();
    }

    void keyLine(int) override { nextPage(); }
    void windowClick() override { nextPage(); }

private:
    int levels() const { return static_cast<int>(summary_.levels.size()); }

    // The next page (the shell has dealt with the questions and the end).
    void nextPage() {
        WorkstationState& s = ws_.state();
        ws_.textArea().clear();
        s.y = 4;
        ws_.sL0y();
        if (s.outputPage == kMarginsPage) {
            ws_.put(st::kMarginsTitle);
            sInq0();
        }
        sOut();
    }

    void sOut() {
        switch (ws_.state().outputPage) {
            case kFirstPage:
                firstPage();
                break;
            case kLevelsPage:
                levelBlocks();
                break;
            case kMarginsPage:
                marginsPage();
                break;
            default:
                // Nothing more to show: the menu.
                ws_.state().outputPage = 0;
                ws_.sCommSi();
                break;
        }
    }

    // ---- drawing helpers: the window's text cursor and line feeds

    void feed(double step) {
        ws_.state().lineStep = step;
        ws_.sL0y();
    }
    void down(double units) {
        WorkstationState& s = ws_.state();
        s.y += units;
        s.x = 0;
        ws_.sLxy();
    }
    void at(double x, const std::string& text) {
        ws_.setCursor(x, ws_.state().y);
        ws_.put(text);
    }
    void rule(double x1, double x2) {
        const double y = ws_.state().y;
        ws_.textArea().line(x1, y, x2, y);
    }
    // "Livello", the number between blanks, and what follows, from the left margin.
    void levelHeading(int level, const char* tail) {
        at(0, st::kLevel);
        ws_.put(numberText(level) + " ");
        ws_.put(tail);
    }

    // ---- the pages

    void firstPage() {
        WorkstationState& s = ws_.state();
        const ScreenSummary& m = summary_;
        // The pages use the whole window: the command bar goes until the last page.
        ws_.sCommNo();
        cx_ = levels() == 1 ? 0 : 22;
        vx_ = levels() == 1 ? 118 : 122;
        ui::TextArea& a = ws_.textArea();
        a.setFont(ui::Font{"MS Sans Serif", double(s.baseFontSize + 2), !ws_.narrowWindow()});
        a.setScale(-17.5, 0, 190, 125);
        a.clear();
        a.setDrawWidth(2);
        a.box(-3, 2, 157, 10);
        ws_.setCursor(0, 4);
        ws_.put(st::kTitle);
        a.setDrawWidth(1);

        ws_.setCursor(0, 11.5);
        ws_.put(m.runLabel);
        for (const std::string* line : {&m.descriptionLine1, &m.descriptionLine2}) {
            if (line->empty()) continue;
            feed(1);
            ws_.put(*line);
        }
        down(6.02);
        rule(0, 154);
        feed(0.4);
        ws_.put(st::kMethod);
        ws_.put(m.methodText);

        feed(1.4);
        rule(0, 154);
        feed(0.4);
        ws_.put(st::kRatio);
        at(vx_, fVq(m.ratio));
        feed(1.2);
        ws_.put(st::kLoad);
        ws_.put(m.directionText);
        feed(1);
        ws_.put(st::kApplicationFactor);
        at(vx_, fVq(m.KA));
        feed(1.4);
        rule(0, 154);
        p_ = 1;
        levelBlocks();
    }

    // Level blocks from p_: levels 1..3 on the first page, the rest on the second.
    void levelBlocks() {
        WorkstationState& s = ws_.state();
        const ScreenSummary& m = summary_;
        const int n = levels();
        for (;;) {
            const SummaryLevel& l = m.levels[p_ - 1];
            feed(0.4);
            levelHeading(p_, st::kDuration);
            at(vx_, fVq(l.hours) + st::kHours);
            down(5.16);
            at(cx_, st::kPinionShaft);
            at(cx_ + 38, st::kSpeed);
            at(vx_, fVq(l.n1));
            down(4.3);
            at(cx_ + 38, st::kTorque);
            at(vx_, fVq(l.T1) + st::kNm);
            down(4.3);
            if (m.planetary) {
                at(cx_ + 38, st::kPlanetary);
            } else {
                at(cx_ + 38, st::kPower);
                at(vx_, fVq(l.P1) + st::kKw);
            }
            feed(1.4);
            if (p_ >= n) {
                rule(0, 154);
                s.outputPage = kMarginsPage;
                p_ = 1;
                break;
            }
            rule(0, 93);
            s.outputPage = kLevelsPage;
            ++p_;
            if (p_ == 4) break;  // the first page ends after level 3
        }
        pageDone();
    }

    // The head of the margins table at the current line.
    void sInq0() {
        WorkstationState& s = ws_.state();
        ui::TextArea& a = ws_.textArea();
        tableTop_ = s.y;
        a.line(113, s.y, 157, s.y);
        a.line(113, s.y + 8, 157, s.y + 8);
        a.textAt(116.5, s.y + 2, st::kPinion);
        a.textAt(140.5, s.y + 2, st::kWheel);
        s.y += 10.15;
        s.x = 0;
        ws_.sLxy();
    }

    // The table's frame, down to the current line.
    void sInqF() {
        feed(1.5);
        const double y = ws_.state().y;
        ui::TextArea& a = ws_.textArea();
        for (const double x : {113.0, 135.0, 157.0}) a.line(x, tableTop_, x, y);
        a.line(-3, y, 157, y);
    }

    void marginRow(const std::string& label, const Array1<double, 2>& values) {
        at(cx_, label);
        at(kPinionValueX, fVq(values[1]));
        at(kWheelValueX, fVq(values[2]));
    }

    void marginsPage() {
        WorkstationState& s = ws_.state();
        const ScreenSummary& m = summary_;
        const int n = levels();
        for (;;) {
            const SummaryMargins& g = m.margins[p_ - 1];
            if (n > 1) levelHeading(p_, st::kMarginsLevelEnd);
            marginRow(m.pittingFatigueLabel, g.SH2);
            feed(1);
            marginRow(m.pittingStaticLabel, g.SH2stat);
            feed(1.4);
            marginRow(m.bendingFatigueLabel, g.SF);
            feed(1);
            marginRow(m.bendingStaticLabel, g.SFstat);
            if (p_ == 4 && n > 4) {
                p_ = 5;  // levels 5..8 on a page of their own
                break;
            }
            feed(1.4);
            if (p_ >= n) {
                rule(-3, 157);
                feed(0.5);
                ws_.put(m.pittingLifeLabel);
                at(kPinionLifeX, m.pittingLife[1]);
                at(kWheelLifeX, m.pittingLife[2]);
                feed(1);
                ws_.put(m.breakageLifeLabel);
                at(kPinionLifeX, m.breakageLife[1]);
                at(kWheelLifeX, m.breakageLife[2]);
                s.outputPage = kFinished;
                break;
            }
            ++p_;
            rule(0, 93);
            feed(0.4);
        }
        sInqF();
        pageDone();
    }

    void pageDone() {
        ws_.state().outputFlag = 1;
        ws_.focusKeyLine();
    }

    Workstation& ws_;
    ScreenSummary summary_;
    int p_ = 1;  // level counter
    double cx_ = 0;
    double vx_ = 118;
    double tableTop_ = 0;
};

}  // namespace

std::unique_ptr<Dialogue> makeSummaryDialogue(Workstation& ws) {
    return std::make_unique<SummaryDialogue>(ws);
}

}  // namespace tkz::workstation
