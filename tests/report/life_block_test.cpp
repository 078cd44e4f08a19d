// The life block shared by the pitting and bending tables: exponents of the curve types,
// damage with its cut-offs, cumulative life and safety, the one-level life factor with the
// "more realistic" pair, and the printed lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/life_block.h"
#include "report/page.h"
#include "ui/printing.h"

namespace tkz::report {
namespace {

// An ISO pitting curve: NLW 1E5, NLV 5E7, one cycle per revolution, A2 = 16 (type 4).
LifeGear isoCurve(int type = 4) {
    LifeGear c;
    c.NLW = 100000.0;
    c.NLV = 50000000.0;
    c.cyclesPerRev = 1.0;
    c.givenExponent = 16.0;
    c.curveType = type;
    return c;
}

LifeLevel level(double Q, double hours = 2000.0, double n1 = 300.0, double Qw = 2.56) {
    LifeLevel lv;
    lv.hours = hours;
    lv.n1 = n1;
    lv.Q[1] = lv.Q[2] = Q;
    lv.Qw[1] = lv.Qw[2] = Qw;
    lv.safety[1] = lv.safety[2] = std::sqrt(1.0 / Q);
    lv.service[1] = lv.service[2] = 1.25 / Q;
    return lv;
}

LifeInput input(const LifeGear& c, std::vector<LifeLevel> levels) {
    LifeInput in;
    in.gear[1] = in.gear[2] = c;
    in.levels = std::move(levels);
    return in;
}

// ln(5E7 / 1E5) / ln(2.56), and the exponents beyond the knee of types 1..3 (computed apart).
constexpr double kA1 = 6.6112341604632165;

struct TypeCase {
    int type;
    double A2;
};

class LifeCurveTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(LifeCurveTypes, BelowTheKneeTheTypeGivesTheExponentAboveItA1) {
    const TypeCase tc = GetParam();
    const LifeTable below = lifeTable(input(isoCurve(tc.type), {level(0.8)}));
    EXPECT_NEAR(below.level[0][1].A1, kA1, 1e-12);
    EXPECT_NEAR(below.level[0][1].A2, tc.A2, 1e-9);
    EXPECT_NEAR(below.level[0][1].exponent, tc.A2, 1e-9);
    EXPECT_EQ(below.level[0][1].aboveKnee, tc.type == 0);

