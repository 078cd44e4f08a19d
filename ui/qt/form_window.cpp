/*
 * Shows a Form as Qt widgets and carries events both ways. bind makes one widget per control name
 * the first time it is seen, and apply copies to it only what differs from the state last applied.
 * syncFromForm runs both for every control after each dispatch. dispatch is the one path from Qt
 * events into the form: in real-clock mode it first brings the form's clock up to date, runs the
 * handler and shows any exception, syncs, re-arms the single-shot timer and ends the application
 * once the form asked to quit. Widget events reach the form through eventFilter, which finds the
 * control by kNameProperty. The syncing_ flag keeps the widget changes a sync makes from being
 * reported back as user input.
 */
#include "ui/qt/form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "ui/keys.h"
#include "ui/qt/qt_fonts.h"
#include "ui/qt/text_area_painter.h"
#include "ui/utf8.h"

namespace tkz::ui::qt {

namespace {

// Each bound widget carries its control name under this property, which lets eventFilter tell
// control widgets from other watched objects.
constexpr char kNameProperty[] = "tkzControl";

QColor qtColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Colours for the active and inactive window only: a disabled control keeps the
// style's greyed look.
void setColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
}

// The codes a key press means for the program: Enter, Esc, Backspace, Tab, or the
// printable characters it types. Nothing for keys that stay with the widget (arrows,
// Delete, shortcuts with Ctrl).
std::vector<int> keyCodes(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {kKeyEnter};
        case Qt::Key_Escape:
            return {kKeyEsc};
        case Qt::Key_Backspace:
            return {kKeyBackspace};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {kKeyTab};
        default:
            break;
    }
    // Ctrl and Meta combinations yield nothing, so they stay with the widget as shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    std::vector<int> codes;
    for (char32_t c : event->text().toUcs4()) {
        // The result is all or nothing: if any character of the typed text is not printable, the
        // whole press yields no codes.
        if (!isPrintableKey(static_cast<int>(c))) return {};
        codes.push_back(static_cast<int>(c));
    }
    return codes;
}

QString escapedCaption(const std::string& text) {
    // A push button would take "&" as a shortcut marker.
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// A control's widget and the state last given to it, so that a sync changes only what
// the form changed.
struct FormWindow::Bound {
    QWidget* widget = nullptr;
    ControlKind kind = ControlKind::Command;
    std::optional<Control> applied;
    QRect rect;
    bool tiny = false;
};

// The text area measures with these metrics; the destructor takes them back before metrics_ goes
// away.
FormWindow::FormWindow(Form& form, QWidget* parent) : QWidget(parent), form_(form), metrics_(this) {
    form_.textArea().setMetrics(&metrics_);
    setFocusPolicy(Qt::NoFocus);  // a click on the surface leaves the focus where it is
    setMouseTracking(true);
    errorLine_ = new QLabel(this);
    errorLine_->setTextFormat(Qt::PlainText);
    errorLine_->setAutoFillBackground(true);
    QPalette pal = errorLine_->palette();
    setColor(pal, QPalette::Window, QColor(255, 255, 210));
    setColor(pal, QPalette::WindowText, QColor(190, 0, 0));
    errorLine_->setPalette(pal);
    errorLine_->hide();
    tick_.setSingleShot(true);
    // A timer tick is an empty, non-user dispatch. The clock catch-up fires whatever timers are
    // due, then the sync runs, and an error already on show stays visible.
    connect(&tick_, &QTimer::timeout, this, [this] { dispatch([] {}, false); });
}

FormWindow::~FormWindow() {
    // The children outlive this object's members: they must not call back into it.
    for (auto& [name, b] : bound_) {
        // The child widgets are deleted by the QWidget base after this object's members are gone.
        // Removing the filter and the connections first keeps them from calling into a
        // half-destroyed window.
        b.widget->removeEventFilter(this);
        disconnect(b.widget, nullptr, this, nullptr);
    }
    tick_.stop();
    form_.textArea().setMetrics(nullptr);
}

void FormWindow::showOnScreen() {
    // screen() can be null before the window is shown, so the primary screen is the fallback.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    form_.setScreenSize(screen->geometry().width(), screen->geometry().height());
    setGeometry(screen->availableGeometry());
    showMaximized();
    QElapsedTimer waited;
    waited.start();
    // Waits at most 2 seconds for the window to be exposed, handling events in slices of 50 ms.
    // Only after that does width() and height() hold the maximised size that goes to the form.
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    form_.setWindowSize(width(), height());
}

void FormWindow::setRealClock(bool real) {
    realClock_ = real;
    if (real) {
        // Ties real time to the form's clock at this moment: realNow() is this base plus the
        // milliseconds elapsed since.
        clockBase_ = form_.clockMs();
        elapsed_.start();
    }
    scheduleTick();
}

long long FormWindow::realNow() const {
    return clockBase_ + elapsed_.elapsed();
}

void FormWindow::scheduleTick() {
    const auto next = form_.nextTimerDue();
    if (!realClock_ || !next || form_.quitRequested()) {
        tick_.stop();
        return;
    }
    // QTimer takes an int, so the delay is clamped to [0, INT_MAX]. A timer already overdue fires
    // at once: with next at 1500 and now at 1620, 1500 - 1620 = -120 is clamped to 0.
    const long long delay = std::clamp(*next - realNow(), 0LL, static_cast<long long>(INT_MAX));
    tick_.start(static_cast<int>(delay));
}

void FormWindow::dispatch(const std::function<void()>& call, bool userAction) {
    // Once the window has finished, every later event is dropped.
    if (finished_) return;
    // Only a user action clears an error on show; ticks and mouse moves leave it standing.
    if (userAction) errorLine_->hide();
    const auto guarded = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            showError(QString::fromUtf8(e.what()));
        } catch (...) {
            showError(QStringLiteral("?"));
        }
    };
    if (realClock_) {
        guarded([this] {
            // The clock only moves forward. If the form's clock is already ahead of real time, it
            // is left as it is.
            const long long behind = realNow() - form_.clockMs();
            if (behind > 0) form_.advanceClock(behind);
        });
    }
    // The handler is skipped when the catch-up itself led to a quit request, but the sync and the
    // quit check still run.
    if (!form_.quitRequested()) guarded(call);
    syncFromForm();
    scheduleTick();
    finishIfQuit();
}

