#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {

void installFontSubstitutions() {
    // The lookup of substitutions ignores case, so "Ms Sans Serif" is covered too.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont qtFont(const Font& font) {
    QString family = QString::fromStdString(font.family);
    if (family.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Serif");
    QFont resolved(family);
    resolved.setPointSizeF(font.size > 0 ? font.size : 8);
    resolved.setBold(font.bold);
    return resolved;
}

}  // namespace tkz::ui::qt
