// The text cursor of the dialogues: runs on one line, line steps, and a Greek letter in
// front of a symbol (sLq).
#include <gtest/gtest.h>

#include "tests/workstation/workstation_fixture.h"

namespace tkz::workstation::testing {
namespace {

TEST(TextCursor, RunsLineStepsAndGreekLetters) {
    struct Case {
        int widthPx;
        double letterSize;
        ui::Font after;
    };
    const Case cases[] = {{1280, 15, {"MS Sans Serif", 14, true}},
                          {1000, 12, {"MS Sans Serif", 10, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPx);
        Session s({Variant::WithTargetLife, c.widthPx}, freshFolder(std::to_string(c.widthPx)));
        s.w.sScalV();
        s.w.textArea().clear();
        s.w.setCursor(12, 20);
        s.w.put("Livello n.");
        s.w.putLine(" 3", 1.5);
        EXPECT_NEAR(s.st().y, 20 + 1.5 * 4.3, 1e-12);
        EXPECT_EQ(s.st().x, 0.0);
        s.st().x = 4;
        s.w.sLq("a");
        s.w.put("n = 20°");
        const auto t = texts(s.w);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0].x, 12.0);
        EXPECT_TRUE(t[1].continues);
        EXPECT_EQ(t[1].y, 20.0);
        EXPECT_EQ(t[2].text, "α");
        EXPECT_EQ(t[2].x, 4.0);
        EXPECT_NEAR(t[2].y, s.st().y - 0.4, 1e-12);
        EXPECT_EQ(t[2].font.size, c.letterSize);
        EXPECT_FALSE(t[3].continues);
        EXPECT_NEAR(t[3].x, 4 + 2.6, 1e-12);
        EXPECT_EQ(t[3].y, s.st().y);
        EXPECT_EQ(t[3].font, c.after);
    }
}

}  // namespace
}  // namespace tkz::workstation::testing
