// The output launch on a real rating state: the reports run, write the result files and
// start their printer; a refused start, a calculation error and an analysis failure each
// leave the window in the state the user can go on from.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixtures.h"
#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"

namespace tkz::workstation::testing {
namespace {

// A pair, a duty and a loaded factor set, the three steps done, the menu up.
void ratable(Session& s, int method) {
    // The rating state is built directly and the three steps are then run over it, so the prepared
    // pair and duty are what the report launch works on.
    WorkstationState& st = s.st();
    st.rating =
        tkz::test::makeState(tkz::test::helicalPair(),
                             tkz::test::makeDuty({{1500, 800, 1000}, {1500, 600, 3000}}), method);
    // agmaFlag follows the method code: codes 3 and 4 give 1, codes 1 and 2 give 0.
    st.agmaFlag = method >= 3 ? 1 : 0;
    st.runLabel = RunLabel::of(7);
    s.allSteps(30, 30);
}

// These five result files are checked twice: each must exist after a report run and be gone after
// Command20.
const char* const kResultFiles[] = {"SUPPL", "WXY", "GEOCAR", "RH", "RF"};

TEST(Output, AgmaReportNeedsNoQuestionsAndStartsThePrinter) {
    // Command12 must start Vuvori.exe and Command13 Vidu.exe. Each pass gets its own fresh folder,
    // so result files left by one pass cannot satisfy the other.
    for (const int command : {12, 13}) {
        SCOPED_TRACE(command);
        Session s({}, freshFolder(std::to_string(command)));
        ratable(s, 4);
        s.w.click("Command" + std::to_string(command));
        // With method 4 the launch asks nothing, so the face-width question and the rim state both
        // stay 0.
        EXPECT_EQ(s.st().duty().faceWidthQuestion, 0);
        EXPECT_EQ(s.st().duty().rimState, 0);
        for (const char* f : kResultFiles) EXPECT_TRUE(fs::exists(s.dir / f)) << f;
        EXPECT_EQ(s.launcher.started,
                  (std::vector<std::string>{command == 12 ? "Vuvori.exe" : "Vidu.exe"}));
        EXPECT_EQ(s.st().outputFlag, 1);
        EXPECT_EQ(s.st().dialogueCode, 0);
        EXPECT_EQ(s.st().calcErrorFlag, 0);
        // A successful launch leaves Command11 enabled and the focus on Text88, the state the menu
        // takes keys from.
        EXPECT_TRUE(s.w.command(11).enabled);
        EXPECT_EQ(s.w.focus(), "Text88");
        // The exit takes the result files with it.
        s.w.click("Command20");
        for (const char* f : kResultFiles) EXPECT_FALSE(fs::exists(s.dir / f)) << f;
    }
}

TEST(Output, IsoReportRunsOnceItsQuestionsAreAnswered) {
    Session s;
    ratable(s, 2);
    GearPair& pair = s.st().pair();
    // With Bf1 and Bf2 set to Bu and rimState set to 2, the ISO run has no question left to ask,
    // so Command12 goes straight to the printer.
    pair.Bf1 = pair.Bf2 = pair.Bu;
    s.st().duty().rimState = 2;
    s.w.click("Command12");
    EXPECT_EQ(s.launcher.started, (std::vector<std::string>{"Vuvori.exe"}));
    EXPECT_TRUE(fs::exists(s.dir / "RF"));
    EXPECT_EQ(s.st().outputFlag, 1);
}

TEST(Output, APrinterThatCannotStartIsToldAndNothingCountsAsPrinted) {
    Session s;
    ratable(s, 4);
    // With accept false the launcher refuses the start. The window must show the message, count
    // nothing as printed, keep Command12 enabled and not quit.
    s.launcher.accept = false;
    s.w.click("Command13");
    EXPECT_NE(allText(s.w).find("Non è stato possibile avviare Vidu"), std::string::npos)
        << allText(s.w);
    EXPECT_EQ(s.st().outputFlag, 0);
    EXPECT_EQ(s.st().dialogueCode, 0);
    EXPECT_TRUE(s.w.command(12).enabled);
    EXPECT_FALSE(s.w.quitRequested());
}

TEST(Output, ACalculationErrorEndsAtTheNextKey) {
    // The sign only chooses the pair: +1 keeps the external pair and -1 swaps in internalPair. The
    // two pairs expect different error texts.
    for (const double sign : {1.0, -1.0}) {
        Session s({}, freshFolder(sign > 0 ? "external" : "internal"));
        ratable(s, 4);
        if (sign < 0) s.st().rating.pair = tkz::test::internalPair();
        // A cutter whose tip radius no root can take: the run cannot compute the fillet.
        Tools& tools = s.st().tools();
        // Mode 1 with 20 teeth and a tip radius of 5 in slot 1 is the cutter that, per the comment
        // above, no root can take.
        tools.mode = 1;
        tools.z0[1] = 20;
        tools.rho0[1] = 5;
        s.w.click("Command12");
        EXPECT_EQ(s.st().calcErrorFlag, 1);
        const auto t = texts(s.w);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text,
                  sign > 0 ? "Errore nel calcolo o file non trovato. Battendo un tasto qualunque "
                             "si esce dal programma."
                           : "Errore nel calcolo o file non trovato. Può essere dentatura interna "
                             "non analizzabile.");
        // The error text is the only item drawn, and it sits at (10, 50) in the text area's scale.
        EXPECT_EQ(t[0].x, 10.0);
        EXPECT_EQ(t[0].y, 50.0);
        EXPECT_TRUE(s.launcher.started.empty());
        // Command1 stays visible and nothing has been started, so the failed run never reached the
        // printer.
        EXPECT_TRUE(s.w.command(1).visible);
        // After a calculation error any key on Text88 ends the program.
        s.w.key("Text88", 'q');
        EXPECT_TRUE(s.w.quitRequested());
    }
}

TEST(Output, AnalysisFailureForgetsTheStepsAndSaysWhy) {
    // toolMode picks the second message line: 0 names the internal toothing and 1 the Fellows
    // cutter.
    for (const int toolMode : {0, 1}) {
        Session s({}, freshFolder(std::to_string(toolMode)));
        s.allSteps();
        s.st().tools().mode = toolMode;
        // The flags are cleared and analysisFailureFlag is raised before sCommSi is called.
        // sCommSi must then reset the flag, disable commands 2–6 and 9–13, hide 19 and keep 1
        // enabled.
        s.st().geometryFlag = s.st().dutyFlag = s.st().factorFlag = 0;
        s.st().analysisFailureFlag = 1;
        s.w.sCommSi();
        const auto t = texts(s.w);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].text, "   Il programma non è in grado di esaminare ");
        EXPECT_EQ(t[1].text,
                  toolMode ? "un utensile Fellows proposto." : "la dentatura interna proposta.");
        EXPECT_TRUE(t[1].continues);
        EXPECT_EQ(t[0].y, 80.0);
        EXPECT_EQ(t[2].text,
                  "   Non conserva i dati. Resta attivo per eventuali diversi ingranaggi.");
        // The second line continues the first on the same row, so the third line falls one 4.3
        // step below y 80.
        EXPECT_NEAR(t[2].y, 80 + 4.3, 1e-9);
        EXPECT_EQ(s.st().analysisFailureFlag, 0);
        for (int n : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) EXPECT_FALSE(s.w.command(n).enabled) << n;
        EXPECT_FALSE(s.w.command(19).visible);
        EXPECT_TRUE(s.w.command(1).enabled);
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
