// The screen summary pages on real runs of the shipped sample: the layout of page 1, the
// columns for one and for several levels, the page breaks after level 3 and after level 4 of
// the margins, the ISO and AGMA wording, the lives, a planetary duty, and the way back.
#include <gtest/gtest.h>

#include "engine/summary.h"
#include "tests/workstation/output_launch_fixture.h"

namespace tkz::workstation::testing {
namespace {

namespace st = summary_text;

// The summary up on page 1 (ISO questions answered, so none is asked).
Session& summaryOf(Session& s, const SampleSetup& o) {
    prepareSample(s, o);
    s.w.click("Command11");
    return s;
}

std::vector<SampleLevel> levels(int n) {
    std::vector<SampleLevel> out;
    for (int i = 1; i <= n; ++i) out.push_back({2800.0 - 100 * i, 50.0 - 4 * i, 1000.0 * i});
    return out;
}

// "Livello" headings drawn on the page, by their number.
std::vector<std::string> levelNumbers(const Workstation& w) {
    std::vector<std::string> out;
    const auto t = texts(w);
    for (std::size_t k = 0; k + 1 < t.size(); ++k)
        if (t[k].text == st::kLevel) out.push_back(t[k + 1].text);
    return out;
}

TEST(SummaryPages, OneLevelUsesTheNarrowColumnsAndPlainLives) {
    Session s({}, shippedFolder());
    summaryOf(s, {2, {{2800, 45, 5000}}});
    EXPECT_EQ(s.st().dialogueCode, kScreenSummary);
    EXPECT_EQ(s.st().outputFlag, 1);
    EXPECT_TRUE(commands(s.w, false).empty());  // the pages use the whole window
    const ui::Scale& sc = s.w.textArea().scale();
    EXPECT_EQ(sc.left, -17.5);
    EXPECT_EQ(sc.width, 190);
    EXPECT_EQ(sc.height, 125);
    EXPECT_EQ(textsAt(s.w, 0).front(), st::kTitle);
    // Labels from the left margin, values at 118.
    const auto labels = textsAt(s.w, 0);
    EXPECT_NE(std::find(labels.begin(), labels.end(), st::kPinionShaft), labels.end());
    EXPECT_EQ(textsAt(s.w, 38), (std::vector<std::string>{st::kSpeed, st::kTorque, st::kPower}));
    EXPECT_EQ(textsAt(s.w, 118).size(), 6u);  // ratio, KA, hours, n1, T1, P1
    EXPECT_EQ(s.st().outputPage, 3);

    nextPage(s);
    EXPECT_TRUE(drew(s.w, st::kMarginsTitle));
    EXPECT_TRUE(levelNumbers(s.w).empty());  // no "Livello" line for a single level
    EXPECT_TRUE(drew(s.w, "Durata fino a pitting, ore"));
    EXPECT_TRUE(drew(s.w, "Durata fino a rottura, ore"));
    EXPECT_EQ(countOf(s.w, "Durata cumulativa fino a pitting, ore"), 0);
    EXPECT_EQ(textsAt(s.w, 0).size(), 7u);  // the title, four rows, two lives
    EXPECT_EQ(s.st().outputPage, 4);

    // The next key gives the menu back.
    nextPage(s);
    EXPECT_EQ(s.st().dialogueCode, kMenu);
    EXPECT_EQ(s.st().outputPage, 0);
    EXPECT_TRUE(s.w.textArea().items().empty());
    EXPECT_TRUE(s.w.command(11).enabled);
    EXPECT_EQ(s.w.focus(), "Text88");
}

TEST(SummaryPages, EightLevelsBreakAfterThreeAndAfterFour) {
    Session s({}, shippedFolder());
    summaryOf(s, {2, levels(8)});
    // Duty pages: levels 1..3, then 4..8 with the wide columns.
    EXPECT_EQ(levelNumbers(s.w), (std::vector<std::string>{" 1 ", " 2 ", " 3 "}));
    EXPECT_EQ(textsAt(s.w, 22), (std::vector<std::string>(3, st::kPinionShaft)));
    EXPECT_EQ(textsAt(s.w, 60).size(), 9u);
    EXPECT_EQ(textsAt(s.w, 122).size(), 2u + 3 * 4);
    EXPECT_EQ(s.st().outputPage, 2);
    nextPage(s);
    EXPECT_EQ(levelNumbers(s.w), (std::vector<std::string>{" 4 ", " 5 ", " 6 ", " 7 ", " 8 "}));
    EXPECT_FALSE(drew(s.w, st::kTitle));
    EXPECT_EQ(s.st().outputPage, 3);
    // Margins pages: levels 1..4, then 5..8 headed the same way with the lives.
    nextPage(s);
    EXPECT_TRUE(drew(s.w, st::kMarginsTitle));
    EXPECT_EQ(levelNumbers(s.w), (std::vector<std::string>{" 1 ", " 2 ", " 3 ", " 4 "}));
    EXPECT_EQ(countOf(s.w, "Durata cumulativa fino a pitting, ore"), 0);
    EXPECT_EQ(s.st().outputPage, 3);
    nextPage(s);
    EXPECT_TRUE(drew(s.w, st::kMarginsTitle));
    EXPECT_TRUE(drew(s.w, st::kPinion));
    EXPECT_EQ(levelNumbers(s.w), (std::vector<std::string>{" 5 ", " 6 ", " 7 ", " 8 "}));
    EXPECT_EQ(countOf(s.w, "Durata cumulativa fino a pitting, ore"), 1);
    EXPECT_EQ(countOf(s.w, "Durata cumulativa fino a rottura, ore"), 1);
    EXPECT_EQ(textsAt(s.w, 22).size(), 4u * 4);  // row labels in the label column
    EXPECT_EQ(s.st().outputPage, 4);
    // A click on the window turns the last page too.
    s.w.click("window");
    EXPECT_EQ(s.st().dialogueCode, kMenu);
}

TEST(SummaryPages, FirstPageLayout) {
    Session s({}, shippedFolder());
    summaryOf(s, {2, {{2800, 45, 3000}, {2800, 30.5, 9000}}});
    const ScreenSummary m =
        screenSummary(s.st().pair(), s.st().duty(), 2, s.st().results(), s.st().runLabel);
    ASSERT_FALSE(m.descriptionLine1.empty());
    const double line = 4.3;
    double y = 11.5;
    EXPECT_EQ(yOf(s.w, s.st().runLabel.text), y);
    EXPECT_NEAR(yOf(s.w, m.descriptionLine1), y += line, 1e-9);
    if (!m.descriptionLine2.empty()) {
        EXPECT_NEAR(yOf(s.w, m.descriptionLine2), y += line, 1e-9);
    }
    EXPECT_NEAR(yOf(s.w, st::kMethod), y += 6.02 + 0.4 * line, 1e-9);
    EXPECT_TRUE(drew(s.w, "ISO 6336."));
    EXPECT_NEAR(yOf(s.w, st::kRatio), y += 1.8 * line, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kLoad), y += 1.2 * line, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kApplicationFactor), y += line, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kLevel), y += 1.8 * line, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kPinionShaft), y += 5.16, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kTorque), y += 4.3, 1e-9);
    EXPECT_NEAR(yOf(s.w, st::kPower), y += 4.3, 1e-9);
    EXPECT_TRUE(drew(s.w, " 1,25"));  // KA
    EXPECT_TRUE(drew(s.w, " 3000 ore"));
    EXPECT_TRUE(drew(s.w, " 45 Nm"));
    EXPECT_TRUE(drew(s.w, "unidirezionale"));
    // The frame of the title and the rules.
    int boxes = 0, rules154 = 0, rules93 = 0;
    for (const ui::DrawItem& item : s.w.textArea().items()) {
        if (const auto* b = std::get_if<ui::BoxItem>(&item)) {
            ++boxes;
            EXPECT_EQ(b->x1, -3);
            EXPECT_EQ(b->y2, 10);
            EXPECT_EQ(b->widthPx, 2);
        } else if (const auto* l = std::get_if<ui::LineItem>(&item)) {
            rules154 += l->x2 == 154;
            rules93 += l->x2 == 93;
        }
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(rules154, 4);  // under the head, around the ratio block, after the last level
    EXPECT_EQ(rules93, 1);   // between the two levels
}

