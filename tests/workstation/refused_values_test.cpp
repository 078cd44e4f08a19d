// Values the window refuses because no rating can be made of them, each in its own box or at
// the step that takes it: KA 0 or less, negative hours, a negative global Km, rim ratio or
// cutter value, a geometry file whose pair cannot exist, and a factor set whose limits the
// method needs and are not positive (refused at the run, with the menu back).
#include <gtest/gtest.h>

#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

TEST(RefusedValues, TheKaBoxRefusesZeroAndLess) {
    Steps t;
    t.file(1);
    t.click("Command2");
    for (const char* ka : {"0", "-1", "-1,25"}) {
        SCOPED_TRACE(ka);
        t.enter("Text1", ka);
        EXPECT_EQ(t.w().label(1).text, "   Ka deve essere maggiore di 0 !");
        EXPECT_EQ(t.w().textBox(1).text, "");
        EXPECT_EQ(t.w().focus(), "Text1");
        EXPECT_EQ(t.st().duty().KA, 0.0);
        EXPECT_FALSE(t.w().textBox(2).visible);
    }
    t.enter("Text1", "1,25");
    EXPECT_EQ(t.st().duty().KA, 1.25);
    EXPECT_EQ(t.w().label(1).text,
              "Ka  fattore di applicazione  (per Agma è inteso quale Ko  «fattore di "
              "sovraccarico»)");
    EXPECT_EQ(t.w().focus(), "Text2");
}

TEST(RefusedValues, NegativeHoursAreRefusedAtTheirLevel) {
    Steps t;
    t.file(1);
    t.click("Command2");
    t.enter("Text1", "1");
    t.enter("Text2", "2");
    t.enter("Text3", "1500");
    t.enter("Text4", "3000");
    t.enter("Text5", "-100");
    EXPECT_EQ(t.w().label(5).text, "   Le ore non possono essere negative !");
    EXPECT_EQ(t.w().focus(), "Text5");
    EXPECT_EQ(t.st().duty().hours[1], 0.0);
    t.enter("Text5", "0");  // a level without time is allowed
    t.enter("Text3", "1500");
    t.enter("Text4", "2000");
    t.enter("Text5", "1000");
    EXPECT_EQ(t.st().dutyFlag, 1);
}

TEST(RefusedValues, NegativeGlobalKmRimAndCutterValues) {
    Steps t;
    t.threeSteps();
    // The global Km: final once taken, so a negative one is refused first.
    t.click("Command19");
    t.keyLine('5');
    t.enter("Text7", "-1");
    EXPECT_EQ(t.w().label(7).text, "   Km non può essere negativo !  (0 = non usato)");
    EXPECT_EQ(t.st().options().KmIso, 0.0);
    EXPECT_EQ(t.st().options().optionsFlag, 1);
    EXPECT_EQ(t.w().focus(), "Text7");
    t.enter("Text7", "1,6");
    EXPECT_EQ(t.st().options().KmIso, 1.6);

    // The cutters: no negative number of teeth or tip radius.
    t.click("Command6");
    t.click("Text2");
    t.enter("Text2", "-20");
    EXPECT_EQ(t.w().label(2).text, "   Z0 non può essere negativo !");
    EXPECT_EQ(t.st().tools().z0[1], 0.0);
    EXPECT_EQ(t.w().focus(), "Text2");
    t.enter("Text2", "20");
    t.enter("Text3", "0");
    t.enter("Text4", "-0.2");
    EXPECT_EQ(t.w().label(4).text, "   Ro_a0/Mn non può essere negativo !");
    EXPECT_EQ(t.w().focus(), "Text4");
    t.enter("Text4", "0.2");
    EXPECT_EQ(t.st().tools().rho0[1], 0.2);
    t.keyLine();

    // The rim ratios of an ISO print: 0 or more (empty: solid; a click: unknown).
    GearPair& pair = t.st().pair();
    pair.Bf1 = pair.Bf2 = pair.Bu;
    t.click("Command12");
    ASSERT_EQ(t.st().duty().rimState, 1);
    t.enter("Text6", "-1");
    EXPECT_EQ(t.w().label(6).text,
              "  Il rapporto di spessore non può essere negativo !  (Invio a vuoto = ruota "
              "massiccia)");
    EXPECT_EQ(t.w().focus(), "Text6");
    EXPECT_FALSE(t.w().textBox(7).visible);
    t.enter("Text6", "");
    EXPECT_EQ(t.st().duty().rimRatio[1], 0.0);
    EXPECT_EQ(t.w().focus(), "Text7");
}

TEST(RefusedValues, AGeometryFileWhosePairCannotExistIsNotTaken) {
    const fs::path geometry = fixtureGeometry({nullptr, nullptr, nullptr});
    GeometryFile f = readGeometryFile(kShippedData / "file1");
    f.pair.a = 400;  // the tip circles never meet on the line of action
    writeGeometryFile(geometry / "file1", f);
    Steps t(geometry);
    t.click("Command1");
    t.key("Text2", '1');
    EXPECT_EQ(t.w().label(2).text,
              "    File non accettabile:  a = 400: il rapporto di condotta risulta -2,526: le "
              "circonferenze di testa non si incontrano sulla retta d'azione.  Correggere, "
              "oppure Click + Invio per tornare al menu");
    EXPECT_EQ(t.st().geometryFlag, 0);
    EXPECT_EQ(t.w().focus(), "Text2");
    EXPECT_FALSE(t.w().command(2).enabled);
    t.click("Text2");
    t.key("Text2", ui::kKeyEnter);
    EXPECT_EQ(t.st().dialogueCode, kMenu);
}

TEST(RefusedValues, AFactorSetTheMethodCannotUseIsRefusedAtTheRun) {
    Steps t;
    FactorSet set = readFactorSetRaw(kShippedData / "Dhf1");
    set.setName = "Dhf9";
    set.SigmaFlimT[1] = -1;
    writeFactorSet(t.s.dir / "Dhf9", set);
    t.threeSteps(1, 9);
    ASSERT_EQ(t.st().factorFlag, 1);
    GearPair& pair = t.st().pair();
    pair.Bf1 = pair.Bf2 = pair.Bu;
    t.st().duty().rimState = 2;
    t.click("Command11");
    EXPECT_TRUE(drew(t.w(),
                     "I dati TKZ scelti non consentono il calcolo con questo metodo: sceglierne "
                     "altri (dati tkz) o correggerli."));
    EXPECT_TRUE(drew(t.w(), "   SigmaFlimT_1 = -1: deve essere maggiore di 0"));
    EXPECT_EQ(t.st().factorFlag, 0);
    EXPECT_EQ(t.st().calcErrorFlag, 0);  // not a calculation error: the program goes on
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    EXPECT_FALSE(t.w().command(11).enabled);
    t.keyLine('x');
    EXPECT_FALSE(t.w().quitRequested());
    // The same set by AGMA does not use SigmaFlimT: rated.
    t.factorSet(9);
    t.click("Command9");  // AGMA
    t.click("Command11");
    EXPECT_EQ(t.st().outputFlag, 1) << allText(t.w());
}

}  // namespace
}  // namespace tkz::workstation::testing
