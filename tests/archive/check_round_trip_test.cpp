// The check mode end to end, both programs on their form models in one working folder, each
// driven by a script: the workstation hands set 1 over and records the editor's launch; the
// editor, started as the workstation starts it, changes KHß and leaves; the workstation's next
// key reads the set back and rates with the changed value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "model/gear_pair.h"
#include "tests/archive/editor_fixture.h"
#include "ui/event_script.h"
#include "ui/launcher.h"
#include "ui/script_runner.h"
#include "workstation/workstation.h"

namespace tkz::archive::testing {
namespace {

class Recorder final : public ui::Launcher {
public:
    std::vector<std::string> started;
    bool launch(std::string_view program) override {
        started.emplace_back(program);
        return true;
    }
};

int run(ui::Form& form, const char* script) {
    ui::ScriptHost host;
    std::ostringstream log;
    const ui::ScriptResult r = ui::runScript(form, ui::parseScript(script), host, log);
    EXPECT_EQ(log.str(), "");
    return r.status;
}

TEST(CheckRoundTrip, TheEditorsChangeReachesTheRating) {
    const fs::path dir = seededFolder();
    fs::copy_file(kShippedData / "CODICI", dir / "CODICI");
    ::setenv("TKZ_GEOMETRY_DIR", kShippedData.c_str(), 1);

    workstation::Workstation ws(workstation::Variant::WithTargetLife, dir);
    Recorder launcher;
    ws.setLauncher(&launcher);
    ws.setScreenSize(1280, 1024);
    ws.setWindowSize(1280, 1000);
    ws.start();
    // Geometry file 1, one level, set 1 in check mode.
    ASSERT_EQ(run(ws,
                  "wait 4000\n"
                  "click Command1\nkey Text2 1\nkey Text88 Enter\n"
                  "click Command2\n"
                  "type Text1 1\nkey Text1 Enter\ntype Text2 1\nkey Text2 Enter\n"
                  "type Text3 1500\nkey Text3 Enter\ntype Text4 3000\nkey Text4 Enter\n"
                  "type Text5 1000\nkey Text5 Enter\n"
                  "click Command3\nclick Text9\nclick Text11\n"),
              0);
    ASSERT_EQ(launcher.started, std::vector<std::string>{"Tkzdati.exe"});
    const std::string label = ws.state().runLabel.text;
    ASSERT_TRUE(readFactorSetRaw(dir / "Dhf").hasRecord7);
    EXPECT_EQ(ui::siblingProgram(launcher.started[0]), "tkzdati");

    {
        Session ed(dir);
        ASSERT_EQ(ed.st().callMode, kCalledByTkzaut);
        EXPECT_EQ(ed.st().set.runLabel, label);
        ASSERT_EQ(run(ed.e,
                      "click Text16\n"
                      "type Text3 1,4\nkey Text3 Enter\n"
                      "type Text4 1,5\nkey Text4 Enter\n"
                      "click Command5\n"),
                  0);
        EXPECT_TRUE(ed.e.quitRequested());
    }
    EXPECT_EQ(readFactorSet(dir / "Dhf").KHbeta, 1.4);

    ASSERT_EQ(run(ws, "key Text88 Enter\n"), 0);
    ::unsetenv("TKZ_GEOMETRY_DIR");
    const workstation::WorkstationState& s = ws.state();
    EXPECT_EQ(s.factorCheckFlag, 0);
    EXPECT_EQ(s.factorMode, 2);
    EXPECT_FALSE(fs::exists(dir / "Dhf"));
    EXPECT_EQ(s.rating.factors.KHbeta, 1.4);
    EXPECT_EQ(s.rating.factors.Km, 1.5);
    EXPECT_EQ(s.calcErrorFlag, 0);
    // The run without output rated level 1 with it.
    EXPECT_EQ(s.rating.pair.levelB[levelBaseB5(1) + 6], 1.4);
    ws.setLauncher(nullptr);
}

}  // namespace
}  // namespace tkz::archive::testing
