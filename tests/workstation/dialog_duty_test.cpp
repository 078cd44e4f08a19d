// Step 2, the duty: KA, the level count, the levels with torque or power and hours, the
// train type, and every value the dialogue refuses while it stays open.
#include <gtest/gtest.h>

#include "model/duty_rules.h"
#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

// The hours caption without its level number; the levels test appends the number and a bracket, so
// level 1 reads kHoursPrompt + " 1)".
const std::string kHoursPrompt = "L  (ore di funzionamento volute a livello";

// File 1 read, the duty dialogue open with KA typed and the level count given.
void openLevels(Steps& t, const char* count) {
    // Step 1 comes first because Command2 is enabled only once a geometry file has been accepted,
    // and click() fails the test on a control that cannot take the click.
    t.file(1);
    t.click("Command2");
    // The KA box reads a decimal comma, so "1,25" gives KA 1.25.
    t.enter("Text1", "1,25");
    t.enter("Text2", count);
}

TEST(DutyDialogue, OpensWithTheHeadingAndTheKaPrompt) {
    Steps t;
    t.file(1);
    WorkstationState& st = t.st();
    // These values are set before Command2 so that the checks below show what opening the dialogue
    // does: it clears the run label, sets E06 to 1, and zeroes khAlphaUser and planetary.
    st.runLabel = RunLabel::of(5);
    st.options().E06 = 0;
    st.options().khAlphaUser = 1;
    st.duty().planetary = 1;
    t.click("Command2");
    EXPECT_EQ(st.dialogueCode, kDutyDialogue);
    EXPECT_EQ(st.runLabel, RunLabel{});
    EXPECT_EQ(st.options().E06, 1);
    EXPECT_EQ(st.options().khAlphaUser, 0);
    EXPECT_EQ(st.duty().planetary, 0);  // as the heading says
    EXPECT_TRUE(commands(t.w(), false).empty());
    const auto drawn = texts(t.w());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "L'ingranaggio costituisce un rotismo ORDINARIO, non planetario.");
    EXPECT_EQ(drawn[0].x, 12.0);
    EXPECT_EQ(drawn[0].y, 5.0);
    EXPECT_EQ(drawn[1].text, "Se vi sono più livelli di carico, COMINCIARE DAL CARICO MAGGIORE.");
    EXPECT_EQ(drawn[1].x, 12.0);
    // The second heading line sits 1.35 line heights of 4.3 below the first, at 5 + 5.805 =
    // 10.805. EXPECT_DOUBLE_EQ allows for rounding in that sum.
    EXPECT_DOUBLE_EQ(drawn[1].y, 5.0 + 1.35 * 4.3);
    EXPECT_EQ(t.w().label(1).text,
              "Ka  fattore di applicazione  (per Agma è inteso quale Ko  «fattore di "
              "sovraccarico»)");
    EXPECT_EQ(t.w().focus(), "Text1");

    // Nine decimals are typed and KA keeps eight, so 1.123456789 rounds to 1.12345679. The box
    // echoes the value with a leading blank and a decimal comma.
    t.enter("Text1", "1,123456789");
    EXPECT_EQ(st.duty().KA, 1.12345679);
    EXPECT_EQ(t.w().textBox(1).text, " 1,12345679");
    EXPECT_EQ(t.w().label(2).text, "Numero di livelli di carico e di velocità (max. 8)");
    EXPECT_EQ(t.w().focus(), "Text2");
    // A click on the KA box empties it and KA.
    t.click("Text1");
    EXPECT_EQ(t.w().textBox(1).text, "");
    EXPECT_EQ(st.duty().KA, 0.0);
}

