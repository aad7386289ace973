#include "controlfactory.h"

#include "accessibility.h"
#include "clickgate.h"
#include "decoration.h"
#include "picturebox.h"
#include "textlabel.h"

#include <forms/desktop.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using forms::Control;
using forms::ControlKind;

namespace view {

namespace {

// The slider's keys move the point the way they point: Right, Down and
// Page Down to the right, Left, Up and Page Up to the left. A horizontal
// QScrollBar's inverted controls would reverse them; they stay on for the
// mouse wheel, which keeps its direction.
class SliderKeys : public QObject {
public:
    explicit SliderKeys(QScrollBar *bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_bar || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractSlider::SliderAction action;
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_PageDown:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        default:
            return false;
        }
        m_bar->triggerAction(action);
        return true;
    }

private:
    QScrollBar *m_bar;
};

} // namespace

QWidget *makeControlWidget(Control &control, bool onSurface, QWidget *parent, const WidgetHooks &hooks)
{
    const QString formName = control.form().name();
    const QString name = control.name();
    const int index = control.index();
    Control *ctl = &control;
    const auto desktop = hooks.desktop;
    QObject *context = hooks.context;

    // Labels and pictures turn presses into clicks and double-clicks in one place.
    const auto gateClicks = [=](QWidget *target) {
        new ClickGate(
            target,
            [=] {
                if (forms::Desktop *d = desktop())
                    d->click(formName, name, index);
            },
            [=] {
                if (forms::Desktop *d = desktop())
                    d->doubleClickAfterClick(formName, name, index);
            },
            hooks.busy);
    };
    switch (control.kind()) {
    case ControlKind::TextBox: {
        if (!control.isEnabled()) {
            // A disabled box is a label: it shows its text in its own colour,
            // not dimmed, keeps runs of blanks and takes no input.
            auto *box = new TextLabel(control.design().multiLine, parent);
            box->setAutoFillBackground(true);
            return box;
        }
        if (control.design().multiLine) {
            auto *box = new QPlainTextEdit(parent);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            box->document()->setDocumentMargin(2);
            box->setUndoRedoEnabled(false);
            QObject::connect(box, &QPlainTextEdit::textChanged, context, [=] {
                if (forms::Desktop *d = desktop()) {
                    d->type(formName, name, box->toPlainText(), index);
                    hooks.typed(*ctl);
                }
            });
            return box;
        }
        auto *box = new QLineEdit(parent);
        // Every change of the pupil's (typing, pasting, an input method, a
        // screen reader's editing); the view's own writes are blocked.
        QObject::connect(box, &QLineEdit::textChanged, context, [=](const QString &text) {
            if (forms::Desktop *d = desktop()) {
                d->type(formName, name, text, index);
                hooks.typed(*ctl);
            }
        });
        return box;
    }
    case ControlKind::Label: {
        auto *label = new TextLabel(true, parent);
        label->setMargin(0);
        if (control.design().pressable)
            label->setFocusPolicy(Qt::TabFocus);
        gateClicks(label);
        return label;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(parent);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, context, [=] {
            // A button wholly covered by another is out of reach.
            if (isCovered(button))
                return;
            if (forms::Desktop *d = desktop())
                d->click(formName, name, index);
        });
        return button;
    }
    case ControlKind::Picture: {
        const char *picture = control.design().picture;
        auto *box = new PictureBox(QString::fromLatin1(picture ? picture : ""), parent);
        box->setButton(control.design().pressable);
        // Tab only: a mouse click leaves the focus where it was.
        if (control.design().pressable)
            box->setFocusPolicy(Qt::TabFocus);
        gateClicks(box);
        return box;
    }
    case ControlKind::ScrollBar: {
        auto *bar = new QScrollBar(Qt::Horizontal, parent);
        const forms::ControlDesign &d = control.design();
        bar->setRange(d.minimum, std::max(d.minimum, d.maximum));
        bar->setSingleStep(d.smallChange);
        bar->setPageStep(d.largeChange);
        bar->setFocusPolicy(Qt::StrongFocus);
        new SliderKeys(bar);
        // Without tracking, a drag reports its value once, when the thumb is
        // released; arrows, the track and keys report at once.
        bar->setTracking(false);
        QObject::connect(bar, &QScrollBar::valueChanged, context, [=](int value) {
            if (forms::Desktop *dt = desktop()) {
                dt->scroll(formName, name, value);
                hooks.scrolled(*ctl);
            }
        });
        return bar;
    }
    case ControlKind::Line:
    case ControlKind::Shape:
        if (onSurface)
            return nullptr;
        return new Decoration(control, parent);
    }
    return nullptr;
}

} // namespace view
