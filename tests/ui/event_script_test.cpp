#include "ui/event_script.h"

#include <gtest/gtest.h>

#include "ui/keys.h"

namespace tkz::ui {
namespace {

TEST(EventScript, ParsesEveryVerb) {
    const auto events = parseScript(
        "# a session\r\n"
        "\n"
        "click Command1\n"
        "  key Text88 Enter\n"
        "key Text1 #\n"
        "key Text1 esc\n"
        "key Text1 é\n"
        "type Text2 12,5 # not a comment\n"
        "type Text3   two blanks\n"
        "move window\n"
        "wait 4000\n"
        "dump out/state one.txt\n"
        "screenshot shot.png\n"
        "stay\n"
        "# trailing comment\n");
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[0].verb, ScriptVerb::Click);
    EXPECT_EQ(events[0].target, "Command1");
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[1].key, kKeyEnter);
    EXPECT_EQ(events[1].target, "Text88");
    EXPECT_EQ(events[2].key, '#');
    EXPECT_EQ(events[3].key, kKeyEsc);
    EXPECT_EQ(events[4].key, 0xE9);
    EXPECT_EQ(events[5].verb, ScriptVerb::Type);
    EXPECT_EQ(events[5].text, "12,5 # not a comment");
    EXPECT_EQ(events[6].text, "  two blanks");
    EXPECT_EQ(events[7].verb, ScriptVerb::Move);
    EXPECT_EQ(events[7].target, "window");
    EXPECT_EQ(events[8].ms, 4000);
    EXPECT_EQ(events[9].verb, ScriptVerb::Dump);
    EXPECT_EQ(events[9].target, "out/state one.txt");
    EXPECT_EQ(events[10].verb, ScriptVerb::Screenshot);
    EXPECT_EQ(events[11].verb, ScriptVerb::Stay);
    EXPECT_EQ(events[11].line, 14);
}

TEST(EventScript, NamedKeys) {
    for (const auto& [name, code] : std::vector<std::pair<const char*, int>>{{"Enter", 13},
                                                                             {"Esc", 27},
                                                                             {"Backspace", 8},
                                                                             {"Space", 32},
                                                                             {"Tab", 9},
                                                                             {"E", 'E'},
                                                                             {"\\", '\\'},
                                                                             {"ß", 0xDF}}) {
        EXPECT_EQ(keyFromName(name), code) << name;
        EXPECT_EQ(keyFromName(keyName(code)), code) << name;
    }
    EXPECT_FALSE(keyFromName("Enterr"));
    EXPECT_FALSE(keyFromName("ab"));
}

TEST(EventScript, ErrorsNameTheLine) {
    const std::pair<const char*, int> cases[] = {
        {"clik Command1\n", 1},
        {"click\n", 1},
        {"click Command1 Command2\n", 1},
        {"\nkey Text1\n", 2},
        {"key Text1 Return\n", 1},
        {"type Text1\n", 1},
        {"type Text1 \n", 1},
        {"wait\n", 1},
        {"wait 1.5\n", 1},
        {"wait -3\n", 1},
        {"wait 3600001\n", 1},
        {"wait 99999999999999999999\n", 1},
        {"dump\n", 1},
        {"screenshot   \n", 1},
        {"stay now\n", 1},
        {"stay\nclick Command1\n", 1},
    };
    for (const auto& [script, line] : cases) {
        try {
            parseScript(script);
            ADD_FAILURE() << "accepted: " << script;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), line) << script;
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(line)),
                      std::string::npos);
        }
    }
    EXPECT_THROW(readScriptFile("/nonexistent/events.txt"), ScriptError);
}

}  // namespace
}  // namespace tkz::ui
