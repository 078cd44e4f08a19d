#pragma once
// Runs scripted events against a form. The clock is virtual: only `wait` moves it, so a
// run never depends on the machine's speed. An event to a hidden or disabled control is
// ignored and noted on the log. An unknown control name, a dump that cannot be written,
// or an exception escaping a handler ends the run with status 1. When the program ends
// itself (Form::quit), the run ends with its status and later events are not run.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "ui/event_script.h"
#include "ui/form.h"

namespace tkz::ui {

// What the runner needs from the window that shows the form, if there is one.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // After every event: bring the window up to date with the form.
    virtual void refresh() {}
    // Whether `screenshot` can do anything here (no window: the event is skipped).
    virtual bool canScreenshot() const { return false; }
    // Writes a PNG picture of the window; false with a reason when it could not.
    virtual bool screenshot(const std::string& /*file*/, std::string& /*error*/) { return false; }
};

struct ScriptResult {
    int status = 0;     // 0, or 1 after an error; the program's own status if it quit
    bool stay = false;  // the script ended with `stay`
    bool quit = false;  // the program ended itself
};

// Runs the events on a started form. `source` names the script in messages.
ScriptResult runScript(Form& form, const std::vector<ScriptEvent>& events, ScriptHost& host,
                       std::ostream& log, std::string_view source = "events");

// The whole scripted run without a window: the launcher from TKZ_LAUNCH (record mode)
// or one that starts nothing, the form started, then the events. `screenshot` events
// are skipped with a note. Returns the exit status.
int runHeadless(Form& form, const std::vector<ScriptEvent>& events, std::ostream& log,
                std::string_view source = "events");

}  // namespace tkz::ui
