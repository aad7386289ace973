/*
 * Describes the view to assistive technology and speaks changing texts. viewAccessibility hands Qt
 * an interface for the view's own classes, setCovered takes a widget out of the canvas's child
 * list and out of the focus order without hiding it, and the Announcer gathers texts and speaks
 * them together. The covered state lives in a dynamic property of the widget, so the interfaces
 * read it afresh whenever they are asked.
 */
#include "accessibility.h"

#include "canvas.h"
#include "formwindow.h"
#include "picturebox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

namespace view {

namespace {

constexpr char kCovered[] = "vandrelCovered";
constexpr char kFocusPolicy[] = "vandrelFocusPolicy";

// The canvas holds the controls' widgets: those a pupil can reach.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(Canvas *canvas) : QAccessibleWidget(canvas) {}

    // The list is built anew for each query, so an index is good only until a widget is covered or
    // uncovered.
    int childCount() const override { return int(reachable().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> widgets = reachable();
        return index >= 0 && index < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[index])
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(reachable().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> reachable() const
    {
        QList<QWidget *> widgets;
        for (QObject *o : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && !isCovered(w))
                widgets << w;
        return widgets;
    }
};

// A picture: pressing it is a click, as with the mouse.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox *picture)
        : QAccessibleWidget(picture, picture->isButton() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        if (!static_cast<PictureBox *>(widget())->isButton())
            return QAccessibleWidget::actionNames();
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QWidget *w = widget();
        // A client may keep this interface after the picture was covered, and the mouse events
        // below would still be delivered to it.
        if (isCovered(w))
            return;
        const QPointF at = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

} // namespace

QAccessibleInterface *viewAccessibility(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    // Qt asks with the name of each class in turn, from the object's own up through its bases, so
    // a null answer lets it go on to the next base class.
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        if (auto *picture = qobject_cast<PictureBox *>(object))
            return new PictureAccessible(picture);
    if (className == QLatin1String(FormWindow::staticMetaObject.className()))
        if (auto *window = qobject_cast<FormWindow *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        if (auto *canvas = qobject_cast<Canvas *>(object))
            return new CanvasAccessible(canvas);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        if (auto *announcer = qobject_cast<Announcer *>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

void setCovered(QWidget *widget, bool covered)
{
    // Covering twice must not reach the save below: it would store NoFocus over the real policy,
    // and uncovering could not bring that back.
    if (isCovered(widget) == covered)
        return;
    widget->setProperty(kCovered, covered);
    if (covered) {
        widget->setProperty(kFocusPolicy, int(widget->focusPolicy()));
        // Cleared rather than handed on: nothing on the screen changes.
        if (widget->hasFocus())
            widget->clearFocus();
        widget->setFocusPolicy(Qt::NoFocus);
    } else {
        widget->setFocusPolicy(Qt::FocusPolicy(widget->property(kFocusPolicy).toInt()));
    }
    // The widget is not hidden in Qt's sense, so no such event would come by itself. The property
    // is already set, so a client that asks back sees the new child list.
    QAccessibleEvent event(widget, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

bool isCovered(const QWidget *widget)
{
    // A widget that was never covered has no such property, and the invalid variant reads as
    // false.
    return widget->property(kCovered).toBool();
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const void *source, const QString &text)
{
    // Only the first text queues a flush; those that come before it runs join the list.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
    // A source has one entry and its last text wins: of two texts from one source before the
    // flush, the second alone is spoken. The pointer is only compared, never followed.
    for (auto &[from, said] : m_pending) {
        if (from == source) {
            said = text;
            return;
        }
    }
    m_pending.append({source, text});
}

// A screen reader speaks a notification as it comes to show.
void Announcer::flush()
{
    QStringList texts;
    for (const auto &[from, said] : m_pending)
        if (!texts.contains(said))
            texts << said;
    // Emptied before said is emitted, so that a receiver calling say queues a new flush.
    m_pending.clear();
    const QString text = texts.join(u'\n');
    if (text.isEmpty())
        return;
    // Hidden first, because show on a visible widget does nothing and the new text would bring no
    // show event.
    hide();
    setAccessibleName(text);
    show();
    emit said(text);
}

} // namespace view
