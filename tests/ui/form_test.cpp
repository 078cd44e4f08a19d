#include "ui/form.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/keys.h"

namespace tkz::ui {
namespace {

TEST(ControlName, KindAndNumberOrNothing) {
    struct Case {
        const char* name;
        std::optional<ControlId> id;
    };
    const Case cases[] = {
        {"Command1", ControlId{ControlKind::Command, 1}},
        {"Label41", ControlId{ControlKind::Label, 41}},
        {"Text88", ControlId{ControlKind::Text, 88}},
        {"Text0", ControlId{ControlKind::Text, 0}},
        {"Text", std::nullopt},
        {"Text08", std::nullopt},
        {"Text-1", std::nullopt},
        {"text1", std::nullopt},
        {"Command1 ", std::nullopt},
        {"Button1", std::nullopt},
        {"window", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto id = parseControlName(c.name);
        EXPECT_EQ(id.has_value(), c.id.has_value()) << c.name;
        if (id && c.id) {
            EXPECT_EQ(*id, *c.id) << c.name;
        }
    }
    EXPECT_EQ(controlName({ControlKind::Label, 5}), "Label5");
}

TEST(Form, ControlsAreOrderedByKindThenNumber) {
    Form f;
    for (const char* n : {"Text10", "Label2", "Command12", "Text9", "Command2", "Label10"})
        f.addControl(n);
    std::vector<std::string> order;
    for (const auto& [id, c] : f.controls()) order.push_back(c.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Command2", "Command12", "Label2", "Label10",
                                               "Text9", "Text10"}));
    EXPECT_THROW(f.addControl("Text9"), UiError);
    EXPECT_THROW(f.addControl("Box1"), UiError);
    EXPECT_THROW(f.control("Text11"), UiError);
    EXPECT_EQ(&f.textBox(9), &f.control("Text9"));
    EXPECT_EQ(f.textBox(9).backColor, kWhite);
    EXPECT_EQ(f.label(2).backColor, kWindowFace);
}

// Records what the handlers saw; may swallow or change keys.
class Recorder : public Form {
public:
    std::vector<std::string> seen;
    int swallow = -1;
    int replaceFrom = -1, replaceTo = -1;

