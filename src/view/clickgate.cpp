/*
 * Watches one widget's left-button events, turns them into click and double-click calls and
 * consumes them, so the widget's own handlers do not get them. Two flags carry the state from one
 * event to the next: a press waiting for its release, and a double-click whose last release must
 * be dropped.
 */
#include "clickgate.h"

#include <QMouseEvent>
#include <QWidget>

namespace view {

ClickGate::ClickGate(QWidget *target, Action click, Action doubleClick, std::function<bool()> busy)
    : QObject(target), m_target(target), m_click(std::move(click)), m_doubleClick(std::move(doubleClick)),
      m_busy(std::move(busy))
{
    // The target is also the parent, so the gate is destroyed with it.
    target->installEventFilter(this);
}

bool ClickGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Asked before the flags change, so a press swallowed here arms no click.
    if (m_busy && m_busy())
        return true;
    switch (type) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double-click, release: the first release
        // was the click, this is the double-click, the last release nothing.
        m_pressed = false;
        m_inDoubleClick = true;
        if (m_doubleClick)
            m_doubleClick();
        break;
    default:
        if (m_inDoubleClick) {
            m_inDoubleClick = false;
        } else if (m_pressed && m_target->rect().contains(mouse->position().toPoint())) {
            // Cleared before the callback, which may itself cause further events to arrive.
            m_pressed = false;
            if (m_click)
                m_click();
        }
        m_pressed = false;
        break;
    }
    return true;
}

} // namespace view
