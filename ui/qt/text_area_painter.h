#pragma once
// Paints a text area's display list. The painter stays unscaled: user units are turned
// into device pixels here and fonts are given in points, so text has its true width
// (a painter scaled to user units would round pixel sizes and widen text by a few %).
#include <QPainter>
#include <QSizeF>

#include "ui/text_area.h"

namespace tkz::ui::qt {

// Paints the items onto a surface of `surface` pixels (the background is the caller's).
void paintTextArea(QPainter& painter, const TextArea& area, QSizeF surface);

}  // namespace tkz::ui::qt
