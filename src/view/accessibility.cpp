#include "accessibility.h"

#include "formwindow.h"
#include "picturebox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

namespace view {

namespace {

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
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        if (auto *picture = qobject_cast<PictureBox *>(object))
            return new PictureAccessible(picture);
    if (className == QLatin1String(FormWindow::staticMetaObject.className()))
        if (auto *window = qobject_cast<FormWindow *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        if (auto *announcer = qobject_cast<Announcer *>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

// A screen reader speaks a notification as it comes to show.
void Announcer::say(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
    emit said(text);
}

} // namespace view