TEST(SummaryPages, IsoAndAgmaWording) {
    struct Case {
        int method;
        const char* methodText;
        const char* pitting;
        const char* bending;
    };
    const Case cases[] = {
        {1, "base ISO, versione K.P. (metodo del manuale).", "(SH)²", "SF"},
        {2, "ISO 6336.", "(SH)²", "SF"},
        {3, "base AGMA, versione K.P. (metodo del manuale).", "(SH · KR)²", "SF · KR"},
        {4, "AGMA 2001-C95.", "(SH · KR)²", "SF · KR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Session s({}, shippedFolder(std::to_string(c.method)));
        SampleSetup o;
        o.method = c.method;
        summaryOf(s, o);
        EXPECT_TRUE(drew(s.w, c.methodText));
        nextPage(s);
        EXPECT_TRUE(drew(s.w, std::string("Al limite di fatica al pitting  ") + c.pitting));
        EXPECT_TRUE(drew(s.w, std::string("Al limite di fatica alla rottura  ") + c.bending));
        EXPECT_EQ(countOf(s.w, "Alla resistenza statica di superficie"), 2);
    }
}

TEST(SummaryPages, LivesThatAreNoneOrUnlimited) {
    struct Case {
        double T1;
        const char* pitting;   // pinion's
        const char* breakage;  // pinion's
    };
    // Far beyond the static strength the root breaks at once; a light load lasts for ever.
    for (const Case& c : {Case{2000, nullptr, "   -"}, Case{2, " illimitata", " illimitata"}}) {
        SCOPED_TRACE(c.T1);
        Session s({}, shippedFolder(std::to_string(c.T1)));
        summaryOf(s, {4, {{1500, c.T1, 2000}}});
        nextPage(s);
        const auto at116 = textsAt(s.w, 116);
        ASSERT_EQ(at116.size(), 2u);
        if (c.pitting) {
            EXPECT_EQ(at116[0], c.pitting);
        }
        EXPECT_EQ(at116[1], c.breakage);
        EXPECT_EQ(textsAt(s.w, 138)[1], c.breakage);
    }
}

TEST(SummaryPages, APlanetaryDutyShowsNoPower) {
    Session s({}, shippedFolder());
    SampleSetup o;
    o.planetary = 1;
    summaryOf(s, o);
    EXPECT_EQ(countOf(s.w, st::kPlanetary), 2);
    EXPECT_EQ(countOf(s.w, st::kPower), 0);
    EXPECT_EQ(textsAt(s.w, 60),
              (std::vector<std::string>{st::kSpeed, st::kTorque, st::kPlanetary, st::kSpeed,
                                        st::kTorque, st::kPlanetary}));
}

}  // namespace
}  // namespace tkz::workstation::testing
