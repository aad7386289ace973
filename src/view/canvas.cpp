#include "canvas.h"

#include <forms/form.h>
#include <forms/surface.h>

#include <QPaintEvent>
#include <QPainter>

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
    painter.fillRect(event->rect(), back);
    if (!m_form || !m_form->surface())
        return;
    syncDeviceScale();
    m_painted = m_form->surface()->generation();
    QImage image = forms::composeCanvas(*m_form);
    // The image is in device pixels: drawn 1:1 on a screen of that ratio.
    image.setDevicePixelRatio(m_form->surface()->deviceScale());
    painter.drawImage(QPointF(0, 0), image);
}

} // namespace view
