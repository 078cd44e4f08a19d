#include "ui/qt/run_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <charconv>
#include <filesystem>
#include <fstream>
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

// Qt's own options (QGuiApplication, QApplication), with one dash or two; those of the first
// list take a value, as the next argument or after "=".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    "display", "geometry", "name", "title"};
constexpr std::string_view kQtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb",
                                                "sync"};

// How many arguments a Qt option takes from argv (1 or 2), 0 when `arg` is none of Qt's.
int qtOptionLength(std::string_view arg, bool hasNext) {
    if (arg.size() < 2 || arg[0] != '-') return 0;
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const std::size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    for (std::string_view q : kQtOptionsWithValue) {
        if (name != q) continue;
        if (eq != std::string_view::npos) return 1;
        return hasNext ? 2 : 0;
    }
    for (std::string_view q : kQtOptionsAlone) {
        if (arg == q) return 1;
    }
    return 0;
}

// An event script must be a plain file that can be read: said before any window opens.
bool scriptReadable(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) {
        error = "--events " + path + ": the file does not exist";
    } else if (st.type() == fs::file_type::directory) {
        error = "--events " + path + ": a folder, not an event script";
    } else if (st.type() != fs::file_type::regular) {
        error = "--events " + path + ": not a plain file";
    } else if (!std::ifstream(path, std::ios::binary)) {
        error = "--events " + path + ": the file cannot be read";
    }
    return error.empty();
}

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
            if (!scriptReadable(*options.events, error)) return std::nullopt;
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--screen") {
            if (!hasValue || !parseScreen(argv[i + 1], options.screenWidth, options.screenHeight)) {
                error = "--screen needs WIDTHxHEIGHT, for example 1920x1080";
                return std::nullopt;
            }
            screenGiven = true;
            ++i;
        } else if (const int n = qtOptionLength(arg, hasValue); n > 0) {
            i += n - 1;  // Qt takes it
        } else {
            error = "unknown option: " + std::string(arg);
            return std::nullopt;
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
