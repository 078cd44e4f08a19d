// Step 3, the factor set: the archive list, read-only loading, the check cycle with tkzdati
// (also when the editor cannot start), an empty cell, CODICI made anew.
#include <gtest/gtest.h>

#include <cmath>

#include "formats/codici.h"
#include "formats/factor_set_file.h"
#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

// The caption of the shipped set 1, which is expected in list cell 11.
constexpr const char* kSet1Caption =
    "Acciaio cementato / acciaio cementato - dentature rettificate";
// The caption label 3 shows while a checked set waits for the key that activates it.
constexpr const char* kChecked = "  I dati sono stati controllati.  Battere Invio per attivarli.";

// Archive set 7 with HB_2 = 250 and set 12, both made from the shipped set 1.
void addSets(const fs::path& dir) {
    // Sets 7 and 12 are copies of the shipped set 1 with new names and captions. Set 12 also keeps
    // set 7's HB2 of 250 and its zeroed ZW2 and CH2.
    FactorSet set = readFactorSet(dir / "Dhf1");
    set.setName = "Dhf7";
    set.caption = "Prova durezza ruota";
    set.HB2 = 250;
    set.ZW2 = set.CH2 = 0;
    writeFactorSet(dir / "Dhf7", set);
    set.setName = "Dhf12";
    set.caption = "Dodicesimo gruppo";
    writeFactorSet(dir / "Dhf12", set);
}

bool hasWorkingSet(const fs::path& dir) {
    // The working set is the file named Dhf with no number. In these tests it exists while a check
    // waits for its key.
    return fs::exists(dir / "Dhf");
}

TEST(FactorList, ShowsTheArchiveCellsAndTakesANewRunLabel) {
    Steps t;
    addSets(t.s.dir);
    t.file(1);
    t.duty("1", {{"1500", "1000", "100"}});
    // These values are preset so the checks below show that opening the list sets E06 back to 1
    // and rimState to 0.
    t.st().options().E06 = 0;
    t.st().duty().rimState = 2;
    t.click("Command3");
    EXPECT_EQ(t.st().runLabel.text, "Elaborazione n. 2");  // Command1 took n. 1
    // The run number is kept as the CODICI counter, which the list has raised to 2.
    EXPECT_EQ(readCodici(t.s.dir / "CODICI").counter, 2);
    EXPECT_EQ(t.st().options().E06, 1);
    EXPECT_EQ(t.st().duty().rimState, 0);
    EXPECT_TRUE(commands(t.w(), false).empty());
    EXPECT_TRUE(t.w().label(9).visible);
    EXPECT_EQ(t.w().label(9).text, "Trattamento dati TKZ");
    // Read-only is the mode shown when the list opens.
    EXPECT_EQ(t.w().textBox(9).text, "   Sola lettura");
    const auto drawn = texts(t.w());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Click sul codice voluto di dati TKZ.");
    EXPECT_EQ(drawn[0].y, 5.5);
    // The second line sits one line height of 4.3 below the first.
    EXPECT_DOUBLE_EQ(drawn[1].y, 5.5 + 4.3);

    // Cell 10 + k shows set k. A one-digit number gets two leading blanks and a two-digit number
    // none, so the dashes line up.
    EXPECT_EQ(t.w().textBox(11).text, std::string("  1  -  ") + kSet1Caption);
    EXPECT_EQ(t.w().textBox(17).text, "  7  -  Prova durezza ruota");
    EXPECT_EQ(t.w().textBox(22).text, "12  -  Dodicesimo gruppo");
    // Cell 18 is empty because there is no Dhf8. Cells 11 to 35 cover sets 1 to 25 and are all
    // visible, empty or not.
    EXPECT_EQ(t.w().textBox(18).text, "");
    for (int k = 11; k <= 35; ++k) EXPECT_TRUE(t.w().textBox(k).visible) << k;

    // The cell under the mouse turns yellow, the others keep the background.
    t.w().move("Text13");
    t.w().move("Text14");
    // Only cell 14 is yellow, so moving off cell 13 gave it its background back.
    for (int k = 11; k <= 35; ++k)
        EXPECT_EQ(t.w().textBox(k).backColor, k == 14 ? ui::kYellow : ui::kWindowFace) << k;
    // Typing into a cell changes nothing.
    const std::string before = t.w().textBox(14).text;
    t.key("Text14", 'x');
    t.key("Text14", ui::kKeyBackspace);
    // The keys are delivered, since key() asserts that, yet the cell text is unchanged.
    EXPECT_EQ(t.w().textBox(14).text, before);
}

