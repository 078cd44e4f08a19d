// What is refused before a rating, and what is not: one row per check, each naming the item
// and its value; the inputs that the data allow as "not given" pass; the gate of every run
// (checkRunInputs) and the account of a run that fails all the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/calc_failure.h"
#include "engine/run_inputs.h"
#include "engine_fixtures.h"
#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "model/duty_rules.h"
#include "model/factor_checks.h"
#include "model/pair_checks.h"

namespace tkz {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(TKZ_SOURCE_DIR) / "data";
const fs::path kGeometryFixtures = fs::path(TKZ_TEST_DATA) / "geometry";

RatingState sample(int method) {
    RatingState st = test::makeState(
        test::helicalPair(), test::makeDuty({{1450, 1200, 500}, {1450, 900, 2000}}), method);
    st.pair.Bf1 = st.pair.Bf2 = st.pair.Bu;
    return st;
}

TEST(InputChecks, PairsThatExistPass) {
    for (const GearPair& p : {test::helicalPair(), test::spurPair(), test::internalPair(),
                              test::doubleHelicalPair(), test::highContactSpurPair()}) {
        const auto r = checkPairData(p);
        EXPECT_FALSE(r) << refusalText(*r);
    }
    std::vector<fs::path> files = {kData / "file1", kData / "file2", kData / "file3"};
    for (const char* name :
         {"bu_zero", "double_helical", "non_whole_teeth", "single_gear", "spur_high_contact"}) {
        files.push_back(kGeometryFixtures / name);
    }
    for (const fs::path& f : files) {
        const auto r = checkPairData(readGeometryFile(f).pair);
        EXPECT_FALSE(r) << f << ": " << refusalText(*r);
    }
}

TEST(InputChecks, PairsThatCannotExistAreRefusedByName) {
    const GearPair file1 = readGeometryFile(kData / "file1").pair;  // spur, external
    const GearPair file3 = readGeometryFile(kData / "file3").pair;  // internal wheel
    const struct {
        const char* name;
        const GearPair& base;
        std::function<void(GearPair&)> edit;
        const char* item;
        const char* says;
    } rows[] = {
        {"sign", file1, [](GearPair& p) { p.s = 0.5; }, "s", "1 (external) or -1"},
        {"mn 0", file1, [](GearPair& p) { p.mn = 0; }, "mn", "above 0"},
        {"mn < 0", file1, [](GearPair& p) { p.mn = -8; }, "mn", "above 0"},
        {"αn 0", file1, [](GearPair& p) { p.alphaN = 0; }, "alpha_n", "above 0 and below 90"},
        {"αn < 0", file1, [](GearPair& p) { p.alphaN = -20; }, "alpha_n", "above 0"},
        {"αn 90", file1, [](GearPair& p) { p.alphaN = 90; }, "alpha_n", "below 90"},
        {"β < 0", file1, [](GearPair& p) { p.beta = -10; }, "beta", "from 0 to below 90"},
        {"β 90", file1, [](GearPair& p) { p.beta = 90; }, "beta", "below 90"},
        {"Bu < 0", file1, [](GearPair& p) { p.Bu = -90; }, "Bu", "not be negative"},
        {"z1 < 0", file1, [](GearPair& p) { p.z1 = -21; }, "z1", "above 0"},
        {"z2 0", file1, [](GearPair& p) { p.z2 = 0; }, "z2", "above 0"},
        {"internal z2 <= z1", file3, [](GearPair& p) { p.z2 = 23; }, "z2", "more teeth"},
        {"a 0", file1, [](GearPair& p) { p.a = 0; }, "a", "above 0"},
        {"tip inside the base circle", file1, [](GearPair& p) { p.gear[1].da = 150; }, "pinion.da",
         "does not reach the line of action"},
        {"wheel tip inside", file3, [](GearPair& p) { p.gear[2].da = 395; }, "wheel.da",
         "base diameter"},
        {"base circles overlap", file1, [](GearPair& p) { p.a = 300; }, "a",
         "where the base circles meet"},
        {"external a too large", file1, [](GearPair& p) { p.a = 400; }, "a",
         "do not meet on the line of action"},
        {"internal a too large", file3, [](GearPair& p) { p.a = 1000; }, "wheel.da",
         "cannot exist"},
        {"pinion tip past the wheel's base circle", file1, [](GearPair& p) { p.gear[1].da = 400; },
         "pinion.da", "cannot exist"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GearPair p = row.base;
        row.edit(p);
        const auto r = checkPairData(p);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->item, row.item);
        const std::string text = refusalText(*r);
        EXPECT_EQ(text.rfind(std::string(row.item) + " = ", 0), 0u) << text;
        EXPECT_NE(text.find(row.says), std::string::npos) << text;
        EXPECT_FALSE(r->dialogueText.empty());
    }
}

TEST(InputChecks, ShippedSetsPassForEveryMethodAndDirection) {
    for (int k = 1; k <= 5; ++k) {
        FactorSet set = readFactorSetRaw(kData / ("Dhf" + std::to_string(k)));
        Options o;
        Results res;
        loadFactorSet(set, o, res);
        for (int method = 1; method <= 4; ++method) {
            for (int direction = 1; direction <= 2; ++direction) {
                Duty d;
                d.direction = direction;
                const auto r = checkFactorSet(set, method, d);
                EXPECT_FALSE(r) << "Dhf" << k << " method " << method << ": " << refusalText(*r);
            }
        }
    }
}

TEST(InputChecks, FactorsThatMustBePositiveAreRefusedByName) {
    const struct {
        std::function<void(FactorSet&)> edit;
        int method;
        int direction;
        const char* item;
    } rows[] = {
        {[](FactorSet& f) { f.materialCode[2] = 12; }, 2, 1, "material code of the wheel"},
        {[](FactorSet& f) { f.HB2 = -250; }, 2, 1, "HB_2"},
        {[](FactorSet& f) { f.KHbeta = 0; }, 2, 1, "KHß"},
        {[](FactorSet& f) { f.SigmaHlim[2] = -1500; }, 1, 1, "SigmaHlim_2"},
        {[](FactorSet& f) { f.ni40 = -1; }, 2, 1, "ni_40"},
        {[](FactorSet& f) { f.Ra = -0.5; }, 2, 1, "Ra"},
        {[](FactorSet& f) { f.A2H_iso = 0; }, 2, 1, "A2_H (ISO)"},
        {[](FactorSet& f) { f.SigmaFlimT[1] = -1; }, 2, 1, "SigmaFlimT_1"},
        {[](FactorSet& f) { f.SigmaFlim[1] = 0; }, 2, 2, "SigmaFlim_1"},
        {[](FactorSet& f) { f.AF[2] = 0; }, 2, 1, "AF_2"},
        {[](FactorSet& f) { f.A2F_iso = -50; }, 2, 1, "A2_F (ISO)"},
        {[](FactorSet& f) { f.ZW2 = 0; }, 2, 1, "ZW_2"},
        {[](FactorSet& f) { f.Km = 0; }, 4, 1, "Km"},
        {[](FactorSet& f) { f.sac[1] = 0; }, 3, 1, "sac_1"},
        {[](FactorSet& f) { f.Cf[2] = -1; }, 4, 1, "Cf_2"},
        {[](FactorSet& f) { f.A2H_agma = 0; }, 4, 1, "A2_H (AGMA)"},
        {[](FactorSet& f) { f.satT[2] = -450; }, 4, 1, "satT_2"},
        {[](FactorSet& f) { f.sat[2] = 0; }, 4, 2, "sat_2"},
        {[](FactorSet& f) { f.say[1] = 0; }, 4, 1, "say_1"},
        {[](FactorSet& f) { f.Ky[1] = -0.75; }, 4, 1, "Ky_1"},
        {[](FactorSet& f) { f.A2F_agma = 0; }, 4, 1, "A2_F (AGMA)"},
        {[](FactorSet& f) { f.CH2 = 0; }, 4, 1, "CH_2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        FactorSet f = test::carburisedSet();
        row.edit(f);
        Duty d;
        d.direction = row.direction;
        const auto r = checkFactorSet(f, row.method, d);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->item, row.item);
        EXPECT_EQ(refusalText(*r).rfind(std::string(row.item) + " = ", 0), 0u);
    }
}

TEST(InputChecks, WhatTheSetsAllowAsNotGivenOrUnusedPasses) {
    FactorSet f = test::carburisedSet();
    f.ni40 = 0;  // ZL = 1
    f.Ra = 0;    // ZR = 1
    Duty d;
    EXPECT_FALSE(checkFactorSet(f, 2, d));
    // Each method checks only what it uses: an AGMA Km left unset rates by ISO, and so on.
    FactorSet iso = f;
    iso.Km = 0;
    iso.sac[1] = 0;
    iso.Ky[2] = 0;
    EXPECT_FALSE(checkFactorSet(iso, 2, d));
    FactorSet agma = f;
    agma.KHbeta = 0;
    agma.SigmaFlimT[1] = 0;
    EXPECT_FALSE(checkFactorSet(agma, 4, d));
    // The reversed-load limits only with a bidirectional load, and not for an idler.
    FactorSet uni = f;
    uni.SigmaFlim[1] = 0;
    EXPECT_FALSE(checkFactorSet(uni, 2, d));
    d.direction = 2;
    d.alternating[1] = 1;
    EXPECT_FALSE(checkFactorSet(uni, 2, d));
    // HB_2 given: the factors of the wheel are computed from it.
    FactorSet hb = f;
    hb.HB2 = 300;
    hb.ZW2 = 0;
    hb.CH2 = 0;
    EXPECT_FALSE(checkFactorSet(hb, 2, Duty{}));
    EXPECT_FALSE(checkFactorSet(hb, 4, Duty{}));
}

TEST(InputChecks, DutyDriveAndOptionsRefusedByTheirOwnRule) {
    const struct {
        const char* name;
        std::function<void(RatingState&)> edit;
        const char* says;
    } rows[] = {
        {"KA 0", [](RatingState& s) { s.duty.KA = 0; }, "KA must be above 0"},
        {"KA < 0", [](RatingState& s) { s.duty.KA = -1.25; }, "KA must be above 0"},
        {"hours < 0", [](RatingState& s) { s.duty.hours[2] = -100; },
         "hours of level 2 must not be negative"},
        {"contacts < 1", [](RatingState& s) { s.duty.contacts[1] = -4; }, "at least 1"},
        {"Ksh < 1", [](RatingState& s) { s.duty.Ksh = 0.5; }, "Ksh must be at least 1"},
        {"rim < 0", [](RatingState& s) { s.duty.rimRatio[2] = -1; }, "rim ratio of the wheel"},
        {"KHα < 1",
         [](RatingState& s) {
             s.options.khAlphaUser = 1;
             s.options.khAlphaUserValue = 0.9;
         },
         "KH_alfa must be at least 1"},
        {"Km < 0", [](RatingState& s) { s.options.KmIso = -1; }, "global Km"},
        {"Z0 < 0", [](RatingState& s) { s.tools.z0[1] = -20; }, "Z0 of the cutter of the pinion"},
        {"cutter radius < 0", [](RatingState& s) { s.tools.rho0[2] = -0.2; },
         "Ro_a0/Mn of the cutter of the wheel"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RatingState st = sample(2);
        row.edit(st);
        const auto r = checkRunInputs(st);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->what, RunInput::Duty);
        EXPECT_NE(r->refusal.reason.find(row.says), std::string::npos) << r->refusal.reason;
        EXPECT_FALSE(r->refusal.dialogueText.empty());
    }
    // "Not given" values pass: a global Km of 0, a solid or an unknown rim, no cutter, a
    // level without hours.
    RatingState st = sample(2);
    st.options.KmIso = 0;
    st.duty.rimRatio[1] = 0;
    st.duty.rimRatio[2] = kRimUnknown;
    st.duty.hours[2] = 0;
    EXPECT_FALSE(checkRunInputs(st));
}

TEST(InputChecks, TheGateNamesWhatItRefuses) {
    RatingState st = sample(2);
    EXPECT_FALSE(checkRunInputs(st));
    st.factors.SigmaFlimT[1] = -1;
    auto r = checkRunInputs(st);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->what, RunInput::FactorSet);
    EXPECT_EQ(refusalText(r->refusal), "SigmaFlimT_1 = -1: must be above 0");
    EXPECT_EQ(refusalDialogueText(r->refusal), "SigmaFlimT_1 = -1: deve essere maggiore di 0");