    const LifeTable above = lifeTable(input(isoCurve(tc.type), {level(1.2)}));
    EXPECT_TRUE(above.level[0][2].aboveKnee);
    EXPECT_NEAR(above.level[0][2].exponent, kA1, 1e-12);
    // 5E7 / 1.2^A1 cycles at 18000 cycles an hour, 2000 hours required.
    EXPECT_NEAR(above.level[0][2].hoursToFailure, 832.1693968240202, 1e-9);
    EXPECT_NEAR(above.level[0][2].damage, 2.4033568257052145, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Types, LifeCurveTypes,
                         ::testing::Values(TypeCase{0, kA1}, TypeCase{1, 8.84423752933054},
                                           TypeCase{2, 13.297669468194517},
                                           TypeCase{3, 26.632886499999913}, TypeCase{4, 16.0}));

TEST(LifeBlock, AnUnknownCurveTypeCannotBeComputed) {
    EXPECT_THROW(lifeTable(input(isoCurve(5), {level(0.8)})), CalcError);
}

struct DamageCase {
    const char* what;
    double Q;
    double QS;
    bool damage;
    bool unlimited;
};

class LifeDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(LifeDamage, CutOffBelowQSAndBelowExponentTimesLogOfMinus20) {
    const DamageCase dc = GetParam();
    LifeGear c = isoCurve();
    c.QS = dc.QS;
    const LifeTable t = lifeTable(input(c, {level(dc.Q)}));
    EXPECT_EQ(t.level[0][1].damage > 0.0, dc.damage) << dc.what;
    EXPECT_EQ(t.gear[1].Dgc > 0.0, dc.damage) << dc.what;
    EXPECT_EQ(t.gear[1].safetyDefined, dc.damage) << dc.what;
    EXPECT_EQ(t.gear[1].unlimited, dc.unlimited) << dc.what;
}

INSTANTIATE_TEST_SUITE_P(
    CutOffs, LifeDamage,
    ::testing::Values(DamageCase{"16 ln 0.28 = -20.4", 0.28, 0.0, false, true},
                      DamageCase{"16 ln 0.29 = -19.8: damage, with a life of 1E12 h", 0.29, 0.0,
                                 true, true},
                      DamageCase{"below QS", 0.9, 0.95, false, true},
                      DamageCase{"at QS: 5E7 / 0.95^16 / 18000 = 6300 h", 0.95, 0.95, true,
                                 false}));

TEST(LifeBlock, SeveralLevelsSumDamageAndTakeTheSafetyWithTheLastExponent) {
    // Level 1 above the knee (A1), levels 2 and 3 below it (A2 = 16): the exponent changed.
    LifeInput in = input(isoCurve(), {level(1.2, 2000.0), level(0.95, 8000.0), level(0.5, 20000.0)});
    in.gear[2].givenExponent = kA1;  // the wheel keeps one exponent throughout
    const LifeTable t = lifeTable(in);
    const double d1 = 2000.0 / (5e7 / std::pow(1.2, kA1) / 18000.0);
    const double d2 = 8000.0 / (5e7 / std::pow(0.95, 16.0) / 18000.0);
    const double d3 = 20000.0 / (5e7 / std::pow(0.5, 16.0) / 18000.0);
    EXPECT_NEAR(t.gear[1].Dgc, d1 + d2 + d3, 1e-12);
    EXPECT_EQ(t.gear[1].totalHours, 30000.0);
    EXPECT_EQ(t.gear[1].hoursWithDamage, 30000.0);
    EXPECT_TRUE(t.gear[1].exponentChanged);
    EXPECT_FALSE(t.gear[2].exponentChanged);
    // Life 30000 / Dgc to 3 significant figures.
    const double life1 = 30000.0 / (d1 + d2 + d3);
    EXPECT_NEAR(t.gear[1].life, std::round(life1 / 10.0) * 10.0, 1e-9);  // about 12470 h
    // Safety for the required life: (1/Dgc)^(1/(2·A of level 3)), 2 decimals.
    EXPECT_DOUBLE_EQ(t.gear[1].safety,
                     std::floor(std::pow(1.0 / t.gear[1].Dgc, 1.0 / 32.0) * 100.0 + 0.5) / 100.0);
    EXPECT_TRUE(t.gear[1].safetyDefined);
}

TEST(LifeBlock, LivesOfTenMillionHoursOrMoreAndNoDamageAreUnlimited) {
    // One level at QH 0.5 below the knee: 5E7/0.5^-16 ... far beyond; at 0.9 about 63000 h.
    const LifeTable t = lifeTable(input(isoCurve(), {level(0.5, 1000.0), level(0.9, 1000.0)}));
    EXPECT_FALSE(t.gear[1].unlimited);
    const LifeTable u = lifeTable(input(isoCurve(), {level(0.5, 1000.0), level(0.6, 1000.0)}));
    EXPECT_GT(u.gear[1].Dgc, 0.0);  // 2000 / Dgc = 1.9E7 h
    EXPECT_TRUE(u.gear[1].unlimited);
    const LifeTable none = lifeTable(input(isoCurve(), {level(0.2), level(0.2)}));
    EXPECT_EQ(none.gear[1].Dgc, 0.0);
    EXPECT_TRUE(none.gear[1].unlimited);
    EXPECT_FALSE(none.gear[1].safetyDefined);
}

TEST(LifeBlock, TheKneeRefersTheLoadFactorThroughout) {
    // AGMA bending: NLW 1000, NLV 3E6, knee 1.0397, Qw 2.0: A1 = ln 3000 / ln(2/1.0397).
    LifeGear c;
    c.NLW = 1000.0;
    c.NLV = 3000000.0;
    c.cyclesPerRev = 1.0;
    c.givenExponent = 56.0;
    c.curveType = 4;
    c.knee = 1.0397;
    LifeLevel lv = level(1.03, 1000.0, 300.0, 2.0);
    const LifeTable t = lifeTable(input(c, {lv}));
    const double A1 = std::log(3000.0) / std::log(2.0 / 1.0397);
    EXPECT_NEAR(t.level[0][1].A1, A1, 1e-12);
    EXPECT_FALSE(t.level[0][1].aboveKnee);  // 1.03 < 1.0397
    EXPECT_NEAR(t.level[0][1].hoursToFailure, 3e6 / std::pow(1.03 / 1.0397, 56.0) / 18000.0, 1e-6);
    lv.Q[1] = 1.2;
    const LifeTable u = lifeTable(input(c, {lv}));
    EXPECT_NEAR(u.level[0][1].hoursToFailure, 3e6 / std::pow(1.2 / 1.0397, A1) / 18000.0, 1e-9);
}

TEST(LifeBlock, OneLevelLifeFactorAndTheMoreRealisticPair) {
    // 2000 h at 300 rpm: N = 3.6E7 < NLV, so E = A1; below the knee A2 = 16 > A1: the
    // realistic exponent is A2.
    const LifeTable below = lifeTable(input(isoCurve(), {level(0.8)}));
    const LifeGearTotals& b = below.gear[1];
    EXPECT_EQ(b.N, 36000000.0);
    EXPECT_NEAR(b.E, kA1, 1e-12);
    EXPECT_NEAR(b.ZN, std::pow(5e7 / 3.6e7, 1.0 / (2.0 * kA1)), 1e-12);
    EXPECT_TRUE(b.realistic);
    EXPECT_EQ(b.E2, 16.0);
    EXPECT_NEAR(b.ZN2, std::pow(5e7 / 3.6e7, 1.0 / 32.0), 1e-12);

    // 20000 h: N = 3.6E8 >= NLV, E = A2 = 16; above the knee 16 > A1: the realistic one is A1.
    const LifeTable above = lifeTable(input(isoCurve(), {level(1.2, 20000.0)}));
    EXPECT_EQ(above.gear[2].E, 16.0);
    EXPECT_TRUE(above.gear[2].realistic);
    EXPECT_NEAR(above.gear[2].E2, kA1, 1e-12);

    // Below the knee with E = A2 already: no second pair, it repeats the first.
    const LifeTable plain = lifeTable(input(isoCurve(), {level(0.8, 20000.0)}));
    EXPECT_FALSE(plain.gear[1].realistic);
    EXPECT_EQ(plain.gear[1].ZN2, plain.gear[1].ZN);
}

TEST(LifeBlock, AZeroExponentLeavesSafetyAndLifeFactorUndefined) {
    LifeGear c = isoCurve();
    c.givenExponent = 0.0;  // a factor set's A2 = 0: every level below the knee lasts NLV cycles
    const LifeTable several = lifeTable(input(c, {level(0.9), level(0.8)}));
    EXPECT_GT(several.gear[1].Dgc, 0.0);
    EXPECT_FALSE(several.gear[1].safetyDefined);
    const LifeTable one = lifeTable(input(c, {level(0.9, 20000.0)}));  // N >= NLV: E = A2 = 0
    EXPECT_FALSE(one.gear[1].zNDefined);
}

// ---- layout ------------------------------------------------------------------------------

struct Item {
    int page;
    double x;
    double y;
    std::string text;
};

class PageSink final : public ui::PrintSink {
public:
    void printPage(const ui::PrintPage& p) override {
        ++pages;
        for (const auto& item : p.items) {
            if (const auto* t = std::get_if<ui::TextItem>(&item)) {
                items.push_back({pages, t->x, t->y, t->text});
            }
        }
    }
    std::string finish() override { return {}; }
    int pages = 0;
    std::vector<Item> items;
};

struct Printed {
    std::vector<Item> items;
    int pages = 0;
    LifeTable table;

