// The scripted session kept in tests/workstation/scripts, run without a window: the menu
// after the splash, the help page, and back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/workstation/workstation_fixture.h"
#include "ui/event_script.h"
#include "ui/script_runner.h"

namespace tkz::workstation::testing {
namespace {

// The script with its dumps written into `dir`.
std::string scriptInto(const fs::path& script, const fs::path& dir) {
    // Only lines starting with "dump " or "screenshot " are changed: their argument is joined onto
    // dir, so "dump d.txt" writes into the test folder. Each output line, the last included, ends
    // in "\n".
    std::istringstream in(readText(script));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        for (const char* verb : {"dump ", "screenshot "})
            if (line.rfind(verb, 0) == 0)
                line = verb + (dir / line.substr(std::string(verb).size())).string();
        out += line + "\n";
    }
    return out;
}

bool hasLine(const std::string& dump, const std::string& line) {
    // The leading "\n" lets the dump's first line match. The trailing "\n" keeps a line from
    // matching a longer line that merely starts the same way, but a last line with no final
    // newline is never found.
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

TEST(Script, MenuThenHelpPage) {
    const fs::path dir = freshFolder();
    const fs::path script = fs::path(TKZ_SOURCE_DIR) / "tests/workstation/scripts/menu_help.txt";
    Workstation w(Variant::WithTargetLife, dir);
    w.setScreenSize(1280, 1024);
    w.setWindowSize(1280, 1000);
    std::ostringstream log;
    // The run log is printed only if the script does not return 0.
    ASSERT_EQ(ui::runHeadless(w, ui::parseScript(scriptInto(script, dir)), log), 0) << log.str();

    const std::string splash = readText(dir / "splash.txt");
    EXPECT_TRUE(hasLine(splash,
                        "control name=Command1 visible=0 enabled=1 focus=0 font=\"Times "
                        "New Roman\" size=14 bold=1 text=\"apri file\""))
        << splash;
    EXPECT_TRUE(
        hasLine(splash, "box x1=31.000 y1=35.000 x2=179.000 y2=113.500 fill=1 color=#0000C8"))
        << splash;

    const std::string menu = readText(dir / "d.txt");
    // Expected menu state per command. Commands 14–18 are the hidden banners, 19, 21 and 22 are
    // also hidden, and 2–6 and 9–13 are disabled. For example, n = 12 gives "visible=1 enabled=0
    // focus=0 ".
    for (int n = 1; n <= 22; ++n) {
        const bool banner = n >= 14 && n <= 18;
        const bool visible = !banner && n != 19 && n != 21 && n != 22;
        const bool enabled = !(n >= 2 && n <= 6) && !(n >= 9 && n <= 13);
        const std::string head = "control name=Command" + std::to_string(n) +
                                 " visible=" + (visible ? "1" : "0") +
                                 " enabled=" + (enabled ? "1" : "0") + " focus=0 ";
        EXPECT_NE(menu.find(head), std::string::npos) << head << "\n" << menu;
    }
    EXPECT_TRUE(hasLine(menu, "focus name=Text88")) << menu;
    EXPECT_NE(menu.find("text=\"TKZ con lettura automatica archivio fattori\""), std::string::npos);
    // No line of the menu dump starts with "text ", so the text area holds no drawn text.
    EXPECT_EQ(menu.find("\ntext "), std::string::npos);  // an empty text area

    const std::string help = readText(dir / "h.txt");
    EXPECT_TRUE(hasLine(help, "scale left=-10.000 top=0.000 width=210.000 height=125.000"));
    EXPECT_TRUE(hasLine(help,
                        "text x=0.000 y=8.300 font=\"Times New Roman\" size=14 bold=1 "
                        "text=\"Il 2° introduce le specifiche prestazioni richieste.\""))
        << help;
    EXPECT_TRUE(hasLine(help,
                        "text x=+ y=95.590 font=\"Times New Roman\" size=14 bold=1 "
                        "text=\"Fatto un output, la variante Tkzaut_m offre,\""))
        << help;
    EXPECT_NE(help.find("control name=Command1 visible=0"), std::string::npos);

    const std::string info = readText(dir / "info.txt");
    EXPECT_NE(info.find("y=55.000"), std::string::npos) << info;
    EXPECT_NE(info.find("control name=Command1 visible=1 enabled=1"), std::string::npos);
}

}  // namespace
}  // namespace tkz::workstation::testing
