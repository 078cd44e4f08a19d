#include "ui/qt/text_area_painter.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPen>
#include <variant>

#include "ui/qt/qt_fonts.h"

namespace tkz::ui::qt {

namespace {

QColor qtColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

class ItemPainter {
public:
    ItemPainter(QPainter& p, const Scale& s, QSizeF surface)
        : p_(p), s_(s), sx_(surface.width() / s.width), sy_(surface.height() / s.height) {}

    void operator()(const TextItem& t) {
        const QFont font = qtFont(t.font);
        const QFontMetricsF fm(font, p_.device());
        const QString text = QString::fromStdString(t.text);
        const double x = t.continues ? runEnd_ : px(t.x);
        p_.setFont(font);
        p_.setPen(qtColor(t.color));
        p_.drawText(QPointF(x, py(t.y) + fm.ascent()), text);
        runEnd_ = x + fm.horizontalAdvance(text);
    }
    void operator()(const LineItem& l) {
        p_.setPen(QPen(qtColor(l.color), l.widthPx));
        p_.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
    }
    void operator()(const BoxItem& b) {
        const QRectF r =
            QRectF(QPointF(px(b.x1), py(b.y1)), QPointF(px(b.x2), py(b.y2))).normalized();
        if (b.filled) p_.fillRect(r, qtColor(b.color));
        p_.setPen(QPen(qtColor(b.color), b.widthPx));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }

private:
    double px(double x) const { return (x - s_.left) * sx_; }
    double py(double y) const { return (y - s_.top) * sy_; }

    QPainter& p_;
    Scale s_;
    double sx_;
    double sy_;
    double runEnd_ = 0;
};

}  // namespace

void paintTextArea(QPainter& painter, const TextArea& area, QSizeF surface) {
    painter.save();
    ItemPainter paint(painter, area.scale(), surface);
    for (const DrawItem& item : area.items()) std::visit(paint, item);
    painter.restore();
}

}  // namespace tkz::ui::qt
