#include "ui/script_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/ui/sample_form.h"
#include "ui/form_dump.h"

namespace tkz::ui {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("tkz_ui_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // Runs a script on a fresh sample program; the log is kept for the checks.
    int run(Form& form, const std::string& script) {
        log_.str("");
        return runHeadless(form, parseScript(script), log_, "script");
    }

    fs::path dir_;
    std::ostringstream log_;
};

// Sets TKZ_LAUNCH for one test and puts back what was there.
class LaunchSetting {
public:
    explicit LaunchSetting(const char* value) {
        if (const char* old = std::getenv("TKZ_LAUNCH")) old_ = old;
        if (value) {
            setenv("TKZ_LAUNCH", value, 1);
        } else {
            unsetenv("TKZ_LAUNCH");
        }
    }
    ~LaunchSetting() {
        if (old_) {
            setenv("TKZ_LAUNCH", old_->c_str(), 1);
        } else {
            unsetenv("TKZ_LAUNCH");
        }
    }

private:
    std::optional<std::string> old_;
};

class SmallForm : public Form {
    void onStart() override {
        addControl("Text88", {.10, .99, .80, 1e-5});
        addControl("Label1", {.10, .22, .80, .04}, "Numero:");
        addControl("Command1", {.03, .10, .18, .05}, "apri file").font = {"Times New Roman", 12,
                                                                          true};
        addControl("Command10", {.79, .16, .18, .05}, "vers. \"K.P.\"").visible = false;
        addControl("Text1", {.09, .25, .82, .03}).enabled = false;
        setFocus("Text88");
        TextArea& a = textArea();
        a.setScale(-10, 0, 210, 125);
        a.setFont({"Times New Roman", 12, true});
        a.textAt(12, 5, "L'ingranaggio costituisce ...");
        a.setCurrentY(21);
        a.printRun(" 3");
        a.line(-3, 2, 157, 2);
        a.setForeColor(rgb(150, 255, 255));
        a.box(10, 10, 200, 138.5);
        a.fillBox(31, 35, 179, 113.5, rgb(0, 0, 200));
        a.setFont({"Arial", 10.5, false});
        a.textAt(-0.0001, 1.23456, "x");
    }
};

TEST_F(TempDir, DumpIsExactlyTheDocumentedFormat) {
    SmallForm form;
    ASSERT_EQ(run(form, "type Text88 ab\nkey Text88 Backspace\ndump " + path("d.txt") + "\n"), 0)
        << log_.str();
    EXPECT_EQ(readFile(dir_ / "d.txt"),
              "control name=Command1 visible=1 enabled=1 focus=0 font=\"Times New Roman\" size=12 "
              "bold=1 text=\"apri file\"\n"
              "control name=Command10 visible=0 enabled=1 focus=0 font=\"MS Sans Serif\" size=8 "
              "bold=0 text=\"vers. \"\"K.P.\"\"\"\n"
              "control name=Label1 visible=1 enabled=1 focus=0 font=\"MS Sans Serif\" size=8 "
              "bold=0 text=\"Numero:\"\n"
              "control name=Text1 visible=1 enabled=0 focus=0 font=\"MS Sans Serif\" size=8 bold=0 "
              "text=\"\"\n"
              "control name=Text88 visible=1 enabled=1 focus=1 font=\"MS Sans Serif\" size=8 "
              "bold=0 text=\"a\"\n"
              "focus name=Text88\n"
              "scale left=-10.000 top=0.000 width=210.000 height=125.000\n"
              "text x=12.000 y=5.000 font=\"Times New Roman\" size=12 bold=1 text=\"L'ingranaggio "
              "costituisce ...\"\n"
              "text x=+ y=21.000 font=\"Times New Roman\" size=12 bold=1 text=\" 3\"\n"
              "line x1=-3.000 y1=2.000 x2=157.000 y2=2.000\n"
              "box x1=10.000 y1=10.000 x2=200.000 y2=138.500 fill=0 color=#96FFFF\n"
              "box x1=31.000 y1=35.000 x2=179.000 y2=113.500 fill=1 color=#0000C8\n"
              "text x=0.000 y=1.235 font=\"Arial\" size=10.5 bold=0 text=\"x\"\n");
    EXPECT_FALSE(fs::exists(dir_ / "d.txt.part"));
}

TEST_F(TempDir, OnlyWaitMovesTheClockAndTheSplashEndsAfterFourSeconds) {
    testing::SampleForm form;
    ASSERT_EQ(run(form, "click window\nwait 3999\ndump " + path("before.txt") + "\nwait 1\ndump " +
                            path("after.txt") + "\n"),
              0)
        << log_.str();
    const std::string before = readFile(dir_ / "before.txt");
    const std::string after = readFile(dir_ / "after.txt");
    EXPECT_NE(before.find("name=Command14 visible=1"), std::string::npos);
    EXPECT_NE(before.find("box x1=31.000 y1=35.000 x2=179.000 y2=113.500 fill=1 color=#0000C8"),
              std::string::npos);
    EXPECT_NE(after.find("name=Command14 visible=0"), std::string::npos);
    EXPECT_EQ(after.find("box "), std::string::npos);
    EXPECT_NE(after.find("text x=+ y=42.620 font=\"Times New Roman\" size=14 bold=1 text=\"α\""),
              std::string::npos)
        << after;  // 40 + one 14-point line of the stand-in metrics
    EXPECT_NE(after.find("text x=+ y=55.000 font=\"MS Sans Serif\" size=12 bold=0 text=\"√\""),
              std::string::npos);
    EXPECT_EQ(form.clockMs(), 4000);
    EXPECT_EQ(form.windowClicks, 1);
}

TEST_F(TempDir, EventsToHiddenOrDisabledControlsAreIgnoredAndNoted) {
    testing::SampleForm form;
    ASSERT_EQ(run(form,
                  "type Text1 12\nclick Command1\ntype Text1 1,5x\nkey Text1 Enter\n"
                  "key Text1 7\ndump " +
                      path("d.txt") + "\n"),
              0);
    const std::string log = log_.str();
    EXPECT_NE(log.find("script:1: type Text1 ignored: hidden"), std::string::npos) << log;
    EXPECT_NE(log.find("script:5: key Text1 ignored: hidden"), std::string::npos) << log;
    EXPECT_EQ(log.find("script:3"), std::string::npos) << log;
    const std::string dump = readFile(dir_ / "d.txt");
    EXPECT_NE(dump.find("text=\"z1 = 1.5\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("focus name=Text88"), std::string::npos);
}

TEST_F(TempDir, FailuresEndTheRunWithStatusOne) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"click Command99\n", "script:1: no control named \"Command99\""},
        {"wait 10\nclick Command2\n",
         "script:2: click Command2: the program failed: guasto nel gestore"},
        {"dump " + path("no/such/folder/d.txt") + "\n", "script:1: cannot write the dump"},
    };
    for (const Case& c : cases) {
        testing::SampleForm form;
        EXPECT_EQ(run(form, c.script + "dump " + path("late.txt") + "\n"), 1) << c.script;
        EXPECT_NE(log_.str().find(c.message), std::string::npos) << log_.str();
        EXPECT_FALSE(fs::exists(dir_ / "late.txt")) << "the run went on after: " << c.script;
    }
}