    const Item* find(const std::string& text) const {
        for (const Item& i : items) {
            if (i.text == text) return &i;
        }
        return nullptr;
    }
    // The texts on the line of `label`, left to right as drawn.
    std::vector<std::string> lineOf(const std::string& label) const {
        const Item* l = find(label);
        std::vector<std::string> out;
        if (!l) return out;
        for (const Item& i : items) {
            if (i.page == l->page && std::abs(i.y - l->y) < 1e-9) out.push_back(i.text);
        }
        return out;
    }
};

Printed printBlock(Language lang, const LifeInput& in, const LifeBlockSpec& spec = {}) {
    PageSink sink;
    ReportData data;
    ReportPrinter page(lang, sink, approxPrinterMetrics());
    Report r(lang, data, page);
    page.sPag();
    Printed out;
    out.table = printLifeBlock(r, spec, in);
    page.endPage();
    out.items = sink.items;
    out.pages = sink.pages;
    return out;
}

using Lines = std::vector<std::string>;

TEST(LifeBlockLayout, SeveralLevelsOnANewPageWithTheLevelLinesAndTheTotals) {
    clearMissingTexts();
    LifeInput in = input(isoCurve(), {level(1.2, 2000.0), level(0.95, 8000.0), level(0.5, 20000.0)});
    in.levels[0].Q[2] = 2.7;  // the wheel's QH is beyond its Qw at level a
    in.gear[2].givenExponent = kA1;
    const Printed p = printBlock(Language::Italian, in);
    EXPECT_EQ(p.pages, 2);
    const Item* title = p.find("Durata");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->page, 2);
    EXPECT_NEAR(title->y, 19.0 + 13.298 - 2.0 * 4.415, 1e-9);  // in the column-header band

