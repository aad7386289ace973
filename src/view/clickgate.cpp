/*
 * Filters a widget's events and turns left-button presses and the Space, Return and Enter keys
 * into calls of the two actions, using them up so that the widget itself does not get them. Two
 * flags carry the mouse state from one event to the next. A focus change only asks for a repaint,
 * in which paintKeyboardFocus can draw or drop the frame.
 */
#include "clickgate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace view {

ClickGate::ClickGate(QWidget *target, Action click, Action doubleClick, std::function<bool()> busy)
    : QObject(target), m_target(target), m_click(std::move(click)), m_doubleClick(std::move(doubleClick)),
      m_busy(std::move(busy))
{
    // As the target's child, the gate is deleted with it and needs no other owner.
    target->installEventFilter(this);
}

bool ClickGate::keyPress(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Enter on the keypad carries KeypadModifier and must still count as unmodified. Ctrl or Alt
    // combinations go on to the widget.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    // A held key is one press, as a held mouse button is.
    if (key->isAutoRepeat() || (m_busy && m_busy()))
        return true;
    if (m_click)
        m_click();
    if (mods == Qt::ShiftModifier && m_doubleClick)
        m_doubleClick();
    return true;
}

bool ClickGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        return keyPress(event);
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        m_target->update();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A press used up here leaves m_pressed as it was: if false, its release makes no click even
    // once the handler has ended.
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
        // On a widget 40 pixels wide, x runs from 0 to 39: a release at 39.6 rounds to 40 and is
        // no click.
        if (m_inDoubleClick) {
            m_inDoubleClick = false;
        } else if (m_pressed && m_target->rect().contains(mouse->position().toPoint())) {
            // Cleared before the action runs, so that an event loop inside it cannot count this
            // press twice.
            m_pressed = false;
            if (m_click)
                m_click();
        }
        m_pressed = false;
        break;
    }
    return true;
}

void paintKeyboardFocus(QWidget *widget, QPainter &painter)
{
    if (!widget->hasFocus() || !widget->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // One pixel in on each side: a 100 by 20 widget gets a 98 by 18 frame.
    option.rect = widget->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

} // namespace view
