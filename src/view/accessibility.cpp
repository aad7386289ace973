#include "accessibility.h"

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

QAccessibleInterface *pictureAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object)
        if (auto *picture = qobject_cast<PictureBox *>(object))
            return new PictureAccessible(picture);
    return nullptr;
}

} // namespace view
