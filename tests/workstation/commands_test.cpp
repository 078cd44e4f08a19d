// The command bar: the enabling rule after each step, the toggles and their captions, the
// information line, the help page, Command1's new calculation.
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/codici.h"
#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"
#include "workstation/help_page.h"

namespace tkz::workstation::testing {
namespace {

TEST(Enabling, FollowsTheStepsInTheirOrder) {
    struct Case {
        int geometry, duty, factors;
        int pinionCode, wheelCode;
        double KmIso;
        std::vector<int> enabled;  // visible and enabled
        std::vector<int> visible;
    };
    const std::vector<int> bar = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21};
    const Case cases[] = {
        {1, 0, 0, 20, 20, 0, {1, 2, 7, 8, 20}, bar},
        {1, 1, 0, 20, 20, 0, {1, 2, 3, 7, 8, 20}, bar},
        // The duty alone, without a file, enables nothing more.
        {0, 1, 0, 20, 20, 0, {1, 7, 8, 20}, bar},
        {1, 1, 1, 20, 25, 0, all, all},
        {1,
         1,
         1,
         26,
         20,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22}},
        {1,
         1,
         1,
         10,
         30,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22}},
        // A global Km keeps the options closed.
        {1, 1, 1, 20, 20, 1.4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21}, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.geometry << c.duty << c.factors << " codes " << c.pinionCode << "/"
                     << c.wheelCode << " Km " << c.KmIso);
        Session s({}, freshFolder(std::to_string(&c - cases)));
        s.st().geometryFlag = c.geometry;
        s.st().dutyFlag = c.duty;
        s.st().factorFlag = c.factors;
        s.st().factors().materialCode[1] = c.pinionCode;
        s.st().factors().materialCode[2] = c.wheelCode;
        s.st().options().KmIso = c.KmIso;
        s.st().caseDepthPhase = 2;
        s.w.sCommSi();
        EXPECT_EQ(commands(s.w, true), c.enabled);
        EXPECT_EQ(commands(s.w, false), c.visible);
        EXPECT_EQ(s.st().caseDepthPhase, c.factors ? 0 : 2);
        EXPECT_EQ(s.st().dialogueCode, 0);
        EXPECT_EQ(s.w.focus(), "Text88");
    }
}

TEST(Commands, MethodAndVersionKeepEachOther) {
    Session s;
    s.allSteps();
    struct Step {
        const char* command;
        int method;
        const char* methodCaption;
        const char* versionCaption;
    };
    const Step steps[] = {
        {"Command10", 1, "metodo ISO", "versione K.P."},
        {"Command9", 3, "metodo AGMA", "versione K.P."},
        {"Command9", 1, "metodo ISO", "versione K.P."},
        {"Command10", 2, "metodo ISO", "vers. a norma"},
        {"Command9", 4, "metodo AGMA", "vers. a norma"},
        {"Command10", 3, "metodo AGMA", "versione K.P."},
        {"Command10", 4, "metodo AGMA", "vers. a norma"},
        {"Command9", 2, "metodo ISO", "vers. a norma"},
    };
    for (const Step& step : steps) {
        s.w.click(step.command);
        EXPECT_EQ(s.st().methodCode(), step.method) << step.command;
        EXPECT_EQ(s.st().agmaFlag, step.method >= 3 ? 1 : 0);
        EXPECT_EQ(s.w.command(9).text, step.methodCaption);
        EXPECT_EQ(s.w.command(10).text, step.versionCaption);
        EXPECT_EQ(s.w.focus(), "Text88");
    }
}

TEST(Commands, DirectionAndGeometryPrintToggles) {
    Session s;
    s.allSteps();
    s.w.click("Command4");
    EXPECT_EQ(s.st().duty().direction, 2);
    EXPECT_EQ(s.w.command(4).text, "carico bidirez.");
    s.w.click("Command4");
    EXPECT_EQ(s.st().duty().direction, 1);
    EXPECT_EQ(s.w.command(4).text, "carico unidirez.");
    s.w.click("Command21");
    EXPECT_EQ(s.st().options().geometryPrint, 1);
    EXPECT_EQ(s.w.command(21).text, "sì stampa geom.");
    s.w.click("Command21");
    EXPECT_EQ(s.st().options().geometryPrint, 0);
    EXPECT_EQ(s.w.command(21).text, "no stampa geom.");
    EXPECT_EQ(s.w.focus(), "Text88");
    s.w.click("Command15");  // a banner only gives the focus back
}