TEST(DutyDialogue, ThreeLevelsAreStoredWithTheirSharesAndTheMenuReturns) {
    Steps t;
    openLevels(t, "3");
    WorkstationState& st = t.st();
    EXPECT_EQ(t.w().textBox(2).text, " 3");
    // The pair's q[9] holds the level count as a double.
    EXPECT_EQ(st.pair().q[9], 3.0);
    EXPECT_EQ(st.pair().q[8], 22.0);
    EXPECT_TRUE(drew(t.w(), "Livello n."));
    EXPECT_TRUE(drew(t.w(), " 1"));

    // The torques fall or stay equal from level to level (1000, 800, 800), so none is refused. The
    // hours total 1000 + 1000 + 2000 = 4000, which gives shares of 25, 25 and 50 percent.
    const Steps::Level levels[] = {
        {"1500", "1000", "1000"}, {"1500", "800", "1000"}, {"1200,5", "800", "2000"}};
    for (int i = 1; i <= 3; ++i) {
        const Steps::Level& l = levels[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(t.w().focus(), "Text3");
        t.enter("Text3", l.n1);
        // KA and the count are fixed once a level is typed.
        EXPECT_FALSE(t.w().textBox(1).enabled);
        EXPECT_FALSE(t.w().textBox(2).enabled);
        EXPECT_EQ(t.w().label(4).text,
                  "Input il momento torcente  T1 [Nm]  del pignone  o  click per introdurre la "
                  "potenza");
        t.enter("Text4", l.T1);
        // Only levels 1 and 2 are checked after their hours, because the hours of the last level
        // close the dialogue. Each earlier level draws the next level number and empties the
        // torque box.
        if (i < 3) {
            EXPECT_EQ(t.w().label(5).text, kHoursPrompt + " " + std::to_string(i) + ")");
            t.enter("Text5", l.hours);
            ASSERT_EQ(st.dialogueCode, kDutyDialogue);
            EXPECT_TRUE(drew(t.w(), " " + std::to_string(i + 1)));
            EXPECT_EQ(t.w().textBox(4).text, "");
        } else {
            // 800 Nm at 1200.5 rpm gives P1 = 800 · 1200.5 · 2π / 60000 ≈ 100.5729 kW, which is
            // shown with three decimals as 100,573.
            EXPECT_EQ(t.w().textBox(4).text, " T1 = 800 Nm,  P1 = 100,573 kW");
            t.enter("Text5", l.hours);
        }
    }
    // Once the last hours are taken, the menu returns with dutyFlag set and Command3, the factor
    // step, enabled.
    EXPECT_EQ(st.dialogueCode, kMenu);
    EXPECT_EQ(st.dutyFlag, 1);
    EXPECT_TRUE(t.w().command(3).enabled);
    EXPECT_TRUE(t.w().textArea().items().empty());
    const Duty& d = st.duty();
    EXPECT_EQ(d.levelCount, 3);
    EXPECT_EQ(d.n1[3], 1200.5);
    // The comparison is exact because the stored value comes from the same conversion.
    EXPECT_EQ(d.P1[3], powerFromTorque(800, 1200.5));
    EXPECT_EQ(d.share[1], 25.0);
    EXPECT_EQ(d.share[3], 50.0);
    // Each level is copied into the pair's levelA from base levelBaseA(i): torque at +1, speed at
    // +2 and hours at +3. Level 1 therefore uses indices 1 to 3, as the later tests read them.
    for (int i = 1; i <= 3; ++i) {
        const int b = levelBaseA(i);
        EXPECT_EQ(st.pair().levelA[b + 1], d.T1[i]);
        EXPECT_EQ(st.pair().levelA[b + 2], d.n1[i]);
        EXPECT_EQ(st.pair().levelA[b + 3], d.hours[i]);
    }
}

TEST(DutyDialogue, RisingTorqueRestartsAtLevelOne) {
    Steps t;
    openLevels(t, "2");
    t.enter("Text3", "1500");
    t.enter("Text4", "1000");
    t.enter("Text5", "100");
    t.enter("Text3", "1500");
    // 1200 Nm is more than the 1000 Nm of level 1. Instead of refusing just this level, the
    // dialogue drops the spectrum and restarts at level 1.
    t.enter("Text4", "1200");
    EXPECT_EQ(t.w().label(5).text,
              "   Cominciare dal carico maggiore e introdurre carichi via via decrescenti!");
    EXPECT_TRUE(t.w().label(5).visible);
    EXPECT_FALSE(t.w().textBox(5).visible);
    EXPECT_EQ(t.w().textBox(3).text, "");
    EXPECT_EQ(t.w().textBox(4).text, "");
    EXPECT_EQ(t.w().focus(), "Text3");
    const auto drawn = texts(t.w());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Livello n.");
    // Only the level heading at y 21 and the number " 1" remain drawn, with the number continuing
    // the heading's line.
    EXPECT_EQ(drawn[0].y, 21.0);
    EXPECT_EQ(drawn[1].text, " 1");
    EXPECT_TRUE(drawn[1].continues);
    // The spectrum again from level 1, heaviest first.
    t.enter("Text3", "1500");
    t.enter("Text4", "1200");
    t.enter("Text5", "100");
    t.enter("Text3", "1500");
    t.enter("Text4", "1200");  // equal loads are allowed
    t.enter("Text5", "100");
    EXPECT_EQ(t.st().dutyFlag, 1);
    // Level 1 now holds the retyped 1200 Nm, so the earlier 1000 Nm level was dropped.
    EXPECT_EQ(t.st().duty().T1[1], 1200.0);
}

TEST(DutyDialogue, TorqueAndPowerConvertEachOther) {
    struct Case {
        const char* n1;
        bool power;
        const char* typed;
        double T1;
        double P1;
        const char* shown;
    };
    // 100 kW at 1500 rpm gives T1 = 100 · 60000 / (2π · 1500) ≈ 636.6198, kept as 636.62. 1000 Nm
    // at 955 rpm gives P1 = 1000 · 955 · 2π / 60000 ≈ 100.0073, kept as 100.007. The stored values
    // are the rounded ones.
    const Case cases[] = {
        {"1500", true, "100", 636.62, 100.0, " T1 = 636,62 Nm,  P1 = 100 kW"},
        {"955", false, "1000", 1000.0, 100.007, " T1 = 1000 Nm,  P1 = 100,007 kW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Steps t;
        openLevels(t, "1");
        t.enter("Text3", c.n1);
        if (c.power) {
            // A click on the torque box switches it to power input, as the new caption shows.
            t.click("Text4");
            EXPECT_EQ(t.w().label(4).text,
                      "Input la potenza  P1 [kW]  al pignone  o  click per introdurre il momento "
                      "torcente");
        }
        t.enter("Text4", c.typed);
        EXPECT_EQ(t.st().duty().T1[1], c.T1);
        EXPECT_EQ(t.st().duty().P1[1], c.P1);
        EXPECT_EQ(t.w().textBox(4).text, c.shown);
        // levelA[1] takes the torque even when a power was typed.
        EXPECT_EQ(t.st().pair().levelA[1], c.T1);
    }
}

TEST(DutyDialogue, PlanetaryTrainTakesTheTorqueOnly) {
    Steps t;
    t.file(1);
    t.click("Command2");
    // Tab leaves the KA box for the key line, where Enter means a planetary train.
    t.key("Text1", ui::kKeyTab);
    EXPECT_EQ(t.w().focus(), "Text88");
    t.keyLine(ui::kKeyEnter);
    EXPECT_EQ(t.st().duty().planetary, 1);
    const auto drawn = texts(t.w());
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].y, 3.0);
    EXPECT_EQ(drawn[0].text,
              "L'ingranaggio fa parte di un PLANETARIO. Usare il comando «Planetari» di Corvu e "
              "introdurre");
    // For a planetary train the heading has three lines starting at y 3. The third sits 2.3 line
    // heights lower, at 3 + 9.89 = 12.89.
    EXPECT_DOUBLE_EQ(drawn[2].y, 3.0 + 2.3 * 4.3);
    // After the train type is chosen, the focus returns to the KA box.
    EXPECT_EQ(t.w().focus(), "Text1");

    t.enter("Text1", "1");
    t.enter("Text2", "1");
    t.enter("Text3", "1450");
    // For a planetary train the torque caption offers no power alternative.
    EXPECT_EQ(t.w().label(4).text, "Input il momento torcente  T1 [Nm]  del pignone");
    t.click("Text4");  // no power for a planetary train
    EXPECT_EQ(t.st().duty().powerMode, 0);
    EXPECT_EQ(t.w().label(4).text, "Input il momento torcente  T1 [Nm]  del pignone");
    t.enter("Text4", "850");
    EXPECT_EQ(t.w().textBox(4).text, " 850");
    // No power is derived for a planetary train, so P1 stays 0.
    EXPECT_EQ(t.st().duty().P1[1], 0.0);

    // Any other key on the key line is an ordinary train again.
    Steps u;
    u.file(1);
    u.click("Command2");
    u.key("Text1", ui::kKeyTab);
    u.keyLine('o');
    EXPECT_EQ(u.st().duty().planetary, 0);
    // The heading is back at y 5, the ordinary-train position from the first test.
    EXPECT_EQ(texts(u.w())[0].y, 5.0);
}

