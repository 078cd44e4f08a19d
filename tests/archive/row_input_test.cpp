// The inputs of the data page's rows: prompts in order, readings, refusals, the chaining of
// rows 12 -> 13 and 20 -> 21, the page texts; the material choice.
#include "archive/row_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/archive/editor_fixture.h"

namespace tkz::archive::testing {
namespace {

// Set 1 on the data page.
struct Loaded : Session {
    Loaded() { row(1); }
};

TEST(Reading, ThreeDecimalsWholeAndInteger) {
    struct Case {
        const char* typed;
        Reading reading;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,2345", Reading::Decimals3, 1.235},
        {"1.0005", Reading::Decimals3, 1.001},
        {"", Reading::Decimals3, 0.0},
        {"abc", Reading::Decimals3, 0.0},
        {"150,5", Reading::Whole, 151.0},
        {"-2.5", Reading::Whole, -2.0},
        {"6,9", Reading::Integer, 6.0},
        {"6.5", Reading::Integer, 6.0},
        {"7.5", Reading::Integer, 8.0},
        {"32767", Reading::Integer, 32767.0},
        {"32768", Reading::Integer, std::nullopt},
        {"1e308", Reading::Decimals3, std::nullopt},
        {"1e999", Reading::Integer, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(readValue(c.typed, c.reading), c.value);
    }
}

TEST(RowInput, GradeProposesTheAgmaNumber) {
    Loaded t;
    t.row(5);
    EXPECT_EQ(t.st().modified, 1);
    EXPECT_EQ(t.st().editState, 15);
    EXPECT_FALSE(t.e.cell(5).visible);
    EXPECT_EQ(t.e.label(1).text, "  Grado di precisione  Iso");
    EXPECT_EQ(t.e.focus(), "Text1");
    t.enter("Text1", "6");
    EXPECT_EQ(t.e.textBox(1).text, " 6");
    EXPECT_EQ(t.e.textBox(2).text, "10");
    EXPECT_EQ(t.e.focus(), "Text2");
    t.key("Text2", ui::kKeyEnter);  // the proposal kept
    EXPECT_EQ(t.st().set.isoGrade, 6);
    EXPECT_EQ(t.st().set.agmaQuality, 10);
    EXPECT_EQ(t.st().editState, kDataState);

    t.row(5);
    t.enter("Text1", "6");
    t.key("Text2", ui::kKeyBackspace);
    t.key("Text2", ui::kKeyBackspace);
    t.enter("Text2", "11");
    EXPECT_EQ(t.st().set.agmaQuality, 11);
    EXPECT_EQ(t.cell(5), "Grado di precisione medio delle due dentature:   Iso  6,   Agma  11");
}

TEST(RowInput, LoadDistributionFactorsBelowOneAreRefused) {
    Loaded t;
    t.row(6);
    ASSERT_EQ(texts(t.e).size(), 3u);
    EXPECT_EQ(texts(t.e)[2].text, "Per l'Agma si assegna il fattore di distribuzione globale  Km.");
    EXPECT_EQ(texts(t.e)[0].y, 25);
    EXPECT_EQ(t.e.label(3).text, "  Iso:  KHß ");
    t.enter("Text3", "0,95");
    EXPECT_EQ(t.st().set.KHbeta, 0.0);
    EXPECT_EQ(t.e.label(3).text, "  Correggere  KHß  -  non può essere  < 1 !");
    EXPECT_EQ(t.e.textBox(3).text, "");
    EXPECT_EQ(t.e.focus(), "Text3");
    EXPECT_FALSE(t.e.label(4).visible);
    t.enter("Text3", "1,05");
    EXPECT_EQ(t.st().set.KHbeta, 1.05);
    EXPECT_EQ(t.e.textBox(3).text, " 1,05");
    EXPECT_EQ(t.e.label(4).text, "  Agma:  Km");
    t.enter("Text4", "0");
    EXPECT_EQ(t.e.label(4).text, "  Correggere  Km  -  non può essere  < 1 !");
    t.enter("Text4", "1");
    EXPECT_EQ(t.st().set.Km, 1.0);
    EXPECT_EQ(t.st().editState, kDataState);
}

TEST(RowInput, LimitsOfEveryCheckedFactor) {
    struct Case {
        int row;
        const char* firstBox;
        const char* typed;    // the first value of the row
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {14, "Text3", "1", nullptr},
        {14, "Text3", "1,001", "  AF_1  -  non può essere > 1 !"},
        {23, "Text3", "1", nullptr},
        {23, "Text3", "1,2", "  Ky_1  -  non può essere > 1 !"},
        {17, "Text2", "1", nullptr},
        {17, "Text2", "0,999", "  Cf_1  -  non deve essere < 1 !"},
        {13, "Text4", "499,999", nullptr},  // set 1: SigmaFlimT_1 = 500
        {13, "Text4", "500", "  SigmaFlim_1 < SigmaFlimT_1 !"},
        {21, "Text4", "449", nullptr},  // satT_1 = 450
        {21, "Text4", "450", "  sat_1 < satT_1 !"},
        {7, "Text1", "1e400", "   Numero fuori campo !  Correggere."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.typed);
        Loaded t;
        t.row(c.row);
        const std::string label = t.e.control("Label" + std::string(c.firstBox).substr(4)).text;
        t.enter(c.firstBox, c.typed);
        if (c.refusal) {
            EXPECT_EQ(t.e.control("Label" + std::string(c.firstBox).substr(4)).text, c.refusal);
            EXPECT_EQ(t.e.control(c.firstBox).text, "");
            EXPECT_EQ(t.e.focus(), c.firstBox);
        } else {
            EXPECT_NE(t.e.focus(), c.firstBox);
            EXPECT_EQ(t.e.control("Label" + std::string(c.firstBox).substr(4)).text, label);
        }
    }
}

TEST(RowInput, TestStressesChainIntoTheBidirectionalOnes) {
    struct Case {
        int row;
        int chained;
        const char* firstLine;
    };
    const Case cases[] = {
        {12, 23,
         "La tensione limite  SigmaFlim  deve essere ridotta rispetto al valore  SigmaFlimT "
         "(\"Test\")  quando"},
        {20, 31,
         "La tensione limite  sat  deve essere ridotta rispetto al valore  satT di tabella "
         "quando il carico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Loaded t;
        t.row(c.row);
        EXPECT_EQ(t.st().editState, 10 + c.row);
        t.enter("Text1", "600");
        t.enter("Text2", "300");
        EXPECT_EQ(t.st().editState, c.chained);
        ASSERT_EQ(texts(t.e).size(), 6u);
        EXPECT_EQ(texts(t.e)[0].text, c.firstLine);
        EXPECT_DOUBLE_EQ(texts(t.e)[5].y, 25 + 5 * 4.5);
        EXPECT_FALSE(t.e.textBox(1).visible);
        EXPECT_EQ(t.e.focus(), "Text4");
        // The wheel's old bidirectional stress is no longer below the new test stress.
        t.enter("Text4", "500");
        t.enter("Text5", "300");
        EXPECT_EQ(t.e.focus(), "Text5");
        t.enter("Text5", "250");
        EXPECT_EQ(t.st().editState, kDataState);
    }
    Loaded t;
    t.row(12);
    t.enter("Text1", "600,5");
    t.enter("Text2", "300");
    t.enter("Text4", "480");
    t.enter("Text5", "240");
    EXPECT_EQ(t.st().set.SigmaFlimT[1], 600.5);
    EXPECT_EQ(t.st().set.SigmaFlimT[2], 300.0);
    EXPECT_EQ(t.st().set.SigmaFlim[1], 480.0);
    EXPECT_EQ(t.st().set.SigmaFlim[2], 240.0);
}

TEST(RowInput, EveryRowStoresItsItems) {
    struct Case {
        int row;
        std::vector<std::pair<const char*, const char*>> typed;
        bool (*check)(const FactorSet&);
    };
    const Case cases[] = {
        {1,
         {{"Text1", "Nuovo, con virgola"}},
         [](const FactorSet& s) { return s.caption == "Nuovo, con virgola"; }},
        {7,
         {{"Text1", "1400"}, {"Text2", "1300,5"}},
         [](const FactorSet& s) { return s.SigmaHlim[1] == 1400 && s.SigmaHlim[2] == 1300.5; }},
        {8, {{"Text2", "150,5"}}, [](const FactorSet& s) { return s.ni40 == 151; }},
        {8, {{"Text2", ""}}, [](const FactorSet& s) { return s.ni40 == 0; }},
        {9, {{"Text2", "0,8"}}, [](const FactorSet& s) { return s.Ra == 0.8; }},
        {11, {{"Text1", "13,2"}}, [](const FactorSet& s) { return s.A2H_iso == 13.2; }},
        {15, {{"Text1", "40"}}, [](const FactorSet& s) { return s.A2F_iso == 40; }},
        {16,
         {{"Text1", "1500"}, {"Text2", "1400"}},
         [](const FactorSet& s) { return s.sac[1] == 1500 && s.sac[2] == 1400; }},
        {17,
         {{"Text2", "1,1"}, {"Text3", "1,2"}},
         [](const FactorSet& s) { return s.Cf[1] == 1.1 && s.Cf[2] == 1.2; }},
        {19, {{"Text1", "20"}}, [](const FactorSet& s) { return s.A2H_agma == 20; }},
        {22,
         {{"Text3", "900"}, {"Text4", "800"}},
         [](const FactorSet& s) { return s.say[1] == 900 && s.say[2] == 800; }},
        {23,
         {{"Text3", "0,75"}, {"Text4", "1"}},
         [](const FactorSet& s) { return s.Ky[1] == 0.75 && s.Ky[2] == 1; }},
        {24, {{"Text1", "50"}}, [](const FactorSet& s) { return s.A2F_agma == 50; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Loaded t;
        t.row(c.row);
        for (const auto& [box, text] : c.typed) t.enter(box, text);
        EXPECT_EQ(t.st().editState, kDataState);
        EXPECT_TRUE(c.check(t.st().set));
    }
}

TEST(RowInput, TheFinishPageDrawsTheGreaterOrEqualSign) {
    Loaded t;
    t.row(17);
    const auto drawn = texts(t.e);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].text, "Il programma accetta soltanto valori ");
    EXPECT_EQ(drawn[2].text, "≥");
    EXPECT_TRUE(drawn[2].continues);
    EXPECT_DOUBLE_EQ(drawn[2].y, drawn[1].y - 0.4);
    EXPECT_EQ(drawn[3].text, " 1.");
    EXPECT_TRUE(drawn[3].continues);
    EXPECT_EQ(drawn[3].font.family, "MS Sans Serif");
}

TEST(RowInput, ACommandLeavesTheInputAndKeepsWhatWasStored) {
    Loaded t;
    t.row(7);
    t.enter("Text1", "1234");
    t.click("Command3");  // incompatibilità
    EXPECT_EQ(t.st().set.SigmaHlim[1], 1234.0);
    EXPECT_FALSE(t.e.textBox(2).visible);
    t.keyLine();
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_NE(t.cell(7).find("SigmaHlim_1 = 1234,"), std::string::npos) << t.cell(7);
}

TEST(MaterialChoice, OffersTheEightMaterialsAndStoresTheClickedOne) {
    Loaded t;
    t.row(3);
    EXPECT_EQ(t.st().editState, kWheelMaterial);
    EXPECT_EQ(t.st().modified, 1);
    EXPECT_EQ(t.cell(4), "   Click  sul  MATERIALE  DELLA RUOTA");
    EXPECT_EQ(t.cell(6), "ghisa grigia");
    EXPECT_EQ(t.cell(13), "acciaio con trattamento di superficie");
    EXPECT_EQ(t.cell(1), "");
    EXPECT_EQ(t.cell(18),
              "l'ISO propone valutazioni ancor più squalificanti, di dubbia validità secondo "
              "l'autore.");
    t.row(4);   // not a material
    t.row(15);  // a note
    EXPECT_EQ(t.st().editState, kWheelMaterial);
    t.row(8);
    EXPECT_EQ(t.st().set.materialCode[2], 20);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_EQ(t.cell(3), "Materiale della ruota:  acciaio non indurito in superficie");

    t.row(2);
    EXPECT_EQ(t.cell(4), "   Click  sul  MATERIALE  DEL  PIGNONE");
    t.row(9);
    EXPECT_EQ(t.st().set.materialCode[1], 26);
}

TEST(Hardness, PinionCarburisedWheelSoftAsksHB2OrTheFactors) {
    Loaded t;
    t.st().set.materialCode[2] = 20;
    t.row(10);
    EXPECT_EQ(t.st().editState, kHardnessState);
    EXPECT_EQ(texts(t.e).size(), 7u);
    EXPECT_EQ(texts(t.e)[6].text,
              "In alternativa, invece della durezza, si possono introdurre fattori arbitrari o "
              "calcolati a parte.");
    EXPECT_DOUBLE_EQ(texts(t.e)[6].y, 25 + 5 * 4.5 + 1.5 * 4.5);
    EXPECT_EQ(t.e.focus(), "Text5");
    t.enter("Text5", "280");
    EXPECT_EQ(t.st().set.HB2, 280.0);
    EXPECT_EQ(t.st().set.ZW2, 0.0);
    EXPECT_EQ(t.st().set.CH2, 0.0);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_EQ(t.cell(4), "Durezza Brinell della ruota sul fianco del dente:  HB_2 = 280 kp/mm²");

    t.row(18);
    t.key("Text5", ui::kKeyEnter);  // no hardness: the factors are asked
    EXPECT_EQ(t.st().set.HB2, 0.0);
    EXPECT_EQ(t.e.textBox(5).text, " 0");
    EXPECT_EQ(t.e.label(6).text,
              "  Input un valore di  ZW_2  arbitrario, ad es. 1, o calcolato a parte");
    t.enter("Text6", "1,1");
    EXPECT_EQ(t.e.label(7).text,
              "  Input un valore di  CH_2  arbitrario, ad es. 1, o calcolato a parte");
    t.enter("Text7", "1,05");
    EXPECT_EQ(t.st().set.ZW2, 1.1);
    EXPECT_EQ(t.st().set.CH2, 1.05);
    EXPECT_EQ(t.cell(4), "Durezza Brinell della ruota non assegnata");
    EXPECT_EQ(t.cell(10), "  \"    Fattori di durezza  ZW_1 = 1,  ZW_2 = 1,1");
    EXPECT_EQ(t.cell(18), "    \"       Fattori di durezza  CH_1 = 1,  CH_2 = 1,05");
}

TEST(Hardness, OtherwiseItSaysWhyAndChangesNothing) {
    struct Case {
        int pinion, wheel, row;
        const char* first;
    };
    const Case cases[] = {
        {20, 20, 10, "Il programma non consente fattori di durezza  ZW_2 (Iso)  e  CH_2 (Agma)"},
        {26, 20, 4, "Il programma non consente fattori di durezza  ZW_2 (Iso)  e  CH_2 (Agma)"},
        {30, 40, 18, "Non si assegna la durezza per la ruota 2 indurita in superficie."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Loaded t;
        t.st().set.materialCode[1] = c.pinion;
        t.st().set.materialCode[2] = c.wheel;
        t.keyLine();  // the data page for these materials
        const FactorSet before = t.st().set;
        t.row(c.row);
        const auto drawn = texts(t.e);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].text, c.first);
        EXPECT_EQ(drawn[2].text, "Battere  Invio.");
        EXPECT_DOUBLE_EQ(drawn[2].y, 25 + 4.5 + 1.5 * 4.5);
        EXPECT_EQ(t.e.focus(), "Text88");
        EXPECT_FALSE(t.e.textBox(5).visible);
        t.keyLine();
        EXPECT_EQ(t.st().editState, kDataState);
        EXPECT_EQ(t.st().set.HB2, before.HB2);
        EXPECT_EQ(t.st().set.ZW2, before.ZW2);
        EXPECT_EQ(t.st().set.CH2, before.CH2);
    }
}

}  // namespace
}  // namespace tkz::archive::testing