    void onClick(const std::string& n) override { seen.push_back("click " + n); }
    void onMove(const std::string& n) override { seen.push_back("move " + n); }
    void onKey(const std::string& n, int& key) override {
        seen.push_back("key " + n + " " + keyName(key));
        if (key == swallow) key = 0;
        if (key == replaceFrom) key = replaceTo;
    }
};

TEST(FormEvents, KeysEditATextBoxAfterTheHandlerHadItsSay) {
    Recorder f;
    f.addControl("Text1");
    f.swallow = 'x';
    f.replaceFrom = ',';
    f.replaceTo = '.';
    for (int k : std::vector<int>{'1', ',', '5', 'x', 0xE0, 0x3B1, kKeyEnter, kKeyEsc, kKeyTab})
        f.key("Text1", k);
    EXPECT_EQ(f.textBox(1).text, "1.5àα");
    EXPECT_EQ(f.focus(), "Text1");
    ASSERT_EQ(f.seen.size(), 9u);
    EXPECT_EQ(f.seen[3], "key Text1 x");
    f.key("Text1", kKeyBackspace);
    f.key("Text1", kKeyBackspace);  // a two-byte letter goes whole
    EXPECT_EQ(f.textBox(1).text, "1.5");

    f.textBox(1).locked = true;
    f.key("Text1", '7');
    EXPECT_EQ(f.textBox(1).text, "1.5");
    EXPECT_EQ(f.seen.back(), "key Text1 7");

    // A host whose widget edits by itself only hears what the handler left.
    f.textBox(1).locked = false;
    int key = ',';
    f.keyForWidget("Text1", key);
    EXPECT_EQ(key, '.');
    EXPECT_EQ(f.textBox(1).text, "1.5");
}

TEST(FormEvents, ClicksFocusAndSpaceClicksACommand) {
    Recorder f;
    f.addControl("Command1");
    f.addControl("Label1");
    f.addControl("Text1");
    f.click("Text1");
    EXPECT_EQ(f.focus(), "Text1");
    f.click("Label1");  // labels never take the focus
    EXPECT_EQ(f.focus(), "Text1");
    f.click("window");
    EXPECT_EQ(f.focus(), "Text1");
    f.key("Command1", kKeySpace);
    EXPECT_EQ(f.focus(), "Command1");
    EXPECT_EQ(f.key("Label1", 'a'), Delivery::IgnoredNoKeys);
    f.key("window", kKeyEnter);
    f.move("Label1");
    EXPECT_EQ(f.seen, (std::vector<std::string>{"click Text1", "click Label1", "click window",
                                                "key Command1 Space", "click Command1",
                                                "key window Enter", "move Label1"}));
}

TEST(FormEvents, HiddenAndDisabledControlsIgnoreEverything) {
    Recorder f;
    f.addControl("Command1").visible = false;
    f.addControl("Text1").enabled = false;
    EXPECT_EQ(f.click("Command1"), Delivery::IgnoredHidden);
    EXPECT_EQ(f.key("Command1", kKeySpace), Delivery::IgnoredHidden);
    EXPECT_EQ(f.move("Command1"), Delivery::IgnoredHidden);
    EXPECT_EQ(f.click("Text1"), Delivery::IgnoredDisabled);
    EXPECT_EQ(f.key("Text1", 'a'), Delivery::IgnoredDisabled);
    EXPECT_TRUE(f.seen.empty());
    EXPECT_EQ(f.textBox(1).text, "");
    EXPECT_EQ(f.focus(), "");
    EXPECT_THROW(f.click("Command9"), UiError);
}

TEST(FormFocus, ACoveredControlLosesTheFocusAndCannotTakeIt) {
    Form f;
    f.addControl("Text1");
    f.addControl("Label1");
    f.setFocus("Text1");
    f.textBox(1).visible = false;
    EXPECT_EQ(f.focus(), "");
    EXPECT_THROW(f.setFocus("Text1"), UiError);
    EXPECT_THROW(f.setFocus("Label1"), UiError);
    f.textBox(1).visible = true;
    f.textBox(1).enabled = false;
    EXPECT_THROW(f.setFocus("Text1"), UiError);
    f.setFocus("window");
    EXPECT_EQ(f.focus(), "");
}

class Ticker : public Form {
public:
    std::vector<std::pair<int, long long>> ticks;  // id, clock
    void onTimer(int id) override {
        ticks.emplace_back(id, clockMs());
        if (id == 2) stopTimer(2);  // a one-shot
    }
};

TEST(FormClock, TimersFireInOrderAsTheClockAdvances) {
    Ticker f;
    f.startTimer(1, 1000);
    f.startTimer(2, 1500);
    EXPECT_EQ(f.nextTimerDue(), 1000);
    f.advanceClock(2500);
    EXPECT_EQ(f.clockMs(), 2500);
    EXPECT_EQ(f.ticks, (std::vector<std::pair<int, long long>>{{1, 1000}, {2, 1500}, {1, 2000}}));
    f.advanceClock(499);
    EXPECT_EQ(f.ticks.size(), 3u);
    f.advanceClock(1);
    EXPECT_EQ(f.ticks.back(), (std::pair<int, long long>{1, 3000}));
    f.startTimer(1, 4000);  // restarting counts from now
    f.advanceClock(3999);
    EXPECT_EQ(f.ticks.size(), 4u);
    f.advanceClock(1);
    EXPECT_EQ(f.ticks.back(), (std::pair<int, long long>{1, 7000}));
    f.startTimer(1, 0);
    EXPECT_FALSE(f.timerRunning(1));
    EXPECT_FALSE(f.nextTimerDue());
}

TEST(FormClock, QuitStopsTheTimers) {
    class Quitter : public Form {
        void onTimer(int) override { quit(3); }
    } f;
    f.startTimer(1, 10);
    f.advanceClock(100);
    EXPECT_TRUE(f.quitRequested());
    EXPECT_EQ(f.exitStatus(), 3);
    EXPECT_EQ(f.clockMs(), 10);
}

}  // namespace
}  // namespace tkz::ui
