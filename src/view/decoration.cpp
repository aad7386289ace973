/*
 * Shows one line or shape control as a widget. The sync method turns the control's place into
 * widget geometry, and painting reads colours and design afresh from the control, which is not
 * owned and must still exist then.
 */
#include "decoration.h"

#include "look.h"

#include <forms/control.h>

#include <QPainter>
#include <QPen>

namespace view {

Decoration::Decoration(const forms::Control &control, QWidget *parent) : QWidget(parent), m_control(&control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void Decoration::sync()
{
    const forms::Control &c = *m_control;
    if (c.kind() == forms::ControlKind::Line) {
        // Room for the pen's width: with width 1 the pad is 2, so a line from (10, 20) to (40, 50)
        // gets a box from (8, 18) to (42, 52).
        const int pad = c.design().lineWidth + 1;
        const QRect box =
            QRect(QPoint(pixels(c.left()), pixels(c.top())), QPoint(pixels(c.x2()), pixels(c.y2())))
                .normalized()
                .adjusted(-pad, -pad, pad, pad);
        setGeometry(box);
    } else {
        setGeometry(pixelRect(c));
    }
    // A change of colour alone leaves the geometry as it was and would otherwise cause no repaint.
    update();
}

void Decoration::paintEvent(QPaintEvent *)
{
    const forms::Control &c = *m_control;
    const forms::ControlDesign &d = c.design();
    QPainter painter(this);
    const bool black = d.rasterMode == forms::RasterMode::Black;
    const QColor border = black ? QColor(Qt::black) : QColor(c.foreColor().value_or(qRgb(0, 0, 0)));
    QPen pen(border, d.lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);

    if (c.kind() == forms::ControlKind::Line) {
        // Painting uses widget coordinates, so the example's start becomes (2, 2).
        const QPoint origin = geometry().topLeft();
        painter.setPen(pen);
        painter.drawLine(QPoint(pixels(c.left()), pixels(c.top())) - origin,
                         QPoint(pixels(c.x2()), pixels(c.y2())) - origin);
        return;
    }

    // The border lies inside the shape's bounds, as the platform draws it.
    const int w = d.lineWidth;
    // The pen is centred on its path, hence the inset by half its width, kept fractional for odd
    // widths.
    const QRectF inside = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    QBrush brush(Qt::NoBrush);
    // A fill colour wins even on a transparent shape; without one, the background colour fills it
    // unless it is transparent.
    if (d.fillColor)
        brush = QBrush(QColor(*d.fillColor));
    else if (!d.transparent && c.backColor())
        brush = QBrush(QColor(*c.backColor()));
    painter.setPen(pen);
    painter.setBrush(brush);
    if (d.shape == forms::ShapeKind::Circle) {
        // The largest centred circle that fits: 38 by 18 gives a diameter of 18.
        const qreal side = qMin(inside.width(), inside.height());
        painter.drawEllipse(QRectF(inside.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    } else {
        painter.drawRect(inside);
    }
}

} // namespace view
