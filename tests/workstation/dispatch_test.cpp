// The central dispatcher with every dialogue replaced by a probe that notes what reaches
// it: which command opens which dialogue, the order of the key-line rules, which dialogue
// a prompt box serves, and the output launch's questions.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixtures.h"
#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"

namespace tkz::workstation::testing {
namespace {

using Log = std::vector<std::string>;

// Maps each DialogueId to the short name that starts every note a Probe logs, so expected logs
// read like "duty open" or "rim click Text7". An id outside the switch gets an empty prefix.
const char* probeName(DialogueId id) {
    switch (id) {
        case DialogueId::Geometry:
            return "geometry";
        case DialogueId::Duty:
            return "duty";
        case DialogueId::MultipleDrive:
            return "multiple";
        case DialogueId::FaceWidths:
            return "faceWidths";
        case DialogueId::RimThickness:
            return "rim";
        case DialogueId::Factors:
            return "factors";
        case DialogueId::Tools:
            return "tools";
        case DialogueId::Options:
            return "options";
        case DialogueId::Summary:
            return "summary";
        case DialogueId::CaseDepth:
            return "caseDepth";
        case DialogueId::TargetLife:
            return "targetLife";
    }
    return "";
}

// Derives from FactorDialogue so one type can stand in for the factor dialogue, which also
// receives sDatiTkz and completeCheck, and for every other dialogue. Each override only appends
// "<name> <event>" to the shared log, so a test sees which dialogue the dispatcher reached and in
// what order.
class Probe : public FactorDialogue {
public:
    Probe(Log& log, DialogueId id) : log_(log), name_(probeName(id)) {}
    void open() override { note("open"); }
    void keyLine(int key) override { note("key " + ui::keyName(key)); }
    // The key comes by reference so a dialogue could change it, but the probe only notes its name
    // and leaves it as it is.
    void boxKey(const std::string& box, int& key) override {
        note("boxKey " + box + " " + ui::keyName(key));
    }
    void boxClick(const std::string& box) override { note("click " + box); }
    void windowClick() override { note("window"); }
    void move(const std::string& control) override { note("move " + control); }
    void sDatiTkz() override { note("sDatiTkz"); }
    void completeCheck() override { note("completeCheck"); }

private:
    // log_ refers to the Probed's log, so a Probe must not outlive it.
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }
    Log& log_;
    std::string name_;
};

// Builds a Session and hands each dialogue slot a Probe writing to the same log. Because log is
// declared before s, it is built before and destroyed after the workstation that owns the probes.
struct Probed {
    explicit Probed(SessionSetup setup = {}, fs::path dir = freshFolder())
        : s(setup, std::move(dir)) {
        // The loop takes the DialogueId values to be the integers 0 to kDialogueCount - 1. Factors
        // has its own setter, so it goes through setFactorDialogue instead of setDialogue.
        for (int i = 0; i < kDialogueCount; ++i) {
            const auto id = static_cast<DialogueId>(i);
            if (id == DialogueId::Factors) {
                s.w.setFactorDialogue(std::make_unique<Probe>(log, id));
            } else {
                s.w.setDialogue(id, std::make_unique<Probe>(log, id));
            }
        }
    }
    Log log;
    Session s;
};

// The log is cleared before each click, so every command is judged only on what it alone reached.
// Command19 first has the factors dialogue run sDatiTkz and only then opens the options.
TEST(Dispatch, CommandsOpenTheirDialogues) {
    Probed p;
    p.s.allSteps(30, 20);
    const std::pair<const char*, Log> cases[] = {
        {"Command2", {"duty open"}},
        {"Command3", {"factors open"}},
        {"Command5", {"multiple open"}},
        {"Command6", {"tools open"}},
        {"Command19", {"factors sDatiTkz", "options open"}},
        {"Command1", {"geometry open"}},
    };
    for (const auto& [command, expected] : cases) {
        p.log.clear();
        p.s.w.click(command);
        EXPECT_EQ(p.log, expected) << command;
    }
    // Command1 reopened the geometry and hid Command22, so the three steps are run again before
    // the case-depth check can be clicked.
    EXPECT_FALSE(p.s.w.command(22).visible);
    p.s.allSteps(30, 20);
    p.log.clear();
    p.s.w.click("Command22");
    EXPECT_EQ(p.log, (Log{"caseDepth open"}));
    // The command bar went before the check opened.
    EXPECT_FALSE(p.s.w.command(1).visible);
}

// Each case starts from a fresh Probed, sets the flags it needs, sends one key to the key line
// Text88, then checks the notes and the dialogue code left behind. An empty expected log means the
// dispatcher handled the key itself or dropped it. For example, Esc with a finished check pending
// still reaches no dialogue.
TEST(Dispatch, KeyLineRulesInTheirOrder) {
    struct Case {
        const char* what;
        void (*prepare)(WorkstationState&);
        int key;
        Log expected;
        int dialogueCodeAfter;
    };
    const Case cases[] = {
        {"a finished check goes on to the case-depth rule",
         [](WorkstationState& s) {
             // With both flags set, completeCheck comes first and the same key then goes on to the
             // case-depth rule. With factorCheckFlag alone, the next case shows the key stopping
             // there.
             s.factorCheckFlag = 1;
             s.caseDepthPhase = 1;
         },
         'x',
         {"factors completeCheck", "caseDepth key x"},
         0},
        {"a finished check alone",
         [](WorkstationState& s) { s.factorCheckFlag = 1; },
         'x',
         {"factors completeCheck"},
         0},
        {"case depth before options",
         [](WorkstationState& s) {
             s.caseDepthPhase = 2;
             s.options().optionsFlag = 1;
         },
         ui::kKeyEnter,
         {"caseDepth key Enter"},
         0},
        {"options before the face-width question",
         [](WorkstationState& s) {
             s.options().optionsFlag = 1;
             s.duty().faceWidthQuestion = 1;
         },
         '3',
         {"options key 3"},
         0},
        {"face-width question before the duty",
         [](WorkstationState& s) {
             s.duty().faceWidthQuestion = 1;
             s.dialogueCode = kDutyDialogue;
         },
         ui::kKeyEnter,
         {"faceWidths key Enter"},
         kDutyDialogue},
        {"help before the duty",
         [](WorkstationState& s) {
             s.helpFlag = 1;
             s.dialogueCode = kDutyDialogue;
         },
         'x',
         {},
         0},
        {"train type",
         [](WorkstationState& s) { s.dialogueCode = kDutyDialogue; },
         ui::kKeyEnter,
         {"duty key Enter"},
         kDutyDialogue},
        {"tools close",
         [](WorkstationState& s) { s.dialogueCode = kToolDialogue; },
         'x',
         {"tools key x"},
         kToolDialogue},
        {"multiple drive takes no key",
         [](WorkstationState& s) { s.dialogueCode = kMultipleDriveDialogue; },
         'x',
         {},
         kMultipleDriveDialogue},
        {"next summary page",
         [](WorkstationState& s) {
             // Whether Enter shows another page or returns to code 0 depends on methodCode and
             // outputPage together. With methodCode 4 and page 2 the summary gets the key; with
             // methodCode 3 and page 4, the next case, no dialogue is reached and the code drops
             // to 0.
             s.dialogueCode = kScreenSummary;
             s.options().methodCode = 4;
             s.outputPage = 2;
         },
         ui::kKeyEnter,
         {"summary key Enter"},
         kScreenSummary},
        {"after the last summary page, the menu",
         [](WorkstationState& s) {
             s.dialogueCode = kScreenSummary;
             s.options().methodCode = 3;
             s.outputPage = 4;
         },
         'x',
         {},
         0},
        {"Esc before everything",
         [](WorkstationState& s) { s.factorCheckFlag = 1; },
         ui::kKeyEsc,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // &c - cases is the case's index, so every case runs in a folder of its own.
        Probed p({}, freshFolder(std::to_string(&c - cases)));
        c.prepare(p.s.st());
        p.s.w.key("Text88", c.key);
        EXPECT_EQ(p.log, c.expected);
        EXPECT_EQ(p.s.st().dialogueCode, c.dialogueCodeAfter);
    }
}

// Enter in a shown box must reach exactly the dialogue named as owner, or none when owner is
// empty. The same box can change hands with the variant: Text5 during the target-life input goes
// to targetLife with WithTargetLife but to duty with Base.
TEST(Dispatch, PromptBoxesServeOneDialogueAtATime) {
    struct Case {
        const char* box;
        void (*prepare)(WorkstationState&);
        Variant variant;
        const char* owner;  // "" when no dialogue takes the key
    };
    // Short alias so the case table fits on its lines.
    const Variant M = Variant::WithTargetLife;
    const Case cases[] = {
        {"Text1",
         [](WorkstationState& s) {
             s.caseDepthInputFlag = 1;
             s.dialogueCode = 2;
         },
         M, "caseDepth"},
        {"Text7",
         [](WorkstationState& s) {
             s.caseDepthInputFlag = 1;
             s.options().optionsFlag = 1;
         },
         M, "caseDepth"},
        {"Text5",
         [](WorkstationState& s) {
             s.targetLifeInput = 1;
             s.dialogueCode = 2;
         },
         M, "targetLife"},
        {"Text5",
         [](WorkstationState& s) {
             s.targetLifeInput = 1;
             s.dialogueCode = 2;
         },
         Variant::Base, "duty"},
        {"Text7",
         [](WorkstationState& s) {
             s.options().optionsFlag = 1;
             s.duty().rimState = 1;
         },
         M, "options"},
        {"Text6", [](WorkstationState& s) { s.options().optionsFlag = 1; }, M, ""},
        {"Text6",
         [](WorkstationState& s) {
             s.duty().faceWidthQuestion = 1;
             // During the face-width question Text6 belongs to faceWidths, while Text5 in the same
             // state, the next case, reaches nothing.
             s.dialogueCode = 12;
         },
         M, "faceWidths"},
        {"Text5",
         [](WorkstationState& s) {
             s.duty().faceWidthQuestion = 1;
             s.dialogueCode = 12;
         },
         M, ""},
        {"Text7",
         [](WorkstationState& s) {
             s.duty().rimState = 1;
             s.dialogueCode = 11;
         },
         M, "rim"},
        {"Text2", [](WorkstationState& s) { s.dialogueCode = kGeometryPrompt; }, M, "geometry"},
        {"Text5", [](WorkstationState& s) { s.dialogueCode = kGeometryPrompt; }, M, "geometry"},
        {"Text2", [](WorkstationState& s) { s.dialogueCode = kMenu; }, M, "geometry"},
        {"Text3", [](WorkstationState& s) { s.dialogueCode = kMenu; }, M, ""},
        {"Text3", [](WorkstationState& s) { s.dialogueCode = kDutyDialogue; }, M, "duty"},
        {"Text4", [](WorkstationState& s) { s.dialogueCode = kMultipleDriveDialogue; }, M,
         "multiple"},
        {"Text7", [](WorkstationState& s) { s.dialogueCode = kToolDialogue; }, M, "tools"},
        {"Text9", [](WorkstationState&) {}, M, "factors"},
        {"Text23", [](WorkstationState&) {}, M, "factors"},
        {"Text41", [](WorkstationState&) {}, M, "options"},
        {"Text10", [](WorkstationState&) {}, M, "targetLife"},
        {"Text10", [](WorkstationState&) {}, Variant::Base, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " case " << (&c - cases));
        // The braces build a SessionSetup from the case's variant alone; the folder name is the
        // case index.
        Probed p({c.variant}, freshFolder(std::to_string(&c - cases)));
        c.prepare(p.s.st());
        p.s.w.show(c.box);
        p.s.w.key(c.box, ui::kKeyEnter);
        const Log expected =
            *c.owner ? Log{std::string(c.owner) + " boxKey " + c.box + " Enter"} : Log{};
        EXPECT_EQ(p.log, expected);
        // Esc in a box reaches no dialogue and ends nothing (Text10 aside).
        p.log.clear();
        p.s.w.key(c.box, ui::kKeyEsc);
        EXPECT_TRUE(p.log.empty());
        // Only Text10 under WithTargetLife turns Esc into a quit request; in every other case
        // quitRequested must stay false.
        EXPECT_EQ(p.s.w.quitRequested(), std::string(c.box) == "Text10" && c.variant == M);
    }
}

// The state is changed between clicks, so each click is routed by the state it finds. The Text7
// click under the tool dialogue leaves no note. Once rimState is 1 the same click goes to rim. The
// move over Text15 reaches factors, and the window click on summary page 3 with methodCode 4
// reaches summary.
TEST(Dispatch, ClicksOnBoxesCellsAndTheWindow) {
    Probed p;
    WorkstationState& st = p.s.st();
    for (const char* box : {"Text4", "Text7", "Text15"}) p.s.w.show(box);
    st.dialogueCode = kDutyDialogue;
    p.s.w.click("Text4");
    st.dialogueCode = kToolDialogue;
    p.s.w.click("Text7");  // no effect outside the rim question and the case-depth input
    st.duty().rimState = 1;
    p.s.w.click("Text7");
    p.s.w.move("Text15");
    st.dialogueCode = kScreenSummary;
    st.options().methodCode = 4;
    st.outputPage = 3;
    p.s.w.click("window");
    EXPECT_EQ(p.log, (Log{"duty click Text4", "rim click Text7", "factors move Text15",
                          "summary window"}));
}

TEST(Dispatch, TheOutputLaunchAsksItsQuestionsForIsoOnly) {
    Probed p;
    WorkstationState& st = p.s.st();
    // The rating gets a helical pair with one duty level, so allSteps has a complete pair to work
    // on.
    st.rating =
        tkz::test::makeState(tkz::test::helicalPair(), tkz::test::makeDuty({{1500, 800, 1000}}), 2);
    p.s.allSteps(30, 30);
    // With Bf1 at 0, Command11 stops at the face-width question: faceWidths opens and the dialogue
    // code is already the screen summary.
    st.pair().Bf1 = 0;
    p.s.w.click("Command11");
    EXPECT_EQ(p.log, (Log{"faceWidths open"}));
    EXPECT_EQ(st.duty().faceWidthQuestion, 1);
    EXPECT_EQ(st.dialogueCode, kScreenSummary);

    p.log.clear();
    st.duty().faceWidthQuestion = 0;
    // With both face widths equal to Bu the question is skipped, and sOutOpz goes on to the rim
    // question, hiding the command bar.
    st.pair().Bf1 = st.pair().Bf2 = st.pair().Bu;
    p.s.w.sOutOpz();
    EXPECT_EQ(p.log, (Log{"rim open"}));
    EXPECT_EQ(st.duty().rimState, 1);
    EXPECT_FALSE(p.s.w.command(1).visible);

    // During the rim question a key on the key line goes on with the ratios as they stand.
    p.log.clear();
    // The probes do no real work, yet the output still runs: the RH file appears and calcErrorFlag
    // stays 0 after sDatiTkz and before the summary opens.
    p.s.w.key("Text88", ui::kKeyEnter);
    EXPECT_EQ(p.log, (Log{"factors sDatiTkz", "summary open"}));
    EXPECT_TRUE(fs::exists(p.s.dir / "RH"));
    EXPECT_EQ(st.calcErrorFlag, 0);
}

}  // namespace
}  // namespace tkz::workstation::testing
