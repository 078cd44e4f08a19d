// Start-up (list or working set), the list page, loading a set, the help page, highlighting
// and the exits.
#include <gtest/gtest.h>

#include "tests/archive/editor_fixture.h"

namespace tkz::archive::testing {
namespace {

constexpr const char* kSet1Caption =
    "Acciaio cementato / acciaio cementato - dentature rettificate";

void addSet(const fs::path& dir, int n, const std::string& caption) {
    FactorSet set = readFactorSet(dir / "Dhf1");
    set.setName = archiveFileName(n);
    set.caption = caption;
    writeFactorSet(dir / archiveFileName(n), set);
}

TEST(StartUp, WithoutAWorkingSetHandedOverTheListComes) {
    struct Case {
        const char* name;
        const char* dhf;  // nullptr: no file
    };
    const FactorSet six = readFactorSet(kShippedData / "Dhf1");
    const std::string sixRecords = factorSetBytes(six);
    for (const Case& c : {Case{"no Dhf", nullptr}, Case{"six records", sixRecords.c_str()},
                          Case{"unreadable", "\"Dhf\",\"rotto\""}}) {
        SCOPED_TRACE(c.name);
        const fs::path dir = seededFolder(c.name[0] == 'n' ? "a" : c.name[0] == 's' ? "b" : "c");
        if (c.dhf) std::ofstream(dir / "Dhf", std::ios::binary) << c.dhf;
        Session t(dir);
        EXPECT_EQ(t.st().callMode, kStartedAlone);
        EXPECT_EQ(t.st().editState, kListState);
        EXPECT_EQ(t.e.caption(), kCaption);
        EXPECT_TRUE(t.e.command(2).enabled);
        EXPECT_FALSE(t.e.command(3).enabled);
        EXPECT_FALSE(t.e.command(4).enabled);
        EXPECT_EQ(t.e.command(5).text, "Esc = uscita");
        EXPECT_EQ(t.cell(1), std::string("  1  -  ") + kSet1Caption);
        EXPECT_EQ(t.e.focus(), "Text88");
        // The working set is left alone.
        EXPECT_EQ(fs::exists(dir / "Dhf"), c.dhf != nullptr);
    }
}

TEST(StartUp, AWorkingSetWithItsRunLabelIsShownAtOnceAndWrittenBack) {
    const fs::path dir = seededFolder();
    FactorSet set = readFactorSet(dir / "Dhf3");
    handOver(dir, set, "Elaborazione n. 12", "Coppia di prova");
    Session t(dir);
    EXPECT_EQ(t.st().callMode, kCalledByTkzaut);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_FALSE(t.e.command(2).enabled);
    EXPECT_TRUE(t.e.command(3).enabled);
    EXPECT_TRUE(t.e.command(4).enabled);
    EXPECT_EQ(t.e.command(5).text, "Esc = ritorno");
    EXPECT_EQ(t.st().setNumber, "3");
    EXPECT_EQ(t.cell(1).substr(0, 8), "File n.3");
    // Written back at once: six records, the name of the file it is.
    const FactorSet back = readFactorSetRaw(dir / "Dhf");
    EXPECT_FALSE(back.hasRecord7);
    EXPECT_EQ(back.setName, "Dhf");
    EXPECT_EQ(back.KHbeta, set.KHbeta);
}

TEST(StartUp, FontsAndLayoutFollowTheWindowWidth) {
    struct Case {
        int width;
        int base;
        const char* buttonFont;
        double areaSize;
        bool areaBold;
    };
    for (const Case& c :
         {Case{1000, 8, "MS Sans Serif", 11, false}, Case{1100, 10, "Times New Roman", 12, true},
          Case{1280, 12, "Times New Roman", 14, true}}) {
        SCOPED_TRACE(c.width);
        Session t(seededFolder(std::to_string(c.width)), c.width);
        EXPECT_EQ(t.st().baseFontSize, c.base);
        EXPECT_EQ(t.e.command(4).font.family, c.buttonFont);
        EXPECT_EQ(t.e.textArea().font().size, c.areaSize);
        EXPECT_EQ(t.e.textArea().font().bold, c.areaBold);
        if (c.width > 1000) {
            EXPECT_EQ(t.e.cell(7).font.size, c.base);
        }
    }
    Session t;
    EXPECT_DOUBLE_EQ(t.e.command(5).geometry.left, .79);
    EXPECT_DOUBLE_EQ(t.e.cell(25).geometry.top, .87);
    EXPECT_DOUBLE_EQ(t.e.label(7).geometry.top, .76);
    EXPECT_DOUBLE_EQ(t.e.textBox(7).geometry.top, .79);
    EXPECT_FALSE(t.e.cell(1).border);
    EXPECT_EQ(t.e.textArea().scale().left, -10);
    EXPECT_EQ(t.e.textArea().scale().width, 210);
    EXPECT_EQ(t.e.textArea().backColor(), ui::kWhite);
}

TEST(ListPage, EntriesLineUpAndAMissingSetIsToldWithoutChangingAnything) {
    const fs::path dir = seededFolder();
    addSet(dir, 7, "Settimo");
    addSet(dir, 12, "Dodicesimo");
    Session t(dir);
    EXPECT_EQ(t.cell(7), "  7  -  Settimo");
    EXPECT_EQ(t.cell(12), "12  -  Dodicesimo");
    EXPECT_EQ(t.cell(8), "");
    for (int r = 1; r <= 25; ++r) EXPECT_TRUE(t.e.cell(r).visible) << r;

    // Set 8 is missing, set 12 has gone since the list was made.
    fs::remove(dir / "Dhf12");
    for (int r : {8, 12}) {
        SCOPED_TRACE(r);
        t.row(r);
        EXPECT_TRUE(drew(t.e, "   Il gruppo di dati Dhf" + std::to_string(r) +
                                  " manca o non è leggibile!  Click su un altro codice."))
            << allText(t.e);
        EXPECT_EQ(t.st().editState, kListState);
        EXPECT_EQ(t.st().callMode, kStartedAlone);
        EXPECT_FALSE(t.e.command(3).enabled);
    }
    // Another set loads.
    t.row(7);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_EQ(t.st().callMode, kSetShown);
    EXPECT_EQ(t.st().setFileName, "Dhf7");
    EXPECT_EQ(t.cell(1), "File n.7  -  Didascalia:  Settimo");
    EXPECT_TRUE(t.e.command(3).enabled && t.e.command(4).enabled);
    EXPECT_EQ(t.st().modified, 0);
    // Back to the list: nothing modified any more.
    t.row(6);
    t.click("Command2");
    EXPECT_EQ(t.st().editState, kListState);
    EXPECT_EQ(t.st().modified, 0);
    EXPECT_EQ(t.cell(7), "  7  -  Settimo");
}

TEST(Highlighting, AClickOnTheWindowTogglesItAndTheCellUnderTheMouseTurnsYellow) {
    Session t;
    t.e.move("Text13");
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(t.e.cell(r).backColor, ui::kWhite) << r;
    t.click("window");
    t.e.move("Text13");
    t.e.move("Text14");
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(t.e.cell(r).backColor, r == 4 ? ui::kYellow : ui::kWhite) << r;
    t.keyLine('x');  // a key clears the highlights
    EXPECT_EQ(t.e.cell(4).backColor, ui::kWhite);
    // A click on a set turns the highlighting off.
    t.row(1);
    t.e.move("Text15");
    EXPECT_EQ(t.e.cell(5).backColor, ui::kWhite);
    // Typing into a cell changes nothing.
    t.key("Text15", 'x');
    EXPECT_EQ(t.cell(5).find('x'), std::string::npos);
}

TEST(HelpPage, ShowsItsLinesAndAKeyOrAClickLeavesIt) {
    Session t;
    t.click("Command1");
    EXPECT_EQ(t.st().helpFlag, 1);
    EXPECT_FALSE(t.e.cell(1).visible);
    const auto drawn = texts(t.e);
    ASSERT_EQ(drawn.size(), 14u);
    EXPECT_EQ(drawn[0].text,
              "Il programma  Tkzdati esamina, modifica e archivia fino a 25 file di dati TKZ che "
              "restano");
    EXPECT_EQ(drawn[0].y, 25);
    EXPECT_DOUBLE_EQ(drawn[3].y, 25 + 4.5 * 3.5);  // after two steps of 1 and one of 1.5
    EXPECT_EQ(drawn[13].text, "Click o Invio");
    EXPECT_EQ(drawn[13].x, 130);
    EXPECT_DOUBLE_EQ(drawn[13].y, drawn[12].y + 4.5 * 2);
    // Call mode 0: back to the list.
    t.keyLine();
    EXPECT_EQ(t.st().helpFlag, 0);
    EXPECT_EQ(t.st().editState, kListState);
    // Call mode 1: a click on the window goes back to the data page.
    t.row(2);
    t.click("Command1");
    t.click("window");
    EXPECT_EQ(t.st().helpFlag, 0);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_EQ(t.st().highlight, 0);
}

TEST(Exit, EscWritesTheWorkingSetInCallModeTwoTheCommandWritesNothing) {
    const fs::path dir = seededFolder();
    handOver(dir, readFactorSet(dir / "Dhf1"), "Elaborazione n. 3", "Coppia");
    {
        Session t(dir);
        fs::remove(dir / "Dhf");
        t.click("Command5");
        EXPECT_TRUE(t.e.quitRequested());
        EXPECT_FALSE(fs::exists(dir / "Dhf"));
    }
    handOver(dir, readFactorSet(dir / "Dhf1"), "Elaborazione n. 3", "Coppia");
    {
        Session t(dir);
        fs::remove(dir / "Dhf");
        t.keyLine(ui::kKeyEsc);
        EXPECT_TRUE(t.e.quitRequested());
        EXPECT_EQ(readFactorSet(dir / "Dhf").caption, readFactorSet(dir / "Dhf1").caption);
    }
    // Started alone, Esc writes nothing.
    Session alone(seededFolder("alone"));
    alone.row(1);
    alone.keyLine(ui::kKeyEsc);
    EXPECT_TRUE(alone.e.quitRequested());
    EXPECT_FALSE(fs::exists(alone.dir / "Dhf"));
}

TEST(Exit, AWorkingSetThatCannotBeWrittenIsToldAndTheProgramStays) {
    const fs::path dir = seededFolder();
    handOver(dir, readFactorSet(dir / "Dhf1"), "Elaborazione n. 3", "Coppia");
    Session t(dir);
    // The working folder has gone away under the program.
    fs::remove_all(dir);
    t.keyLine(ui::kKeyEsc);
    EXPECT_FALSE(t.e.quitRequested());
    EXPECT_TRUE(drewPart(t.e, "Il file Dhf non si è potuto scrivere")) << allText(t.e);
    // Every data page tells it too, and stays usable.
    t.keyLine();
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_TRUE(drewPart(t.e, "Il file Dhf non si è potuto scrivere")) << allText(t.e);
    t.click("Command5");
    EXPECT_TRUE(t.e.quitRequested());
}

}  // namespace
}  // namespace tkz::archive::testing