void FormWindow::finishIfQuit() {
    if (!form_.quitRequested() || finished_) return;
    // finished_ is set before hide() and exit, so that a later closeEvent does not call
    // form_.close() again.
    finished_ = true;
    tick_.stop();
    hide();
    QCoreApplication::exit(form_.exitStatus());
}

void FormWindow::showError(const QString& message) {
    errorLine_->setText(QStringLiteral("  Errore imprevisto: ") + message);
    placeErrorLine();
    errorLine_->show();
    errorLine_->raise();
}

// Along the bottom edge of the window.
void FormWindow::placeErrorLine() {
    constexpr int kHeight = 28;
    // A strip 28 pixels high along the bottom edge; max(0, …) keeps it at the top when the window
    // is less than 28 pixels high.
    errorLine_->setGeometry(0, std::max(0, height() - kHeight), width(), kHeight);
}

QString FormWindow::errorMessage() const {
    return errorLine_->isHidden() ? QString() : errorLine_->text().trimmed();
}

QWidget* FormWindow::widget(const std::string& name) const {
    const auto it = bound_.find(name);
    return it == bound_.end() ? nullptr : it->second.widget;
}

FormWindow::Bound& FormWindow::bind(const Control& control) {
    // Binding is once per name: a known control gets its existing widget back, so widgets are
    // never recreated or removed here.
    auto it = bound_.find(control.name);
    if (it != bound_.end()) return it->second;
    Bound b;
    b.kind = control.kind();
    const std::string name = control.name;
    switch (control.kind()) {
        case ControlKind::Command: {
            auto* button = new QPushButton(this);
            // Enter is a key for the program, so the button must not become a default button that
            // Enter would press.
            button->setAutoDefault(false);
            button->setFocusPolicy(Qt::StrongFocus);
            connect(button, &QPushButton::clicked, this,
                    [this, name] { dispatch([this, name] { form_.click(name); }); });
            b.widget = button;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            b.widget = label;
            break;
        }
        case ControlKind::Text: {
            auto* edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                // apply() calls setText while syncing_ is set; without this check the form would
                // receive its own value back as a user edit.
                if (!syncing_) form_.setTextFromHost(name, text.toStdString());
            });
            b.widget = edit;
            break;
        }
    }
    b.widget->setProperty(kNameProperty, QString::fromStdString(name));
    b.widget->setMouseTracking(true);
    b.widget->installEventFilter(this);
    // The widget stays hidden until apply() sets its visibility. Raising the error line again
    // keeps new widgets from covering it.
    b.widget->hide();
    errorLine_->raise();
    return bound_.emplace(name, b).first->second;
}