    st = sample(2);
    st.pair.mn = 0;
    r = checkRunInputs(st);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->what, RunInput::Pair);
    EXPECT_EQ(r->refusal.item, "mn");
}

TEST(InputChecks, AFailedRunSaysWhereItFailed) {
    for (const int method : {2, 4}) {
        RatingState st = sample(method);
        st.tools.mode = 1;
        st.tools.z0[1] = 20;
        st.tools.rho0[1] = 5;  // a tip radius no root can take
        try {
            sCalc(st);
            FAIL() << "no failure";
        } catch (const CalcFailure& e) {
            EXPECT_EQ(e.stage().level, 1);
            EXPECT_EQ(e.stage().gear, 1);
            EXPECT_EQ(calcFailureText(e).rfind(std::string("level 1, pinion, ") +
                                                   (method == 2 ? "ISO 6336" : "ANSI/AGMA 2001") +
                                                   " bending (root fillet): ",
                                               0),
                      0u)
                << calcFailureText(e);
        } catch (const std::exception& e) {
            FAIL() << "not a CalcFailure: " << e.what();
        }
    }
    // A text the table does not know comes back unchanged; a plain CalcError has no stage.
    EXPECT_EQ(operationText("divisione per zero"), "division by zero");
    EXPECT_EQ(operationText("qualcosa"), "qualcosa");
    EXPECT_EQ(calcFailureText(CalcError("radice quadrata di un numero negativo")),
              "square root of a negative number");
}

}  // namespace
}  // namespace tkz
