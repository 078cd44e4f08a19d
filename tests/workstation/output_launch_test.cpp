// The output launch (sOutOpz) with the real questions, run and files: the ISO questions
// before a screen summary and not before an AGMA one, the rim question passed over by a
// click, the reports whose printer cannot be started, a calculation error and a tool refusal
// in the middle of a screen output.
#include <gtest/gtest.h>

#include "engine/summary.h"
#include "tests/workstation/output_launch_fixture.h"

namespace tkz::workstation::testing {
namespace {

const char* const kResultFiles[] = {"SUPPL", "WXY", "GEOCAR", "RH", "RF"};

bool resultFilesWritten(const Session& s) {
    for (const char* f : kResultFiles)
        if (!fs::exists(s.dir / f)) return false;
    return true;
}

TEST(OutputLaunch, IsoScreenOutputAsksTheFaceWidthsAndTheRimsFirst) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.questionsAnswered = false;
    prepareSample(s, o);
    s.w.click("Command11");
    EXPECT_EQ(s.st().duty().faceWidthQuestion, 1);
    EXPECT_FALSE(resultFilesWritten(s));
    // Enter: the widths equal Bu; the rim question follows.
    nextPage(s);
    EXPECT_EQ(s.st().duty().faceWidthQuestion, 0);
    EXPECT_EQ(s.st().pair().Bf1, s.st().pair().Bu);
    EXPECT_EQ(s.st().duty().rimState, 1);
    EXPECT_EQ(s.w.focus(), "Text6");
    s.w.key("Text6", ui::kKeyEnter);
    s.w.key("Text7", ui::kKeyEnter);
    EXPECT_EQ(s.st().duty().rimState, 2);
    // The run, the files and page 1 of the summary.
    EXPECT_TRUE(resultFilesWritten(s));
    EXPECT_TRUE(drew(s.w, summary_text::kTitle));
    EXPECT_EQ(s.st().outputFlag, 1);
    EXPECT_EQ(s.st().calcErrorFlag, 0);
    EXPECT_EQ(s.w.focus(), "Text88");
    // Asked once: the next screen output goes straight to the summary.
    while (s.st().dialogueCode == kScreenSummary) nextPage(s);
    s.w.click("Command11");
    EXPECT_TRUE(drew(s.w, summary_text::kTitle));
}

TEST(OutputLaunch, AgmaScreenOutputAsksNothing) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.method = 4;
    o.questionsAnswered = false;
    prepareSample(s, o);
    s.w.click("Command11");
    EXPECT_EQ(s.st().duty().faceWidthQuestion, 0);
    EXPECT_EQ(s.st().duty().rimState, 0);
    EXPECT_TRUE(drew(s.w, "AGMA 2001-C95."));
    EXPECT_TRUE(resultFilesWritten(s));
}

TEST(OutputLaunch, AClickPastTheRimQuestionRatesOnceAndTurnsThePages) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.questionsAnswered = false;
    prepareSample(s, o);
    s.st().pair().Bf1 = s.st().pair().Bf2 = s.st().pair().Bu;
    s.w.click("Command11");
    ASSERT_EQ(s.st().duty().rimState, 1);
    // A click on the window lets the launch go on with the ratios as they stand ...
    s.w.click("window");
    EXPECT_TRUE(drew(s.w, summary_text::kTitle));
    EXPECT_FALSE(s.w.textBox(6).visible);
    const auto labelBefore = s.st().runLabel.text;
    // ... and the next one shows the margins, not page 1 again.
    s.w.click("window");
    EXPECT_TRUE(drew(s.w, summary_text::kMarginsTitle));
    EXPECT_EQ(s.st().outputPage, 4);
    s.w.click("window");
    EXPECT_EQ(s.st().dialogueCode, kMenu);
    EXPECT_EQ(s.st().runLabel.text, labelBefore);
}

TEST(OutputLaunch, ReportsWriteTheFilesEvenWhenThePrinterCannotStart) {
    for (const int command : {12, 13}) {
        SCOPED_TRACE(command);
        Session s({}, shippedFolder(std::to_string(command)));
        prepareSample(s);
        s.launcher.accept = false;
        s.w.click("Command" + std::to_string(command));
        EXPECT_TRUE(resultFilesWritten(s));
        const std::string program = command == 12 ? "Vuvori" : "Vidu";
        EXPECT_NE(allText(s.w).find("Non è stato possibile avviare " + program), std::string::npos)
            << allText(s.w);
        EXPECT_EQ(s.st().dialogueCode, kMenu);
        EXPECT_TRUE(s.w.command(command).enabled);
        EXPECT_FALSE(s.w.quitRequested());
    }
}

TEST(OutputLaunch, ACalculationErrorInAScreenOutputEndsAtTheNextKey) {
    Session s({}, shippedFolder());
    prepareSample(s);
    // A cutter whose tip radius no root can take: the run cannot compute the fillet.
    Tools& tools = s.st().tools();
    tools.mode = 1;
    tools.z0[1] = 20;
    tools.rho0[1] = 5;
    s.w.click("Command11");
    EXPECT_EQ(s.st().calcErrorFlag, 1);
    EXPECT_TRUE(drew(s.w,
                     "Errore nel calcolo o file non trovato. Battendo un tasto qualunque si esce "
                     "dal programma."));
    EXPECT_FALSE(drew(s.w, summary_text::kTitle));
    s.w.click("window");  // a click is not a key
    EXPECT_FALSE(s.w.quitRequested());
    s.w.key("Text88", 'x');
    EXPECT_TRUE(s.w.quitRequested());
}

TEST(OutputLaunch, AToolRefusalForgetsTheStepsAndSaysWhy) {
    Session s({}, shippedFolder());
    prepareSample(s);
    Tools& tools = s.st().tools();
    tools.mode = 1;
    tools.z0[2] = 40;
    tools.rho0[2] = 0.9;  // no fillet angle left for so large a tip radius
    s.w.click("Command11");
    EXPECT_EQ(s.st().geometryFlag + s.st().dutyFlag + s.st().factorFlag, 0);
    EXPECT_TRUE(drew(s.w, "   Il programma non è in grado di esaminare "));
    EXPECT_TRUE(drew(s.w, "un utensile Fellows proposto."));
    EXPECT_TRUE(
        drew(s.w, "   Non conserva i dati. Resta attivo per eventuali diversi ingranaggi."));
    EXPECT_EQ(s.st().dialogueCode, kMenu);
    for (int n : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) EXPECT_FALSE(s.w.command(n).enabled) << n;
    EXPECT_FALSE(s.w.command(19).visible);
    EXPECT_FALSE(s.w.quitRequested());
}

}  // namespace
}  // namespace tkz::workstation::testing
