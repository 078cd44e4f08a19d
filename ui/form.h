#pragma once
// A window program's form: its controls, the focus, the text area, timers, and the
// handlers that the program overrides. The program is a class derived from Form; it
// never sees a toolkit. A host (the Qt binding, the script runner, a test) delivers
// events through click(), key(), move() and advanceClock(), and reads the state back.
//
//     class Demo : public tkz::ui::Form {
//         void onStart() override { addControl("Command1", {.03, .10, .18, .05}, "apri"); }
//         void onClick(const std::string& name) override { ... }
//     };
//
// Event rules (those of the classic forms):
// - An event to a hidden or disabled control is ignored (a user could not reach it);
//   the call says so in its result and changes nothing.
// - A click on a Command or Text gives it the focus, then calls onClick. "window" is
//   the window surface itself.
// - A key on a control gives it the focus, then onKey sees it first and may change it
//   or swallow it (set it to 0). What is left takes the default action: a Text box
//   appends a printable character and deletes its last one on Backspace (unless
//   locked; in a window the edit box does it at its own cursor); a Command is
//   clicked by Space. Labels take no keys.
// - Timers fire only while the clock advances; the host decides whether the clock is
//   real or virtual.
// - An exception thrown by a handler passes through to the host.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/launcher.h"
#include "ui/text_area.h"

namespace tkz::ui {

// A control name the form does not have, a duplicate name, or a focus it cannot take.
class UiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the window surface in events and in the focus.
inline constexpr std::string_view kWindow = "window";

enum class Delivery { Delivered, IgnoredHidden, IgnoredDisabled, IgnoredNoKeys };
// Why an event was ignored ("hidden", "disabled", "takes no keys"); "" when delivered.
const char* ignoredReason(Delivery d);

class Form {
public:
    Form() = default;
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // ---- for the program ------------------------------------------------------------

    // Adds a control; the kind comes from the name. Text boxes start white.
    Control& addControl(std::string_view name, Geometry geometry = {}, std::string text = {});
    Control& control(std::string_view name);
    const Control& control(std::string_view name) const;
    bool hasControl(std::string_view name) const;
    Control& command(int number) { return control(ControlId{ControlKind::Command, number}); }
    Control& label(int number) { return control(ControlId{ControlKind::Label, number}); }
    Control& textBox(int number) { return control(ControlId{ControlKind::Text, number}); }
    Control& control(ControlId id);
    // In dump order: Commands, then Labels, then Texts, each by number.
    const std::map<ControlId, Control>& controls() const { return controls_; }

    // The focus: a control's name, or "" for the window itself. A control that has
    // become hidden or disabled has lost the focus.
    void setFocus(std::string_view name);
    std::string focus() const;

    TextArea& textArea() { return area_; }
    const TextArea& textArea() const { return area_; }

    void setCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& caption() const { return caption_; }

    // The screen and the window's client area, in pixels (set by the host).
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }

    // Timer `id` fires every intervalMs of the clock from now on (restarting resets it);
    // an interval of 0 stops it.
    void startTimer(int id, int intervalMs);
    void stopTimer(int id);
    bool timerRunning(int id) const { return timers_.count(id) != 0; }
    long long clockMs() const { return now_; }

    // Starts a sibling program ("Vuvori.exe" ...) without waiting; false if it could not.
    bool launch(std::string_view program);

    // Ends the program after the current event.
    void quit(int status = 0);
    bool quitRequested() const { return quit_; }
    int exitStatus() const { return exitStatus_; }

    // ---- handlers -------------------------------------------------------------------

    virtual void onStart() {}                             // the window is up
    virtual void onClick(const std::string& /*name*/) {}  // a control or "window"
    virtual void onKey(const std::string& /*name*/, int& /*key*/) {}
    virtual void onMove(const std::string& /*name*/) {}  // mouse over a control
    virtual void onTimer(int /*id*/) {}
    virtual void onClose() {}  // the user closed the window

    // ---- for the host ---------------------------------------------------------------

    void start();  // calls onStart once
    Delivery click(std::string_view name);
    Delivery key(std::string_view name, int key);
    // As key(), but a Text box's editing is left to the host's widget: `key` comes back
    // as the handler left it (0 = swallowed).
    Delivery keyForWidget(std::string_view name, int& key);
    Delivery move(std::string_view name);
    // The clock moves on by ms; timers fire in the order they fall due.
    void advanceClock(long long ms);
    // Clock time of the next timer tick, if any timer runs.
    std::optional<long long> nextTimerDue() const;
    void close();

    void setScreenSize(int widthPx, int heightPx);
    void setWindowSize(int widthPx, int heightPx);  // also the text area's surface
    void setLauncher(Launcher* launcher) { launcher_ = launcher; }
    // The user typed into a box or moved the focus in a native widget.
    void setTextFromHost(std::string_view name, std::string text);
    void setFocusFromHost(std::string_view name);

private:
    struct Timer {
        long long interval = 0;
        long long due = 0;
    };
    // Who edits a Text box with the keys that the handler leaves: the model, or the
    // host's native edit widget.
    enum class TextEditing { Model, Host };

    Delivery deliverKey(std::string_view name, int& key, TextEditing editing);
    Control* find(std::string_view name);
    static Delivery reachable(const Control& c);

    std::map<ControlId, Control> controls_;
    std::string focus_;
    TextArea area_;
    std::string caption_;
    int screenW_ = 1280;
    int screenH_ = 1024;
    int windowW_ = 1280;
    int windowH_ = 1024;
    std::map<int, Timer> timers_;
    long long now_ = 0;
    Launcher* launcher_ = nullptr;
    bool started_ = false;
    bool quit_ = false;
    int exitStatus_ = 0;
};

}  // namespace tkz::ui