TEST(Commands, InformationLine) {
    Session s;
    s.w.click("Command7");
    const auto t = texts(s.w);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text,
              "Per informazioni specifiche sul programma Tkzaut si legga il file Rodaziv.pdf.");
    EXPECT_EQ(t[0].y, 55.0);
    EXPECT_EQ(s.w.textArea().scale().left, -10.0);
    EXPECT_EQ(s.w.textArea().scale().width, 210.0);
    EXPECT_EQ(s.w.textArea().scale().height, 125.0);
}

TEST(Help, PageWithItsLineStepsThenBackToTheMenu) {
    for (const bool byWindow : {true, false}) {
        SCOPED_TRACE(byWindow ? "click on the window" : "key on the key line");
        Session s({}, freshFolder(byWindow ? "w" : "k"));
        s.w.click("Command8");
        EXPECT_EQ(s.st().helpFlag, 1);
        EXPECT_TRUE(commands(s.w, false).empty());
        EXPECT_FALSE(s.w.label(8).visible);
        const auto t = texts(s.w);
        ASSERT_EQ(t.size(), helpLines().size() + 1);  // one line has a second run
        EXPECT_EQ(t[0].y, 4.0);
        EXPECT_EQ(t[1].text, "Il 2° introduce le specifiche prestazioni richieste.");
        EXPECT_NEAR(t[1].y, 4 + 4.3, 1e-9);
        EXPECT_NEAR(t[3].y, 4 + 4.3 * (1 + 1 + 1.5), 1e-9);  // "CARICO  E  AZIONAMENTO"
        EXPECT_EQ(t[3].text, "CARICO  E  AZIONAMENTO");
        // The two runs of the summary-page line share one line.
        const auto run = std::find_if(t.begin(), t.end(), [](const ui::TextItem& i) {
            return i.text == "Fatto un output, la variante Tkzaut_m offre,";
        });
        ASSERT_NE(run, t.end());
        EXPECT_TRUE(run->continues);
        EXPECT_EQ(run->y, (run - 1)->y);
        EXPECT_EQ((run + 1)->text,
                  "battendo \" \\ \", il calcolo dei carichi per durate prefissate. Utile specie "
                  "per resistenza a tempo.");
        EXPECT_EQ(t.back().text,
                  "COMANDO «opzioni ISO»:  permette di personalizzare i fattori Kv e KHalfa.");
        double y = 4;
        for (const HelpLine& l : helpLines()) y += l.step * 4.3;
        EXPECT_NEAR(t.back().y, y, 1e-9);

        if (byWindow) {
            s.w.click("window");
        } else {
            s.w.key("Text88", 'x');
        }
        EXPECT_EQ(s.st().helpFlag, 0);
        EXPECT_TRUE(s.w.textArea().items().empty());
        EXPECT_TRUE(commands(s.w, true) == (std::vector<int>{1, 7, 8, 20}));
        EXPECT_TRUE(s.w.label(8).visible);
        EXPECT_FALSE(s.w.quitRequested());
    }
}

TEST(Help, WindowClickOutsideTheHelpPageChangesNothing) {
    Session s;
    s.w.click("Command7");
    const auto before = texts(s.w).size();
    s.w.click("window");
    EXPECT_EQ(texts(s.w).size(), before);
    EXPECT_TRUE(commands(s.w, true) == (std::vector<int>{1, 7, 8, 20}));
}

