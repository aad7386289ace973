#include "formwindow.h"

#include "accessibility.h"
#include "canvas.h"
#include "clickgate.h"
#include "decoration.h"
#include "look.h"
#include "picturebox.h"
#include "textlabel.h"

#include <forms/desktop.h>

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

using forms::Change;
using forms::Control;
using forms::ControlKind;

namespace view {

namespace {

// Pixels a side window keeps free beyond its rightmost and lowest control.
constexpr int kControlsGap = 4;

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

} // namespace

FormWindow::FormWindow(forms::Form &form, std::function<bool()> busy, QMargins *knownFrame, QWidget *parent)
    : QWidget(parent), m_form(&form), m_busy(std::move(busy)), m_main(isMainDesign(form.design())),
      m_windowFont(windowFont(form.design())), m_knownFrame(knownFrame)
{
    const forms::FormDesign &design = form.design();
    // The main window is designed borderless, but its caption is the status
    // line, so it gets a title bar like every other window.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (m_main) {
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    } else {
        // Tool windows stay above the main window and out of the taskbar.
        flags |= Qt::Tool;
        if (design.minMaxButtons)
            flags |= Qt::WindowMinMaxButtonsHint;
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    setWindowFlags(flags);
    setObjectName(form.name());
    setFont(m_windowFont);
    if (design.icon && QFile::exists(QString::fromLatin1(design.icon)))
        setWindowIcon(QIcon(QString::fromLatin1(design.icon)));

    static const bool accessible = [] {
        QAccessible::installFactory(pictureAccessibility);
        return true;
    }();
    Q_UNUSED(accessible);
    m_canvas = new Canvas(form, this);
    if (design.surfaceName)
        m_canvas->setAccessibleName(QString::fromUtf8(design.surfaceName));
    if (!design.menu.empty())
        buildMenu();
    for (const auto &control : form.controls()) {
        if (QWidget *widget = createWidget(*control)) {
            m_widgets.insert(control.get(), widget);
            applyAll(*control);
        }
    }
    stack();
    setWindowTitle(form.caption());
    syncCaption();
    placeOnScreen();
}

FormWindow::~FormWindow() = default;

bool FormWindow::isMainDesign(const forms::FormDesign &design)
{
    return design.surface || !design.menu.empty();
}

// The graph is described by what the caption says is plotted on it.
void FormWindow::syncCaption()
{
    if (m_form && m_form->design().surface)
        m_canvas->setAccessibleDescription(m_form->caption());
}

bool FormWindow::onSurface(const Control &control) const
{
    return (control.kind() == ControlKind::Line || control.kind() == ControlKind::Shape) && m_form &&
           m_form->surface();
}

QWidget *FormWindow::widget(const QString &control, int index) const
{
    if (!m_form)
        return nullptr;
    const Control *c = m_form->find(control, index);
    return c ? m_widgets.value(c, nullptr) : nullptr;
}

QAction *FormWindow::action(const QString &item) const
{
    return m_actions.value(item, nullptr);
}

void FormWindow::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->setAccessibleName(QStringLiteral("menu"));
    const auto &items = m_form->menu();
    std::vector<QMenu *> menus(items.size(), nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
        const forms::MenuItem &item = *items[i];
        const QString text = menuText(item);
        QMenu *parent = item.parent() >= 0 ? menus[size_t(item.parent())] : nullptr;
        QAction *action = nullptr;
        if (item.hasSubmenu()) {
            QMenu *menu = parent ? parent->addMenu(text) : m_menuBar->addMenu(text);
            menu->setAccessibleName(item.caption());
            menus[i] = menu;
            action = menu->menuAction();
        } else {
            action = parent ? parent->addAction(text) : m_menuBar->addAction(text);
            const QString name = item.name();
            connect(action, &QAction::triggered, this, [this, name] {
                if (m_form)
                    m_form->desktop().menu(name);
            });
        }
        m_actions.insert(item.name(), action);
    }
}

