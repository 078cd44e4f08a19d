// Step 1, the geometry-file prompt: reading the shipped samples and the fixtures, the summary
// in the text area, the missing useful face width, the single-gear file and a failed read.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/angles.h"
#include "tests/workstation/dialog_fixture.h"

namespace tkz::workstation::testing {
namespace {

constexpr const char* kNotFound =
    "    File non trovato! Correggere, oppure Click + Invio per svuotare e tornare al menu";

// The y of the first text drawn that equals `text`; -1 when none.
double yOf(const Workstation& w, const std::string& text) {
    for (const ui::TextItem& t : texts(w))
        if (t.text == text) return t.y;
    return -1;
}

TEST(GeometryDialogue, ShippedFilesShowTheirSummaryAndOpenTheDuty) {
    struct Case {
        int file;
        const char* description;
        std::vector<std::string> hint;
    };
    const Case cases[] = {
        {1,
         "Riduttore per nastro trasportatore - stadio lento a denti diritti, Mn 8, Z 21/67",
         {"Acciaio cementato / acciaio cementato.",
          "Input momenti a piacere entro un massimo orientativo di ", "5000 Nm."}},
        {2,
         "Motoriduttore compatto per automazione - coppia elicoidale Mn 1,75, Z 19/58, beta 15°",
         {"Acciaio cementato / acciaio cementato.",
          "Input momenti a piacere entro un massimo orientativo di ", "50 Nm."}},
        {3,
         "Riduttore epicicloidale - satellite e corona a dentatura interna, Mn 6, Z 23/71",
         {"Input momenti a piacere entro un massimo orientativo di 4000 Nm."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Steps t;
        t.click("Command1");
        EXPECT_EQ(t.st().dialogueCode, kGeometryPrompt);
        EXPECT_TRUE(t.w().label(2).visible);
        EXPECT_FALSE(t.w().label(2).text.empty());
        EXPECT_EQ(t.w().focus(), "Text2");

        t.key("Text2", '0' + c.file);
        EXPECT_EQ(t.w().textBox(2).text, std::to_string(c.file));
        EXPECT_EQ(t.st().pair().description, c.description);
        EXPECT_EQ(t.st().pair().Bf1, t.st().pair().Bu);
        EXPECT_EQ(t.st().geometryFlag, 1);
        EXPECT_TRUE(t.w().command(2).enabled);
        EXPECT_EQ(t.w().focus(), "Text88");

        // The summary, line after line from y = 55.
        std::vector<std::string> drawn;
        for (const ui::TextItem& item : texts(t.w())) drawn.push_back(item.text);
        std::vector<std::string> expected = {"Sigla:", c.description,
                                             "Promemoria:   ", t.st().pair().memo};
        expected.insert(expected.end(), c.hint.begin(), c.hint.end());
        expected.push_back(
            "Sono libere ipotesi di materiali diversi, con ovvio mutamento del campo di momenti.");
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(yOf(t.w(), "Sigla:"), 55.0);
        EXPECT_DOUBLE_EQ(yOf(t.w(), c.description), 55.0 + 1.5 * 4.3);
        EXPECT_DOUBLE_EQ(yOf(t.w(), "Promemoria:   "), 55.0 + 2.75 * 4.3);
        // The hint starts 1.75 lines below the height the memo line reached.
        const double memoEnd = 55.0 + 2.75 * 4.3 + t.w().textArea().lineHeight();
        EXPECT_DOUBLE_EQ(yOf(t.w(), c.hint[0]), memoEnd + 1.75 * 4.3);

        // The next key on the key line gives the menu back.
        t.keyLine('x');
        EXPECT_EQ(t.st().dialogueCode, kMenu);
        EXPECT_TRUE(t.w().textArea().items().empty());
        EXPECT_EQ(commands(t.w(), true), (std::vector<int>{1, 2, 7, 8, 20}));
    }
}

TEST(GeometryDialogue, SingleGearFileIsNotAPair) {
    Steps t(fixtureGeometry({"single_gear"}));
    t.click("Command1");
    t.key("Text2", '1');
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    ASSERT_EQ(texts(t.w()).size(), 1u);
    EXPECT_EQ(texts(t.w())[0].text,
              "E' stato chiamato un file di ruota singola! Non si può calcolare la resistenza.");
    EXPECT_EQ(texts(t.w())[0].y, 80.0);
    EXPECT_EQ(t.st().geometryFlag, 0);
    EXPECT_FALSE(t.w().command(2).enabled);
    t.keyLine();
    EXPECT_EQ(t.st().geometryFlag, 0);
    EXPECT_FALSE(t.w().command(2).enabled);
}

TEST(GeometryDialogue, FileWithoutOptionalRecordsAndTeethThatAreNotWhole) {
    Steps t(fixtureGeometry({"non_whole_teeth"}));
    t.st().pair().supplInts = {{{7, 8, 9, 9}}};
    t.click("Command1");
    t.key("Text2", '1');
    const GearPair& p = t.st().pair();
    EXPECT_EQ(t.st().geometryFlag, 1);
    EXPECT_FALSE(p.hasRecord7);
    // Items 1 and 2 keep the values before, 3 and 4 become 1.
    EXPECT_EQ(p.supplInts[1], 7);
    EXPECT_EQ(p.supplInts[2], 8);
    EXPECT_EQ(p.supplInts[3], 1);
    EXPECT_EQ(p.supplInts[4], 1);
    EXPECT_EQ(p.z1, 20.3);
    EXPECT_EQ(p.q[5], 80.0);
}

TEST(GeometryDialogue, MissingUsefulFaceWidthIsAskedForAndRefusedWhenNotPositive) {
    // A double-helical file without Bu, made from the double-helical fixture.
    const fs::path geometry = fixtureGeometry({"bu_zero", nullptr});
    GeometryFile doubleHelical = readGeometryFile(kGeometryFixtures / "double_helical");
    doubleHelical.pair.Bu = 0.0;
    writeGeometryFile(geometry / "file2", doubleHelical);

    struct Case {
        int file;
        const char* caption;
    };
    const Case cases[] = {
        {1, "   manca  Bu  larghezza di fascia utile di contatto  -  Input !"},
        {2,
         "   Ingr. bielicoidale - manca  Bu  larghezza di ognuna delle fasce utili di contatto -  "
         "Input !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Steps t(geometry);
        t.click("Command1");
        t.key("Text2", '0' + c.file);
        EXPECT_EQ(t.st().geometryFlag, 0);
        EXPECT_FALSE(t.w().command(2).enabled);
        EXPECT_TRUE(t.w().label(5).visible);
        EXPECT_EQ(t.w().label(5).text, c.caption);
        EXPECT_EQ(t.w().focus(), "Text5");

        // 0 would stop the rating with a division by zero: refused, the prompt stays.
        t.enter("Text5", "0");
        EXPECT_EQ(t.w().label(5).text, "   Bu deve essere maggiore di 0 !  Correggere.");
        EXPECT_EQ(t.w().focus(), "Text5");
        EXPECT_EQ(t.st().geometryFlag, 0);
        EXPECT_EQ(t.st().dialogueCode, kGeometryPrompt);

        t.enter("Text5", "1E400");
        EXPECT_EQ(t.w().label(5).text, "   Numero fuori campo !  Correggere.");
        t.enter("Text5", "40,0004");
        const GearPair& p = t.st().pair();
        EXPECT_EQ(p.Bu, 40.0);  // one helix of a double-helical pair
        EXPECT_EQ(t.st().geometryFlag, 1);
        EXPECT_EQ(t.st().dialogueCode, kMenu);
        EXPECT_TRUE(t.w().textArea().items().empty());
        EXPECT_TRUE(t.w().command(2).enabled);
        // The overlap ratio follows the typed width; the bending widths are asked at the output.
        EXPECT_DOUBLE_EQ(p.epsBeta, 40.0 * fsn(p.beta) / (kPi * p.mn));
        EXPECT_GT(p.epsBeta, 0.0);
        EXPECT_EQ(p.Bf1, 0.0);
        EXPECT_EQ(p.Bf2, 0.0);
    }
}

TEST(GeometryDialogue, LongDescriptionIsSplitAfterTheFirstBlankFromCharacter70) {
    Steps t(fixtureGeometry({"double_helical"}));
    t.click("Command1");
    t.key("Text2", '1');
    const std::string& d = t.st().pair().description;
    ASSERT_EQ(d.size(), 95u);
    EXPECT_EQ(yOf(t.w(), d.substr(0, 74)), 55.0 + 1.5 * 4.3);
    EXPECT_DOUBLE_EQ(yOf(t.w(), d.substr(74)), 55.0 + 2.5 * 4.3);
    // No memo in this file: no "Promemoria".
    EXPECT_EQ(yOf(t.w(), "Promemoria:   "), -1);
}

TEST(GeometryDialogue, FailedReadKeepsThePromptOpen) {
    Steps t(fixtureGeometry({"single_gear", "truncated", nullptr}));
    t.click("Command1");
    for (const int digit : {3, 2}) {  // missing, then malformed
        SCOPED_TRACE(digit);
        t.key("Text2", '0' + digit);
        EXPECT_EQ(t.w().label(2).text, kNotFound);
        EXPECT_EQ(t.w().focus(), "Text2");
        EXPECT_TRUE(t.w().textArea().items().empty());
        EXPECT_EQ(t.st().geometryFlag, 0);
        EXPECT_EQ(t.st().dialogueCode, kGeometryPrompt);
    }
    // A key other than 1, 2, 3 empties the box and keeps the focus.
    t.key("Text2", 'a');
    EXPECT_EQ(t.w().textBox(2).text, "");
    EXPECT_EQ(t.w().focus(), "Text2");
    // Click + Enter, as the caption says, gives the menu back.
    t.click("Text2");
    t.key("Text2", ui::kKeyEnter);
    EXPECT_EQ(t.st().dialogueCode, kMenu);
    EXPECT_EQ(commands(t.w(), true), (std::vector<int>{1, 7, 8, 20}));
}

TEST(GeometryDialogue, ASecondDigitReadsAgainAndAFailureUndoesTheStep) {
    const fs::path geometry = fixtureGeometry({nullptr, nullptr, nullptr});
    for (int n = 1; n <= 2; ++n)
        fs::copy_file(kShippedData / ("file" + std::to_string(n)),
                      geometry / ("file" + std::to_string(n)));
    Steps t(geometry);
    t.click("Command1");
    t.key("Text2", '1');
    EXPECT_EQ(t.st().pair().z1, 21.0);
    t.click("Text2");
    EXPECT_TRUE(t.w().textArea().items().empty());
    t.key("Text2", '2');
    EXPECT_EQ(t.st().pair().z1, 19.0);
    EXPECT_EQ(t.w().textBox(2).text, "2");
    EXPECT_EQ(t.st().geometryFlag, 1);
    // A file that cannot be read leaves no accepted pair behind.
    t.key("Text2", '3');
    EXPECT_EQ(t.st().geometryFlag, 0);
    EXPECT_FALSE(t.w().command(2).enabled);
}

TEST(GeometryDialogue, AKeyOnTheKeyLineWithoutAnAcceptedFileLeavesStepOneUndone) {
    for (const char* detour : {"Command7", "Command8"}) {
        SCOPED_TRACE(detour);
        Steps t;
        t.click("Command1");
        t.click(detour);  // the focus goes to the key line while the prompt is open
        t.keyLine();
        t.keyLine();
        EXPECT_EQ(t.st().geometryFlag, 0);
        EXPECT_FALSE(t.w().command(2).enabled);
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
