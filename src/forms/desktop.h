#pragma once

// The windowing layer the program is written against: windows and controls
// built from design tables (form.h), their state variables (value.h), number
// text (numbertext.h), the drawing surface (surface.h) and the desktop that
// owns the windows and routes every event by window and control name.
// It knows nothing of the program's windows and uses Qt only for strings and
// images; the view (src/view) shows it and hands the pupil's actions back.

#include "errors.h"
#include "form.h"
#include "numbertext.h"
#include "surface.h"
#include "value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace forms {

enum class Event { Load, Click, DoubleClick, Change };

// What the view listens to.
class DesktopObserver {
public:
    virtual ~DesktopObserver() = default;
    virtual void formCreated(Form &) {}
    // Called before the form is destroyed.
    virtual void formDiscarded(Form &) {}
    // Caption or shown state of the window.
    virtual void formChanged(Form &) {}
    virtual void controlChanged(Control &, Change) {}
    virtual void menuChanged(MenuItem &) {}
    // After each outermost event has been handled.
    virtual void eventHandled() {}
};

class Desktop {
public:
    using Handler = std::function<void()>;

    Desktop() = default;
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;
    ~Desktop();

    // Registers a window's design; the window is created hidden on first use.
    void addDesign(const FormDesign &design);
    const std::vector<const FormDesign *> &designs() const { return m_designOrder; }

    // The window, created (hidden, as designed) when it does not exist, for
    // example after the pupil closed it from its title bar.
    Form &form(const QString &name);
    Form &form(const char *name) { return form(QString::fromLatin1(name)); }
    // The window if it exists now.
    Form *existing(const QString &name) const;

    // Handlers, by window and control name; the window's own Load has an
    // empty control name. Menu items are handled by item name.
    void on(const QString &form, const QString &control, Event event, Handler handler);
    void onMenu(const QString &item, Handler handler);

    // The pupil's actions. Each runs its handler through the dispatcher,
    // which catches whatever escapes and records it. An action on a hidden
    // window, or on a hidden or disabled control, does nothing: the pupil
    // cannot reach it. They return whether a handler ran.
    bool load(const QString &form);
    bool click(const QString &form, const QString &control, int index = -1);
    // A double-click arrives as a click and then a double-click.
    bool doubleClick(const QString &form, const QString &control, int index = -1);
    // The double-click event alone, for a view that delivered the click of
    // the first press already.
    bool doubleClickAfterClick(const QString &form, const QString &control, int index = -1);
    // Replaces the text of an editable text box, as typing does.
    bool type(const QString &form, const QString &control, const QString &text, int index = -1);
    bool scroll(const QString &form, const QString &control, int value);
    bool menu(const QString &item);
    // Closing a side window from its title bar discards it with its
    // contents. Closing inside a handler is deferred until it returns.
    void close(const QString &form);

    // Errors that escaped a handler, oldest first.
    const QStringList &escapedErrors() const { return m_escaped; }
    void clearEscapedErrors() { m_escaped.clear(); }
    bool isDispatching() const { return m_depth > 0; }

    // Brings the display up to date while a handler runs (the view installs
    // a repaint at its pace; tests may install a counter or nothing).
    void setRefreshHook(std::function<void()> hook) { m_refresh = std::move(hook); }
    void refresh();

    void setObserver(DesktopObserver *observer) { m_observer = observer; }
    DesktopObserver *observer() const { return m_observer; }

    // Called by forms and controls when a property changed.
    void notifyControl(Control &control, Change what);
    void notifyForm(Form &form);
    void notifyMenu(MenuItem &item);

private:
    struct Key {
        QString form, control;
        Event event;
        bool operator<(const Key &o) const
        {
            return std::tie(form, control, event) < std::tie(o.form, o.control, o.event);
        }
    };
    bool dispatch(const Handler *handler, const QString &what);
    const Handler *handlerFor(const QString &form, const QString &control, Event event) const;
    Control *reachable(const QString &form, const QString &control, int index);
    void discard(const QString &name);

    std::vector<const FormDesign *> m_designOrder;
    QHash<QString, const FormDesign *> m_designs;
    std::map<QString, std::unique_ptr<Form>> m_forms;
    std::map<Key, Handler> m_handlers;
    QHash<QString, Handler> m_menuHandlers;
    QStringList m_escaped;
    QStringList m_pendingCloses;
    int m_depth = 0;
    std::function<void()> m_refresh;
    DesktopObserver *m_observer = nullptr;
};

} // namespace forms