TEST(DutyDialogue, HoursReadTheNumberUpToAComma) {
    Steps t;
    openLevels(t, "2");
    t.enter("Text3", "1500");
    t.enter("Text4", "500");
    // The hours box takes only the digits before the comma, so "1000,5" gives 1000 hours.
    t.enter("Text5", "1000,5");
    EXPECT_EQ(t.st().duty().hours[1], 1000.0);
    t.enter("Text3", "1500");
    t.enter("Text4", "500");
    t.enter("Text5", "3000");
    // 1000 and 3000 hours make 4000 in all, which gives shares of 25 and 75 percent.
    EXPECT_EQ(t.st().duty().share[1], 25.0);
    EXPECT_EQ(t.st().duty().share[2], 75.0);

    // "1,5" is 1 here, where the other boxes read 1.5.
    Steps u;
    openLevels(u, "1");
    u.enter("Text3", "1,5");
    EXPECT_EQ(u.st().duty().n1[1], 1.5);
    u.enter("Text4", "500");
    u.enter("Text5", "1,5");
    // The hours are 1 both in the duty and in levelA[3], the hours slot of level 1.
    EXPECT_EQ(u.st().duty().hours[1], 1.0);
    EXPECT_EQ(u.st().pair().levelA[3], 1.0);
}