TEST(FactorList, EmptyOrVanishedCellTellsTheUserAndChangesNothing) {
    Steps t;
    addSets(t.s.dir);
    t.file(1);
    t.duty("1", {{"1500", "1000", "100"}});
    t.click("Command3");
    fs::remove(t.s.dir / "Dhf12");  // gone since the list was made
    // Cell 18 never had a set, and Dhf12 was removed after the list was made. Both give the same
    // message naming the set, and the list stays open with no set loaded.
    for (const int cell : {8, 12}) {
        SCOPED_TRACE(cell);
        t.click("Text" + std::to_string(10 + cell));
        EXPECT_TRUE(drew(t.w(), "   Il gruppo di dati Dhf" + std::to_string(cell) +
                                    " manca o non è leggibile!  Click su un altro codice."))
            << allText(t.w());
        EXPECT_EQ(t.st().factorFlag, 0);
        EXPECT_FALSE(hasWorkingSet(t.s.dir));
        EXPECT_TRUE(t.w().textBox(11).visible);
        EXPECT_TRUE(commands(t.w(), false).empty());
    }
    // Another cell still works.
    t.click("Text11");
    EXPECT_EQ(t.st().factorFlag, 1);
}

TEST(FactorList, AFolderWithoutAnySetGivesTheMenuBack) {
    Steps t;
    t.file(1);
    t.duty("1", {{"1500", "1000", "100"}});
    // With Dhf1 to Dhf5 removed, the folder holds no set at all.
    for (int k = 1; k <= 5; ++k) fs::remove(t.s.dir / ("Dhf" + std::to_string(k)));
    t.click("Command3");
    t.click("Text11");
    EXPECT_TRUE(drew(t.w(), "   Nessun gruppo di dati TKZ leggibile nella cartella di lavoro "
                            "(Dhf1 ... Dhf25)."))
        << allText(t.w());
    // The message closes the list and returns to the menu, where Command3 stays available for
    // another try.
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    EXPECT_FALSE(t.w().textBox(11).visible);
    EXPECT_TRUE(t.w().command(3).visible && t.w().command(3).enabled);
    EXPECT_EQ(t.st().factorFlag, 0);
}

TEST(FactorSetLoading, ReadOnlyLeavesNoWorkingSetAndEnablesEverything) {
    Steps t;
    t.threeSteps();
    EXPECT_FALSE(hasWorkingSet(t.s.dir));
    EXPECT_EQ(t.st().factorFlag, 1);
    // factorMode 2 marks a loaded set; a check also reaches 2 once its key activates the set.
    EXPECT_EQ(t.st().factorMode, 2);
    EXPECT_EQ(t.st().factors().setName, "Dhf1");
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    EXPECT_TRUE(t.w().textArea().items().empty());
    // Case-carburised: the hardened-case check is offered too.
    EXPECT_EQ(commands(t.w(), true),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22}));
}

TEST(FactorSetLoading, WheelHardnessGivesTheAgmaHardnessRatio) {
    Steps t;
    addSets(t.s.dir);
    t.file(1);
    t.duty("1", {{"1500", "1000", "100"}});
    t.factorSet(7);
    EXPECT_EQ(t.st().factors().HB2, 250.0);
    // 1 + 7.5e-4 · e^(−0.3584) · 200 = 1 + 7.5e-4 · 0.69878 · 200 ≈ 1.1048, the value checked next
    // within 1e-4.
    EXPECT_DOUBLE_EQ(t.st().rating.agma.CH[2], 1.0 + 7.5e-4 * std::exp(-0.3584) * 200.0);
    EXPECT_NEAR(t.st().rating.agma.CH[2], 1.1048, 1e-4);
}

