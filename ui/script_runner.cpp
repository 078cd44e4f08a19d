#include "ui/script_runner.h"

#include <cerrno>
#include <memory>
#include <ostream>
#include <system_error>

#include "ui/file_write.h"
#include "ui/form_dump.h"
#include "ui/keys.h"
#include "ui/utf8.h"

namespace tkz::ui {

namespace {

class Run {
public:
    Run(Form& form, ScriptHost& host, std::ostream& log, std::string_view source)
        : form_(form), host_(host), log_(log), source_(source) {}

    // False when the run must end with status 1.
    bool event(const ScriptEvent& e) {
        line_ = e.line;
        switch (e.verb) {
            case ScriptVerb::Click:
                return known(e.target) && deliver(e, [&] { return form_.click(e.target); });
            case ScriptVerb::Move:
                return known(e.target) && deliver(e, [&] { return form_.move(e.target); });
            case ScriptVerb::Key:
                return known(e.target) && deliver(e, [&] { return form_.key(e.target, e.key); });
            case ScriptVerb::Type:
                if (!known(e.target)) return false;
                for (char32_t c : decodeUtf8(e.text)) {
                    const int key = static_cast<int>(c);
                    if (!deliver(e, [&] { return form_.key(e.target, key); })) return false;
                    if (form_.quitRequested()) break;
                }
                return true;
            case ScriptVerb::Wait:
                return guarded("wait", [&] { form_.advanceClock(e.ms); });
            case ScriptVerb::Dump:
                if (writeFileAtomically(e.target, dumpForm(form_))) return true;
                return error("cannot write the dump " + e.target + ": " +
                             std::generic_category().message(errno));
            case ScriptVerb::Screenshot: {
                if (!host_.canScreenshot()) {
                    note("screenshot " + e.target + " skipped: no window in this run");
                    return true;
                }
                std::string why;
                if (host_.screenshot(e.target, why)) return true;
                return error("cannot write the screenshot " + e.target + ": " + why);
            }
            case ScriptVerb::Stay:
                return true;
        }
        return true;
    }

    bool guarded(const std::string& what, const auto& action) {
        try {
            action();
            return true;
        } catch (const std::exception& ex) {
            return error(what + ": the program failed: " + ex.what());
        } catch (...) {
            return error(what + ": the program failed");
        }
    }

private:
    bool known(const std::string& name) {
        if (name == kWindow || form_.hasControl(name)) return true;
        return error("no control named \"" + name + '"');
    }

    bool deliver(const ScriptEvent& e, const auto& action) {
        Delivery d = Delivery::Delivered;
        const std::string what = std::string(verbName(e.verb)) + ' ' + e.target;
        if (!guarded(what, [&] { d = action(); })) return false;
        if (d != Delivery::Delivered) note(what + " ignored: " + ignoredReason(d));
        return true;
    }

    void note(const std::string& message) {
        log_ << source_ << ':' << line_ << ": " << message << '\n';
    }
    bool error(const std::string& message) {
        note(message);
        return false;
    }

    Form& form_;
    ScriptHost& host_;
    std::ostream& log_;
    std::string source_;
    int line_ = 0;
};

}  // namespace

ScriptResult runScript(Form& form, const std::vector<ScriptEvent>& events, ScriptHost& host,
                       std::ostream& log, std::string_view source) {
    ScriptResult result;
    Run run(form, host, log, source);
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (form.quitRequested()) {
            log << source << ':' << events[i].line << ": the program has ended; "
                << events.size() - i << " event(s) not run\n";
            break;
        }
        const ScriptEvent& e = events[i];
        if (e.verb == ScriptVerb::Stay) result.stay = true;
        if (!run.event(e)) {
            result.status = 1;
            return result;
        }
        host.refresh();
    }
    if (form.quitRequested()) {
        result.quit = true;
        result.stay = false;
        result.status = form.exitStatus();
    }
    return result;
}

int runHeadless(Form& form, const std::vector<ScriptEvent>& events, std::ostream& log,
                std::string_view source) {
    std::unique_ptr<Launcher> launcher;
    if (const auto file = launchRecordFile()) {
        launcher = std::make_unique<RecordLauncher>(*file);
    } else {
        launcher = std::make_unique<RefusingLauncher>();
    }
    form.setLauncher(launcher.get());
    ScriptHost noWindow;
    int status = 0;
    Run start(form, noWindow, log, source);
    if (!start.guarded("start", [&] { form.start(); })) {
        status = 1;
    } else if (form.quitRequested()) {
        status = form.exitStatus();
    } else {
        status = runScript(form, events, noWindow, log, source).status;
    }
    form.setLauncher(nullptr);
    return status;
}

}  // namespace tkz::ui
