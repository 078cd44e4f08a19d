// The scripted session kept in tests/archive/scripts, run without a window: the same events
// that the real window replays (tests/qt), through the toolkit-free runner.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/archive/editor_fixture.h"
#include "ui/event_script.h"
#include "ui/script_runner.h"

namespace tkz::archive::testing {
namespace {

// The script with its dumps written into `dir`.
std::string scriptInto(const fs::path& script, const fs::path& dir) {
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

TEST(Script, EditArchiveAndPrint) {
    const fs::path dir = seededFolder();
    Session t(dir);
    t.printer.destination = (dir / "tkzdati-7.pdf").string();
    const fs::path script = fs::path(TKZ_SOURCE_DIR) / "tests/archive/scripts/edit_and_archive.txt";
    std::ostringstream log;
    ui::ScriptHost host;
    const ui::ScriptResult r =
        ui::runScript(t.e, ui::parseScript(scriptInto(script, dir)), host, log);
    EXPECT_EQ(r.status, 0) << log.str();
    EXPECT_TRUE(r.quit);
    const FactorSet seven = readFactorSet(dir / "Dhf7");
    EXPECT_EQ(seven.KHbeta, 1.4);
    EXPECT_EQ(seven.Km, 1.5);
    EXPECT_EQ(t.printer.documents, std::vector<std::string>{"tkzdati-7"});
    EXPECT_NE(t.printer.text.find("\"Numero d'ordine del file:  7\""), std::string::npos);
    const std::string data = readText(dir / "data.txt");
    EXPECT_NE(data.find("control name=Text14 visible=1 enabled=0 focus=0"), std::string::npos)
        << data;
    EXPECT_NE(readText(dir / "printed.txt").find("text=\"Dati Tkz stampati in "),
              std::string::npos);
}

}  // namespace
}  // namespace tkz::archive::testing
