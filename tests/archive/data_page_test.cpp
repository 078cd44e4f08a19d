// The data page: every row of a shipped set composed exactly, the rows that change with the
// values (ZL, ZR, HB_2), the HB_2 rules, unknown material codes.
#include "archive/data_page.h"

#include <gtest/gtest.h>

#include "tests/archive/editor_fixture.h"

namespace tkz::archive::testing {
namespace {

TEST(DataPage, TheRowsOfAShippedSet) {
    FactorSet set = readFactorSet(kShippedData / "Dhf4");
    const DataPageLines page = composeDataPage(set, "4");
    const char* expected[] = {
        "",
        "File n.4  -  Didascalia:  Pignone cementato rettificato / ruota bonificata 300 HB",
        "Materiale del pignone:  acciaio cementato",
        "Materiale della ruota:  acciaio non indurito in superficie",
        "Durezza Brinell della ruota sul fianco del dente:  HB_2 = 300 kp/mm²",
        "Grado di precisione medio delle due dentature:   Iso  7,   Agma  9",
        "Fattori di distribuzione del carico:    Iso KHß = 1,25 longitudinale,   Agma Km = 1,3 "
        "globale",
        "Iso,  Pressioni limite:    SigmaHlim_1 = 1500,    SigmaHlim_2 = 767  N/mm²",
        "  \"    ni_40 = 220 mm²/s viscosità cinematica nominale a 40°C del lubrificante, per il "
        "fattore  ZL",
        "  \"    Ra = 1 rugosità media aritmetica, media delle due dentature, per il fattore  ZR",
        "  \"    Fattori di durezza  ZW_1 = 1,  ZW_2 calcolato dalla durezza HB_2",
        "  \"    Esponente 2° ramo curva pitting  A2_H = 16",
        "  \"    Tensioni limite (\"Test\"):    SigmaFlimT_1 = 500,    SigmaFlimT_2 = 315  N/mm²",
        "  \"    Tensioni limite per carico bidirezionale:  SigmaFlim_1 = 400,  SigmaFlim_2 = 252  "
        "N/mm²",
        "  \"    Fattori di adeguamento della tensione al piede:    AF_1 = 1,    AF_2 = 1",
        "  \"    Esponente 2° ramo curva rottura  A2_F = 50",
        "Agma,  Pressioni limite:    sac_1 = 1550,    sac_2 = 866  N/mm²",
        "    \"       Fattori di forma:  Cf_1 = 1,    Cf_2 = 1",
        "    \"       Fattori di durezza  CH_1 = 1,  CH_2 calcolato dalla durezza HB_2",
        "    \"       Esponente 2° ramo curva pitting  A2_H = 22",
        "    \"       Tensioni limite (Tabella):    satT_1 = 450,    satT_2 = 248  N/mm²",
        "    \"       Tensioni limite per carico bidirezionale:    sat_1 = 360,    sat_2 = 198  "
        "N/mm²",
        "    \"       Tensioni di snervamento:    say_1 = 1000,    say_2 = 800  N/mm²",
        "    \"       Margini nel valutare il momento di snervamento:    Ky_1 = 0,75,    Ky_2 = "
        "0,75",
        "    \"       Esponente 2° ramo curva rottura  A2_F = 56",
        "",
    };
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(page.rows[r], expected[r]) << "row " << r;
    EXPECT_TRUE(page.row4Enabled);
}

TEST(DataPage, RowsThatFollowTheValues) {
    struct Case {
        const char* what;
        void (*change)(FactorSet&);
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"ni_40 = 0", [](FactorSet& s) { s.ni40 = 0; }, 8,
         "  \"    Fattore del lubrificante  ZL = 1"},
        {"ni_40 = 100", [](FactorSet& s) { s.ni40 = 100; }, 8,
         "  \"    ni_40 = 100 mm²/s viscosità cinematica nominale a 40°C del lubrificante, per "
         "il fattore  ZL"},
        {"Ra = 0", [](FactorSet& s) { s.Ra = 0; }, 9, "  \"    Fattore di rugosità  ZR = 1"},
        {"Ky_1 = 0.75", [](FactorSet& s) { s.Ky[1] = 0.75; }, 23,
         "    \"       Margini nel valutare il momento di snervamento:    Ky_1 = 0,75,    Ky_2 = "
         "0,75"},
        {"KHß = 1.125", [](FactorSet& s) { s.KHbeta = 1.125; }, 6,
         "Fattori di distribuzione del carico:    Iso KHß = 1,125 longitudinale,   Agma Km = "
         "1,2 globale"},
        {"HB_2 = 0, ZW_2 = 1.1", [](FactorSet& s) { s.ZW2 = 1.1; }, 10,
         "  \"    Fattori di durezza  ZW_1 = 1,  ZW_2 = 1,1"},
        {"negative grade", [](FactorSet& s) { s.isoGrade = -1; }, 5,
         "Grado di precisione medio delle due dentature:   Iso -1,   Agma  10"},
        {"caption", [](FactorSet& s) { s.caption = "prova"; }, 1,
         "File n.1  -  Didascalia:  prova"},
        {"unknown pinion code", [](FactorSet& s) { s.materialCode[1] = 35; }, 2,
         "Materiale del pignone:  codice sconosciuto"},
        {"unknown wheel code", [](FactorSet& s) { s.materialCode[2] = 0; }, 3,
         "Materiale della ruota:  codice sconosciuto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FactorSet set = readFactorSet(kShippedData / "Dhf1");
        c.change(set);
        EXPECT_EQ(composeDataPage(set, "1").rows[c.row], c.text);
    }
}

TEST(DataPage, HardnessRules) {
    struct Case {
        int pinion, wheel;
        double HB2, ZW2, CH2;
        const char* row4;  // "" : empty and disabled
        double HB2After, ZW2After, CH2After;
    };
    const std::string assigned =
        "Durezza Brinell della ruota sul fianco del dente:  HB_2 = 260 kp/mm²";
    const Case cases[] = {
        // HB_2 given: computed factors.
        {30, 20, 260, 0, 0, assigned.c_str(), 260, 0, 0},
        // The wheel becomes surface-hardened: HB_2 goes, the factors are 1.
        {30, 30, 260, 0, 0, "", 0, 1, 1},
        // A surface-hardened wheel keeps factors given explicitly.
        {30, 40, 0, 1.2, 1.1, "", 0, 1.2, 1.1},
        // Not assigned but assignable by the rules of this page.
        {26, 20, 0, 1, 1, "Durezza Brinell della ruota non assegnata", 0, 1, 1},
        {20, 20, 0, 1, 1, "Durezza Brinell della ruota non assegnata", 0, 1, 1},
        // A pinion below 25 clears HB_2 even with a soft wheel.
        {20, 20, 250, 0, 0, "Durezza Brinell della ruota non assegnata", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pinion) + "/" + std::to_string(c.wheel) + " HB_2 " +
                     std::to_string(c.HB2));
        FactorSet set = readFactorSet(kShippedData / "Dhf1");
        set.materialCode[1] = c.pinion;
        set.materialCode[2] = c.wheel;
        set.HB2 = c.HB2;
        set.ZW2 = c.ZW2;
        set.CH2 = c.CH2;
        const DataPageLines page = composeDataPage(set, "1");
        EXPECT_EQ(page.rows[4], c.row4);
        EXPECT_EQ(page.row4Enabled, std::string(c.row4) != "");
        EXPECT_EQ(set.HB2, c.HB2After);
        EXPECT_EQ(set.ZW2, c.ZW2After);
        EXPECT_EQ(set.CH2, c.CH2After);
        const bool computed = c.HB2After != 0;
        EXPECT_EQ(page.rows[10].find("calcolato dalla durezza HB_2") != std::string::npos,
                  computed);
        EXPECT_EQ(page.rows[18].find("calcolato dalla durezza HB_2") != std::string::npos,
                  computed);
    }
}

TEST(DataPage, TheWindowShowsTheLinesAndDisablesRowFour) {
    Session t;
    t.row(1);  // both gears carburised: HB_2 cannot be assigned
    EXPECT_EQ(t.cell(4), "");
    EXPECT_FALSE(t.e.cell(4).enabled);
    EXPECT_EQ(t.e.click("Text14"), ui::Delivery::IgnoredDisabled);
    EXPECT_EQ(t.cell(25), "");
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(t.st().cells[r], t.cell(r)) << r;
    // A click on row 25 does nothing.
    t.row(25);
    EXPECT_EQ(t.st().editState, kDataState);
    EXPECT_EQ(t.st().modified, 0);
    // Set 4 has HB_2: row 4 is back.
    t.click("Command2");
    t.row(4);
    EXPECT_TRUE(t.e.cell(4).enabled);
    EXPECT_EQ(t.cell(4), "Durezza Brinell della ruota sul fianco del dente:  HB_2 = 300 kp/mm²");
}

}  // namespace
}  // namespace tkz::archive::testing
