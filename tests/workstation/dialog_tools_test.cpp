// Command6, the cutting tools: the rows of an external and an internal pair, the values as
// typed and rounded, and the closing that falls back to standard tools.
#include <gtest/gtest.h>

#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

TEST(ToolDialogue, OpensAloneWithThePinionAndWheelRows) {
    Steps t;
    t.threeSteps();
    t.click("Command6");
    EXPECT_EQ(t.st().dialogueCode, kToolDialogue);
    EXPECT_EQ(t.st().tools().mode, 1);
    EXPECT_EQ(commands(t.w(), false), (std::vector<int>{6}));
    EXPECT_EQ(t.w().command(6).text, "utensili definiti");
    const auto drawn = texts(t.w());
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].y, 5.0);
    EXPECT_DOUBLE_EQ(drawn[2].y, 5.0 + 2 * 4.3);
    EXPECT_EQ(drawn[3].text, "Al termine, battere  Invio  per tornare al menu.");
    EXPECT_EQ(drawn[3].x, 50.0);
    EXPECT_DOUBLE_EQ(drawn[3].y, 5.0 + 3.5 * 4.3);

    struct Row {
        int box;
        const char* text;
        bool enabled;
    };
    const Row rows[] = {{2, "   creatore", true}, {3, "   -", false}, {4, " 0,38", false},
                        {5, "   creatore", true}, {6, "   -", false}, {7, " 0,38", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        EXPECT_TRUE(t.w().label(r.box).visible);
        EXPECT_EQ(t.w().textBox(r.box).text, r.text);
        EXPECT_EQ(t.w().textBox(r.box).enabled, r.enabled);
    }
    EXPECT_EQ(t.w().label(5).text,
              "   RUOTA 2  -  Se taglio di Fellows, Click e input  Z0  numero denti utensile");
    EXPECT_EQ(t.w().focus(), "Text88");
}

TEST(ToolDialogue, ClosingWithoutZ0GivesStandardTools) {
    Steps t;
    t.threeSteps();
    t.click("Command6");
    t.keyLine();
    EXPECT_EQ(t.st().tools().mode, 0);
    EXPECT_EQ(t.w().command(6).text, "utensili standard");
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    EXPECT_TRUE(t.w().textArea().items().empty());
}

TEST(ToolDialogue, TypedValuesAreRoundedAsEachBoxReadsThem) {
    Steps t;
    t.threeSteps();
    t.click("Command6");
    t.click("Text2");
    EXPECT_EQ(t.w().textBox(2).text, "");
    EXPECT_TRUE(t.w().textBox(3).enabled);
    EXPECT_EQ(t.w().textBox(4).text, "");
    t.enter("Text2", "24.6");
    EXPECT_EQ(t.w().textBox(2).text, " 25");
    EXPECT_EQ(t.w().focus(), "Text3");
    t.enter("Text3", "-0,25");
    EXPECT_EQ(t.w().textBox(3).text, " -0,25");
    EXPECT_EQ(t.w().focus(), "Text4");
    t.enter("Text4", "0,2");  // a comma ends the number
    EXPECT_EQ(t.w().textBox(4).text, " 0");
    EXPECT_EQ(t.w().focus(), "Text88");
    const Tools& tools = t.st().tools();
    EXPECT_EQ(tools.z0[1], 25.0);
    EXPECT_EQ(tools.x0[1], -0.25);
    EXPECT_EQ(tools.rho0[1], 0.0);
    // A click on X0 empties X0 and Ro_a0/Mn of that gear.
    t.click("Text3");
    t.enter("Text3", "1E400");
    EXPECT_EQ(t.w().label(3).text, "   Numero fuori campo !  Correggere.");
    EXPECT_EQ(t.w().focus(), "Text3");
    EXPECT_EQ(tools.x0[1], 0.0);
    EXPECT_EQ(t.w().textBox(4).text, "");
    t.enter("Text3", "0,1");
    EXPECT_EQ(t.w().label(3).text, "   Pignone  -  Coefficiente di spostamento  X0  dell'utensile");
    t.enter("Text4", ".2512345");
    EXPECT_EQ(tools.rho0[1], 0.25123);
    // The wheel's Z0 typed without the click that empties the box: the text reads as 0 (no
    // cutter), and the boxes after it open all the same.
    t.enter("Text5", "31");
    EXPECT_EQ(tools.z0[2], 0.0);
    EXPECT_EQ(t.w().textBox(5).text, " 0");
    EXPECT_TRUE(t.w().textBox(6).enabled);
    EXPECT_EQ(t.w().focus(), "Text6");
    t.click("Text5");
    t.enter("Text5", "31");
    EXPECT_EQ(tools.z0[2], 31.0);
    // The key line closes; the defined tools stay.
    t.keyLine('x');
    EXPECT_EQ(tools.mode, 1);
    EXPECT_EQ(tools.cutterFlag(), 3);
    EXPECT_EQ(t.w().command(6).text, "utensili definiti");
    EXPECT_EQ(t.st().dialogueCode, kMenu);

    // Command6 in defined mode discards all six values.
    t.click("Command6");
    EXPECT_EQ(tools.mode, 0);
    EXPECT_EQ(tools.z0[1] + tools.z0[2] + tools.x0[1] + tools.rho0[1], 0.0);
    EXPECT_EQ(t.w().command(6).text, "utensili standard");
    EXPECT_EQ(t.st().dialogueCode, kMenu);
}

TEST(ToolDialogue, InternalWheelShowsAutomaticUntilItsZ0IsTyped) {
    Steps t;
    t.threeSteps(3);
    t.click("Command6");
    EXPECT_EQ(t.w().label(5).text,
              "   RUOTA 2  -  Se dati utens. Fellows noti, Click e input  Z0  numero denti "
              "utensile");
    for (int k : {5, 6, 7}) EXPECT_EQ(t.w().textBox(k).text, "   automatico") << k;
    EXPECT_EQ(t.w().textBox(4).text, " 0,3");
    // The wheel's tip-radius box takes no click.
    t.click("Text5");
    t.enter("Text5", "28");
    t.enter("Text6", "0");
    t.w().click("Text7");
    EXPECT_EQ(t.w().textBox(7).text, "");
    t.enter("Text7", "0,3");
    EXPECT_EQ(t.st().tools().rho0[2], 0.0);
    EXPECT_EQ(t.st().tools().cutterFlag(), 2);
}

}  // namespace
}  // namespace tkz::workstation::testing
