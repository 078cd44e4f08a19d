// The target-life adjustment in the window: the choice and the hours, the search in slices on
// the clock with its progress, the duty it leaves, Esc that cancels it, and the refusals.
#include <gtest/gtest.h>

#include "engine/calc.h"
#include "engine/target_life.h"
#include "kernel/rounding.h"
#include "tests/workstation/output_launch_fixture.h"
#include "workstation/dialog_target_life.h"

namespace tkz::workstation::testing {
namespace {

const char* const kUpdated = "I dati di carico sono aggiornati per la durata voluta.";

// An AGMA report made (the output flag set), then "\" and the choice.
void readyToChoose(Session& s, const SampleSetup& o = {4}) {
    prepareSample(s, o);
    s.w.click("Command12");
    ASSERT_EQ(s.st().outputFlag, 1);
    s.w.key("Text88", '\\');
    ASSERT_EQ(s.w.focus(), "Text10");
}

void type(Session& s, const std::string& box, const std::string& text) {
    for (const char c : text) s.w.key(box, static_cast<unsigned char>(c));
    s.w.key(box, ui::kKeyEnter);
}

// Runs the clock until the search is over; the number of ticks it took.
int runSearch(Session& s) {
    int ticks = 0;
    while (s.st().targetLifeSearch && ticks < 100000) {
        s.w.advanceClock(kTargetLifeTickMs);
        ++ticks;
    }
    return ticks;
}

double life(const RatingState& st, int choice) {
    RatingState rated = st;
    sCalc(rated);
    return targetedLife(rated.results, choice);
}

TEST(TargetLifeDialogue, TheChoiceTakesOnlyOneToFour) {
    Session s({}, shippedFolder());
    readyToChoose(s);
    s.w.key("Text10", '7');
    EXPECT_EQ(s.w.textBox(10).text, "");
    EXPECT_FALSE(s.w.textBox(5).visible);
    s.w.key("Text10", '3');
    EXPECT_EQ(s.st().targetChoice, 3);
    EXPECT_EQ(s.w.textBox(10).text, "3");
    EXPECT_EQ(s.w.label(5).text, "Input la durata voluta tramite modifica dei carichi");
    EXPECT_TRUE(s.w.textBox(5).visible);
    EXPECT_EQ(s.w.focus(), "Text5");
    // Hours that are no life are refused in place.
    type(s, "Text5", "0");
    EXPECT_EQ(s.w.label(5).text, "   La durata voluta deve essere maggiore di 0 !");
    EXPECT_EQ(s.st().targetLifeSearch, 0);
    EXPECT_EQ(s.w.focus(), "Text5");
}

TEST(TargetLifeDialogue, HoursTooLargeToRoundAreRefusedInTheCaption) {
    Session s({}, shippedFolder());
    readyToChoose(s);
    s.w.key("Text10", '1');
    for (const char c : std::string("1E400")) s.w.key("Text5", c);
    EXPECT_NO_THROW(s.w.key("Text5", ui::kKeyEnter));
    EXPECT_EQ(s.w.label(5).text, "   Numero fuori campo !  Correggere.");
    EXPECT_EQ(s.w.textBox(5).text, "");
    EXPECT_EQ(s.w.focus(), "Text5");
    EXPECT_EQ(s.st().targetLifeSearch, 0);
    EXPECT_EQ(s.st().targetLife[1], 0.0);
}

TEST(TargetLifeDialogue, TheSearchRunsOnTheClockAndUpdatesTheDuty) {
    Session s({}, shippedFolder());
    readyToChoose(s);
    const Duty before = s.st().duty();
    s.w.key("Text10", '4');
    type(s, "Text5", "20000");
    EXPECT_EQ(s.st().targetLife[4], 20000.0);
    EXPECT_EQ(s.st().KA0, 1.25);
    // Nothing is rated until the clock moves: the window stays live.
    EXPECT_EQ(s.st().targetLifeSearch, 1);
    EXPECT_FALSE(s.w.textBox(5).visible);
    EXPECT_EQ(s.w.focus(), "Text88");
    EXPECT_TRUE(drew(s.w, "   Ricerca in corso:  moltiplicatore dei carichi  m ="));
    EXPECT_TRUE(drew(s.w, " 0,1"));
    for (int n : {1, 2, 3, 11, 12, 13, 19}) EXPECT_FALSE(s.w.command(n).enabled) << n;
    s.w.advanceClock(kTargetLifeTickMs);
    ASSERT_EQ(s.st().targetLifeSearch, 1);  // more than one slice
    EXPECT_FALSE(drew(s.w, " 0,1"));        // the multiplier moved on
    // Other keys do nothing meanwhile.
    s.w.key("Text88", 'q');
    s.w.click("window");
    EXPECT_EQ(s.st().targetLifeSearch, 1);
    EXPECT_EQ(s.st().duty().T1[1], before.T1[1]);
    EXPECT_GT(runSearch(s), 0);

    EXPECT_TRUE(drew(s.w, kUpdated));
    EXPECT_EQ(yOf(s.w, kUpdated), 53.0);
    EXPECT_EQ(s.st().duty().KA, 1.25);
    const Duty& d = s.st().duty();
    const double m = d.T1[1] / before.T1[1] * 1.25;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(d.T1[i], before.T1[i] * m / 1.25);
        EXPECT_DOUBLE_EQ(d.P1[i], d.T1[i] * d.n1[i] / 9549.297);
        EXPECT_EQ(s.st().pair().levelA[11 * (i - 1) + 1], d.T1[i]);
        EXPECT_EQ(d.hours[i], before.hours[i]);
    }
    // The same multiplier as the search without a window.
    RatingState headless = s.st().rating;
    headless.duty = before;
    EXPECT_DOUBLE_EQ(sDurAut(headless, 4, 20000.0).m, m);
    // The breakage life of the wheel is the one aimed at (within the rounding's jumps).
    EXPECT_NEAR(life(s.st().rating, kWheelBreakageLife), 20000.0, 400.0);
    for (int n : {11, 12, 13, 1, 2, 3, 19}) EXPECT_TRUE(s.w.command(n).enabled) << n;
    EXPECT_EQ(s.w.focus(), "Text88");
    EXPECT_FALSE(s.w.timerRunning(kTargetLifeTimer));
}

TEST(TargetLifeDialogue, ATargetEqualToThePresentLifeKeepsTheLoads) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.method = 2;
    o.KA = 1.0;
    o.levels = {{2800, 70, 3000}, {2800, 50, 9000}};
    readyToChoose(s, o);
    const Duty before = s.st().duty();
    const double present = fq8(life(s.st().rating, kPinionPittingLife));
    ASSERT_LT(present, 1e6);  // a finite life (the search cannot aim at " illimitata")
    s.w.key("Text10", '1');
    type(s, "Text5", std::to_string(present));
    runSearch(s);
    EXPECT_TRUE(drew(s.w, kUpdated));
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(s.st().duty().T1[i], before.T1[i], 1e-5 * before.T1[i]) << i;
}

