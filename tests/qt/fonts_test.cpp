#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {
namespace {

TEST(QtFonts, ClassicFamiliesResolveToLiberation) {
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},    {"Ms Sans Serif", "Liberation Sans"},
        {"Symbol", "Liberation Serif"},  // never the symbol-encoded font
    };
    for (const auto& [asked, resolved] : cases) {
        const QFontInfo info(qtFont({asked, 12, true}));
        EXPECT_EQ(info.family().toStdString(), resolved) << asked;
        EXPECT_TRUE(info.bold()) << asked;
        EXPECT_DOUBLE_EQ(info.pointSizeF(), 12) << asked;
    }
}

TEST(QtFonts, TheTextFontsHaveTheGreekLettersAndSigns) {
    const QString glyphs = QString::fromUtf8("αβδεγνρσ√≥°");
    for (const char* family : {"Times New Roman", "MS Sans Serif", "Arial"}) {
        const QFontMetricsF fm(qtFont({family, 12, false}));
        for (QChar c : glyphs)
            EXPECT_TRUE(fm.inFont(c))
                << family << " lacks U+" << std::hex << static_cast<int>(c.unicode());
    }
}

}  // namespace
}  // namespace tkz::ui::qt
