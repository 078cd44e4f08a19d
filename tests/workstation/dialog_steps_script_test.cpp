// The scripted session of the three steps (tests/workstation/scripts/steps_three_steps.txt),
// run without a window on the shipped samples: its final dump shows every output enabled.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/workstation/dialog_fixture.h"
#include "ui/event_script.h"
#include "ui/script_runner.h"

namespace tkz::workstation::testing {
namespace {

bool hasLine(const std::string& dump, const std::string& line) {
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

TEST(StepsScript, ThreeStepsEnableEveryOutput) {
    const fs::path dir = seededFolder();
    ScopedEnv geometry("TKZ_GEOMETRY_DIR", kShippedData.string());
    ScopedEnv launches("TKZ_LAUNCH", "record:" + (dir / "launches.txt").string());
    auto events = ui::readScriptFile(
        (fs::path(TKZ_SOURCE_DIR) / "tests/workstation/scripts/steps_three_steps.txt").string());
    for (ui::ScriptEvent& e : events)
        if (e.verb == ui::ScriptVerb::Dump) e.target = (dir / e.target).string();

    Workstation w(Variant::WithTargetLife, dir);
    w.setScreenSize(1280, 1024);
    w.setWindowSize(1280, 1000);
    std::ostringstream log;
    ASSERT_EQ(ui::runHeadless(w, events, log), 0) << log.str();
    EXPECT_EQ(log.str().find("ignored"), std::string::npos) << log.str();

    const std::string dump = readText(dir / "steps_end.txt");
    for (int n = 1; n <= 22; ++n) {
        if (n >= 14 && n <= 18) continue;  // the banners
        const std::string head =
            "control name=Command" + std::to_string(n) + " visible=1 enabled=1 focus=0 ";
        EXPECT_NE(dump.find(head), std::string::npos) << head << "\n" << dump;
    }
    EXPECT_TRUE(hasLine(dump, "focus name=Text88")) << dump;
    EXPECT_EQ(dump.find("\ntext "), std::string::npos) << dump;  // the text area is clear
    EXPECT_NE(dump.find("name=Label8 visible=1"), std::string::npos) << dump;
    for (int k = 1; k <= 7; ++k)
        EXPECT_NE(dump.find("name=Text" + std::to_string(k) + " visible=0"), std::string::npos)
            << k;
    EXPECT_NE(dump.find("name=Text11 visible=0"), std::string::npos);

    // The state behind it: the duty as typed, the set loaded read-only, no working file.
    WorkstationState& st = w.state();
    EXPECT_EQ(st.duty().KA, 1.25);
    EXPECT_EQ(st.duty().levelCount, 3);
    EXPECT_EQ(st.duty().T1[2], 3183.099);
    EXPECT_EQ(st.duty().P1[2], 500.0);
    EXPECT_EQ(st.duty().share[1], 5.0);
    EXPECT_EQ(st.duty().share[3], 75.0);
    EXPECT_EQ(st.factors().setName, "Dhf1");
    EXPECT_EQ(st.factorMode, 2);
    EXPECT_EQ(st.runLabel.text, "Elaborazione n. 2");
    EXPECT_FALSE(fs::exists(dir / "Dhf"));
    EXPECT_FALSE(fs::exists(dir / "launches.txt"));  // nothing was started
}

}  // namespace
}  // namespace tkz::workstation::testing
