#include "view.h"

#include "canvas.h"
#include "formwindow.h"

#include <QCoreApplication>

namespace view {

namespace {

// A mid-handler refresh paints at most this often; the calls in between
// only keep the pace.
constexpr qint64 kFrameMs = 15;

} // namespace

View::View(forms::Desktop &desktop, double paceMs, QObject *parent)
    : QObject(parent), m_desktop(&desktop), m_pace(paceMs > 0 ? paceMs : 0)
{
    desktop.setObserver(this);
    desktop.setRefreshHook([this] { refresh(); });
    // The main window first, so that the side windows can stay beside it.
    for (bool main : {true, false}) {
        for (const forms::FormDesign *design : desktop.designs()) {
            forms::Form *form = desktop.existing(QString::fromLatin1(design->name));
            if (form && FormWindow::isMainDesign(*design) == main && !window(form->name()))
                formCreated(*form);
        }
    }
}

View::~View()
{
    m_desktop->setObserver(nullptr);
    m_desktop->setRefreshHook({});
    // Side windows first: they are children of the main window.
    for (bool main : {false, true}) {
        for (auto it = m_windows.begin(); it != m_windows.end();) {
            if (it->second->isMainWindow() == main) {
                delete it->second;
                it = m_windows.erase(it);
            } else {
                ++it;
            }
        }
    }
}

FormWindow *View::window(const QString &form) const
{
    auto it = m_windows.find(form);
    return it == m_windows.end() ? nullptr : it->second;
}

FormWindow *View::mainWindow() const
{
    for (const auto &[name, w] : m_windows)
        if (w->isMainWindow())
            return w;
    return nullptr;
}

void View::show()
{
    m_shown = true;
    FormWindow *main = mainWindow();
    if (main)
        main->syncForm(true);
    for (const auto &[name, w] : m_windows)
        if (w != main)
            w->syncForm(true);
    if (main && main->isVisible())
        main->activateWindow();
}

void View::formCreated(forms::Form &form)
{
    if (window(form.name()))
        return;
    FormWindow *main = FormWindow::isMainDesign(form.design()) ? nullptr : mainWindow();
    forms::Desktop *desktop = m_desktop;
    QMargins *frame = FormWindow::isMainDesign(form.design()) ? &m_mainFrame : &m_sideFrame;
    auto *w = new FormWindow(
        form, [desktop] { return desktop->isDispatching(); }, frame, main);
    m_windows[form.name()] = w;
    w->syncForm(m_shown);
}

void View::formDiscarded(forms::Form &form)
{
    auto it = m_windows.find(form.name());
    if (it == m_windows.end())
        return;
    FormWindow *w = it->second;
    m_windows.erase(it);
    // The side windows outlive a discarded main window.
    for (const auto &[name, side] : m_windows)
        if (side->parentWidget() == w)
            side->setParent(nullptr, side->windowFlags());
    // Deleted later: this may run inside the window's own close event.
    w->detach();
    w->hide();
    w->deleteLater();
}

void View::formChanged(forms::Form &form)
{
    if (FormWindow *w = window(form.name()))
        w->syncForm(m_shown);
}

void View::controlChanged(forms::Control &control, forms::Change what)
{
    if (FormWindow *w = window(control.form().name()))
        w->syncControl(control, what);
}

void View::menuChanged(forms::MenuItem &item)
{
    for (const auto &[name, w] : m_windows)
        if (w->syncMenu(item))
            return;
}

void View::eventHandled()
{
    for (const auto &[name, w] : m_windows)
        w->canvas()->updateIfChanged();
}

void View::refresh()
{
    QElapsedTimer call;
    call.start();
    if (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= kFrameMs) {
        for (const auto &[name, w] : m_windows)
            w->canvas()->updateIfChanged();
        // Paint what changed, and nothing of the pupil's input: that waits
        // until the handler has returned.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sincePaint.restart();
    }
    if (m_pace > 0) {
        const qint64 due = qint64(m_pace * 1e6);
        while (call.nsecsElapsed() < due) {
        }
    }
}

} // namespace view
