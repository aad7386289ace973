#include "canvas.h"

#include <forms/form.h>
#include <forms/surface.h>

#include <QPaintEvent>
#include <QPainter>

namespace view {

Canvas::Canvas(forms::Form &form, QWidget *parent) : QWidget(parent), m_form(&form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    m_painted = m_form->surface()->generation();
    const QImage image = forms::composeCanvas(*m_form);
    const qreal scale = m_form->surface()->deviceScale();
    painter.drawImage(QRectF(0, 0, image.width() / scale, image.height() / scale), image);
}

} // namespace view
