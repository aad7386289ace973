/*
 * Paints a picture over an optional background and inside an optional sunken frame. Changing
 * either requests a repaint, and paintEvent layers background, frame, picture and focus mark in
 * that order. The picture comes from a cached pixmap, rendered again when the size needed changes.
 */
#include "picturebox.h"

#include "clickgate.h"

#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>

namespace view {

PictureBox::PictureBox(const QString &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
{
    // Checks existence only: a file that cannot be decoded still counts as valid and paints as
    // transparent.
    m_valid = !picture.isEmpty() && QFile::exists(picture);
}

void PictureBox::setBackground(std::optional<QColor> colour)
{
    // The cached pixmap is transparent around the picture, so a new colour needs no new rendering.
    m_background = colour;
    update();
}

void PictureBox::setFramed(bool framed)
{
    m_framed = framed;
    m_cache = QPixmap();
    update();
}

QPixmap PictureBox::rendered(const QSize &size, qreal scale)
{
    // Device pixels, as the cache's size() counts them: 100 by 50 at scale 1.5 gives 150 by 75.
    const QSize device = size * scale;
    if (!m_cache.isNull() && m_cache.size() == device)
        return m_cache;
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (m_picture.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(m_picture);
        if (svg.isValid()) {
            QSizeF natural = svg.defaultSize();
            if (natural.isEmpty())
                natural = svg.viewBoxF().size();
            // A picture shows at its own size from the box's top left
            // corner; a smaller box cuts it off, a larger one shows its
            // background around it.
            svg.render(&painter, QRectF(QPointF(0, 0), natural * scale));
        }
    } else {
        const QImage image(m_picture);
        if (!image.isNull()) {
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) * scale), image);
        }
    }
    painter.end();
    // Set after drawing, which works in device pixels and applies the scale itself.
    pixmap.setDevicePixelRatio(scale);
    m_cache = pixmap;
    return m_cache;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background)
        painter.fillRect(rect(), *m_background);
    QRect inner = rect();
    if (m_framed) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 2;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        inner.adjust(2, 2, -2, -2);
    }
    // A framed box up to 4 pixels wide or high has no inner area left.
    if (m_valid && !inner.isEmpty())
        painter.drawPixmap(inner.topLeft(), rendered(inner.size(), devicePixelRatioF()));
    paintKeyboardFocus(this, painter);
}

} // namespace view
