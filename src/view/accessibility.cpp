/*
 * Gives assistive tools a name for controls that show no readable text, and makes pictures
 * operable without a mouse. A fixed table keyed by form and control answers both the name lookup
 * and the question whether a picture can be pressed. The factory wraps a PictureBox in an
 * interface object that offers a press action, and that action is replayed as ordinary mouse
 * events, so it passes through the same event filters as a real press.
 */
#include "accessibility.h"

#include "picturebox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>

namespace view {

namespace {

struct AccessibleName {
    const char *form;
    const char *control;
    const char *name;
    bool pressable = true;
};

// Both keys are compared exactly, since a control name can recur: "inputamult" stands under Linear
// and under Inputquad. The first match wins.
constexpr AccessibleName kNames[] = {
    {"Vandrel", "Text3", "n"},
    {"Vandrel", "Picture1", "raise n by 0.01 (double-click: 0.1)"},
    {"Vandrel", "Picture2", "lower n by 0.01 (double-click: 0.1)"},
    {"Vandrel", "HScroll1", "trace x"},
    {"Vandrel", "xvaltext", "traced x"},
    {"Vandrel", "yvaltext", "traced y"},
    {"Vandrel", "Pointer1", "the y axis"},
    {"Vandrel", "Pointer2", "the x axis"},
    {"Vandrel", "Pointer3", "the origin"},
    {"Vandrel", "Pointer4", "the largest x value"},
    {"Vandrel", "Pointer5", "the largest y value"},
    {"Vandrel", "Pointer6", "one division"},
    {"Vandrel", "yplus", "y increases upwards"},
    {"Vandrel", "xplus", "x increases to the right"},
    {"Vandrel", "xmax", "x max"},
    {"Vandrel", "xmin", "x min"},
    {"Vandrel", "ymax", "y max"},
    {"Vandrel", "ymin", "y min"},
    {"Linear", "inputamult", "coefficient of x"},
    {"Linear", "inputcon", "constant"},
    {"Inputquad", "inputasmult", "coefficient of x squared"},
    {"Inputquad", "inputamult", "coefficient of x"},
    {"Inputquad", "inputcon", "constant"},
    {"scalebuttons", "Textx", "x max"},
    {"scalebuttons", "Texty", "y max"},
    {"scalebuttons", "xscaleup", "multiply x max by 10"},
    {"scalebuttons", "xscaledown", "divide x max by 10"},
    {"scalebuttons", "yscaleup", "multiply y max by 10"},
    {"scalebuttons", "yscaledown", "divide y max by 10"},
    {"Databox", "Indicator", "pointing hand", false},
};

// A picture: pressing it is a click, as with the mouse.
class PictureAccessible : public QAccessibleWidget {
public:
    // The role is fixed here, so the picture's button state has to be set before its interface is
    // created.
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
        // The centre lies inside the picture, so the release passes ClickGate's bounds test: a 20
        // by 10 picture is pressed at (10, 5).
        QWidget *w = widget();
        const QPointF at = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers at once, so the press is handled before the release follows.
        // ClickGate ignores a release that had no press.
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

} // namespace

QString accessibleNameOf(const QString &form, const QString &control, int index)
{
    // Elements of a control array, with an index of 0 or more, skip the table.
    if (index < 0) {
        for (const AccessibleName &entry : kNames)
            if (form == QLatin1String(entry.form) && control == QLatin1String(entry.control))
                return QString::fromUtf8(entry.name);
    }
    // The point table's rows: x1 to x10 and y1 to y10.
    static const QRegularExpression row(QStringLiteral("^([xy])([1-9]|10)$"));
    // "x3" becomes "x value 3"; "x0" and "x11" do not match and stay unnamed.
    if (form == QLatin1String("Databox")) {
        const QRegularExpressionMatch match = row.match(control);
        if (match.hasMatch())
            return match.captured(1) + QStringLiteral(" value ") + match.captured(2);
    }
    return {};
}

bool isPressable(const QString &form, const QString &control)
{
    for (const AccessibleName &entry : kNames)
        if (form == QLatin1String(entry.form) && control == QLatin1String(entry.control))
            return entry.pressable;
    // A control missing from the table counts as pressable.
    return true;
}

QAccessibleInterface *pictureAccessibility(const QString &className, QObject *object)
{
    // Qt asks the factory about other classes too; null leaves those to the next factory or to
    // Qt's own.
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object)
        if (auto *picture = qobject_cast<PictureBox *>(object))
            return new PictureAccessible(picture);
    return nullptr;
}

} // namespace view
