// A whole scripted session through the real binding, as `PROGRAM --events FILE` runs it.
#include "ui/qt/run_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/ui/sample_form.h"
#include "ui/qt/process_launcher.h"

namespace tkz::ui::qt {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int runWithArgs(Form& form, std::vector<std::string> args) {
    args.insert(args.begin(), "sample");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return runProgram(form, static_cast<int>(args.size()), argv.data());
}

TEST(RunProgram, ScriptedSessionEndsWithAScreenshotAndADump) {
    const fs::path dir = fs::path(::testing::TempDir()) / "tkz_qt_session";
    fs::create_directories(dir);
    const fs::path script = dir / "session.txt";
    std::ofstream(script) << "# the splash, then one prompt\n"
                             "wait 3999\n"
                             "click Command1\n"  // hidden by nothing: the menu is up already
                             "wait 1\n"
                             "type Text1 17,5\n"
                             "key Text1 Enter\n"
                             "click Command3\n"
                             "screenshot "
                          << (dir / "session.png").string()
                          << "\n"
                             "dump "
                          << (dir / "session.txt.dump").string() << "\n";
    testing::SampleForm form;
    ASSERT_EQ(runWithArgs(form, {"--events", script.string(), "--offscreen"}), 0);

    const QImage shot(QString::fromStdString((dir / "session.png").string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1280, 1024));
    const std::string dump = readFile(dir / "session.txt.dump");
    EXPECT_NE(dump.find("text=\"z1 = 17.5\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("name=Label2 visible=1 enabled=1 focus=0 font=\"MS Sans Serif\" size=8 "
                        "bold=0 text=\"stampa avviata\""),
              std::string::npos)
        << dump;  // the tests run with TKZ_LAUNCH=record:...
    EXPECT_NE(dump.find("focus name=Text88"), std::string::npos);
}

TEST(RunProgram, ScriptFailuresAndBadOptions) {
    const fs::path dir = fs::path(::testing::TempDir()) / "tkz_qt_failures";
    fs::create_directories(dir);
    const fs::path script = dir / "bad.txt";
    std::ofstream(script) << "click Command2\n";
    testing::SampleForm failing;
    EXPECT_EQ(runWithArgs(failing, {"--events", script.string()}), 1);

    std::ofstream(script) << "clack Command2\n";
    testing::SampleForm unknownVerb;
    EXPECT_EQ(runWithArgs(unknownVerb, {"--events", script.string()}), 1);

    testing::SampleForm badScreen;
    EXPECT_EQ(runWithArgs(badScreen, {"--offscreen", "--screen", "wide"}), 2);

    // A misspelt option never starts a window that waits for ever.
    testing::SampleForm typo;
    EXPECT_EQ(runWithArgs(typo, {"--event", script.string(), "--offscreen"}), 2);
}

TEST(RunProgram, OptionsOtherThanOursAndQtsAreRefused) {
    const fs::path dir = fs::path(::testing::TempDir()) / "tkz_qt_options";
    fs::create_directories(dir);
    const std::string script = (dir / "ok.txt").string();
    std::ofstream(script) << "wait 1\n";
    const std::string fifo = (dir / "fifo").string();
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        const char* said;  // in the message; empty: accepted
    } cases[] = {
        {{"--event", script}, "unknown option: --event"},
        {{"--offscreen", "extra"}, "unknown option: extra"},
        {{"--events"}, "--events needs a file"},
        {{"--events", dir.string()}, "a folder, not an event script"},
        {{"--events", (dir / "none.txt").string()}, "does not exist"},
        {{"--events", fifo}, "not a plain file"},
        {{"--events", script, "-platform", "offscreen", "--style=fusion", "-reverse"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "program");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string error;
        const auto options = parseProgramOptions(static_cast<int>(argv.size()), argv.data(), error);
        if (*c.said == '\0') {
            EXPECT_TRUE(options.has_value()) << error;
        } else {
            EXPECT_FALSE(options.has_value()) << c.said;
            EXPECT_NE(error.find(c.said), std::string::npos) << error;
        }
    }
    fs::remove(fifo);
}

TEST(ProcessLauncher, RefusesAnythingButTheSuitesPrograms) {
    ProcessLauncher launcher;
    for (const char* name : {"sh", "/bin/true", "../Vuvori", "Vuvori.exe; true", ""})
        EXPECT_FALSE(launcher.launch(name)) << name;
}

}  // namespace
}  // namespace tkz::ui::qt
