// The incompatibility page, the write-and-print dialogue and the printed sheet.
#include <gtest/gtest.h>

#include "archive/incompatibility_page.h"
#include "archive/printout.h"
#include "archive/write_print_dialogue.h"
#include "tests/archive/editor_fixture.h"

namespace tkz::archive::testing {
namespace {

TEST(Incompatibilities, ConditionsInTheirOrder) {
    struct Case {
        const char* what;
        FactorSet set;
        std::vector<int> expected;
    };
    FactorSet grade8 = readFactorSet(kShippedData / "Dhf1");
    grade8.isoGrade = 8;
    grade8.Ra = 0;
    grade8.AF[1] = grade8.AF[2] = 1;
    FactorSet softWheel = readFactorSet(kShippedData / "Dhf4");
    softWheel.HB2 = 0;
    FactorSet equalBidirectional = readFactorSet(kShippedData / "Dhf1");
    equalBidirectional.SigmaFlim[2] = equalBidirectional.SigmaFlimT[2];
    equalBidirectional.sat[1] = equalBidirectional.satT[1];
    const Case cases[] = {
        {"zeros, 30/30", zeroSet(30, 30), {8, 9, 12, 13, 14, 17, 18, 21, 22, 23, 26, 27}},
        {"zeros, 20/20", zeroSet(20, 20), {14, 23}},
        {"shipped set 1", readFactorSet(kShippedData / "Dhf1"), {}},
        {"grade 8, Ra 0", grade8, {3}},
        {"carburised pinion, soft wheel without HB_2", softWheel, {1}},
        {"bidirectional equal to test", equalBidirectional, {14, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(incompatibilities(c.set), c.expected);
    }
    EXPECT_EQ(incompatibilityLines(readFactorSet(kShippedData / "Dhf1")),
              std::vector<std::string>{"-  nessuna riscontrata"});
    EXPECT_STREQ(incompatibilityMessage(8), "-  Iso:  Pignone: materiale e SigmaHlim");
    EXPECT_STREQ(incompatibilityMessage(27), "-  Agma:  Ruota: materiale e say");
}

TEST(IncompatibilityPage, ListsTheMessagesAndEnterGoesBack) {
    const fs::path dir = seededFolder();
    FactorSet zeros = zeroSet(30, 30);
    writeFactorSet(dir / "Dhf9", zeros);
    Session t(dir);
    t.row(9);
    t.click("Command3");
    EXPECT_EQ(t.st().pageMode, kIncompatibilityPage);
    EXPECT_FALSE(t.e.cell(1).visible);
    const auto drawn = texts(t.e);
    ASSERT_EQ(drawn.size(), 14u);
    EXPECT_EQ(drawn[0].text, "POSSIBILI  INCOMPATIBILITA'  O ANOMALIE");
    EXPECT_EQ(drawn[0].y, 18);
    EXPECT_EQ(drawn[1].text, "-  Iso:  Pignone: materiale e SigmaHlim");
    EXPECT_DOUBLE_EQ(drawn[1].y, 18 + 1.5 * 4.5);
    EXPECT_EQ(drawn[12].text, "-  Agma:  Ruota: materiale e say");
    EXPECT_EQ(drawn[13].text, "Battere Invio");
    EXPECT_DOUBLE_EQ(drawn[13].y, drawn[12].y + 1.5 * 4.5);
    EXPECT_EQ(t.e.focus(), "Text88");
    t.keyLine();
    EXPECT_EQ(t.st().pageMode, kNormalPage);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_TRUE(t.e.cell(1).visible);
    EXPECT_EQ(t.st().modified, 0);  // the page only informs
}

TEST(WriteDialogue, SetNumbersFromSixToTwentyFive) {
    struct Case {
        const char* typed;
        std::optional<int> number;
    };
    for (const Case& c :
         {Case{"6", 6}, Case{"25", 25}, Case{"26", {}}, Case{"0", {}}, Case{"5", {}}, Case{"", {}},
          Case{"5.5", 6}, Case{"25.5", {}}, Case{"6,9", 6}, Case{" 1 2", 12}, Case{"1e9", {}}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(archiveNumber(c.typed), c.number);
    }
}

TEST(WriteDialogue, AnUnchangedShippedSetCanOnlyBePrinted) {
    Session t;
    t.row(3);
    t.click("Command4");
    EXPECT_EQ(t.st().pageMode, kWriteDialogue);
    const auto drawn = texts(t.e);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "Il file n.3 non è stato modificato e non si può sovrascrivere.");
    EXPECT_EQ(drawn[0].y, 18);
    EXPECT_EQ(drawn[1].text, "Si possono stampare i dati su carta.");
    EXPECT_FALSE(t.e.label(1).visible);
    EXPECT_FALSE(t.e.textBox(1).visible);
    EXPECT_EQ(t.e.label(2).text,
              "  Click se si vuole la stampa dei dati Tkz,  Invio se non si vuole");
    EXPECT_EQ(t.e.textBox(2).text, "  Vuvori:  no");
    EXPECT_EQ(t.e.focus(), "Text2");
    t.key("Text2", 'x');  // not typed into
    EXPECT_EQ(t.e.textBox(2).text, "  Vuvori:  no");
    t.key("Text2", ui::kKeyEnter);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_TRUE(t.printer.documents.empty());
    EXPECT_FALSE(t.e.quitRequested());
}

TEST(WriteDialogue, AChangedShippedSetIsRefusedUnderItsNumberAndWrittenAsSeven) {
    Session t;
    t.row(3);
    t.row(11);
    t.enter("Text1", "15");  // A2_H (ISO)
    t.click("Command4");
    EXPECT_TRUE(drew(t.e,
                     "I dati esaminati o modificati si possono scrivere in un file e "
                     "stampare su carta."));
    EXPECT_EQ(texts(t.e)[0].x, 15);
    EXPECT_EQ(t.e.label(1).text,
              "  Invio per sovrascrivere  -  oppure prima correggere il numero d'ordine (vietati  "
              "1 - 5  o  > 25)");
    EXPECT_EQ(t.e.textBox(1).text, "3");
    EXPECT_EQ(t.e.focus(), "Text1");
    t.key("Text1", ui::kKeyEnter);
    EXPECT_EQ(t.e.label(1).text, "  Numero d'ordine del file:  VIETATI  DA  1  A  5  o  > 25");
    EXPECT_EQ(t.e.textBox(1).text, "");
    EXPECT_EQ(t.e.focus(), "Text1");
    EXPECT_EQ(readFactorSet(t.dir / "Dhf3").A2H_iso, 16.0);  // untouched
    for (const char* refused : {"26", "0"}) {
        t.enter("Text1", refused);
        EXPECT_EQ(t.e.focus(), "Text1") << refused;
    }
    EXPECT_FALSE(fs::exists(t.dir / "Dhf26"));
    t.enter("Text1", "7");
    const FactorSet seven = readFactorSetRaw(t.dir / "Dhf7");
    EXPECT_EQ(seven.setName, "Dhf7");
    EXPECT_EQ(seven.A2H_iso, 15.0);
    EXPECT_FALSE(seven.hasRecord7);
    EXPECT_EQ(t.st().setFileName, "Dhf7");
    EXPECT_EQ(t.st().setNumber, "7");
    EXPECT_EQ(t.e.focus(), "Text2");
    t.key("Text2", ui::kKeyEnter);
    EXPECT_EQ(t.cell(1).substr(0, 8), "File n.7");
    // The list shows it now.
    t.click("Command2");
    EXPECT_EQ(t.cell(7).substr(0, 8), "  7  -  ");
}

TEST(WriteDialogue, TheLimitsAreAcceptedAndAFailedWriteIsTold) {
    Session t;
    t.row(1);
    t.row(11);
    t.enter("Text1", "15");
    for (const char* n : {"25", "6"}) {
        t.click("Command4");
        t.e.textBox(1).text.clear();
        t.enter("Text1", n);
        EXPECT_TRUE(fs::exists(t.dir / ("Dhf" + std::string(n)))) << n;
        t.key("Text2", ui::kKeyEnter);
    }
    // Dhf8 cannot be written (a folder stands in its place): told, nothing changes.
    fs::create_directories(t.dir / "Dhf8" / "inside");
    t.click("Command4");
    EXPECT_EQ(t.e.textBox(1).text, "6");
    t.key("Text1", ui::kKeyBackspace);
    t.enter("Text1", "8");
    EXPECT_TRUE(drewPart(t.e, "Il file Dhf8 non si è potuto scrivere")) << allText(t.e);
    EXPECT_EQ(t.e.focus(), "Text1");
    EXPECT_EQ(t.st().setNumber, "6");
    EXPECT_TRUE(fs::is_directory(t.dir / "Dhf8" / "inside"));
}

TEST(WriteDialogue, CallModeTwoMayArchiveNothingAndEndsTheProgram) {
    const fs::path dir = seededFolder();
    handOver(dir, readFactorSet(dir / "Dhf1"), "Elaborazione n. 5", "Coppia");
    Session t(dir);
    t.row(15);
    t.enter("Text1", "45");
    t.click("Command4");
    EXPECT_TRUE(drew(t.e,
                     "Benché il controllo sia destinato ad una specifica applicazione, i "
                     "dati si possono archiviare e stampare."));
    EXPECT_EQ(t.e.label(1).text,
              "  Invio per  Tkzaut  -  oppure prima scrivere il numero d'ordine di un file "
              "(vietati  1 - 5  o  > 25)");
    EXPECT_EQ(t.e.textBox(1).text, "");
    t.key("Text1", ui::kKeyEnter);
    for (int n = 6; n <= 25; ++n) EXPECT_FALSE(fs::exists(dir / archiveFileName(n))) << n;
    EXPECT_EQ(t.e.focus(), "Text2");
    EXPECT_EQ(readFactorSet(dir / "Dhf").A2F_iso, 45.0);  // the working set is current
    t.key("Text2", ui::kKeyEnter);
    EXPECT_TRUE(t.e.quitRequested());
    EXPECT_TRUE(t.printer.documents.empty());
}

TEST(Printout, PrintsTheSheetAndToldWhereItWent) {
    Session t;
    t.printer.destination = "/tmp/tkzdati-3.pdf";
    t.row(3);
    t.click("Command4");
    t.click("Text2");
    EXPECT_EQ(t.printer.documents, std::vector<std::string>{"tkzdati-3"});
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_TRUE(drew(t.e, "Dati Tkz stampati in /tmp/tkzdati-3.pdf")) << allText(t.e);
    const std::string& sheet = t.printer.text;
    EXPECT_NE(sheet.find("1 line -3.000 18.000 157.000 18.000\n"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("1 line -3.000 26.000 -3.000 18.000\n"), std::string::npos);
    EXPECT_NE(sheet.find("1 40.000 20.000 \"Times New Roman\" 12 0 \"Tkzdati  -  Parametri "
                         "costanti per Tkzaut\"\n"),
              std::string::npos);
    EXPECT_NE(sheet.find("1 0.000 30.000 \"Times New Roman\" 12 0 \"Numero d'ordine del file:  "
                         "3\"\n"),
              std::string::npos);
    // The lines of the data page from y = 30 + 2 x 4.5, 1.25 x 4.5 apart, in 11 points.
    EXPECT_NE(sheet.find("1 0.000 39.000 \"Times New Roman\" 11 0 \"File n.3  -  Didascalia:  "),
              std::string::npos);
    EXPECT_NE(sheet.find("1 0.000 44.625 \"Times New Roman\" 11 0 \"Materiale del pignone:  "),
              std::string::npos);
    EXPECT_NE(sheet.find("1 0.000 168.375 \"Times New Roman\" 11 0 \"    \"\"       Esponente "
                         "2° ramo curva rottura  A2_F = 56\"\n"),
              std::string::npos)
        << sheet;
}

TEST(Printout, APrinterErrorIsToldAndTheProgramStaysUsable) {
    const fs::path dir = seededFolder();
    handOver(dir, readFactorSet(dir / "Dhf1"), "Elaborazione n. 5", "Coppia");
    Session t(dir);
    t.printer.failure = "stampante non in linea";
    t.click("Command4");
    t.click("Text2");
    EXPECT_FALSE(t.e.quitRequested());
    EXPECT_TRUE(drew(t.e, "La stampa non è riuscita: stampante non in linea")) << allText(t.e);
    EXPECT_EQ(t.e.focus(), "Text2");
    // Again, now with the printer back: the sheet goes out and, its place told, the next key
    // ends the program.
    t.printer.failure.clear();
    t.printer.destination = "Stampante HL";
    t.click("Text2");
    EXPECT_FALSE(t.e.quitRequested());
    EXPECT_TRUE(drewPart(t.e, "Dati Tkz stampati in Stampante HL")) << allText(t.e);
    t.keyLine();
    EXPECT_TRUE(t.e.quitRequested());
}

TEST(Printout, CallModeTwoPrintsTheRunLabelAndThePairDescription) {
    EditorState s;
    s.callMode = kCalledByTkzaut;
    s.set = readFactorSet(kShippedData / "Dhf2");
    s.set.runLabel = "Elaborazione n. 17";
    s.setNumber = "2";
    struct Case {
        std::string description;
        std::vector<std::string> lines;
    };
    const std::string seventyOne(71, 'a');
    const std::string at72 = seventyOne + " " + std::string(48, 'b');  // 120, blank at 72
    const std::string seventyFive(75, 'c');
    const std::string noBlank(90, 'd');
    const std::string accented = std::string(69, 'e') + "à" + " resto della descrizione oltre";
    const Case cases[] = {
        {seventyFive, {seventyFive}},
        {at72, {seventyOne + " ", std::string(48, 'b')}},
        {noBlank, {noBlank}},
        {accented, {std::string(69, 'e') + "à ", "resto della descrizione oltre"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s.set.pairDescription = c.description;
        ui::TextPrintSink sink;
        sink.printPage(composePrintout(s));
        const std::string& sheet = sink.text();
        EXPECT_NE(sheet.find("1 0.000 30.000 \"Times New Roman\" 12 0 \"Dati messi a punto per "
                             "una specifica applicazione:\"\n1 0.000 34.950 \"Times New Roman\" "
                             "12 0 \"Elaborazione n. 17\"\n"),
                  std::string::npos)
            << sheet;
        double y = 34.95;
        for (const std::string& line : c.lines) {
            y += 4.95;
            char at[32];
            std::snprintf(at, sizeof at, "1 0.000 %.3f ", y);
            EXPECT_NE(sheet.find(std::string(at) + "\"Times New Roman\" 12 0 \"" + line + "\"\n"),
                      std::string::npos)
                << at << "\n"
                << sheet;
        }
        char first[32];
        std::snprintf(first, sizeof first, "1 0.000 %.3f ", y + 9);
        EXPECT_NE(sheet.find(std::string(first) + "\"Times New Roman\" 11 0 \"File n.2  -  "),
                  std::string::npos)
            << sheet;
    }
    const auto [a, b] = splitDescription(at72);
    EXPECT_EQ(a.size(), 72u);
    EXPECT_EQ(a.back(), ' ');
}

}  // namespace
}  // namespace tkz::archive::testing
