#include "ui/qt/run_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <charconv>
#include <iostream>
#include <memory>
#include <string_view>

#include "ui/event_script.h"
#include "ui/qt/form_window.h"
#include "ui/qt/offscreen.h"
#include "ui/qt/process_launcher.h"
#include "ui/qt/qt_fonts.h"
#include "ui/script_runner.h"

namespace tkz::ui::qt {

namespace {

bool parseScreen(std::string_view text, int& w, int& h) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    const auto number = [](std::string_view s, int& out) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 100 && out <= 16384;
    };
    return number(text.substr(0, x), w) && number(text.substr(x + 1), h);
}

class WindowHost final : public ScriptHost {
public:
    explicit WindowHost(FormWindow& window) : window_(window) {}
    void refresh() override {
        window_.syncFromForm();
        QCoreApplication::processEvents();
    }
    bool canScreenshot() const override { return true; }
    bool screenshot(const std::string& file, std::string& error) override {
        QString why;
        if (window_.saveScreenshot(QString::fromStdString(file), &why)) return true;
        error = why.toStdString();
        return false;
    }

private:
    FormWindow& window_;
};

}  // namespace

std::optional<ProgramOptions> parseProgramOptions(int argc, char** argv, std::string& error) {
    ProgramOptions options;
    bool screenGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--events") {
            if (!hasValue) {
                error = "--events needs a file";
                return std::nullopt;
            }
            options.events = argv[++i];
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--screen") {
            if (!hasValue || !parseScreen(argv[i + 1], options.screenWidth, options.screenHeight)) {
                error = "--screen needs WIDTHxHEIGHT, for example 1920x1080";
                return std::nullopt;
            }
            screenGiven = true;
            ++i;
        }
    }
    if (screenGiven && !options.offscreen) std::cerr << "--screen applies only with --offscreen\n";
    return options;
}

int runProgram(Form& form, int argc, char** argv) {
    std::string error;
    const auto options = parseProgramOptions(argc, argv, error);
    if (!options) {
        std::cerr << error << "\nusage: " << (argc > 0 ? argv[0] : "program")
                  << " [--events FILE] [--offscreen [--screen WxH]]\n";
        return 2;
    }
    std::vector<ScriptEvent> events;
    if (options->events) {
        try {
            events = readScriptFile(*options->events);
        } catch (const ScriptError& e) {
            std::cerr << *options->events << ": " << e.what() << '\n';
            return 1;
        }
    }

    std::unique_ptr<QTemporaryFile> offscreenConfig;
    std::unique_ptr<QApplication> app;
    int qtArgc = argc;
    if (!QCoreApplication::instance()) {
        if (options->offscreen)
            offscreenConfig = configureOffscreen(options->screenWidth, options->screenHeight);
        app = std::make_unique<QApplication>(qtArgc, argv);
    } else if (options->offscreen && QGuiApplication::platformName() != "offscreen") {
        std::cerr << "--offscreen ignored: the application is already running\n";
    }
    installFontSubstitutions();

    const std::unique_ptr<Launcher> launcher = makeLauncher();
    form.setLauncher(launcher.get());
    int status = 0;
    {
        FormWindow window(form);
        window.showOnScreen();
        bool interactive = true;
        if (options->events) {
            try {
                form.start();
            } catch (const std::exception& e) {
                std::cerr << *options->events << ": start: the program failed: " << e.what()
                          << '\n';
                form.setLauncher(nullptr);
                return 1;
            }
            WindowHost host(window);
            host.refresh();
            ScriptResult result = form.quitRequested()
                                      ? ScriptResult{form.exitStatus(), false, true}
                                      : runScript(form, events, host, std::cerr, *options->events);
            interactive = result.stay;
            status = result.status;
        } else {
            window.setRealClock(true);
            window.dispatch([&form] { form.start(); }, false);
        }
        if (interactive && !form.quitRequested()) {
            window.setRealClock(true);
            status = QApplication::exec();
        } else if (form.quitRequested()) {
            status = form.exitStatus();
        }
    }
    form.setLauncher(nullptr);
    return status;
}

}  // namespace tkz::ui::qt
