#include "ui/text_area.h"

#include <gtest/gtest.h>

#include "ui/symbol_glyphs.h"

namespace tkz::ui {
namespace {

const TextItem& textItem(const TextArea& a, std::size_t i) {
    return std::get<TextItem>(a.items().at(i));
}

// 1280 x 1024 px, 210 x 125 units: 6.095 px per unit across, 8.192 down.
TextArea workstationArea() {
    TextArea a;
    a.setSurfaceSize(1280, 1024);
    a.setScale(-10, 0, 210, 125);
    a.setFont({"Times New Roman", 12, true});
    return a;
}

TEST(ApproxMetrics, LineAndWidthInUserUnits) {
    TextArea a = workstationArea();
    // 12 pt at 96 dpi is 16 px; a line is 1.15 em, a character half an em.
    EXPECT_DOUBLE_EQ(a.lineHeight(), 16 * 1.15 / (1024.0 / 125));
    EXPECT_DOUBLE_EQ(a.textWidth("αβ3"), 3 * 8 / (1280.0 / 210));
    a.setSurfaceSize(640, 512);
    EXPECT_DOUBLE_EQ(a.lineHeight(), 16 * 1.15 / (512.0 / 125));
}

TEST(TextAreaPosition, PrintEndsTheLineAndRunsContinueIt) {
    TextArea a = workstationArea();
    const double line = a.lineHeight();
    a.setCurrent(12, 5);
    a.printRun("Sigla:");
    EXPECT_TRUE(a.continuing());
    EXPECT_DOUBLE_EQ(a.currentX(), 12 + a.textWidth("Sigla:"));
    a.print(" 3");
    EXPECT_FALSE(a.continuing());
    EXPECT_DOUBLE_EQ(a.currentX(), 0);  // a new line starts at 0, not at the left edge
    EXPECT_DOUBLE_EQ(a.currentY(), 5 + line);
    a.printRun("a");
    a.setCurrentY(21);  // a new y alone keeps the run going
    a.printRun("b");
    a.setCurrentX(40);
    a.printRun("c");

    ASSERT_EQ(a.items().size(), 5u);
    EXPECT_FALSE(textItem(a, 0).continues);
    EXPECT_TRUE(textItem(a, 1).continues);
    EXPECT_EQ(textItem(a, 1).y, 5);
    EXPECT_FALSE(textItem(a, 2).continues);
    EXPECT_EQ(textItem(a, 2).x, 0);
    EXPECT_TRUE(textItem(a, 3).continues);
    EXPECT_EQ(textItem(a, 3).y, 21);
    EXPECT_FALSE(textItem(a, 4).continues);
    EXPECT_EQ(textItem(a, 4).x, 40);
    EXPECT_EQ(textItem(a, 0).font, (Font{"Times New Roman", 12, true}));
}

TEST(TextAreaPosition, ShapesLeaveThePositionAtTheirEndAndClearResetsIt) {
    TextArea a = workstationArea();
    a.printRun("x");
    a.line(-3, 2, 157, 2);
    EXPECT_FALSE(a.continuing());
    EXPECT_EQ(a.currentX(), 157);
    a.setForeColor(rgb(255, 240, 0));
    a.fillBox(31, 35, 179, 113.5, rgb(0, 0, 200));
    a.box(31, 35, 179, 113.5);
    EXPECT_EQ(a.currentY(), 113.5);
    const auto& filled = std::get<BoxItem>(a.items()[2]);
    EXPECT_TRUE(filled.filled);
    EXPECT_EQ(filled.color, rgb(0, 0, 200));
    EXPECT_EQ(std::get<BoxItem>(a.items()[3]).color, rgb(255, 240, 0));

    const auto before = a.revision();
    a.clear();
    EXPECT_GT(a.revision(), before);
    EXPECT_TRUE(a.items().empty());
    EXPECT_EQ(a.currentX(), 0);
    EXPECT_EQ(a.currentY(), 0);
    EXPECT_EQ(a.scale().left, -10);  // the scale stays
    EXPECT_THROW(a.setScale(0, 0, 0, 125), std::invalid_argument);
}

TEST(SymbolGlyphs, SymbolLettersBecomeUnicode) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "α"}, {"b", "β"}, {"d", "δ"}, {"e", "ε"},    {"g", "γ"}, {"n", "ν"},
        {"r", "ρ"}, {"s", "σ"}, {"D", "Δ"}, {"\xD6", "√"}, {"Ö", "√"}, {"\xB3", "≥"},
        {"³", "≥"}, {"1", "1"}, {" ", " "}, {"sH", "σΗ"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(symbolText(in), out) << in;

    TextArea a = workstationArea();
    a.setCurrent(0, 10);
    a.printSymbolRun("a");
    EXPECT_EQ(textItem(a, 0).text, "α");
    EXPECT_EQ(textItem(a, 0).font.family, "Times New Roman");
}

}  // namespace
}  // namespace tkz::ui
