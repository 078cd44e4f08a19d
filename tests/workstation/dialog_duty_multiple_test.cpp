// Command5, single or multiple drive: the toggles, the contact counts, Ksh, and the drive
// that turns out single after all.
#include <gtest/gtest.h>

#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

TEST(MultipleDrive, OpensAloneWithItsExplanationAndThePinionRows) {
    // threeSteps brings the session to the menu with the sample prepared.
    Steps t;
    t.threeSteps();
    t.click("Command5");
    EXPECT_EQ(t.st().dialogueCode, kMultipleDriveDialogue);
    // Opening the dialogue already sets the multiple drive, before any answer.
    EXPECT_EQ(t.st().duty().multipleDrive, 1);
    EXPECT_EQ(commands(t.w(), false), (std::vector<int>{5}));
    EXPECT_EQ(t.w().command(5).text, "azion. multipli");
    const auto drawn = texts(t.w());
    // The four explanation lines start at y = 5, 4.3 apart, so the last is at 5 + 3 × 4.3 = 17.9.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].y, 5.0);
    EXPECT_DOUBLE_EQ(drawn[3].y, 5.0 + 3 * 4.3);
    EXPECT_EQ(drawn[3].text,
              "condiziona la tensione limite di fatica per la resistenza a rottura.");
    EXPECT_EQ(t.w().label(1).text, "   PIGNONE 1 planetario o intermedio:  CLICK commuta Sì o No");
    EXPECT_EQ(t.w().textBox(1).text, "   carico alterno:  No");
    EXPECT_EQ(t.w().label(2).text, "   Pignone 1  -  Numero di ruote a contatto");
    EXPECT_EQ(t.w().textBox(2).text, "   CLICK  qui  o sul carico alterno");
    // Only the pinion rows are shown. The wheel rows appear once the pinion count is given.
    EXPECT_FALSE(t.w().label(3).visible);
    EXPECT_EQ(t.w().focus(), "Text88");
    // The key line takes nothing here but Esc.
    t.keyLine('x');
    EXPECT_EQ(t.st().dialogueCode, kMultipleDriveDialogue);
}

