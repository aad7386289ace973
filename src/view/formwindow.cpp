#include "formwindow.h"

#include "accessibility.h"
#include "canvas.h"
#include "controlwidgets.h"
#include "look.h"
#include "menubar.h"

#include <forms/desktop.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QTimer>
#include <QWindow>

using forms::Change;
using forms::Control;

namespace view {

QIcon sharedIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QFile::exists(path) ? QIcon(path) : QIcon());
    return *it;
}

FormWindow::FormWindow(forms::Form &form, std::function<bool()> busy, QMargins *knownFrame, QWidget *parent)
    : QWidget(parent), m_form(&form), m_main(isMainDesign(form.design())),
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
    if (design.icon) {
        if (const QIcon icon = sharedIcon(QString::fromLatin1(design.icon)); !icon.isNull())
            setWindowIcon(icon);
    }

    static const bool accessible = [] {
        QAccessible::installFactory(viewAccessibility);
        return true;
    }();
    Q_UNUSED(accessible);
    m_canvas = new Canvas(form, this);
    if (design.surfaceName)
        m_canvas->setAccessibleName(QString::fromUtf8(design.surfaceName));
    if (!design.menu.empty())
        m_menuBar = new FormMenuBar(form, this);
    m_announcer = new Announcer(this);
    m_widgets =
        new ControlWidgets(form, m_canvas, m_windowFont, std::move(busy),
                           [this](const void *source, const QString &text) { announce(source, text); });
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

QMenuBar *FormWindow::menuBar() const
{
    return m_menuBar;
}

QWidget *FormWindow::widget(const QString &control, int index) const
{
    return m_form ? m_widgets->widget(control, index) : nullptr;
}

QAction *FormWindow::action(const QString &item) const
{
    return m_menuBar ? m_menuBar->action(item) : nullptr;
}

void FormWindow::syncControl(Control &control, Change what)
{
    m_widgets->sync(control, what);
}

bool FormWindow::syncMenu(forms::MenuItem &item)
{
    return m_menuBar && m_menuBar->sync(item);
}

void FormWindow::syncForm(bool mayShow)
{
    if (!m_form)
        return;
    if (windowTitle() != m_form->caption()) {
        setWindowTitle(m_form->caption());
        // The caption is the window's name, and Qt tells no screen reader
        // of a new title. The main window's is the program's status line,
        // read out as it changes.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        syncCaption();
        announce(this, m_form->caption());
    }
    const bool shown = mayShow && m_form->isVisible();
    if (shown != isVisible()) {
        if (shown)
            placeOnScreen();
        setVisible(shown);
        // A side window opens without taking the activation from the window
        // the pupil is in: say that it opened.
        if (shown && !m_main)
            announce(m_announcer, windowTitle() + QStringLiteral(" opened"));
    }
}

void FormWindow::announce(const void *source, const QString &text)
{
    if (!isVisible())
        return;
    auto *active = qobject_cast<FormWindow *>(QApplication::activeWindow());
    (active ? active : this)->m_announcer->say(source, text);
}

// On activation the focus goes where it went before pictures and labels
// could take it: to the first box, button or slider, else to none of them
// (Tab then reaches the first control that acts).
void FormWindow::focusOnActivation()
{
    if (QWidget *f = focusWidget(); f && f->isVisible())
        return;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::detach()
{
    m_form = nullptr;
    m_canvas->detach();
    m_widgets->detach();
    if (m_menuBar)
        m_menuBar->detach();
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
            // The window is its designed outer size, frame and all: what
            // of a control lies beyond the client area is cut off, as in the
            // design, and labels fit their texts to the part that is shown.
            client = QSize(outer.width() - margins.left() - margins.right(),
                           outer.height() - margins.top() - margins.bottom())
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
    case QEvent::WindowActivate:
        focusOnActivation();
        break;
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
