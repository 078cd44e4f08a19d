// The hardened-case depth check in the window: the scripted run through the whole check, the
// input rules and refusals, a carburised pinion with a plain steel wheel, a one-level duty, the
// earlier inputs shown again, when INDUR1/INDUR2 go, and the same twelve values as
// `tkz case-depth` for the same inputs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/case_depth.h"
#include "formats/geocar_file.h"
#include "formats/indur_file.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "tests/workstation/dialog_fixture.h"
#include "tests/workstation/output_launch_fixture.h"
#include "ui/event_script.h"
#include "ui/script_runner.h"

namespace tkz::workstation::testing {
namespace {

constexpr const char* kNotSevere = "  -  calcolo non elaborabile - situazione non gravosa";

// Matches a whole line. The "\n" put in front lets the first line match like any other. The line
// must also end with a newline, so a last line with no trailing newline is not found.
bool hasLine(const std::string& dump, const std::string& line) {
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

// Plain substring search. It can span several dump lines, as in "text=\" 1\"\ntext x=+", where a
// text item is followed by one drawn straight after it.
bool contains(const std::string& dump, const std::string& part) {
    return dump.find(part) != std::string::npos;
}

TEST(CaseDepthScript, TheWholeCheckOnTheShippedSamples) {
    // The environment points geometry at the shipped data and records launches into launches.txt
    // in the test folder. The files read below are the ones the Dump events of the script write.
    const fs::path dir = seededFolder();
    ScopedEnv geometry("TKZ_GEOMETRY_DIR", kShippedData.string());
    ScopedEnv launches("TKZ_LAUNCH", "record:" + (dir / "launches.txt").string());
    auto events = ui::readScriptFile(
        (fs::path(TKZ_SOURCE_DIR) / "tests/workstation/scripts/case_depth_check.txt").string());
    // Dump targets in the script are bare file names. They are made absolute in the test folder so
    // that readText(dir / ...) finds them.
    for (ui::ScriptEvent& e : events)
        if (e.verb == ui::ScriptVerb::Dump) e.target = (dir / e.target).string();
    Workstation w(Variant::WithTargetLife, dir);
    w.setScreenSize(1280, 1024);
    w.setWindowSize(1280, 1000);
    std::ostringstream log;
    // runHeadless returns 0 only when the whole script ran. The log is printed on failure, and no
    // event may be reported as ignored either.
    ASSERT_EQ(ui::runHeadless(w, events, log), 0) << log.str();
    EXPECT_EQ(log.str().find("ignored"), std::string::npos) << log.str();

    const std::string start = readText(dir / "depth_start.txt");
    EXPECT_TRUE(hasLine(start,
                        "text x=0.000 y=10.000 font=\"Times New Roman\" size=14 bold=1 "
                        "text=\"Calcolo  dello  SPESSORE  D'INDURIMENTO  DI  SUPERFICIE\""))
        << start;
    EXPECT_TRUE(contains(start, "text=\"            Battere  Invio\"")) << start;
    EXPECT_TRUE(contains(start, "name=Command1 visible=0")) << start;

    const std::string levels = readText(dir / "depth_levels.txt");
    // Counts each "Livello " caption that has a continued text after it. Searching again from at +
    // 1 keeps the same match from being found twice, so three levels give three hits.
    std::size_t lines = 0;
    for (auto at = levels.find("text=\"Livello \"\ntext x=+ y="); at != std::string::npos;
         at = levels.find("text=\"Livello \"\ntext x=+ y=", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << levels;
    EXPECT_TRUE(contains(levels, "text=\" 1\"\ntext x=+")) << levels;
    EXPECT_TRUE(contains(levels, "text=\" :   pH =\"")) << levels;
    EXPECT_TRUE(contains(
        levels, "text=\"            Battere  Invio  per procedere o altro tasto per rinunciare\""));

    const std::string input = readText(dir / "depth_input.txt");
    EXPECT_TRUE(contains(input,
                         "text=\"          Input dati e nota  -  Pressioni e "
                         "sollecitazioni in  N / mm²\""))
        << input;
    EXPECT_TRUE(hasLine(input, "focus name=Text1"));
    EXPECT_TRUE(contains(input, "name=Label2 visible=1"));
    EXPECT_TRUE(contains(input, "text=\" PIGNONE: Input la pressione limite di fatica, pH_lim1\""));
    EXPECT_TRUE(contains(input, "name=Text2 visible=1 enabled=0"));
    EXPECT_TRUE(contains(input, "name=Text7 visible=1 enabled=0"));

    const std::string choice = readText(dir / "depth_choice.txt");
    EXPECT_TRUE(contains(choice, "text=\" Output in video e stampa in italiano\"")) << choice;
    EXPECT_TRUE(contains(choice, "name=Text1 visible=1 enabled=1 focus=0 font=")) << choice;
    EXPECT_TRUE(contains(choice, "text=\" 2\"")) << choice;

    const std::string result = readText(dir / "depth_result.txt");
    // The result page is drawn on this user scale, which the geometry of the page texts depends
    // on.
    EXPECT_TRUE(hasLine(result, "scale left=-17.500 top=0.000 width=190.000 height=125.000"))
        << result;
    // Both gears carburised and deeper than 0.15·Mn: the page starts at 12.
    EXPECT_TRUE(contains(result,
                         "text x=0.000 y=12.000 font=\"MS Sans Serif\" size=14 bold=1 "
                         "text=\"PIGNONE 1\""))
        << result;
    EXPECT_TRUE(contains(result, "text=\"Calcolo per i livelli da n. 1 a n. 2\""));
    EXPECT_TRUE(contains(result, "text=\"Pressione di Hertz\"\ntext x=+"));
    EXPECT_TRUE(contains(result, "text=\" equivalente\""));
    EXPECT_TRUE(contains(result, "text=\"RUOTA 2 ESTERNA\""));
    EXPECT_TRUE(contains(result, "text=\"Riduttore nastro\""));
    EXPECT_TRUE(contains(result, "name=Text1 visible=0"));

    const std::string menu = readText(dir / "depth_menu.txt");
    EXPECT_TRUE(contains(menu, "name=Command22 visible=1 enabled=1")) << menu;
    // The print at the end of the script starts Vuvori once and nothing else.
    EXPECT_EQ(readText(dir / "launches.txt"), "Vuvori\n");

    // What Vuvori reads: INDUR1 and INDUR2 alike and kept, the result files of run mode 5.
    const WorkstationState& st = w.state();
    // The script ends back at the menu, so the phase is 0 again. gearSelector 3 goes with both
    // gears being checked, as the RUOTA 2 heading above shows.
    EXPECT_EQ(st.caseDepthPhase, 0);
    EXPECT_EQ(st.methodCode(), kIso6336);
    EXPECT_EQ(st.caseDepth.gearSelector, 3);
    EXPECT_EQ(st.caseDepth.levels, 2);
    const std::string indur1 = readText(dir / "INDUR1");
    EXPECT_EQ(indur1, readText(dir / "INDUR2"));
    EXPECT_EQ(readIndur(dir / "INDUR1"), indurFromCaseDepth(st.caseDepth, st.runLabel.text));
    // INDUR1 is the same file as INDUR2. It must also equal what indurFromCaseDepth builds from
    // the state and the run label, in 17 newline-terminated lines.
    EXPECT_EQ(std::count(indur1.begin(), indur1.end(), '\n'), 17);
    // After the check, GEOCAR carries the case-depth report code instead of the rating method.
    EXPECT_EQ(readGeocar(dir / "GEOCAR").methodCode(), kCaseDepthReport);
}

// The three steps on the shipped sample file1 with set k and the levels given, at the menu.
void preparedCheck(Session& s, int factorSet, std::vector<SampleLevel> levels) {
    // The levels are taken by value and moved into the setup, so the caller's vector is copied
    // once at most.
    SampleSetup o;
    o.geometry = "file1";
    o.factorSet = factorSet;
    o.levels = std::move(levels);
    prepareSample(s, o);
}

// Each level is {n1, t1, hours}, as in case.toml further down. For example, {300, 9000, 2000} is
// n1 = 300, t1 = 9000 for 2000 hours.
const std::vector<SampleLevel> kThreeLevels = {
    {300, 9000, 2000}, {300, 7000, 8000}, {300, 4775, 20000}};

// Types text into the box and Enter, as a user does.
void enter(Session& s, int k, const std::string& text) {
    // For k = 3 the box is "Text3".
    const std::string box = "Text" + std::to_string(k);
    // The box is cleared first so the typed characters do not add to what a click or an earlier
    // input left there.
    s.w.textBox(k).text.clear();
    // An ASSERT inside this void helper only leaves the helper. The test goes on, and the failure
    // is still recorded.
    for (char c : text)
        ASSERT_EQ(s.w.key(box, static_cast<unsigned char>(c)), ui::Delivery::Delivered);
    ASSERT_EQ(s.w.key(box, ui::kKeyEnter), ui::Delivery::Delivered) << box;
}

// From the menu to the input dialogue.
void openInput(Session& s) {
    // The check is started from the menu, and Enter on the key line then moves it through the
    // pages before the input.
    ASSERT_EQ(s.w.click("Command22"), ui::Delivery::Delivered);
    // Phase 1, and phase 2 before the input flag is set, are the pages that Enter moves on. The
    // loop stops once the input boxes are open.
    while (s.st().caseDepthPhase == 1 || (s.st().caseDepthPhase == 2 && !s.st().caseDepthInputFlag))
        s.w.key("Text88", ui::kKeyEnter);
    ASSERT_EQ(s.st().caseDepthInputFlag, 1);
}

TEST(CaseDepthDialogue, LevelsAndLimitsAreCheckedAndTheBoxStaysOpen) {
    Session s({}, shippedFolder());
    preparedCheck(s, 1, kThreeLevels);
    openInput(s);
    struct Case {
        int box;
        const char* typed;
        const char* caption;  // of Label<box> afterwards
        const char* text;     // of the box afterwards
        const char* focus;
    };
    // The cases run in order on one open dialogue, so each starts where the one before left off.
    // "9" is capped at the three prepared levels. "2,7" keeps 2, with the comma as the decimal
    // sign. "1900,0004" is shown and stored as 1900. "1000" is accepted but marked as not severe.
    const Case cases[] = {
        {1, "-2", "   Il numero di livelli non può essere negativo !  Correggere.", "", "Text1"},
        {1, "0", " Numero di livelli danneggianti su cui eseguire il calcolo",
         " 1   (non può essere zero !)", "Text2"},
        {1, "9", " Numero di livelli danneggianti su cui eseguire il calcolo", " 3   (max !)",
         "Text2"},
        {1, "2,7", " Numero di livelli danneggianti su cui eseguire il calcolo", " 2", "Text2"},
        {2, "0", "   pH_lim deve essere maggiore di 0 !", "", "Text2"},
        {2, "-1900", "   pH_lim deve essere maggiore di 0 !", "", "Text2"},
        {2, "1900,0004", " PIGNONE: Input la pressione limite di fatica, pH_lim1", " 1900",
         "Text3"},
        {3, "0", "   sigma_id_lim deve essere maggiore di 0 !", "", "Text3"},
        {3, "1000", " Compressione ideale limite di fatica sotto superficie, sigma_id_lim1",
         " 1000  -  calcolo non elaborabile - situazione non gravosa", "Text4"},
        {3, "500", " Compressione ideale limite di fatica sotto superficie, sigma_id_lim1", " 500",
         "Text4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in Text" + std::to_string(c.box));
        enter(s, c.box, c.typed);
        EXPECT_EQ(s.w.label(c.box).text, c.caption);
        EXPECT_EQ(s.w.textBox(c.box).text, c.text);
        EXPECT_EQ(s.w.focus(), c.focus);
        // No refusal closes the input. The flag stays 1 through every case.
        EXPECT_EQ(s.st().caseDepthInputFlag, 1);
    }
    // These are the values left by the last accepted entry in each box. Si(1) is positive because
    // sigma_id_lim1 ended at 500; the not-severe 1000 gives Si(1) = 0, as the next test shows.
    const CaseDepth& d = s.st().caseDepth;
    EXPECT_EQ(d.levels, 2);
    EXPECT_EQ(d.pHlim(1), 1900.0);
    EXPECT_EQ(d.sigmaIdLim(1), 500.0);
    EXPECT_GT(d.Si(1), 0.0);
    // A click empties a box; the value stays until the next Enter.
    s.w.click("Text3");
    EXPECT_EQ(s.w.textBox(3).text, "");
    EXPECT_EQ(d.sigmaIdLim(1), 500.0);
    // The output choice cycles by click.
    enter(s, 4, "1900");
    enter(s, 5, "520");
    enter(s, 6, "");
    EXPECT_EQ(s.w.focus(), "Text7");
    // Three clicks in a row give the three choices in this order.
    for (const char* text : {" Output in video e stampa in italiano",
                             " Output in video e stampa in inglese", " Output soltanto in video"}) {
        s.w.click("Text7");
        EXPECT_EQ(s.w.textBox(7).text, text);
    }
}

TEST(CaseDepthDialogue, CarburisedPinionWithAPlainSteelWheel) {
    Session s({}, shippedFolder());
    preparedCheck(s, 4, kThreeLevels);  // Dhf4: codes 30 and 20
    // Command22 is offered for this factor set too, even though only the pinion is carburised.
    EXPECT_TRUE(s.w.command(22).visible);
    openInput(s);
    // The wheel boxes show " -" and stay disabled, so Enter in Text3 goes straight to the note.
    for (int k : {4, 5}) {
        EXPECT_EQ(s.w.textBox(k).text, " -");
        EXPECT_FALSE(s.w.textBox(k).enabled);
    }
    enter(s, 1, "3");
    enter(s, 2, "1500");
    enter(s, 3, "300");
    EXPECT_EQ(s.w.focus(), "Text6");  // the wheel is not asked
    enter(s, 6, "");
    s.w.key("Text7", 'x');  // any key confirms
    const WorkstationState& st = s.st();
    // Phase 3 is the result page. gearSelector 1 goes with the pinion alone, against 3 when both
    // gears are checked.
    EXPECT_EQ(st.caseDepthPhase, 3);
    EXPECT_EQ(st.caseDepth.gearSelector, 1);
    // The wheel values are never set and stay 0.
    EXPECT_EQ(st.caseDepth.sigmaIdLim(2), 0.0);
    EXPECT_EQ(st.caseDepth.Si(2), 0.0);
    // pH_eq over three levels is above pH_lim 1500: in time, with the permitted stress.
    ASSERT_GT(st.caseDepth.pH(), 1500.0);
    EXPECT_TRUE(drew(s.w, "PIGNONE 1"));
    EXPECT_FALSE(drew(s.w, "RUOTA 2 ESTERNA"));
    // With only the pinion, the page starts at 15, not at 12 as with two carburised gears.
    EXPECT_EQ(yOf(s.w, "PIGNONE 1"), 15.0);
    EXPECT_TRUE(drew(s.w, " efficace"));
    EXPECT_TRUE(drew(s.w, "a tempo"));
    EXPECT_TRUE(drew(s.w, "Compressione unitaria ideale permessa"));
    // Only the σ symbol is drawn at 102.5. Its subscript "_id_P =" is a separate text.
    EXPECT_EQ(textsAt(s.w, 102.5), std::vector<std::string>{"σ"});
    EXPECT_TRUE(drew(s.w, "_id_P ="));
    // The depth is drawn with the same fq2/fVq formatting that the command uses in the last test.
    EXPECT_TRUE(drew(s.w, fVq(fq2(st.caseDepth.Si(1)))));
    // Left without a print: nothing will read the files.
    s.w.key("Text88", 'x');
    EXPECT_FALSE(fs::exists(s.dir / "INDUR1"));
    EXPECT_FALSE(fs::exists(s.dir / "INDUR2"));
    EXPECT_TRUE(s.launcher.started.empty());
    // Command11 is offered again once the result page is left.
    EXPECT_TRUE(s.w.command(11).visible && s.w.command(11).enabled);
}

TEST(CaseDepthDialogue, OneLevelNeverAsksNAndUsesThePressureOfTheLevel) {
    Session s({}, shippedFolder());
    preparedCheck(s, 1, {{300, 9000, 2000}});
    s.w.click("Command22");
    // With a single level the click goes straight to phase 2, which asks to go on or give up.
    EXPECT_EQ(s.st().caseDepthPhase, 2);
    EXPECT_TRUE(
        drew(s.w, "            Battere  Invio  per procedere o altro tasto per rinunciare"));
    s.w.key("Text88", ui::kKeyEnter);
    // The level count is fixed at "1" and disabled, so the input starts at Text2.
    EXPECT_EQ(s.w.textBox(1).text, "1");
    EXPECT_FALSE(s.w.textBox(1).enabled);
    EXPECT_EQ(s.w.focus(), "Text2");
    enter(s, 2, "1900");
    enter(s, 3, "500");
    enter(s, 4, "1900");
    enter(s, 5, "500");
    enter(s, 6, "");
    s.w.key("Text7", ui::kKeyEnter);
    const CaseDepth& d = s.st().caseDepth;
    ASSERT_EQ(s.st().caseDepthPhase, 3);
    EXPECT_EQ(d.levels, 1);
    // Heading 1 names the level and heading 2 calls it the single level. Both are set even with
    // one level.
    EXPECT_EQ(d.heading[1], "Calcolo per il livello di carico n. 1");
    EXPECT_EQ(d.heading[2], "Calcolo per il livello di carico unico");
    EXPECT_TRUE(drew(s.w, "Pressione di Hertz"));
    // With one level there is no equivalent pressure. The level's own pH is drawn first at 109.5,
    // and its value is printed with fq0.
    EXPECT_FALSE(drew(s.w, " equivalente"));
    EXPECT_EQ(textsAt(s.w, 109.5).front(), "pH =");
    EXPECT_TRUE(drew(s.w, numberText(fq0(d.pH()))));
}

TEST(CaseDepthDialogue, EarlierInputsAreShownAgainAndConfirmedAsTheyStand) {
    Session s({}, shippedFolder());
    preparedCheck(s, 1, kThreeLevels);
    openInput(s);
    enter(s, 1, "2");
    enter(s, 2, "1900");
    // sigma_id_lim1 = 1000 is not severe, so the pinion depth comes out 0.
    enter(s, 3, "1000");  // not severe
    enter(s, 4, "1900");
    enter(s, 5, "520");
    enter(s, 6, "seconda prova");
    s.w.click("Text7");
    // From Text7 after the note, two clicks give English, as the heading below shows.
    s.w.click("Text7");  // English
    s.w.key("Text7", ui::kKeyEnter);
    const CaseDepth first = s.st().caseDepth;
    EXPECT_EQ(first.heading[1], "Calculation for load levels from N°. 1 to N°. 2");
    EXPECT_EQ(first.Si(1), 0.0);
    EXPECT_EQ(first.gearSelector, 3);
    // Enter on the key line prints, which starts Vidu.exe for this choice. The INDUR files are
    // kept for Vidu.
    s.w.key("Text88", ui::kKeyEnter);
    EXPECT_EQ(s.launcher.started, std::vector<std::string>{"Vidu.exe"});
    EXPECT_TRUE(fs::exists(s.dir / "INDUR1"));  // Vidu has still to read them

    // The next check: the files go, the inputs come back.
    openInput(s);
    EXPECT_FALSE(fs::exists(s.dir / "INDUR1"));
    EXPECT_TRUE(drew(s.w,
                     "          Battere Invio per conferma, oppure click su un dato da "
                     "modificare"));
    EXPECT_EQ(s.w.textBox(1).text, " 2");
    EXPECT_EQ(s.w.textBox(2).text, " 1900");
    // The not-severe remark is shown again with the value.
    EXPECT_EQ(s.w.textBox(3).text, std::string(" 1000") + kNotSevere);
    EXPECT_EQ(s.w.textBox(5).text, " 520");
    EXPECT_EQ(s.w.textBox(6).text, "seconda prova");
    EXPECT_EQ(s.w.textBox(7).text, " Output soltanto in video");
    EXPECT_EQ(s.w.focus(), "Text7");
    // All seven boxes are open for editing, and the focus is on Text7, so one Enter confirms
    // everything as shown.
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(s.w.textBox(k).enabled) << k;
    s.w.key("Text7", ui::kKeyEnter);
    const CaseDepth again = s.st().caseDepth;
    // Confirming unchanged inputs gives the same twelve values. The heading is Italian again,
    // matching the output box now shown.
    EXPECT_EQ(again.value, first.value);
    EXPECT_EQ(again.heading[1], "Calcolo per i livelli da n. 1 a n. 2");
    EXPECT_EQ(readIndur(s.dir / "INDUR2"), indurFromCaseDepth(again, s.st().runLabel.text));

    // A heavier load factor on the same run (no new label): the kept n on the new pressures.
    s.w.key("Text88", ui::kKeyEnter);
    s.st().duty().KA = 1.5;
    openInput(s);
    s.w.key("Text7", ui::kKeyEnter);
    const CaseDepth heavier = s.st().caseDepth;
    // The kept n = 2 is used. pH rises with KA, and Si(2) follows from the typed 520 over the new
    // pH times bStar.
    EXPECT_EQ(heavier.levels, 2);
    EXPECT_GT(heavier.pH(), first.pH());
    EXPECT_EQ(heavier.Si(2), depthRatio(520 / heavier.pH()) * heavier.bStar());
    // KA goes back to 1.25 before the last part.
    s.st().duty().KA = 1.25;

    // A new n, confirmed at once: the depths follow the new pH.
    s.w.key("Text88", ui::kKeyEnter);
    openInput(s);
    // The click empties Text1, and the new n is entered. Enter on Text7 then confirms the other
    // boxes as they stand.
    s.w.click("Text1");
    enter(s, 1, "3");
    s.w.key("Text7", ui::kKeyEnter);
    const CaseDepth three = s.st().caseDepth;
    // n = 3 brings in the third level, so the equivalent pressure changes and the depths change
    // with it.
    EXPECT_NE(three.pH(), first.pH());
    EXPECT_EQ(three.Si(2), depthRatio(520 / three.pH()) * three.bStar());
}

TEST(CaseDepthDialogue, AnyOtherKeyGivesUpAndTheNextRunDeletesTheFiles) {
    Session s({}, shippedFolder());
    preparedCheck(s, 1, kThreeLevels);
    s.w.click("Command22");
    // Any key but Enter on the phase-2 page gives up at once and returns to the menu with
    // Command12 usable.
    s.w.key("Text88", 'n');
    EXPECT_EQ(s.st().caseDepthPhase, 0);
    EXPECT_TRUE(s.w.command(12).visible && s.w.command(12).enabled);

    openInput(s);
    enter(s, 1, "1");
    enter(s, 2, "1900");
    enter(s, 3, "500");
    enter(s, 4, "1900");
    enter(s, 5, "500");
    enter(s, 6, "");
    // One click on Text7 picks Italian output, and its print starts Vuvori.exe.
    s.w.click("Text7");
    s.w.key("Text7", ui::kKeyEnter);
    s.w.key("Text88", ui::kKeyEnter);
    ASSERT_EQ(s.launcher.started, std::vector<std::string>{"Vuvori.exe"});
    ASSERT_TRUE(fs::exists(s.dir / "INDUR1"));
    // The next output's rating run: Vuvori has long read them.
    s.w.click("Command12");
    EXPECT_FALSE(fs::exists(s.dir / "INDUR1"));
    EXPECT_FALSE(fs::exists(s.dir / "INDUR2"));
    EXPECT_EQ(readGeocar(s.dir / "GEOCAR").methodCode(), kIso6336);
    // The inputs stay for the next check of the same run.
    EXPECT_EQ(s.st().caseDepth.gearSelector, 3);
}

// A key on the key line in the middle of the inputs gives the check up: the boxes serve
// the other dialogues again (they once stayed with the check, and its handlers threw).
TEST(CaseDepthDialogue, GivingUpDuringTheInputsFreesTheBoxes) {
    Session s({}, shippedFolder());
    preparedCheck(s, 1, kThreeLevels);
    openInput(s);
    // The key line is clicked first so that the key goes to it during the input.
    s.w.click("Text88");
    s.w.key("Text88", 'x');
    EXPECT_EQ(s.st().caseDepthPhase, 0);
    EXPECT_EQ(s.st().caseDepthInputFlag, 0);
    // If Text1 still belonged to the check, the Enter would not store KA or move the focus to
    // Text2.
    s.w.click("Command2");  // the duty: KA in Text1, then the level count in Text2
    enter(s, 1, "1,5");
    EXPECT_EQ(s.st().duty().KA, 1.5);
    EXPECT_EQ(s.w.focus(), "Text2");
}

// `tkz case-depth` on a case file with the same inputs as the window.
TEST(CaseDepthAgainstTheCommand, TheSameTwelveValuesAndFiles) {
    const fs::path cliDir = shippedFolder("cli");
    // The same sample, factor set 1, AGMA handbook method, KA 1.25 and the three levels of
    // kThreeLevels as the window gets below.
    std::ofstream(cliDir / "case.toml")
        << "geometry = \"" << (kSampleData / "file1").string()
        << "\"\nfactors = 1\nmethod = \"agma\"\nversion = \"handbook\"\n[duty]\nka = 1.25\n"
           "levels = [{ n1 = 300, t1 = 9000, hours = 2000 }, { n1 = 300, t1 = 7000, hours = "
           "8000 }, { n1 = 300, t1 = 4775, hours = 20000 }]\n";
    const fs::path tkz = fs::path(TKZ_BIN_DIR) / "tkz";
    // The pinion and wheel values go as comma-separated pairs with decimal points, while the
    // window takes decimal commas such as "1750,5". Standard output and standard error go to files
    // read afterwards.
    const std::string cmd = "cd '" + cliDir.string() + "' && '" + tkz.string() +
                            "' case-depth case.toml --levels 3 --ph-lim 1900,1750.5 "
                            "--sigma-id-lim 500,480.25 --note 'nota comune' --dir . --json "
                            "depth.json > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, so both a normal exit and exit code 0 are required. On
    // failure, standard error is printed.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(cliDir / "err.txt");
    const nlohmann::json j = nlohmann::json::parse(readText(cliDir / "depth.json"));

    // The window starts from an AGMA handbook setting too: the check rates ISO 6336 anyway.
    Session s({}, shippedFolder("window"));
    SampleSetup o;
    o.geometry = "file1";
    o.factorSet = 1;
    // Method 3 is the AGMA handbook setting. After the check it is still 3 in the state, as
    // checked below.
    o.method = 3;
    o.levels = kThreeLevels;
    prepareSample(s, o);
    openInput(s);
    enter(s, 1, "3");
    enter(s, 2, "1900");
    enter(s, 3, "500");
    enter(s, 4, "1750,5");
    enter(s, 5, "480,25");
    enter(s, 6, "nota comune");
    s.w.key("Text7", ui::kKeyEnter);
    ASSERT_EQ(s.st().caseDepthPhase, 3);
    EXPECT_EQ(s.st().methodCode(), 3);

    const CaseDepth& d = s.st().caseDepth;
    // The twelve JSON keys in the order of d.value, which is used from index 1. names[k - 1]
    // therefore goes with value[k].
    const char* names[] = {
        "pH_lim1",       "pH_lim2",       "XX",          "pH",          "rC",  "b*",
        "sigma_id_lim1", "sigma_id_lim2", "sigma_id_P1", "sigma_id_P2", "Si1", "Si2"};
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(j[names[k - 1]].get<double>(), d.value[k]) << names[k - 1];
    EXPECT_EQ(j["n"], d.levels);
    EXPECT_EQ(j["gearSelector"], d.gearSelector);
    EXPECT_EQ(j["runLabel"], s.st().runLabel.text);
    // The INDUR files from both paths must be byte for byte the same.
    EXPECT_EQ(readText(cliDir / "INDUR1"), readText(s.dir / "INDUR1"));
    EXPECT_EQ(readText(cliDir / "INDUR2"), readText(s.dir / "INDUR2"));
    // The page's figures, printed by the command as the window draws them.
    const std::string printed = readText(cliDir / "out.txt");
    // Each figure is formatted with the same helpers. It must be both drawn in the window and
    // found in the command's standard output.
    for (const std::string& figure : std::vector<std::string>{
             fVq(fq3(d.rC())), fVq(fq2(d.Si(1))), fVq(fq2(d.Si(2))), numberText(fq0(d.pH()))}) {
        EXPECT_TRUE(drew(s.w, figure)) << figure;
        EXPECT_NE(printed.find(figure), std::string::npos) << figure << "\n" << printed;
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