// Top-level items get an access key: the first letter of the caption that
// no other top-level item uses, kept across caption changes where it can.
QString FormWindow::menuText(const forms::MenuItem &item)
{
    QString escaped = item.caption();
    escaped.replace(u'&', QStringLiteral("&&"));
    if (item.depth() != 0)
        return escaped;

    QSet<QChar> taken;
    for (auto it = m_mnemonics.cbegin(); it != m_mnemonics.cend(); ++it)
        if (it.key() != item.name())
            taken.insert(it.value());
    const QString caption = item.caption();
    int at = -1;
    const QChar kept = m_mnemonics.value(item.name());
    if (!kept.isNull())
        at = caption.indexOf(kept, 0, Qt::CaseInsensitive);
    for (int i = 0; at < 0 && i < caption.size(); ++i)
        if (caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower()))
            at = i;
    if (at < 0) {
        m_mnemonics.remove(item.name());
        return escaped;
    }
    m_mnemonics.insert(item.name(), caption[at].toLower());
    // Each '&' before the key was doubled.
    const int shift = int(caption.left(at).count(u'&'));
    escaped.insert(at + shift, u'&');
    return escaped;
}

bool FormWindow::syncMenu(forms::MenuItem &item)
{
    if (!m_form || m_form->findMenuItem(item.name()) != &item)
        return false;
    if (QAction *action = m_actions.value(item.name())) {
        action->setText(menuText(item));
        if (QMenu *menu = action->menu())
            menu->setAccessibleName(item.caption());
    }
    return true;
}

QWidget *FormWindow::createWidget(Control &control)
{
    const QString formName = m_form->name();
    const QString name = control.name();
    const int index = control.index();
    Control *ctl = &control;
    auto desktop = [this]() -> forms::Desktop * { return m_form ? &m_form->desktop() : nullptr; };

    // Labels and pictures turn presses into clicks and double-clicks in one place.
    const auto gateClicks = [=, this](QWidget *target) {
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
            m_busy);
    };
    switch (control.kind()) {
    case ControlKind::TextBox: {
        if (!control.isEnabled()) {
            // A disabled box is a label: it shows its text in its own colour,
            // not dimmed, keeps runs of blanks and takes no input.
            auto *box = new TextLabel(control.design().multiLine, m_canvas);
            box->setAutoFillBackground(true);
            return box;
        }
        if (control.design().multiLine) {
            auto *box = new QPlainTextEdit(m_canvas);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            box->document()->setDocumentMargin(2);
            box->setUndoRedoEnabled(false);
            connect(box, &QPlainTextEdit::textChanged, this, [=, this] {
                if (forms::Desktop *d = desktop()) {
                    d->type(formName, name, box->toPlainText(), index);
                    if (m_form)
                        applyText(*ctl);
                }
            });
            return box;
        }
        auto *box = new QLineEdit(m_canvas);
        connect(box, &QLineEdit::textEdited, this, [=, this](const QString &text) {
            if (forms::Desktop *d = desktop()) {
                d->type(formName, name, text, index);
                // A box the pupil cannot reach keeps the model's text; the
                // window may have been discarded meanwhile.
                if (m_form)
                    applyText(*ctl);
            }
        });
        return box;
    }
    case ControlKind::Label: {
        auto *label = new TextLabel(true, m_canvas);
        label->setMargin(0);
        gateClicks(label);
        return label;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(m_canvas);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [=] {
            if (forms::Desktop *d = desktop())
                d->click(formName, name, index);
        });
        return button;
    }
    case ControlKind::Picture: {
        const char *picture = control.design().picture;
        auto *box = new PictureBox(QString::fromLatin1(picture ? picture : ""), m_canvas);
        box->setButton(control.design().pressable);
        gateClicks(box);
        return box;
    }
    case ControlKind::ScrollBar: {
        auto *bar = new QScrollBar(Qt::Horizontal, m_canvas);
        const forms::ControlDesign &d = control.design();
        bar->setRange(d.minimum, std::max(d.minimum, d.maximum));
        bar->setSingleStep(d.smallChange);
        bar->setPageStep(d.largeChange);
        bar->setFocusPolicy(Qt::StrongFocus);
        // Without tracking, a drag reports its value once, when the thumb is
        // released; arrows, the track and keys report at once.
        bar->setTracking(false);
        connect(bar, &QScrollBar::valueChanged, this, [=, this](int value) {
            if (forms::Desktop *dt = desktop()) {
                dt->scroll(formName, name, value);
                if (m_form)
                    applyValue(*ctl);
            }
        });
        return bar;
    }
    case ControlKind::Line:
    case ControlKind::Shape:
        if (onSurface(control))
            return nullptr;
        return new Decoration(control, m_canvas);
    }
    return nullptr;
}

void FormWindow::stack()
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

void FormWindow::applyAll(Control &control)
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
        box->setAlignment(horizontal | Qt::AlignVCenter);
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
    w->setVisible(control.isVisible());
}

void FormWindow::applyGeometry(Control &control)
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