void FormWindow::apply(Bound& b, const Control& c) {
    QWidget* w = b.widget;
    const Control* old = b.applied ? &*b.applied : nullptr;

    const double sw = form_.screenWidth();
    const double sh = form_.screenHeight();
    const Geometry& g = c.geometry;
    // Geometry is given as fractions of the screen. With a 1920 x 1080 screen, a left of 0.25
    // gives 480, and a height of 1e-5 gives 0.0108, which rounds to 0, makes the control tiny and
    // is drawn 1 pixel high.
    const int left = static_cast<int>(std::lround(g.left * sw));
    const int top = static_cast<int>(std::lround(g.top * sh));
    const long wide = std::lround(g.width * sw);
    const long high = std::lround(g.height * sh);
    const bool tiny = wide < 1 || high < 1;
    const QRect rect(left, top, static_cast<int>(std::max(1L, wide)),
                     static_cast<int>(std::max(1L, high)));
    // On the first apply, old is null and every property is set. After that, a Qt setter runs only
    // where the value differs from the state last applied.
    if (!old || rect != b.rect) w->setGeometry(rect);
    b.rect = rect;

    if (!old || old->font != c.font) w->setFont(qtFont(c.font));
    if (!old || old->foreColor != c.foreColor || old->backColor != c.backColor || tiny != b.tiny) {
        QPalette pal = w->palette();
        const QColor fore = tiny ? QColor(Qt::transparent) : qtColor(c.foreColor);
        // A tiny control gets transparent text on the text area's own background, so its single
        // pixel blends into the surface.
        const QColor back = tiny ? qtColor(form_.textArea().backColor()) : qtColor(c.backColor);
        switch (c.kind()) {
            case ControlKind::Command:
                setColor(pal, QPalette::Button, back);
                setColor(pal, QPalette::ButtonText, fore);
                break;
            case ControlKind::Label:
                setColor(pal, QPalette::Window, back);
                setColor(pal, QPalette::WindowText, fore);
                break;
            case ControlKind::Text:
                setColor(pal, QPalette::Base, back);
                setColor(pal, QPalette::Text, fore);
                break;
        }
        w->setPalette(pal);
    }
    switch (c.kind()) {
        case ControlKind::Command:
            if (!old || old->text != c.text)
                static_cast<QPushButton*>(w)->setText(escapedCaption(c.text));
            break;
        case ControlKind::Label:
            if (!old || old->text != c.text)
                static_cast<QLabel*>(w)->setText(QString::fromStdString(c.text));
            break;
        case ControlKind::Text: {
            auto* edit = static_cast<QLineEdit*>(w);
            const QString text = QString::fromStdString(c.text);
            // This compares against the widget's own text rather than the last applied state,
            // because typing changes the box without touching applied.
            if (edit->text() != text) edit->setText(text);
            if (!old || old->locked != c.locked) edit->setReadOnly(c.locked);
            if (!old || old->border != c.border || tiny != b.tiny)
                edit->setFrame(c.border && !tiny);
            break;
        }
    }
    if (!old || tiny != b.tiny) {
        // Even one pixel of a frameless box shows as a line: the key line is drawn fully
        // transparent, yet stays visible to Qt so that it can hold the focus.
        if (tiny) {
            auto* effect = new QGraphicsOpacityEffect(w);
            effect->setOpacity(0);
            w->setGraphicsEffect(effect);
        } else {
            w->setGraphicsEffect(nullptr);
        }
    }
    if (!old || old->enabled != c.enabled) w->setEnabled(c.enabled);
    if (!old || old->visible != c.visible) w->setVisible(c.visible);
    b.tiny = tiny;
    // The applied state is stored last, so that the next apply compares against what was actually
    // given to the widget.
    b.applied = c;
}