TEST(CommandOne, StartsANewCalculation) {
    const fs::path dir = freshFolder();
    CodiciFile codici;
    codici.series = "AB";
    codici.counter = 41;
    writeCodici(dir / "CODICI", codici);
    touch(dir / "INDUR1");
    Session s({}, dir);
    s.allSteps(30, 30);
    WorkstationState& st = s.st();
    st.factorMode = 2;
    st.agmaFlag = 1;
    st.options().methodCode = 3;
    st.options().E06 = 0;
    st.options().FPR = 1;
    st.options().geometryPrint = 1;
    st.duty().direction = 2;
    st.duty().rimState = 2;
    st.duty().multipleDrive = 1;
    st.duty().contacts[1] = 3;
    st.duty().alternating[2] = 1;
    st.duty().Ksh = 1.3;
    st.duty().planetary = 1;
    st.duty().n1[8] = 100;
    st.duty().T1[1] = 500;
    st.duty().share[2] = 40;
    st.tools().mode = 1;
    st.tools().z0[1] = 24;
    st.pair().Bu = 40;
    st.pair().helices = 2;
    st.pair().Bf1 = st.pair().Bf2 = 42;
    st.caseDepth.gearSelector = 3;
    s.w.command(4).text = "carico bidirez.";
    s.w.command(9).text = "metodo AGMA";

    s.w.click("Command1");
    EXPECT_EQ(st.runLabel.text, "Elaborazione n. 42");
    EXPECT_EQ(readCodici(dir / "CODICI").counter, 42);
    EXPECT_FALSE(fs::exists(dir / "INDUR1"));
    EXPECT_EQ(st.caseDepth.gearSelector, 0);
    EXPECT_EQ(st.geometryFlag + st.dutyFlag + st.factorFlag, 0);
    EXPECT_EQ(st.factorMode, 0);
    EXPECT_EQ(st.agmaFlag, 0);
    EXPECT_EQ(st.methodCode(), 2);
    EXPECT_EQ(st.options().E06, 1);
    EXPECT_EQ(st.options().FPR, 0);
    EXPECT_EQ(st.duty().direction, 1);
    EXPECT_EQ(st.duty().rimState, 0);
    EXPECT_EQ(st.duty().multipleDrive, 0);
    EXPECT_EQ(st.duty().contacts[1], 1);
    EXPECT_EQ(st.duty().alternating[2], 0);
    EXPECT_EQ(st.duty().Ksh, 1.0);
    EXPECT_EQ(st.duty().n1[8] + st.duty().T1[1] + st.duty().share[2], 0.0);
    EXPECT_EQ(st.tools().mode, 0);
    EXPECT_EQ(st.tools().z0[1], 0.0);
    EXPECT_EQ(st.pair().Bu + st.pair().helices + st.pair().Bf1 + st.pair().Bf2, 0.0);
    // Kept: the geometry print and the planetary flag.
    EXPECT_EQ(st.options().geometryPrint, 1);
    EXPECT_EQ(st.duty().planetary, 1);
    const char* captions[][2] = {{"Command4", "carico unidirez."},
                                 {"Command5", "azionam. singolo"},
                                 {"Command6", "utensili standard"},
                                 {"Command9", "metodo ISO"},
                                 {"Command10", "vers. a norma"}};
    for (const auto& c : captions) EXPECT_EQ(s.w.control(c[0]).text, c[1]);
    for (int n : {19, 21, 22}) EXPECT_FALSE(s.w.command(n).visible) << n;
    EXPECT_FALSE(s.w.command(2).enabled);
    EXPECT_EQ(allText(s.w).find("CODICI"), std::string::npos);  // nothing to tell
}

TEST(CommandOne, AMissingCodiciIsMadeAnewAndToldOnce) {
    Session s;
    s.w.click("Command1");
    EXPECT_EQ(s.st().runLabel.text, "Elaborazione n. 1");
    EXPECT_TRUE(fs::exists(s.dir / "CODICI"));
    EXPECT_NE(allText(s.w).find("CODICI"), std::string::npos) << allText(s.w);
    s.w.click("Command1");
    EXPECT_EQ(s.st().runLabel.text, "Elaborazione n. 2");
    EXPECT_EQ(allText(s.w).find("CODICI"), std::string::npos) << allText(s.w);
}

TEST(StandIn, ADialogueNotYetBuiltGivesTheMenuBack) {
    Session s;
    s.allSteps();
    s.st().options().optionsFlag = 1;
    s.st().dialogueCode = kToolDialogue;
    s.w.notAvailable(DialogueId::Options);
    EXPECT_EQ(s.st().options().optionsFlag, 0);
    EXPECT_EQ(s.st().dialogueCode, 0);
    EXPECT_TRUE(drew(s.w, "non ancora disponibile"));
    EXPECT_TRUE(s.w.command(11).enabled);
    EXPECT_EQ(s.w.focus(), "Text88");
}

}  // namespace
}  // namespace tkz::workstation::testing
