#pragma once
// One maximised window that shows a Form: a push button, label or line edit per
// control, placed at its fractions of the screen; the text area painted underneath.
// Form state is mirrored both ways: after every handler the widgets take the form's
// state, and what the user does in a widget (typing, moving the focus) goes back into
// the form. Qt events become form events; an exception escaping a handler is shown in
// the window and the program stays usable.
//
// A control thinner than one pixel (the key line, H x 1e-5 high) still exists: it gets
// one pixel, no frame and invisible colours, so it can hold the keyboard focus unseen
// (a hidden widget could not).
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "ui/form.h"
#include "ui/qt/qt_font_metrics.h"

namespace tkz::ui::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    // Takes the screen's available geometry, then maximises (a bare X server has no
    // window manager to do it) and waits until the window is shown.
    void showOnScreen();
    // Real timers for interactive use, or the virtual clock of a scripted run (only the
    // script moves it).
    void setRealClock(bool real);
    // Runs a handler call as an interactive event: the clock catches up, an exception
    // is shown in the window, then the widgets are brought up to date.
    void dispatch(const std::function<void()>& call, bool userAction = true);
    // Widgets take the form's state; repaints when the text area changed.
    void syncFromForm();

    Form& form() { return form_; }
    QWidget* widget(const std::string& name) const;
    // The text of the last exception shown in the window ("" when none is shown).
    QString errorMessage() const;
    QImage grabImage();
    bool saveScreenshot(const QString& file, QString* error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;  // Tab is a key for the program
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound;

    Bound& bind(const Control& control);
    void apply(Bound& bound, const Control& control);
    void applyFocus();
    bool filterKey(Bound& bound, QKeyEvent* event);
    void showError(const QString& message);
    void placeErrorLine();
    long long realNow() const;
    void scheduleTick();
    void finishIfQuit();

    Form& form_;
    QtFontMetrics metrics_;
    std::map<std::string, Bound> bound_;
    QLabel* errorLine_ = nullptr;
    std::uint64_t paintedRevision_ = ~std::uint64_t{0};
    bool syncing_ = false;
    bool realClock_ = false;
    bool finished_ = false;
    long long clockBase_ = 0;
    QElapsedTimer elapsed_;
    QTimer tick_;
};

}  // namespace tkz::ui::qt