TEST(DutyDialogue, RefusedValuesKeepTheDialogueOpen) {
    Steps t;
    t.file(1);
    t.click("Command2");
    t.enter("Text1", "1");
    // Level count: 1 to 8.
    for (const char* count : {"9", "0", "-2", "1E9"}) {
        SCOPED_TRACE(count);
        // Each retry begins with a click, which empties the box still showing the previous
        // refusal.
        t.click("Text2");
        EXPECT_EQ(t.w().textBox(2).text, "");
        t.enter("Text2", count);
        // A count below 1 gets the minimum message and a count above 8 the maximum message. Both
        // are written into the count box itself, and 1E9 is read as a number above 8.
        EXPECT_EQ(t.w().textBox(2).text, std::string(count) == "0" || std::string(count) == "-2"
                                             ? "   Min. 1 !  Click e correggere."
                                             : "   Max. 8 !  Click e correggere.");
        EXPECT_EQ(t.w().focus(), "Text2");
        // After a refusal the count stays 0 and the speed box stays hidden.
        EXPECT_EQ(t.st().duty().levelCount, 0);
        EXPECT_FALSE(t.w().textBox(3).visible);
    }
    t.click("Text2");
    t.enter("Text2", "2");

    // Speed 0 or less.
    for (const char* n1 : {"0", "-1500"}) {
        t.enter("Text3", n1);
        // A speed of 0 or less replaces the speed caption with the message and keeps the torque
        // box hidden. The valid speed that follows restores the caption.
        EXPECT_EQ(t.w().label(3).text, "   n1 deve essere maggiore di 0 !");
        EXPECT_EQ(t.w().textBox(3).text, "");
        EXPECT_EQ(t.w().focus(), "Text3");
        EXPECT_FALSE(t.w().textBox(4).visible);
    }
    t.enter("Text3", "1500");
    EXPECT_EQ(t.w().label(3).text, "n1  numero di giri/min del pignone (ruota minore)");

    // Torque or power 0 or less, also a power too small to give a torque.
    for (const char* v : {"0", "-5"}) {
        t.enter("Text4", v);
        EXPECT_EQ(t.w().label(4).text,
                  "   Il momento torcente (o la potenza) deve essere maggiore di 0 !");
        EXPECT_EQ(t.w().textBox(4).text, "");
        EXPECT_EQ(t.w().focus(), "Text4");
    }
    // This click switches to power input. 0,00001 kW at 1500 rpm gives T1 = 0.00001 · 60000 / (2π
    // · 1500) ≈ 0.0000637 Nm, which rounds to 0 at two decimals. The value is therefore refused
    // and the focus stays in the torque box.
    t.click("Text4");
    t.enter("Text4", "0,00001");
    EXPECT_EQ(t.w().focus(), "Text4");
    EXPECT_EQ(t.st().duty().T1[1], 0.0);
    // The box is still in power mode, so 50 is taken as 50 kW.
    t.enter("Text4", "50");
    EXPECT_EQ(t.st().duty().P1[1], 50.0);

    // Hours summing to 0 at the last level.
    t.enter("Text5", "0");
    t.enter("Text3", "1500");
    t.enter("Text4", "100");
    t.enter("Text5", "0");
    EXPECT_EQ(t.w().label(5).text, "   La somma delle ore deve essere maggiore di 0 !");
    EXPECT_EQ(t.w().focus(), "Text5");
    EXPECT_EQ(t.st().dialogueCode, kDutyDialogue);
    EXPECT_EQ(t.st().dutyFlag, 0);
    // With 0 + 10 hours, level 1 gets 0 percent and level 2 gets all 100.
    t.enter("Text5", "10");
    EXPECT_EQ(t.st().dutyFlag, 1);
    EXPECT_EQ(t.st().duty().share[1], 0.0);
    EXPECT_EQ(t.st().duty().share[2], 100.0);
}