void FormWindow::applyEnabled(Control &control)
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

void FormWindow::replaceWidget(Control &control)
{
    QWidget *old = m_widgets.take(&control);
    // Later: the old widget may be inside one of its own signals.
    old->hide();
    old->deleteLater();
    if (QWidget *widget = createWidget(control)) {
        m_widgets.insert(&control, widget);
        applyAll(control);
        stack();
    }
}

void FormWindow::applyText(Control &control)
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
        label->setSourceText(text);
    } else if (auto *button = as<QPushButton>(w)) {
        button->setText(text);
    }
}

void FormWindow::applyValue(Control &control)
{
    if (auto *bar = as<QScrollBar>(m_widgets.value(&control))) {
        const QSignalBlocker blocker(bar);
        bar->setValue(control.value());
    }
}

void FormWindow::applyLook(Control &control)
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

void FormWindow::syncControl(Control &control, Change what)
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
        break;
    case Change::Visible:
        w->setVisible(control.isVisible());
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

void FormWindow::syncForm(bool mayShow)
{
    if (!m_form)
        return;
    if (windowTitle() != m_form->caption()) {
        setWindowTitle(m_form->caption());
        syncCaption();
    }
    const bool shown = mayShow && m_form->isVisible();
    if (shown != isVisible()) {
        if (shown)
            placeOnScreen();
        setVisible(shown);
    }
}

void FormWindow::detach()
{
    m_form = nullptr;
    m_canvas->detach();
    const auto widgets = m_widgets;
    m_widgets.clear();
    for (QWidget *w : widgets)
        w->hide();
}

QSize FormWindow::controlsExtent() const
{
    QSize extent;
    if (m_form)
        for (const auto &control : m_form->controls()) {
            // One that starts off the client area, as Linear's backdrop
            // label does, was laid out to be cut off.
            const QRect r = pixelRect(*control);
            if (r.left() >= 0 && r.top() >= 0)
                extent = extent.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
        }
    return extent;
}

QMargins FormWindow::frameMarginsNow() const
{
    // Right after mapping, the frame may not be reported yet.
    if (windowHandle() && isVisible() && !windowHandle()->frameMargins().isNull())
        *m_knownFrame = windowHandle()->frameMargins();
    return *m_knownFrame;
}

void FormWindow::placeOnScreen()
{
    if (m_placing)
        return;
    m_placing = true;
    const forms::FormDesign *design = m_form ? &m_form->design() : nullptr;
    if (design) {
        const QMargins margins = frameMarginsNow();
        m_margins = margins;
        const QRect outer = pixelRect(design->left, design->top, design->width, design->height);
        const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
        QSize client;
        if (m_main) {
            // The menu bar comes on top of the full drawing surface.
            client = QSize(outer.width(), outer.height() + menuHeight);
            setFixedSize(client);
        } else {
            // The design's outer size leaves less inside a title bar here
            // than the design had: never less than the controls take.
            client = QSize(outer.width() - margins.left() - margins.right(),
                           outer.height() - margins.top() - margins.bottom())
                         .expandedTo(controlsExtent() + QSize(kControlsGap, kControlsGap))
                         .expandedTo(QSize(1, 1));
            // Without the buttons the window is not to be resized either,
            // and a window manager offers no maximising for a fixed size.
            if (design->minMaxButtons)
                resize(client);
            else
                setFixedSize(client);
        }
        if (m_menuBar)
            m_menuBar->setGeometry(0, 0, client.width(), menuHeight);
        m_canvas->setGeometry(0, menuHeight, m_main ? outer.width() : client.width(),
                              m_main ? outer.height() : client.height());
        // A top-level widget's position is that of its frame.
        move(outer.topLeft());
    }
    m_placing = false;
}

bool FormWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The window manager tells the frame's size only some time after the
        // window is on the screen; look again until it has.
        for (int ms : {0, 100, 300, 1000})
            QTimer::singleShot(ms, this, [this] {
                if (isVisible() && frameMarginsNow() != m_margins)
                    placeOnScreen();
            });
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (isVisible() && !m_placing && frameMarginsNow() != m_margins)
            QTimer::singleShot(0, this, [this] { placeOnScreen(); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_main) {
        // No closing handler: closing the main window ends the program,
        // side windows and all.
        QCoreApplication::quit();
        return;
    }
    // A side window closed from its title bar is discarded; the next action
    // that touches it creates it again, hidden, as designed.
    if (m_form)
        m_form->desktop().close(m_form->name());
}

} // namespace view
