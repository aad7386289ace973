#include "controlwidgets.h"

#include "controlfactory.h"

#include "accessibility.h"
#include "canvas.h"
#include "decoration.h"
#include "look.h"
#include "picturebox.h"
#include "textlabel.h"

#include <forms/desktop.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using forms::Change;
using forms::Control;
using forms::ControlKind;

namespace view {

namespace {

// Pixels a box without a border keeps its text in from its left edge,
// besides the line edit's own margin.
constexpr int kBorderlessInset = 2;

Qt::Alignment alignmentOf(forms::Alignment alignment)
{
    switch (alignment) {
    case forms::Alignment::Center:
        return Qt::AlignHCenter;
    case forms::Alignment::Right:
        return Qt::AlignRight;
    case forms::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::Button || kind == ControlKind::Picture ||
           kind == ControlKind::ScrollBar;
}

template <typename T> T *as(QWidget *widget)
{
    return qobject_cast<T *>(widget);
}

// A control in front of another hides it wholly where it covers it all:
// buttons, boxes and pictures with a background of their own.
bool isOpaque(const Control &control)
{
    switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::TextBox:
        return true;
    case ControlKind::Picture:
        return control.design().backColor.has_value();
    default:
        return false;
    }
}

} // namespace

ControlWidgets::ControlWidgets(forms::Form &form, Canvas *canvas, const QFont &windowFont,
                               std::function<bool()> busy,
                               std::function<void(const void *, const QString &)> announce)
    : QObject(canvas), m_form(&form), m_canvas(canvas), m_windowFont(windowFont), m_busy(std::move(busy)),
      m_announce(std::move(announce))
{
    for (const auto &control : form.controls()) {
        if (QWidget *widget = makeControlWidget(*control, onSurface(*control), canvas, hooks())) {
            m_widgets.insert(control.get(), widget);
            applyAll(*control);
        }
    }
    stack();
    updateCovered();
}

WidgetHooks ControlWidgets::hooks()
{
    WidgetHooks h;
    h.context = this;
    h.desktop = [this]() -> forms::Desktop * { return m_form ? &m_form->desktop() : nullptr; };
    h.busy = m_busy;
    // A box or slider the pupil cannot reach keeps the model's text or
    // value; the window may have been discarded meanwhile.
    h.typed = [this](Control &control) {
        if (m_form)
            applyText(control);
    };
    h.scrolled = [this](Control &control) {
        if (m_form)
            applyValue(control);
    };
    return h;
}

bool ControlWidgets::onSurface(const Control &control) const
{
    return (control.kind() == ControlKind::Line || control.kind() == ControlKind::Shape) && m_form &&
           m_form->surface();
}

QWidget *ControlWidgets::widget(const QString &control, int index) const
{
    if (!m_form)
        return nullptr;
    const Control *c = m_form->find(control, index);
    return c ? m_widgets.value(c, nullptr) : nullptr;
}

void ControlWidgets::stack()
{
    const auto &controls = m_form->controls();
    for (const auto &control : controls)
        if (!isWindowed(control->kind()))
            if (QWidget *w = m_widgets.value(control.get()))
                w->raise();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (isWindowed((*it)->kind()))
            if (QWidget *w = m_widgets.value(it->get()))
                w->raise();
}

void ControlWidgets::applyAll(Control &control)
{
    QWidget *w = m_widgets.value(&control);
    w->setObjectName(control.index() >= 0 ? control.name() + u'(' + QString::number(control.index()) + u')'
                                          : control.name());
    if (auto *label = as<TextLabel>(w))
        label->setDesignFont(controlFont(control, m_windowFont));
    else
        w->setFont(controlFont(control, m_windowFont));
    const Qt::Alignment horizontal = alignmentOf(control.design().alignment);
    const bool framed = control.design().border != forms::Border::None;
    if (auto *box = as<QLineEdit>(w)) {
        box->setFrame(framed);
        if (framed) {
            box->setAlignment(horizontal | Qt::AlignVCenter);
        } else {
            // A box without a border stands in a line of labels (an entry
            // window's equation): its text starts at the top, as theirs
            // does (less the pixel a line edit keeps above it), so that the
            // numbers stand on the line of the x beside them; and further
            // in, clear of the "=" before it.
            box->setAlignment(horizontal | Qt::AlignTop);
            box->setTextMargins(kBorderlessInset, -1, 0, 0);
        }
    } else if (auto *box = as<QPlainTextEdit>(w)) {
        box->setFrameStyle(framed ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(horizontal);
        box->document()->setDefaultTextOption(option);
    } else if (auto *label = as<QLabel>(w)) {
        // A box has the standard border unless the design says none; a label
        // has none unless it gives one. Both draw it sunken, two pixels wide.
        const bool box = control.kind() == ControlKind::TextBox;
        const bool bordered = box ? framed : control.design().border == forms::Border::Single;
        label->setFrameStyle(bordered ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
        label->setMargin(box ? 1 : 0);
        const bool top = !box || control.design().multiLine;
        label->setAlignment(horizontal | (top ? Qt::AlignTop : Qt::AlignVCenter));
    } else if (auto *picture = as<PictureBox>(w)) {
        picture->setFramed(framed);
    }
    if (control.design().cursor == forms::Cursor::UpArrow) {
        w->setCursor(Qt::UpArrowCursor);
        if (auto *box = as<QPlainTextEdit>(w))
            box->viewport()->setCursor(Qt::UpArrowCursor);
    }
    applyGeometry(control);
    applyEnabled(control);
    applyText(control);
    applyValue(control);
    applyLook(control);
    // Boxes and pictures say what they are for; a read-only box reads out
    // its text and tells what it is as its description.
    const char *what = control.design().accessibleName;
    if (what) {
        const QString name = QString::fromUtf8(what);
        if (auto *label = as<TextLabel>(w))
            label->setWhatItShows(name);
        else
            w->setAccessibleName(name);
    }
    applyDescription(control);
    w->setVisible(control.isVisible());
}

// Out of reach while another control in front covers it all: a mouse
// cannot reach it, so neither can the keyboard or a screen reader. It stays
// shown, so that nothing on the screen changes. Windowed
// controls lie above labels, and an earlier one above a later one.
void ControlWidgets::updateCovered()
{
    if (!m_form)
        return;
    const auto &controls = m_form->controls();
    QSet<const Control *> covered;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control &below = *controls[i];
        if (!below.isVisible() || !m_widgets.contains(&below) || below.kind() == ControlKind::Line ||
            below.kind() == ControlKind::Shape)
            continue;
        const QRect place = pixelRect(below);
        const size_t frontEnd = isWindowed(below.kind()) ? i : controls.size();
        for (size_t j = 0; j < frontEnd; ++j) {
            const Control &front = *controls[j];
            if (j != i && front.isVisible() && isOpaque(front) && pixelRect(front).contains(place)) {
                covered.insert(&below);
                break;
            }
        }
    }
    m_covered = covered;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
        setCovered(it.value(), m_covered.contains(it.key()));
}

// A scroll bar is described by the text of the control that tells what its
// position stands for.
void ControlWidgets::applyDescription(const Control &control)
{
    const char *by = control.design().describedBy;
    QWidget *w = m_widgets.value(&control);
    if (!by || !w || !m_form)
        return;
    if (const Control *source = m_form->find(QString::fromLatin1(by)))
        w->setAccessibleDescription(source->text());
}

void ControlWidgets::announce(const Control &control)
{
    if (m_announce && control.design().announce && control.isVisible() && !control.text().trimmed().isEmpty())
        m_announce(&control, control.text());
}

void ControlWidgets::applyGeometry(Control &control)
{
    if (onSurface(control)) {
        m_canvas->update();
        return;
    }
    QWidget *w = m_widgets.value(&control);
    if (auto *decoration = qobject_cast<Decoration *>(w))
        decoration->sync();
    else if (w)
        w->setGeometry(pixelRect(control));
    // A widget off the screen hears of its new size only when shown.
    if (auto *label = as<TextLabel>(w))
        label->scheduleLayout();
}

void ControlWidgets::applyEnabled(Control &control)
{
    QWidget *w = m_widgets.value(&control);
    if (!w)
        return;
    const bool enabled = control.isEnabled();
    if (control.kind() == ControlKind::TextBox) {
        // Enabling or disabling a box changes what kind of widget shows it.
        if (enabled == bool(as<QLabel>(w)))
            replaceWidget(control);
    } else if (!as<QLabel>(w)) {
        // Disabled labels stay readable; the desktop ignores their clicks.
        w->setEnabled(enabled);
    }
}

void ControlWidgets::replaceWidget(Control &control)
{
    QWidget *old = m_widgets.take(&control);
    // Later: the old widget may be inside one of its own signals.
    old->hide();
    old->deleteLater();
    if (QWidget *widget = makeControlWidget(control, onSurface(control), m_canvas, hooks())) {
        m_widgets.insert(&control, widget);
        applyAll(control);
        stack();
    }
}

void ControlWidgets::applyText(Control &control)
{
    QWidget *w = m_widgets.value(&control);
    if (!w)
        return;
    const QString &text = control.text();
    const QSignalBlocker blocker(w);
    if (auto *box = as<QLineEdit>(w)) {
        if (box->text() != text) {
            box->setText(text);
            box->setCursorPosition(0);
        }
    } else if (auto *box = as<QPlainTextEdit>(w)) {
        if (box->toPlainText() != text)
            box->setPlainText(text);
    } else if (auto *label = as<TextLabel>(w)) {
        if (label->sourceText() != text) {
            label->setSourceText(text);
            announce(control);
        }
    } else if (auto *button = as<QPushButton>(w)) {
        button->setText(text);
    }
    for (const auto &other : m_form->controls())
        if (other->design().describedBy && control.name() == QLatin1String(other->design().describedBy))
            applyDescription(*other);
}

void ControlWidgets::applyValue(Control &control)
{
    if (auto *bar = as<QScrollBar>(m_widgets.value(&control))) {
        const QSignalBlocker blocker(bar);
        bar->setValue(control.value());
    }
}

void ControlWidgets::applyLook(Control &control)
{
    QWidget *w = m_widgets.value(&control);
    if (!w)
        return;
    const std::optional<QRgb> back = control.backColor();
    const std::optional<QRgb> fore = control.foreColor();
    if (control.kind() == ControlKind::TextBox) {
        // Boxes are white with black text unless the design says otherwise.
        const QColor base(back.value_or(qRgb(255, 255, 255)));
        const QColor text(fore.value_or(qRgb(0, 0, 0)));
        setPaletteColour(w, QPalette::Base, base);
        setPaletteColour(w, QPalette::Text, text);
        setPaletteColour(w, QPalette::Window, base);
        setPaletteColour(w, QPalette::WindowText, text);
        if (auto *box = as<QPlainTextEdit>(w))
            box->viewport()->setPalette(box->palette());
    } else if (auto *label = as<QLabel>(w)) {
        // A label without a colour of its own has the platform's face colour.
        label->setAutoFillBackground(!control.design().transparent);
        if (back)
            setPaletteColour(label, QPalette::Window, QColor(*back));
        setPaletteColour(label, QPalette::WindowText, QColor(fore.value_or(qRgb(0, 0, 0))));
    } else if (auto *picture = as<PictureBox>(w)) {
        picture->setBackground(back ? std::optional<QColor>(QColor(*back)) : std::nullopt);
    } else if (auto *decoration = qobject_cast<Decoration *>(w)) {
        decoration->update();
    }
}

void ControlWidgets::sync(Control &control, Change what)
{
    if (!m_form || &control.form() != m_form)
        return;
    if (onSurface(control)) {
        m_canvas->update();
        return;
    }
    QWidget *w = m_widgets.value(&control);
    if (!w)
        return;
    switch (what) {
    case Change::Geometry:
        applyGeometry(control);
        updateCovered();
        break;
    case Change::Visible:
        w->setVisible(control.isVisible());
        updateCovered();
        announce(control);
        break;
    case Change::Enabled:
        applyEnabled(control);
        break;
    case Change::Text:
        applyText(control);
        break;
    case Change::Value:
        applyValue(control);
        break;
    case Change::Look:
        applyLook(control);
        break;
    }
}

void ControlWidgets::detach()
{
    m_form = nullptr;
    const auto widgets = m_widgets;
    m_widgets.clear();
    for (QWidget *w : widgets)
        w->hide();
}

} // namespace view
