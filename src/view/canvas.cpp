#include "canvas.h"

#include <forms/form.h>
#include <forms/surface.h>

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace view {

Canvas::Canvas(forms::Form &form, QWidget *parent) : QWidget(parent), m_form(&form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncDeviceScale();
}

void Canvas::syncDeviceScale()
{
    forms::Surface *surface = m_form ? m_form->surface() : nullptr;
    const qreal ratio = devicePixelRatioF();
    if (!surface || qFuzzyCompare(surface->deviceScale(), ratio))
        return;
    // Rebuilding the layers loses what is on them: only while nothing has
    // been drawn. After that a new screen shows the picture scaled instead.
    if (surface->generation() != 0 && surface->generation() != m_rescaled)
        return;
    surface->setDeviceScale(ratio);
    m_rescaled = surface->generation();
}

bool Canvas::updateIfChanged()
{
    if (!m_form || !m_form->surface() || m_form->surface()->generation() == m_painted)
        return false;
    update();
    return true;
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QColor back = palette().color(QPalette::Window);
    if (m_form && m_form->design().backColor)
        back = QColor(*m_form->design().backColor);
    if (!m_form || !m_form->surface()) {
        painter.fillRect(event->rect(), back);
        return;
    }
    syncDeviceScale();
    const forms::Surface &surface = *m_form->surface();
    m_painted = surface.generation();
    // The background only where the picture does not cover every pixel.
    const qreal scale = surface.deviceScale();
    const QRect covered(0, 0, int(surface.screen().width() / scale), int(surface.screen().height() / scale));
    for (const QRect &bare : event->region() - covered)
        painter.fillRect(bare, back);
    // Only the part to be painted, in device pixels, into the buffer kept
    // from the last paint: a repaint allocates no image.
    const QRectF area(QPointF(event->rect().topLeft()) * scale, QSizeF(event->rect().size()) * scale);
    const QRect device(QPoint(int(std::floor(area.left())), int(std::floor(area.top()))),
                       QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1));
    forms::composeCanvas(*m_form, m_composed, device);
    // The image is in device pixels: drawn 1:1 on a screen of that ratio.
    m_composed.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(0, 0), m_composed);
}

} // namespace view