void FormWindow::applyFocus() {
    const std::string focus = form_.focus();
    if (focus.empty()) {
        // With no control focused, the window itself takes the focus, so keys go to keyPressEvent
        // as window keys.
        if (focusWidget() != this) setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* w = widget(focus);
    if (w && focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::syncFromForm() {
    syncing_ = true;
    // syncing_ covers the whole loop and applyFocus, so the textChanged and FocusIn events these
    // calls cause are not sent back to the form.
    for (const auto& [id, control] : form_.controls()) apply(bind(control), control);
    applyFocus();
    const QString caption = QString::fromStdString(form_.caption());
    if (windowTitle() != caption) setWindowTitle(caption);
    syncing_ = false;
    // Repaints only when the text area's revision differs from the one last painted.
    if (form_.textArea().revision() != paintedRevision_) update();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qtColor(form_.textArea().backColor()));
    paintTextArea(painter, form_.textArea(), QSizeF(size()));
    // Records the revision just painted, so that syncs with no change in the text area skip
    // update().
    paintedRevision_ = form_.textArea().revision();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // After a resize the form learns the new size, and a visible error line is moved back to the
    // bottom edge.
    form_.setWindowSize(width(), height());
    if (errorLine_->isVisible()) placeErrorLine();
    update();
}

// A label passes mouse events on to its parent, and a disabled control gets none: the
// surface only counts what happens where no control is.
void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Only a left-button release inside the window that hits no child widget counts as a click on
    // the surface.
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        dispatch([this] { form_.click(kWindow); });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves are non-user dispatches, so an error on show is not hidden by moving the mouse.
    if (!childAt(event->position().toPoint())) dispatch([this] { form_.move(kWindow); }, false);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const std::vector<int> codes = keyCodes(event);
    if (codes.empty()) {
        // Keys that carry no code for the program go to the default QWidget handling.
        QWidget::keyPressEvent(event);
        return;
    }
    // Each code gets its own dispatch, so each handler call is guarded and synced on its own.
    for (int code : codes) dispatch([this, code] { form_.key(kWindow, code); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!finished_) {
        try {
            // form_.close() may throw; the error is dropped because the window closes in any case.
            form_.close();
        } catch (...) {
            // The window goes anyway; there is nowhere left to show the error.
        }
        finished_ = true;
        tick_.stop();
    }
    event->accept();
}

bool FormWindow::focusNextPrevChild(bool) {
    // Returning false turns off Qt's Tab focus chain, so Tab reaches keyCodes as a key for the
    // program.
    return false;
}

bool FormWindow::filterKey(Bound& b, QKeyEvent* event) {
    const std::vector<int> codes = keyCodes(event);
    if (codes.empty()) return false;  // arrows, Delete, shortcuts: the widget's own
    const std::string name = b.widget->property(kNameProperty).toString().toStdString();
    auto* edit = b.kind == ControlKind::Text ? static_cast<QLineEdit*>(b.widget) : nullptr;
    for (int code : codes) {
        if (!edit) {
            dispatch([this, name, code] { form_.key(name, code); });
            continue;
        }
        int key = code;
        // key is passed by reference. The handler may change it, or set it to 0 to swallow it, and
        // it is still valid here because dispatch runs the lambda before returning.
        dispatch([this, name, &key] { form_.keyForWidget(name, key); });
        // The box edits itself with what the handler left, at its own cursor.
        if (edit->isReadOnly() || key == 0) continue;
        if (isPrintableKey(key)) {
            edit->insert(QString::fromStdString(utf8Of(static_cast<char32_t>(key))));
        } else if (key == kKeyBackspace) {
            edit->backspace();
        }
    }
    // The event is consumed, so a line edit changes only through the insert and backspace calls
    // above, never through its own key handling.
    return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const QVariant nameProperty = watched->property(kNameProperty);
    // Watched objects without the name property are not control widgets and go to the base filter.
    if (!nameProperty.isValid()) return QWidget::eventFilter(watched, event);
    const std::string name = nameProperty.toString().toStdString();
    const auto it = bound_.find(name);
    if (it == bound_.end()) return false;
    Bound& b = it->second;
    switch (event->type()) {
        case QEvent::KeyPress:
            return filterKey(b, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease: {
            // Push buttons report their clicks themselves.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (b.kind != ControlKind::Command && mouse->button() == Qt::LeftButton &&
                b.widget->rect().contains(mouse->position().toPoint()))
                dispatch([this, name] { form_.click(name); });
            return false;
        }
        case QEvent::MouseMove:
            dispatch([this, name] { form_.move(name); }, false);
            return false;
        case QEvent::FocusIn:
            // A FocusIn during a sync comes from applyFocus, not from the user, so it is not
            // reported back.
            if (!syncing_) form_.setFocusFromHost(name);
            return false;
        default:
            return false;
    }
}

QImage FormWindow::grabImage() {
    syncFromForm();
    return grab().toImage();
}

bool FormWindow::saveScreenshot(const QString& file, QString* error) {
    // Only a plain file is replaced (QSaveFile writes through a symbolic link to its target).
    std::error_code ec;
    // A missing file is allowed, and so is a regular one. Any other type, including the none that
    // comes back when status itself fails, is refused.
    const auto type = std::filesystem::status(file.toStdString(), ec).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        if (error) *error = file + ": not a plain file, not replaced";
        return false;
    }
    const QImage image = grabImage();
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file untouched.
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        if (error) *error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace tkz::ui::qt