TEST(FactorCheck, TheEditorReviewsTheSetAndTheNextKeyActivatesIt) {
    Steps t;
    t.file(1);
    t.duty("1", {{"1500", "3000", "1000"}});
    t.click("Command3");
    t.click("Text9");
    // A click on Text9 switches the list from read-only to the check, and factorMode becomes 1.
    EXPECT_EQ(t.w().textBox(9).text, "    Controllo");
    EXPECT_EQ(t.st().factorMode, 1);
    t.click("Text11");

    // The working set waits for the editor, with the run label and the pair.
    ASSERT_TRUE(hasWorkingSet(t.s.dir));
    const FactorSet handed = readFactorSetRaw(t.s.dir / "Dhf");
    EXPECT_TRUE(handed.hasRecord7);
    EXPECT_EQ(handed.runLabel, t.st().runLabel.text);
    EXPECT_EQ(handed.pairDescription, t.st().pair().description);
    // The editor is started once, by name. Meanwhile factorMode is 0, and the commands that need
    // an active set are disabled while Command1 stays usable.
    EXPECT_EQ(t.s.launcher.started, (std::vector<std::string>{"Tkzdati.exe"}));
    EXPECT_EQ(t.st().factorCheckFlag, 1);
    EXPECT_EQ(t.st().factorMode, 0);
    EXPECT_TRUE(t.w().label(3).visible);
    EXPECT_EQ(t.w().label(3).text, kChecked);
    for (int n : {11, 12, 13, 19, 21, 22}) EXPECT_FALSE(t.w().command(n).enabled) << n;
    EXPECT_TRUE(t.w().command(1).enabled);

    // The editor changed the set: the next key reads it back, rates once, and removes it.
    FactorSet edited = handed;
    edited.KHbeta = 1.4;
    writeFactorSet(t.s.dir / "Dhf", edited);
    // levels is zeroed first, so the 1 seen after the key can only come from the rating run on
    // activation.
    t.st().rating.detail.levels = 0;
    t.keyLine();
    EXPECT_FALSE(hasWorkingSet(t.s.dir));
    EXPECT_EQ(t.st().factorCheckFlag, 0);
    // factorMode becomes 2, as after a read-only load, and the launcher is not called a second
    // time.
    EXPECT_EQ(t.st().factorMode, 2);
    EXPECT_EQ(t.st().factors().KHbeta, 1.4);
    EXPECT_EQ(t.st().rating.detail.levels, 1);  // the run without output
    EXPECT_EQ(t.st().calcErrorFlag, 0);
    // Activation clears the bending face widths.
    EXPECT_EQ(t.st().pair().Bf1, 0.0);
    EXPECT_EQ(t.st().pair().Bf2, 0.0);
    EXPECT_TRUE(t.w().command(12).enabled);
    EXPECT_FALSE(t.w().label(3).visible);
    EXPECT_EQ(t.s.launcher.started.size(), 1u);
    // So the next ISO output asks the face widths.
    t.click("Command12");
    EXPECT_EQ(t.st().duty().faceWidthQuestion, 1);
}

TEST(FactorCheck, AnEditorThatCannotStartIsToldAndTheKeyStillCompletes) {
    Steps t;
    // The launcher refuses the start, so the editor never runs.
    t.s.launcher.accept = false;
    t.file(1);
    t.duty("1", {{"1500", "3000", "1000"}});
    t.factorSet(1, true);
    EXPECT_NE(allText(t.w()).find("Non è stato possibile avviare tkzdati"), std::string::npos)
        << allText(t.w());
    // The check still waits as though the editor had run: the caption, the flag and the working
    // set all stay.
    EXPECT_EQ(t.w().label(3).text, kChecked);
    EXPECT_EQ(t.st().factorCheckFlag, 1);
    EXPECT_TRUE(hasWorkingSet(t.s.dir));
    // Any key, here 'a', completes the check and removes the working set.
    t.keyLine('a');
    EXPECT_EQ(t.st().factorCheckFlag, 0);
    EXPECT_FALSE(hasWorkingSet(t.s.dir));
    EXPECT_TRUE(t.w().command(11).enabled);
}

