#include "ui/qt/form_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/sample_form.h"
#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<FormWindow>(form_);
        window_->showOnScreen();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        window_->dispatch([this] { form_.start(); }, false);
    }

    QWidget* widget(const char* name) {
        QWidget* w = window_->widget(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QRgb pixel(int x, int y) { return window_->grabImage().pixel(x, y); }
    // The splash ends on the virtual clock, as in a scripted run.
    void endSplash() {
        form_.advanceClock(4000);
        window_->syncFromForm();
    }

    testing::SampleForm form_;
    std::unique_ptr<FormWindow> window_;
};

TEST_F(WindowTest, ControlsSitAtTheirFractionsOfTheScreenAndTheKeyLineHoldsTheFocus) {
    EXPECT_EQ(window_->size(), QSize(1280, 1024));
    EXPECT_EQ(form_.windowWidth(), 1280);
    EXPECT_EQ(widget("Command1")->geometry(), QRect(38, 102, 230, 51));  // .03 .10 .18 .05
    EXPECT_EQ(static_cast<QPushButton*>(widget("Command1"))->text(), "apri file");
    EXPECT_EQ(QFontInfo(widget("Command1")->font()).family(), "Liberation Serif");
    EXPECT_TRUE(widget("Command1")->font().bold());
    EXPECT_FALSE(widget("Text1")->isVisible());

    QWidget* keyLine = widget("Text88");
    EXPECT_TRUE(keyLine->isVisible());
    EXPECT_EQ(keyLine->geometry(), QRect(128, 1014, 1024, 1));
    EXPECT_EQ(QApplication::focusWidget(), keyLine);
    EXPECT_EQ(window_->windowTitle(), "    Prova");
}

TEST_F(WindowTest, TheSplashIsPaintedInTheUserScaleAndGivesWayToTheMenu) {
    // Scale 210 x 148.5 on 1280 x 1024: the filled box is blue at the centre and the
    // yellow line (31, 60)-(179, 60) lies at 60 / 148.5 * 1024 = 413.7 px.
    EXPECT_EQ(pixel(640, 512), qRgb(0, 0, 200));
    const QRgb onLine = pixel(640, 413) == qRgb(255, 240, 0) ? pixel(640, 413) : pixel(640, 414);
    EXPECT_EQ(onLine, qRgb(255, 240, 0));
    EXPECT_EQ(pixel(20, 512), qRgb(0, 0, 0));

    endSplash();
    EXPECT_FALSE(widget("Command14")->isVisible());
    EXPECT_EQ(pixel(640, 512), qRgb(240, 240, 240));
    // The first menu line (y = 40 of 125 units) now has dark text near x = 0 (61 px).
    const QImage shot = window_->grabImage();
    int dark = 0;
    for (int y = 328; y < 350; ++y)
        for (int x = 61; x < 300; ++x) dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
    // Runs continue where the real text ended: the model measures with the window's fonts.
    form_.textArea().setFont({"Times New Roman", 14, true});
    const QFontMetricsF fm(qtFont({"Times New Roman", 14, true}), window_.get());
    EXPECT_NEAR(form_.textArea().textWidth("Angolo "),
                fm.horizontalAdvance("Angolo ") / form_.textArea().pxPerUnitX(), 1e-9);
}

TEST_F(WindowTest, ClickAndTypeGoThroughTheProgramsHandlers) {
    endSplash();
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    auto* box = static_cast<QLineEdit*>(widget("Text1"));
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);

    QTest::keyClicks(box, "1,5x");  // the handler turns "," into "." and refuses x
    EXPECT_EQ(box->text(), "1.5");
    EXPECT_EQ(form_.textBox(1).text, "1.5");
    QTest::keyClick(box, Qt::Key_Left);  // the box's own cursor keys still work
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(form_.textBox(1).text, "15");
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), widget("Text88"));
    const auto& last = std::get<TextItem>(form_.textArea().items().back());
    EXPECT_EQ(last.text, "z1 = 15");

    QTest::mouseMove(widget("Label2"));
    EXPECT_EQ(form_.lastMove, "Label2");
    QTest::mouseClick(widget("Label2"), Qt::LeftButton);  // a label is not the window
    EXPECT_EQ(form_.windowClicks, 0);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(640, 600));
    EXPECT_EQ(form_.windowClicks, 1);
    EXPECT_EQ(form_.lastMove, "Label2");
}

TEST_F(WindowTest, AFailingHandlerIsShownAndTheProgramStaysUsable) {
    QTest::mouseClick(widget("Command2"), Qt::LeftButton);
    EXPECT_TRUE(window_->errorMessage().contains("guasto nel gestore"));
    EXPECT_TRUE(window_->isVisible());
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    EXPECT_TRUE(window_->errorMessage().isEmpty());
    EXPECT_TRUE(widget("Text1")->isVisible());
}

TEST_F(WindowTest, EscOnTheKeyLineEndsTheProgram) {
    QTest::keyClick(widget("Text88"), Qt::Key_Escape);
    EXPECT_TRUE(form_.quitRequested());
    EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace tkz::ui::qt

namespace tkz::ui::qt {
namespace {

class Ticking : public Form {
public:
    int ticks = 0;
    std::vector<std::string> keysOn;
    void onStart() override {
        addControl("Text88", {.10, .99, .80, 1e-5});
        startTimer(7, 20);
    }
    void onTimer(int) override {
        if (++ticks == 3) stopTimer(7);
    }
    void onKey(const std::string& name, int& key) override {
        keysOn.push_back(name + ":" + std::to_string(key));
    }
};

TEST(FormWindowClock, RealTimersTickOnTheirOwnInInteractiveUse) {
    Ticking form;
    FormWindow window(form);
    window.showOnScreen();
    window.setRealClock(true);
    window.dispatch([&form] { form.start(); }, false);
    QElapsedTimer waited;
    waited.start();
    while (form.ticks < 3 && waited.elapsed() < 10000) QTest::qWait(10);
    EXPECT_EQ(form.ticks, 3);
    EXPECT_FALSE(form.timerRunning(7));
}

TEST(FormWindowKeys, WithoutAFocusedControlTheWindowTakesTheKeys) {
    Ticking form;
    FormWindow window(form);
    window.showOnScreen();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.dispatch([&form] { form.start(); }, false);
    EXPECT_EQ(QApplication::focusWidget(), &window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    window.dispatch([&form] { form.setFocus("Text88"); });
    EXPECT_EQ(QApplication::focusWidget(), window.widget("Text88"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // a key, not a focus move
    EXPECT_EQ(QApplication::focusWidget(), window.widget("Text88"));
    EXPECT_EQ(form.keysOn, (std::vector<std::string>{"window:13", "window:9", "Text88:9"}));
}

}  // namespace
}  // namespace tkz::ui::qt