    EXPECT_EQ(p.lineOf("Numero cicli inizio curva durata"),
              (Lines{"Numero cicli inizio curva durata", "NLW", " 100000", " 100000"}));
    EXPECT_EQ(p.find(" 100000")->x, 116.0);
    EXPECT_EQ(p.lineOf("Num. cicli al vertice del limite di fatica convenzionale"),
              (Lines{"Num. cicli al vertice del limite di fatica convenzionale", "NLV",
                     " 50000000", " 50000000"}));
    EXPECT_EQ(p.find(" 50000000")->x, 114.0);
    EXPECT_EQ(p.lineOf("Numero di cicli per giro"),
              (Lines{"Numero di cicli per giro", "nL / n", " 1", " 1"}));
    // Qw of the last level.
    EXPECT_EQ(p.lineOf("Fattore di carico di snervamento di superficie"),
              (Lines{"Fattore di carico di snervamento di superficie", "Qw", " 2,56", " 2,56"}));
    EXPECT_NE(p.find("Livello a:"), nullptr);
    EXPECT_NE(p.find("Livello c:"), nullptr);
    EXPECT_EQ(p.lineOf("- Attenzione:"),
              (Lines{"Fattore di carico ", "- Attenzione:", "  QH2>Qw2 !", "QH", " 1,2", " 2,7"}));
    EXPECT_EQ(p.lineOf("Esponente  A  della curva   NLf = NLV / QH^A").at(2), " 6,61");
    EXPECT_NE(p.find("Danneggiamento parziale"), nullptr);
    EXPECT_NE(p.find("Danneggiamento cumulativo di superficie"), nullptr);
    const Lines life = p.lineOf("Durata totale fino ad avaria, in ore");
    ASSERT_EQ(life.size(), 4u);
    EXPECT_EQ(life[1], "Lf ");
    // The pinion's exponent changed between levels: "    -"; the wheel's safety is a number.
    const Lines safety = p.lineOf("Fattore di sicurezza per la durata richiesta");
    ASSERT_EQ(safety.size(), 4u);
    EXPECT_EQ(safety[2], "    -");
    EXPECT_EQ(p.find("    -")->x, 116.0);
    EXPECT_EQ(safety[3], fVq(Language::Italian, p.table.gear[2].safety));
    EXPECT_EQ(p.find("Per"), nullptr);
    EXPECT_TRUE(missingTexts().empty()) << missingTexts().front();
}

TEST(LifeBlockLayout, OneLevelOnTheSamePageWithTheLifeFactorBlock) {
    clearMissingTexts();
    const LifeInput in = input(isoCurve(), {level(0.8)});
    const Printed p = printBlock(Language::Italian, in);
    EXPECT_EQ(p.pages, 1);
    EXPECT_EQ(p.find("Livello a:"), nullptr);
    EXPECT_NE(p.find("Danneggiamento "), nullptr);
    EXPECT_EQ(p.find("Danneggiamento cumulativo di superficie"), nullptr);
    EXPECT_EQ(p.find("Fattore di sicurezza per la durata richiesta"), nullptr);
    // 5E7 / 0.8^16 cycles at 18000 an hour: 98686 h, printed to 3 significant figures.
    EXPECT_EQ(p.lineOf("Durata fino ad avaria, in ore"),
              (Lines{"Durata fino ad avaria, in ore", "Lf ", " 98700", " 98700"}));
    EXPECT_NE(p.find("Per 2000 ore, con esponenti risp. 6,61 e 6,61 :"), nullptr);
    // ZN = (5E7 / 3.6E7)^(1 / (2 · 6.611)) = 1.025; with A2 = 16 it is 1.010.
    EXPECT_EQ(p.lineOf("Fattore di durata"), (Lines{"Fattore di durata", "ZN", " 1,025", " 1,025"}));
    // SH · ZN = √(1/0.8) · 1.025; fs · ZN² = 1.25/0.8 · 1.025².
    EXPECT_EQ(p.lineOf("Fattore di sicurezza per la durata richiesta: SH ="),
              (Lines{"Fattore di sicurezza per la durata richiesta: SH =", " 1,15", " 1,15"}));
    EXPECT_EQ(p.lineOf("Fatt. di servizio secondo definiz. Agma attuale"),
              (Lines{"Fatt. di servizio secondo definiz. Agma attuale", "fs", " 1,64", " 1,64"}));
    EXPECT_NE(p.find("Quanto sopra per SH a norma. Più realistico:"), nullptr);
    // √1.25 · 1.0103 = 1.13, 1.5625 · 1.0103² = 1.59.
    EXPECT_NE(p.find("- Per il pignone, con esponente 16, SH = 1,13, fatt. di serv. = 1,59"), nullptr);
    EXPECT_NE(p.find("- Per la ruota, con esponente 16, SH = 1,13, fatt. di serv. = 1,59"), nullptr);
    EXPECT_TRUE(missingTexts().empty()) << missingTexts().front();
}

TEST(LifeBlockLayout, EnglishDiffersOnlyInTheWordsAndTheDecimalPoint) {
    LifeInput in = input(isoCurve(), {level(1.2, 2000.0), level(1.1, 8000.0)});
    const Printed it = printBlock(Language::Italian, in);
    const Printed en = printBlock(Language::English, in);
    ASSERT_EQ(it.items.size(), en.items.size());
    EXPECT_NE(en.find("Life Rating"), nullptr);
    EXPECT_NE(en.find("Level b:"), nullptr);
    EXPECT_NE(en.find("Total Life until failure, hours"), nullptr);
    EXPECT_NE(en.find("Safety factor for the required Life"), nullptr);
    EXPECT_EQ(en.lineOf("Cycle number at the beginning of the life curve").at(1), "NLW");
    EXPECT_EQ(en.lineOf("Loading Factor at Surface Yielding").at(2), " 2.56");
    for (std::size_t i = 0; i < it.items.size(); ++i) {
        // The same lines; labels, symbols and values at the same places (only runs that
        // continue a translated text move).
        EXPECT_EQ(it.items[i].y, en.items[i].y) << it.items[i].text;
        if (it.items[i].x == 0.0 || it.items[i].x >= 97.0) {
            EXPECT_EQ(it.items[i].x, en.items[i].x) << it.items[i].text;
        }
    }
}

TEST(LifeBlockLayout, NoBlockWithoutCyclesOfTheWheel) {
    LifeInput in = input(isoCurve(), {level(1.2)});
    in.gear[2].cyclesPerRev = 0.0;
    const Printed p = printBlock(Language::Italian, in);
    EXPECT_TRUE(p.items.size() <= 2u);  // the frame's header texts only
    EXPECT_EQ(p.find("Durata"), nullptr);
}

TEST(LifeBlockLayout, SpecGivesTheBendingTextsHooksAndPageBreaks) {
    LifeBlockSpec spec;
    spec.qwLabel = "Fattore di carico massimo ammesso";
    spec.loadSymbol = "QF";
    spec.warning = "- Attenz.:";
    std::vector<std::string> calls;
    spec.beforeQw = [&] { calls.push_back("before"); };
    spec.afterQw = [&] { calls.push_back("after"); };
    spec.newPageAfter = [](int level, int) { return level == 1; };
    LifeInput in = input(isoCurve(), {level(2.7, 2000.0), level(0.95, 8000.0)});
    const Printed p = printBlock(Language::Italian, in, spec);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(p.pages, 3);  // the page before, the block, the page after level a
    EXPECT_EQ(p.find("Livello b:")->page, 3);
    EXPECT_EQ(p.lineOf("- Attenz.:"),
              (Lines{"Fattore di carico ", "- Attenz.:", "  QF1>Qw1 !", "  QF2>Qw2 !", "QF",
                     " 2,7", " 2,7"}));
}

}  // namespace
}  // namespace tkz::report
