// The questions an ISO output asks before it rates: the face widths for bending and the rim
// thickness of each wheel; an AGMA output asks neither.
#include <gtest/gtest.h>

#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

// The three rim captions differ only by gear and by ratio. Gear 2 of an internal pair is asked for
// the rim over the normal module, not over the tooth height.
constexpr const char* kGear1Rim =
    "  Ruota 1: Invio a vuoto o Input  spessore anello/altezza dente  o Click per spessore "
    "incognito";
constexpr const char* kGear2RimExternal =
    "  Ruota 2: Invio a vuoto o Input  spessore anello/altezza dente  o Click per spessore "
    "incognito";
constexpr const char* kGear2RimInternal =
    "  Ruota 2: Invio a vuoto o Input  spessore anello/modulo normale  o Click per spessore "
    "incognito";

// Keeps only the strings of the drawn texts, in drawing order, for whole-list comparisons.
std::vector<std::string> drawnTexts(const Workstation& w) {
    std::vector<std::string> out;
    for (const ui::TextItem& t : texts(w)) out.push_back(t.text);
    return out;
}

TEST(OutputQuestions, EqualFaceWidthsThenSolidWheelsThenTheReport) {
    Steps t;
    t.threeSteps();
    GearPair& pair = t.st().pair();
    // Zero bending widths make the ISO output ask for them first.
    pair.Bf1 = pair.Bf2 = 0.0;
    t.click("Command12");
    EXPECT_EQ(t.st().duty().faceWidthQuestion, 1);
    // No menu command is offered while the question is open.
    EXPECT_TRUE(commands(t.w(), false).empty());
    EXPECT_EQ(
        drawnTexts(t.w()),
        (std::vector<std::string>{
            "L'Iso distingue le larghezze di fascia del pignone e della ruota per la "
            "resistenza a rottura.",
            "Sono uguali per l'ingranaggio in esame? ", "  ( Invio = Sì, altro tasto = No )"}));
    EXPECT_EQ(texts(t.w())[0].y, 10.0);
    // The second line is 1.5 line pitches below the first: 10 + 1.5 × 4.3 = 16.45.
    EXPECT_DOUBLE_EQ(texts(t.w())[1].y, 10.0 + 1.5 * 4.3);
    // The third text continues the second line instead of starting a new one.
    EXPECT_TRUE(texts(t.w())[2].continues);
    EXPECT_EQ(t.w().focus(), "Text88");

    t.keyLine(ui::kKeyEnter);
    EXPECT_EQ(t.st().duty().faceWidthQuestion, 0);
    // Enter answers yes, and both widths take the contact width Bu, which is 90 here.
    EXPECT_EQ(pair.Bf1, 90.0);
    EXPECT_EQ(pair.Bf2, 90.0);
    // The rim question follows at once.
    EXPECT_EQ(t.st().duty().rimState, 1);
    EXPECT_EQ(drawnTexts(t.w()),
              (std::vector<std::string>{
                  "Se la struttura delle ruote è massiccia, battere due volte Invio a vuoto.",
                  "Per la tipica struttura  mozzo + disco + anello  l'Iso 6336/2006 chiede lo "
                  "spessore dell'anello."}));
    // The rim explanation has a wider gap: its second line is at 10 + 3 × 4.3 = 22.9.
    EXPECT_DOUBLE_EQ(texts(t.w())[1].y, 10.0 + 3.0 * 4.3);
    EXPECT_EQ(t.w().label(6).text, kGear1Rim);
    EXPECT_EQ(t.w().focus(), "Text6");
    EXPECT_FALSE(t.w().textBox(7).visible);
    // An empty Enter on gear 1 stores a ratio of 0 and moves on to gear 2.
    t.key("Text6", ui::kKeyEnter);
    EXPECT_EQ(t.w().label(7).text, kGear2RimExternal);
    EXPECT_EQ(t.w().focus(), "Text7");
    t.enter("Text7", "2,5");
    const Duty& d = t.st().duty();
    EXPECT_EQ(d.rimRatio[1], 0.0);
    EXPECT_EQ(d.rimRatio[2], 2.5);
    // With both rim answers in, rimState becomes 2, and the output goes on straight to its launch.
    EXPECT_EQ(d.rimState, 2);
    EXPECT_EQ(t.s.launcher.started, (std::vector<std::string>{"Vuvori.exe"}));
    EXPECT_EQ(t.st().outputFlag, 1);
    EXPECT_EQ(t.st().dialogueCode, kMenu);

    // Answered once: the next ISO output asks nothing.
    t.click("Command13");
    EXPECT_EQ(t.s.launcher.started, (std::vector<std::string>{"Vuvori.exe", "Vidu.exe"}));
    // A new factor-set choice asks the rim again.
    t.factorSet(2);
    EXPECT_EQ(d.rimState, 0);
    t.click("Command13");
    EXPECT_EQ(d.rimState, 1);
    EXPECT_EQ(t.w().focus(), "Text6");
}

