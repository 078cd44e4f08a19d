// The key line's rules and the exit: the backslash of the target-life adjustment, Esc from
// any state, the end after a failed run, prompt boxes that ignore Esc, and what the exit
// deletes.
#include <gtest/gtest.h>

#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"

namespace tkz::workstation::testing {
namespace {

const char* const kNeedsOutput =
    "La subroutine per durata voluta si può attivare soltanto dopo aver fatto un Output";

TEST(KeyLine, BackslashBeforeAnOutputOnlySaysSo) {
    Session s;
    s.allSteps();
    const auto enabled = commands(s.w, true);
    s.w.key("Text88", '\\');
    const auto t = texts(s.w);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, kNeedsOutput);
    EXPECT_EQ(t[0].y, 53.0);
    EXPECT_EQ(commands(s.w, true), enabled);
    EXPECT_FALSE(s.w.label(10).visible);
    EXPECT_FALSE(s.w.textBox(10).visible);
    EXPECT_EQ(s.w.focus(), "Text88");
    EXPECT_EQ(s.w.textBox(88).text, "");  // the key line keeps no text
    EXPECT_EQ(s.st().dialogueCode, 0);
}

// The backslash hides the prompts: a dialogue that waited on them (the archive list, a
// question of the output launch) gives way to the menu instead of leaving the user with no command.
TEST(KeyLine, BackslashBeforeAnOutputLeavesAWaitingDialogueForTheMenu) {
    Session s;
    s.allSteps();
    const auto enabled = commands(s.w, true);
    s.w.click("Command3");  // the archive list, the three steps still done
    ASSERT_TRUE(s.w.textBox(11).visible);
    s.w.key("Text88", '\\');
    EXPECT_TRUE(drew(s.w, kNeedsOutput));
    EXPECT_FALSE(s.w.textBox(11).visible);
    EXPECT_EQ(commands(s.w, true), enabled);
    EXPECT_EQ(s.w.focus(), "Text88");

    s.w.click("Command12");  // ISO: the face-width question waits on the key line
    ASSERT_EQ(s.st().rating.duty.faceWidthQuestion, 1);
    s.w.key("Text88", '\\');
    EXPECT_EQ(s.st().rating.duty.faceWidthQuestion, 0);
    EXPECT_EQ(commands(s.w, true), enabled);
}

TEST(KeyLine, BackslashAfterAnOutputOpensTheTargetLifePrompt) {
    Session s;
    s.allSteps();
    s.st().outputFlag = 1;
    s.w.key("Text88", '\\');
    EXPECT_TRUE(drew(s.w, "Modifica dei carichi per durata voluta."));
    EXPECT_TRUE(s.w.label(10).visible);
    EXPECT_EQ(s.w.label(10).text,
              "Per prefissare durata:  1 RH pignone, 2 RH ruota, 3 RF pignone. 4 RF ruota");
    EXPECT_TRUE(s.w.textBox(10).visible);
    EXPECT_EQ(s.w.focus(), "Text10");
    for (int n : {11, 12, 13}) EXPECT_FALSE(s.w.command(n).enabled) << n;
    EXPECT_TRUE(s.w.command(1).enabled);

    // Esc in that prompt ends at once and keeps the files.
    touch(s.dir / "geocar");
    s.w.key("Text10", ui::kKeyEsc);
    EXPECT_TRUE(s.w.quitRequested());
    EXPECT_TRUE(fs::exists(s.dir / "geocar"));
}

TEST(KeyLine, BackslashNeedsAllThreeStepsAndTheTargetLifeVariant) {
    {
        Session s;
        s.st().geometryFlag = s.st().dutyFlag = 1;
        s.st().outputFlag = 1;
        s.w.key("Text88", '\\');
        EXPECT_TRUE(s.w.textArea().items().empty());
    }
    {
        Session s({Variant::Base}, freshFolder("base"));
        s.allSteps();
        s.st().outputFlag = 1;
        s.w.key("Text88", '\\');
        EXPECT_TRUE(s.w.textArea().items().empty());
        EXPECT_FALSE(s.w.label(10).visible);
        // In tkzaut the backslash falls through to the other rules: here the help page ends.
        s.w.click("Command8");
        s.w.key("Text88", '\\');
        EXPECT_EQ(s.st().helpFlag, 0);
        EXPECT_TRUE(s.w.command(1).visible);
    }
}

TEST(KeyLine, EscEndsTheProgramFromAnyState) {
    struct Case {
        const char* what;
        void (*prepare)(Session&);
    };
    const Case cases[] = {
        {"menu", [](Session&) {}},
        {"help page", [](Session& s) { s.w.click("Command8"); }},
        {"duty dialogue",
         [](Session& s) {
             s.st().dialogueCode = kDutyDialogue;
             s.w.sCommNo();
             s.w.show("Text1");
         }},
        {"tool dialogue", [](Session& s) { s.st().dialogueCode = kToolDialogue; }},
        {"option menu", [](Session& s) { s.st().options().optionsFlag = 1; }},
        {"face-width question", [](Session& s) { s.st().duty().faceWidthQuestion = 1; }},
        {"case-depth check", [](Session& s) { s.st().caseDepthPhase = 2; }},
        {"screen summary", [](Session& s) { s.st().dialogueCode = kScreenSummary; }},
        {"factor check", [](Session& s) { s.st().factorCheckFlag = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s({}, freshFolder(std::to_string(&c - cases)));
        c.prepare(s);
        touch(s.dir / "RH");
        touch(s.dir / "r2");
        s.w.key("Text88", ui::kKeyEsc);
        EXPECT_TRUE(s.w.quitRequested());
        EXPECT_EQ(s.w.exitStatus(), 0);
        EXPECT_FALSE(fs::exists(s.dir / "RH"));
        EXPECT_TRUE(fs::exists(s.dir / "r2"));
        // The factor check is not completed on the way out.
        EXPECT_EQ(s.st().factorCheckFlag, std::string(c.what) == "factor check" ? 1 : 0);
    }
}

TEST(KeyLine, EscTypedIntoAPromptBoxDoesNothing) {
    Session s;
    s.st().dialogueCode = kDutyDialogue;
    s.w.sCommNo();
    s.w.show("Label1");
    s.w.show("Text1");
    s.w.setFocus("Text1");
    s.w.textBox(1).text = "1,25";
    s.w.key("Text1", ui::kKeyEsc);
    EXPECT_FALSE(s.w.quitRequested());
    EXPECT_EQ(s.w.textBox(1).text, "1,25");
    EXPECT_TRUE(s.w.textBox(1).visible);
    EXPECT_EQ(s.st().dialogueCode, kDutyDialogue);
    EXPECT_EQ(s.w.focus(), "Text1");
}

TEST(KeyLine, AfterAFailedRunAnyKeyEnds) {
    Session s;
    s.st().calcErrorFlag = 1;
    touch(s.dir / "wxy");
    s.w.key("Text88", 'a');
    EXPECT_TRUE(s.w.quitRequested());
    EXPECT_FALSE(fs::exists(s.dir / "wxy"));
}

TEST(KeyLine, AfterAGeometryFileTheNextKeyGivesTheMenu) {
    Session s;
    s.w.sCommNo();
    s.st().dialogueCode = kGeometryPrompt;
    s.st().geometryFlag = 1;  // as the file step leaves it once a pair with Bu is accepted
    s.w.key("Text88", ui::kKeyEnter);
    EXPECT_EQ(s.st().geometryFlag, 1);
    EXPECT_EQ(s.st().dialogueCode, 0);
    EXPECT_TRUE(commands(s.w, true) == (std::vector<int>{1, 2, 7, 8, 20}));
}

TEST(KeyLine, OtherKeysInTheMenuDoNothing) {
    Session s;
    s.allSteps();
    const auto enabled = commands(s.w, true);
    for (int key : {int('x'), ui::kKeyEnter, int('1'), ui::kKeySpace}) s.w.key("Text88", key);
    EXPECT_FALSE(s.w.quitRequested());
    EXPECT_EQ(commands(s.w, true), enabled);
    EXPECT_TRUE(s.w.textArea().items().empty());
}

TEST(Exit, Command20DeletesTheTemporaryFilesOnly) {
    Session s;
    const char* temporary[] = {"CX1925-2.22", "geocar", "RH", "rf", "SUPPL", "Wxy"};
    const char* kept[] = {"r2", "R1", "INDUR2", "Dhf", "notes.txt"};
    for (const char* f : temporary) touch(s.dir / f);
    for (const char* f : kept) touch(s.dir / f);
    s.w.click("Command20");
    EXPECT_TRUE(s.w.quitRequested());
    for (const char* f : temporary) EXPECT_FALSE(fs::exists(s.dir / f)) << f;
    for (const char* f : kept) EXPECT_TRUE(fs::exists(s.dir / f)) << f;
}

TEST(Exit, EveryCaseVariantOfAResultFileGoes) {
    Session s;
    for (const char* f : {"rh", "Rh", "RH", "rH"}) touch(s.dir / f);
    s.w.click("Command20");
    for (const char* f : {"rh", "Rh", "RH", "rH"}) EXPECT_FALSE(fs::exists(s.dir / f)) << f;
}

}  // namespace
}  // namespace tkz::workstation::testing
