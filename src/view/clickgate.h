#pragma once

#include <QObject>
#include <functional>

class QPainter;
class QWidget;

namespace view {

// The one place where presses become clicks and double-clicks for labels
// and pictures. A press released over the control is a click at once; the
// second press of a double-click is the double-click event alone, so one
// physical double-click reaches the handlers as exactly one click and then
// one double-click, as the desktop's own doubleClick delivers them.
// From the keyboard (a control that acts takes the focus with Tab only, so
// a mouse click leaves the focus where it was), Space or Return is a click
// and Shift+Space or Shift+Return a click and then a double-click.
class ClickGate : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    // busy tells whether a handler is running (the display is being brought
    // up to date inside it); the pupil's presses are ignored meanwhile.
    ClickGate(QWidget *target, Action click, Action doubleClick, std::function<bool()> busy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QEvent *event);

    QWidget *m_target;
    Action m_click, m_doubleClick;
    std::function<bool()> m_busy;
    bool m_pressed = false;
    bool m_inDoubleClick = false;
};

// Draws the focus frame on a widget that has the keyboard focus, once the
// pupil has moved the focus with the keyboard in its window (as Qt's own
// buttons do), so a mouse-only pupil never sees one.
void paintKeyboardFocus(QWidget *widget, QPainter &painter);

} // namespace view