TEST(FactorCheck, ASetThatCannotBeReadBackMustBeChosenAgain) {
    Steps t;
    t.file(1);
    t.duty("1", {{"1500", "3000", "1000"}});
    t.factorSet(1, true);
    // A working set that cannot be parsed replaces the one handed to the editor.
    touch(t.s.dir / "Dhf", "\"Dhf\",\"rotto\"");
    t.keyLine();
    EXPECT_EQ(t.st().factorCheckFlag, 0);
    // Both flags drop, so a set must be chosen again. Command11 is disabled, Command3 is enabled,
    // and no calculation error is recorded.
    EXPECT_EQ(t.st().factorFlag, 0);
    EXPECT_FALSE(hasWorkingSet(t.s.dir));
    EXPECT_NE(allText(t.w()).find("non si sono potuti rileggere"), std::string::npos);
    EXPECT_FALSE(t.w().command(11).enabled);
    EXPECT_TRUE(t.w().command(3).enabled);
    EXPECT_EQ(t.st().calcErrorFlag, 0);
}

TEST(FactorCheck, AnOpenDialogueKeepsItsKeysAndANewListCancelsTheCheck) {
    Steps t;
    t.file(1);
    t.duty("1", {{"1500", "3000", "1000"}});
    t.factorSet(1, true);
    // The duty again while the check waits: its train-type key is its own.
    t.click("Command2");
    t.key("Text1", ui::kKeyTab);
    t.keyLine(ui::kKeyEnter);
    EXPECT_EQ(t.st().duty().planetary, 1);
    EXPECT_EQ(t.st().dialogueCode, kDutyDialogue);
    // The open dialogue used the key, and the check is still pending.
    EXPECT_EQ(t.st().factorCheckFlag, 1);
    t.enter("Text1", "1");
    t.enter("Text2", "1");
    t.enter("Text3", "1000");
    t.enter("Text4", "2000");
    t.enter("Text5", "10");
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    // Back at the menu the key completes the check with the new duty.
    t.keyLine();
    EXPECT_EQ(t.st().factorCheckFlag, 0);
    EXPECT_EQ(t.st().factorMode, 2);
    // The rating run on activation uses the single level of the new duty.
    EXPECT_EQ(t.st().rating.detail.levels, 1);

    // A check begun and then replaced by a new list: the list stays.
    t.factorSet(2, true);
    EXPECT_EQ(t.st().factorCheckFlag, 1);
    // Opening the list again cancels the pending check, so the key that follows leaves the list
    // open.
    t.click("Command3");
    EXPECT_EQ(t.st().factorCheckFlag, 0);
    t.keyLine();
    EXPECT_TRUE(t.w().textBox(11).visible);
}

TEST(FactorList, AMissingCodiciIsMadeAnewAndToldOnce) {
    Steps t;
    t.file(1);
    t.duty("1", {{"1500", "1000", "100"}});
    // Without CODICI, the list makes a new one with counter 1 and tells the user in the text area.
    fs::remove(t.s.dir / "CODICI");
    t.click("Command3");
    EXPECT_EQ(t.st().runLabel.text, "Elaborazione n. 1");
    EXPECT_NE(allText(t.w()).find("CODICI"), std::string::npos) << allText(t.w());
    EXPECT_EQ(readCodici(t.s.dir / "CODICI").counter, 1);
    t.click("Text11");
    // An unreadable CODICI is written in its place. The next list keeps run n. 1 and shows no
    // CODICI message.
    touch(t.s.dir / "CODICI", "rovinato");
    t.click("Command3");
    EXPECT_EQ(t.st().runLabel.text, "Elaborazione n. 1");
    EXPECT_EQ(allText(t.w()).find("CODICI"), std::string::npos) << allText(t.w());
    // The list is usable all the same.
    t.click("Text11");
    EXPECT_EQ(t.st().factorFlag, 1);
}

}  // namespace
}  // namespace tkz::workstation::testing
