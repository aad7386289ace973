#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QObject;

namespace view {

// Pictures are announced as buttons that can be pressed, or as graphics
// where their design says a click does nothing; windows as frames named by
// their captions; an Announcer as a notification.
QAccessibleInterface *viewAccessibility(const QString &className, QObject *object);

// A control's widget wholly covered by another in front: not offered to a
// screen reader (its window's canvas leaves it out of its children), not
// reached with Tab, and its presses do nothing. The focus it had goes.
void setCovered(QWidget *widget, bool covered);
bool isCovered(const QWidget *widget);

// Has a screen reader read out a text that changed away from the focus (a
// readout, a message line, a help text, a window that opened): a
// notification that appears with the text as its name. It paints nothing
// and takes no input, so the screen stays as it was.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);
    void say(const QString &text);

signals:
    void said(const QString &text);
};

} // namespace view