TEST(DutyDialogue, BoxesOutOfTurnAndTheSpeedClick) {
    Steps t;
    openLevels(t, "2");
    // The count cleared again before any level: the levels wait for a new count.
    t.click("Text2");
    EXPECT_FALSE(t.w().textBox(3).visible);
    t.enter("Text2", "9");
    EXPECT_FALSE(t.w().textBox(3).visible);
    t.click("Text2");
    t.enter("Text2", "1");
    EXPECT_TRUE(t.w().textBox(3).visible);
    // So does KA.
    t.click("Text1");
    // The click on KA hides both the count box and the speed box, so KA and the count must be
    // typed again in order.
    EXPECT_FALSE(t.w().textBox(2).visible);
    EXPECT_FALSE(t.w().textBox(3).visible);
    t.enter("Text1", "1");
    t.enter("Text2", "1");
    t.enter("Text3", "1500");
    t.enter("Text4", "700");
    EXPECT_EQ(t.st().pair().levelA[1], 700.0);
    // A click on the speed box empties the level.
    t.click("Text3");
    // The click on the speed box clears the level's n1 and T1 and its levelA torque and speed
    // slots, and it empties all three boxes.
    EXPECT_EQ(t.st().duty().n1[1], 0.0);
    EXPECT_EQ(t.st().duty().T1[1], 0.0);
    EXPECT_EQ(t.st().pair().levelA[1], 0.0);
    EXPECT_EQ(t.st().pair().levelA[2], 0.0);
    for (int k : {3, 4, 5}) EXPECT_EQ(t.w().textBox(k).text, "") << k;
    // Hours before the torque, a torque before the speed: not taken.
    t.enter("Text5", "100");
    // The hours are ignored and the focus goes back to the speed box, which the level needs first.
    EXPECT_EQ(t.st().dutyFlag, 0);
    EXPECT_EQ(t.w().focus(), "Text3");
    t.enter("Text4", "500");
    // A torque typed before the speed is ignored as well.
    EXPECT_EQ(t.st().duty().T1[1], 0.0);
    EXPECT_EQ(t.w().focus(), "Text3");
    t.enter("Text3", "1000");
    t.enter("Text4", "500");
    t.enter("Text5", "100");
    EXPECT_EQ(t.st().dutyFlag, 1);
}

TEST(DutyDialogue, NumbersTooLargeToRoundAreRefusedInTheirCaption) {
    constexpr const char* kOutOfRange = "   Numero fuori campo !  Correggere.";
    Steps t;
    t.file(1);
    t.click("Command2");
    // 1E400 is beyond the range of a double, so KA is refused in its own caption and the focus
    // stays in the box.
    t.enter("Text1", "1E400");
    EXPECT_EQ(t.w().label(1).text, kOutOfRange);
    EXPECT_EQ(t.w().focus(), "Text1");
    t.enter("Text1", "1");
    // A valid value restores the KA caption.
    EXPECT_EQ(t.w().label(1).text.substr(0, 3), "Ka ");
    t.enter("Text2", "1");
    t.enter("Text3", "1E400");
    EXPECT_EQ(t.w().label(3).text, kOutOfRange);
    EXPECT_EQ(t.st().duty().n1[1], 0.0);
    // 1E300 is accepted as a speed. As a torque, however, it makes the power product overflow, so
    // the torque is refused and T1 stays 0.
    t.enter("Text3", "1E300");
    t.enter("Text4", "1E300");  // its power overflows
    EXPECT_EQ(t.w().label(4).text, kOutOfRange);
    EXPECT_EQ(t.st().duty().T1[1], 0.0);
    t.enter("Text4", "100");
    t.enter("Text5", "1E400");
    EXPECT_EQ(t.w().label(5).text, kOutOfRange);
    // Refused hours leave the duty incomplete; the valid hours that follow set dutyFlag.
    EXPECT_EQ(t.st().dutyFlag, 0);
    t.enter("Text5", "100");
    EXPECT_EQ(t.st().dutyFlag, 1);
}

}  // namespace
}  // namespace tkz::workstation::testing
