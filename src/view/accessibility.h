#pragma once

#include <QString>
#include <QWidget>
#include <utility>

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
// caption, a readout, a message line, a help text, a window that opened):
// a notification that appears with the text as its name. The texts said
// while one event is handled appear together, once the event loop runs,
// each source's last text only (a handler may write a text piece by
// piece): a screen reader reads a notification's name only some time after
// it appeared, and would hear only the last of several. It paints nothing and
// takes no input, so the screen stays as it was.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);
    void say(const void *source, const QString &text);

signals:
    void said(const QString &text);

private:
    void flush();

    QList<std::pair<const void *, QString>> m_pending;
};

} // namespace view