TEST(MultipleDrive, FewerThanThreeContactsWithoutAlternatingLoadIsASingleDrive) {
    struct Case {
        const char* c1;
        int multiple;
        double Ksh;
        const char* caption;
    };
    // The pinion count is given here and the wheel count is always 1. "1" makes 1 + 1 = 2
    // contacts, so the drive is single, Ksh is 1 whatever was typed, and the count is reset to 1.
    // "2" makes 2 + 1 = 3, so the drive stays multiple with Ksh 1.3.
    const Case cases[] = {
        {"1", 0, 1.0, "azionam. singolo"},
        {"2", 1, 1.3, "azion. multipli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c1);
        Steps t;
        t.threeSteps();
        t.click("Command5");
        // The click empties the count box so that a number can be typed.
        t.click("Text2");
        EXPECT_EQ(t.w().textBox(2).text, "");
        t.enter("Text2", c.c1);
        EXPECT_EQ(t.w().textBox(2).text, std::string(" ") + c.c1);
        EXPECT_EQ(t.w().label(3).text, "RUOTA 2 planetaria o intermedia:  CLICK commuta Sì o No");
        EXPECT_EQ(t.w().textBox(4).text, "   CLICK  qui  o sul carico alterno");
        // After the pinion count the focus goes back to the key line. The wheel count is reached
        // by clicking Text4.
        EXPECT_EQ(t.w().focus(), "Text88");
        t.click("Text4");
        t.enter("Text4", "1");
        EXPECT_EQ(t.w().label(5).text,
                  "   Ksh fattore di ripartizione della potenza > 1 per planetari o per più "
                  "contatti");
        // Once both counts are in, the Ksh row opens with the focus on it.
        EXPECT_EQ(t.w().focus(), "Text5");
        t.enter("Text5", "1,3");
        const Duty& d = t.st().duty();
        EXPECT_EQ(d.multipleDrive, c.multiple);
        EXPECT_EQ(d.Ksh, c.Ksh);
        EXPECT_EQ(d.contacts[1], c.multiple ? 2 : 1);
        EXPECT_EQ(t.w().command(5).text, c.caption);
        // A valid Ksh closes the dialogue, and Command12 is usable again.
        EXPECT_EQ(t.st().dialogueCode, kMenu);
        EXPECT_TRUE(t.w().command(12).enabled);
        EXPECT_EQ(t.w().focus(), "Text88");
    }
}

TEST(MultipleDrive, AlternatingLoadsAndRefusedValues) {
    Steps t;
    t.threeSteps();
    t.click("Command5");
    // The pinion loaded on both flanks meshes once per flank.
    t.click("Text1");
    const Duty& d = t.st().duty();
    EXPECT_EQ(d.alternating[1], 1);
    EXPECT_EQ(t.w().textBox(1).text, "   carico alterno:  Sì");
    // With an alternating load the count is fixed to one per flank and the box is locked. The
    // wheel row opens at once.
    EXPECT_EQ(t.w().textBox(2).text, "   una per ogni fianco di dente");
    EXPECT_FALSE(t.w().textBox(2).enabled);
    EXPECT_TRUE(t.w().textBox(3).visible);
    // Typing does not edit a yes/no box.
    t.key("Text1", 'x');
    EXPECT_EQ(t.w().textBox(1).text, "   carico alterno:  Sì");
    // Back to No: the count box is open again.
    t.click("Text1");
    EXPECT_EQ(d.alternating[1], 0);
    // Back to No, the count box shows 1 and takes input again.
    EXPECT_EQ(t.w().textBox(2).text, " 1");
    EXPECT_TRUE(t.w().textBox(2).enabled);
    EXPECT_EQ(t.w().focus(), "Text2");
    // A gear in mesh with nothing is refused.
    t.click("Text2");
    t.enter("Text2", "0");
    // The refusal is written into the box itself. Focus stays there, and a click clears it before
    // correcting.
    EXPECT_EQ(t.w().textBox(2).text, "   Min. 1 !  Click e correggere.");
    EXPECT_EQ(t.w().focus(), "Text2");
    t.click("Text2");
    t.enter("Text2", "1");

    t.click("Text3");
    EXPECT_EQ(d.alternating[2], 1);
    EXPECT_EQ(t.w().textBox(4).text, "   uno per ogni fianco di dente");
    EXPECT_FALSE(t.w().textBox(4).enabled);
    // The wheel's alternating load fixes its count too, so the focus goes straight to Ksh.
    EXPECT_EQ(t.w().focus(), "Text5");
    // Ksh below 1.
    t.enter("Text5", "0,999");
    EXPECT_EQ(t.w().label(5).text, "   Ksh  -  non può essere < 1 !");
    // The value is refused, the box is emptied and the dialogue stays open.
    EXPECT_EQ(t.w().textBox(5).text, "");
    EXPECT_EQ(t.w().focus(), "Text5");
    EXPECT_EQ(t.st().dialogueCode, kMultipleDriveDialogue);
    t.enter("Text5", "1");
    // Ksh 1 is accepted even though the counts are 1 and 1.
    EXPECT_EQ(d.multipleDrive, 1);  // an alternating load keeps it multiple
    EXPECT_EQ(d.alternating[2], 1);
    EXPECT_EQ(t.w().command(5).text, "azion. multipli");

    // Command5 again: a single drive, everything back to the defaults.
    t.click("Command5");
    EXPECT_EQ(d.multipleDrive, 0);
    EXPECT_EQ(d.alternating[2], 0);
    EXPECT_EQ(d.contacts[2], 1);
    EXPECT_EQ(d.Ksh, 1.0);
    EXPECT_EQ(t.w().command(5).text, "azionam. singolo");
    EXPECT_EQ(t.st().dialogueCode, kMenu);
}

TEST(MultipleDrive, Command5CancelsTheOpenDialogue) {
    Steps t;
    t.threeSteps();
    t.click("Command5");
    t.click("Text2");
    // A pinion count of 3 is entered before Command5 is clicked.
    t.enter("Text2", "3");
    t.click("Command5");
    // Clicking Command5 while the dialogue is open drops the entered count and returns to a single
    // drive.
    EXPECT_EQ(t.st().duty().multipleDrive, 0);
    EXPECT_EQ(t.st().duty().contacts[1], 1);
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    // Every one of these menu commands is enabled again.
    for (int n : {2, 3, 4, 5, 6, 11, 12, 13}) EXPECT_TRUE(t.w().command(n).enabled) << n;
}

}  // namespace
}  // namespace tkz::workstation::testing