TEST(TargetLifeDialogue, EscCancelsWithTheDutyUnchanged) {
    Session s({}, shippedFolder());
    readyToChoose(s);
    const Duty before = s.st().duty();
    const Results results = s.st().results();
    s.w.key("Text10", '3');
    type(s, "Text5", "20000");
    s.w.advanceClock(kTargetLifeTickMs);
    ASSERT_EQ(s.st().targetLifeSearch, 1);
    s.w.key("Text88", ui::kKeyEsc);
    EXPECT_FALSE(s.w.quitRequested());
    EXPECT_EQ(s.st().targetLifeSearch, 0);
    EXPECT_FALSE(s.w.timerRunning(kTargetLifeTimer));
    EXPECT_TRUE(drew(s.w, "Ricerca interrotta: i dati di carico sono rimasti quelli di prima."));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(s.st().duty().T1[i], before.T1[i]);
        EXPECT_EQ(s.st().duty().P1[i], before.P1[i]);
    }
    EXPECT_EQ(s.st().duty().KA, before.KA);
    EXPECT_EQ(s.st().results().LcF[1], results.LcF[1]);
    EXPECT_TRUE(s.w.command(11).enabled);
    // The clock moving on changes nothing more; Esc on the key line is the exit again.
    s.w.advanceClock(10000);
    EXPECT_EQ(s.st().duty().T1[1], before.T1[1]);
    s.w.key("Text88", ui::kKeyEsc);
    EXPECT_TRUE(s.w.quitRequested());
}

TEST(TargetLifeDialogue, AnIsoSearchAfterAnAgmaOutputNeedsTheFaceWidths) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.method = 4;
    o.questionsAnswered = false;
    prepareSample(s, o);
    s.w.click("Command12");
    s.w.click("Command9");  // back to ISO: no ISO output has asked for Bf1 and Bf2 yet
    ASSERT_EQ(s.st().methodCode(), 2);
    s.w.key("Text88", '\\');
    s.w.key("Text10", '1');
    type(s, "Text5", "1000");
    EXPECT_EQ(s.st().targetLifeSearch, 0);
    EXPECT_TRUE(drew(s.w,
                     "Per il metodo ISO occorre prima un output ISO, che chiede le larghezze di "
                     "fascia per la rottura."));
    EXPECT_EQ(s.st().calcErrorFlag, 0);
    EXPECT_TRUE(s.w.command(11).enabled);
}

// The commands stay enabled while the life is asked for: a new duty takes Text5 back for
// its hours (the entry once kept it, and the duty could never be finished).
TEST(TargetLifeDialogue, ANewDutyLeavesTheLifeEntry) {
    Session s({}, shippedFolder());
    readyToChoose(s);
    s.w.key("Text10", '1');
    ASSERT_EQ(s.w.focus(), "Text5");
    s.w.click("Command2");
    type(s, "Text1", "1");
    type(s, "Text2", "1");
    type(s, "Text3", "1500");
    type(s, "Text4", "3000");
    type(s, "Text5", "1000");
    EXPECT_EQ(s.st().dutyFlag, 1);
    EXPECT_EQ(s.st().targetLifeSearch, 0);
    EXPECT_EQ(s.st().duty().hours[1], 1000.0);
}

TEST(TargetLifeDialogue, BackslashLeavesASummaryPage) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.method = 4;
    prepareSample(s, o);
    s.w.click("Command11");
    ASSERT_EQ(s.st().dialogueCode, kScreenSummary);
    s.w.key("Text88", '\\');
    EXPECT_EQ(s.st().dialogueCode, kMenu);
    EXPECT_EQ(s.st().outputPage, 0);
    s.w.key("Text10", '2');
    type(s, "Text5", "50000");
    runSearch(s);
    EXPECT_TRUE(drew(s.w, kUpdated));
    // The menu is back, and a key on the key line turns no page.
    EXPECT_TRUE(s.w.command(1).visible);
    s.w.key("Text88", ui::kKeyEnter);
    EXPECT_TRUE(drew(s.w, kUpdated));
}

}  // namespace
}  // namespace tkz::workstation::testing