TEST(OutputQuestions, BendingWidthsTypedAndCheckedAgainstBu) {
    Steps t;
    t.threeSteps();
    GearPair& pair = t.st().pair();
    pair.Bf1 = 0.0;
    t.click("Command12");
    // Any key but Enter answers no, so the widths are typed.
    t.keyLine('n');
    EXPECT_EQ(t.w().label(5).text,
              "   Bu  larghezza di fascia utile di contatto (per informazione)");
    EXPECT_EQ(t.w().textBox(5).text, " 90");
    EXPECT_FALSE(t.w().textBox(5).enabled);
    EXPECT_EQ(t.w().label(6).text,
              "   Bf1  larghezza resistente a rottura del pignone per ISO (max. 1 modulo per "
              "parte oltre Bu)");
    EXPECT_EQ(t.w().focus(), "Text6");

    // Bu − 0.002 is below Bu; Bu − 0.0004 rounds to Bu.
    t.enter("Text6", "89,998");
    EXPECT_EQ(t.w().label(6).text, "  Bf1  -  non può essere  <  Bu !");
    EXPECT_EQ(t.w().textBox(6).text, "");
    EXPECT_EQ(pair.Bf1, 0.0);
    EXPECT_EQ(t.w().focus(), "Text6");
    // Bf2 cannot come before Bf1.
    t.enter("Text7", "95");
    // The question stays open and the focus stays on Bf1.
    EXPECT_EQ(t.w().focus(), "Text6");
    EXPECT_EQ(t.st().duty().faceWidthQuestion, 1);
    t.enter("Text6", "89,9996");
    EXPECT_EQ(pair.Bf1, 90.0);
    EXPECT_EQ(t.w().textBox(6).text, " 90");
    EXPECT_EQ(t.w().focus(), "Text7");
    t.click("Text7");
    t.key("Text7", ui::kKeyBackspace);
    t.key("Text7", ui::kKeyBackspace);
    // After the earlier refusal the box is cleared by a click and two backspaces before 10 is
    // typed.
    t.enter("Text7", "10");
    EXPECT_EQ(t.w().label(7).text, "  Bf2  -  non può essere  <  Bu !");
    EXPECT_EQ(pair.Bf2, 0.0);
    t.enter("Text7", "92,5");
    EXPECT_EQ(pair.Bf2, 92.5);
    // Both widths are accepted, so the face-width question closes.
    EXPECT_EQ(t.st().duty().faceWidthQuestion, 0);
    // On to the rim question; clicks give thicknesses not known.
    EXPECT_EQ(t.st().duty().rimState, 1);
    // A click on each rim box stores 10000 as the ratio.
    t.click("Text6");
    t.click("Text7");
    EXPECT_EQ(t.st().duty().rimRatio[1], 10000.0);
    EXPECT_EQ(t.st().duty().rimRatio[2], 10000.0);
    // Vuvori starts only once both rim answers are in.
    EXPECT_EQ(t.s.launcher.started, (std::vector<std::string>{"Vuvori.exe"}));
}

TEST(OutputQuestions, AgmaAsksNeither) {
    for (const int command : {12, 13}) {
        SCOPED_TRACE(command);
        Steps t;
        t.threeSteps();
        // Command9 switches to a method whose code is 4.
        t.click("Command9");
        ASSERT_EQ(t.st().methodCode(), 4);
        t.st().pair().Bf1 = 0.0;
        t.click("Command" + std::to_string(command));
        EXPECT_EQ(t.st().duty().faceWidthQuestion, 0);
        EXPECT_EQ(t.st().duty().rimState, 0);
        // The output launches directly, once, without either question.
        EXPECT_EQ(t.s.launcher.started.size(), 1u);
        EXPECT_EQ(t.st().dialogueCode, kMenu);
    }
}

TEST(OutputQuestions, InternalPairIsWarnedAndAskedForTheRimOverTheModule) {
    Steps t;
    // threeSteps(3) prepares a pair with negative s, which is the internal case.
    t.threeSteps(3);
    ASSERT_LT(t.st().pair().s, 0.0);
    t.click("Command12");
    EXPECT_EQ(drawnTexts(t.w()).back(),
              "ATTENZIONE: si noti che il rapporto richiesto è diverso per dentatura esterna o "
              "interna.");
    // The warning is drawn last, at 10 + 4 × 4.3.
    EXPECT_DOUBLE_EQ(texts(t.w()).back().y, 10.0 + 4.0 * 4.3);
    // Gear 1 keeps the tooth-height caption. The gear-2 caption switches to the module ratio.
    t.enter("Text6", "3");
    EXPECT_EQ(t.w().label(7).text, kGear2RimInternal);
    EXPECT_EQ(t.st().duty().rimRatio[1], 3.0);
}

}  // namespace
}  // namespace tkz::workstation::testing