TEST_F(TempDir, TheProgramEndingItselfEndsTheRun) {
    testing::SampleForm form;
    EXPECT_EQ(run(form, "screenshot " + path("s.png") + "\nkey Text88 Esc\ndump " + path("d.txt") +
                            "\nstay\n"),
              0);
    EXPECT_TRUE(form.quitRequested());
    EXPECT_FALSE(fs::exists(dir_ / "d.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "s.png"));
    EXPECT_NE(log_.str().find("script:1: screenshot " + path("s.png") + " skipped"),
              std::string::npos);
    EXPECT_NE(log_.str().find("script:3: the program has ended; 2 event(s) not run"),
              std::string::npos)
        << log_.str();
}

TEST_F(TempDir, StayIsReported) {
    testing::SampleForm form;
    ScriptHost noWindow;
    form.start();
    const ScriptResult r = runScript(form, parseScript("wait 5\nstay\n"), noWindow, log_);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.stay);
    EXPECT_FALSE(r.quit);
}

TEST_F(TempDir, LaunchesAreRecordedWhenAsked) {
    const std::string record = path("launched.txt");
    {
        const LaunchSetting setting(("record:" + record).c_str());
        testing::SampleForm form;
        ASSERT_EQ(run(form, "click Command3\nclick Command3\n"), 0) << log_.str();
        EXPECT_TRUE(form.launched);
        EXPECT_EQ(form.label(2).text, "stampa avviata");
    }
    EXPECT_EQ(readFile(record), "Vuvori\nVuvori\n");
    {
        const LaunchSetting setting(nullptr);  // no record file: nothing is started
        testing::SampleForm form;
        ASSERT_EQ(run(form, "click Command3\n"), 0);
        EXPECT_FALSE(form.launched);
        EXPECT_EQ(form.label(2).text, "stampa non avviata");
    }
}

}  // namespace
}  // namespace tkz::ui
