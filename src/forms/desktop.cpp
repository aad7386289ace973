/*
 * Owns the windows, creates them from their designs on demand and turns the pupil's actions into
 * handler calls. An action first checks that its target can be reached, then goes through
 * dispatch, which records escaping errors and counts the nesting depth. A handler that sets a
 * control's text or value comes back through notifyControl, which may run a Change handler inside
 * the same dispatch. Windows closed meanwhile stay alive until the outermost dispatch ends, so
 * references held by running handlers remain valid.
 */
#include "desktop.h"

#include <exception>

namespace forms {

Desktop::~Desktop()
{
    // Windows are torn down without telling an observer that may be gone.
    m_observer = nullptr;
    m_forms.clear();
}

void Desktop::addDesign(const FormDesign &design)
{
    const QString name = QString::fromLatin1(design.name);
    if (!m_designs.contains(name))
        m_designOrder.push_back(&design);
    m_designs.insert(name, &design);
}

Form &Desktop::form(const QString &name)
{
    auto it = m_forms.find(name);
    if (it != m_forms.end())
        return *it->second;
    const FormDesign *design = m_designs.value(name, nullptr);
    if (!design)
        throw std::out_of_range(("no window " + name).toStdString());
    // Creating a window does not fire its Load event; load() does that.
    auto created = std::make_unique<Form>(*this, *design);
    Form &f = *created;
    // Stored before the observer is told, so a lookup from formCreated finds this window instead
    // of creating a second one.
    m_forms.emplace(name, std::move(created));
    if (m_observer)
        m_observer->formCreated(f);
    return f;
}

Form *Desktop::existing(const QString &name) const
{
    auto it = m_forms.find(name);
    return it == m_forms.end() ? nullptr : it->second.get();
}

void Desktop::on(const QString &form, const QString &control, Event event, Handler handler)
{
    // A later registration for the same key replaces the earlier one. The key holds no index, so
    // both controls of an indexed pair share a handler.
    m_handlers[Key{form, control, event}] = std::move(handler);
}

void Desktop::onMenu(const QString &item, Handler handler)
{
    m_menuHandlers.insert(item, std::move(handler));
}

const Desktop::Handler *Desktop::handlerFor(const QString &form, const QString &control, Event event) const
{
    auto it = m_handlers.find(Key{form, control, event});
    return it == m_handlers.end() ? nullptr : &it->second;
}

bool Desktop::dispatch(const Handler *handler, const QString &what)
{
    if (!handler)
        return false;
    // Copied: a handler may replace handlers, and a window it touches may be
    // created meanwhile.
    const Handler run = *handler;
    // Handlers may cause further dispatches, for example by calling click(). The depth tells the
    // outermost one apart, and it alone carries out the closes and reports eventHandled.
    ++m_depth;
    try {
        run();
    } catch (const std::exception &e) {
        m_escaped << what + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        m_escaped << what + QStringLiteral(": unknown error");
    }
    --m_depth;
    if (m_depth == 0) {
        // The list is emptied before the windows go, so the loop runs over a copy of its own that
        // later calls to close() cannot alter.
        const QStringList closes = std::exchange(m_pendingCloses, {});
        for (const QString &name : closes)
            discard(name);
        if (m_observer)
            m_observer->eventHandled();
    }
    return true;
}

Control *Desktop::reachable(const QString &form, const QString &control, int index)
{
    // Looked up with existing(), so an action on a closed window does not bring it back.
    Form *f = existing(form);
    if (!f || !f->isVisible())
        return nullptr;
    Control *c = f->find(control, index);
    if (!c || !c->isVisible() || !c->isEnabled())
        return nullptr;
    return c;
}

bool Desktop::load(const QString &form)
{
    // Makes sure the window exists even when it has no Load handler, in which case the result is
    // false.
    this->form(form);
    return dispatch(handlerFor(form, QString(), Event::Load), form + QStringLiteral("_Load"));
}

bool Desktop::click(const QString &form, const QString &control, int index)
{
    if (!reachable(form, control, index))
        return false;
    return dispatch(handlerFor(form, control, Event::Click), control + QStringLiteral("_Click"));
}

bool Desktop::doubleClick(const QString &form, const QString &control, int index)
{
    if (!reachable(form, control, index))
        return false;
    // In the return below, ran stands last: placed first, a click that ran would short-circuit the
    // double-click away.
    const bool ran = dispatch(handlerFor(form, control, Event::Click), control + QStringLiteral("_Click"));
    // The click may have hidden the control or its window.
    return doubleClickAfterClick(form, control, index) || ran;
}

bool Desktop::doubleClickAfterClick(const QString &form, const QString &control, int index)
{
    if (!reachable(form, control, index))
        return false;
    return dispatch(handlerFor(form, control, Event::DoubleClick), control + QStringLiteral("_DblClick"));
}

bool Desktop::type(const QString &form, const QString &control, const QString &text, int index)
{
    Control *c = reachable(form, control, index);
    if (!c || c->kind() != ControlKind::TextBox)
        return false;
    // The change handler runs inside setText; the dispatcher guards it.
    bool ran = false;
    // The setText call is itself the dispatched handler. Errors from the Change handler it sets
    // off are therefore recorded, and the result is true even if the text stays the same.
    const Handler typing = [c, &text] { c->setText(text); };
    ran = dispatch(&typing, control + QStringLiteral("_Change"));
    return ran;
}

bool Desktop::scroll(const QString &form, const QString &control, int value)
{
    Control *c = reachable(form, control, -1);
    if (!c || c->kind() != ControlKind::ScrollBar)
        return false;
    // setValue clamps to the design's range, so a value beyond it moves the bar to its end.
    const Handler moving = [c, value] { c->setValue(value); };
    return dispatch(&moving, control + QStringLiteral("_Change"));
}

bool Desktop::menu(const QString &item)
{
    auto it = m_menuHandlers.find(item);
    if (it == m_menuHandlers.end())
        return false;
    return dispatch(&it.value(), item + QStringLiteral("_Click"));
}

void Desktop::close(const QString &form)
{
    if (!existing(form))
        return;
    // A click handler that closes its own window runs at depth 1: the name is queued here and the
    // window goes once the depth is back at 0.
    if (m_depth > 0) {
        if (!m_pendingCloses.contains(form))
            m_pendingCloses << form;
        return;
    }
    discard(form);
    // No dispatch is running here to report the end of the event, so close() does it.
    if (m_observer)
        m_observer->eventHandled();
}

void Desktop::discard(const QString &name)
{
    auto it = m_forms.find(name);
    if (it == m_forms.end())
        return;
    // Told before the erase, which destroys the form and its controls.
    if (m_observer)
        m_observer->formDiscarded(*it->second);
    m_forms.erase(it);
}

void Desktop::refresh()
{
    if (m_refresh)
        m_refresh();
}

void Desktop::notifyControl(Control &control, Change what)
{
    // The observer comes first, so it hears of this change before those the Change handler makes
    // in turn.
    if (m_observer)
        m_observer->controlChanged(control, what);
    // Text boxes and scroll bars report every change of their text or value,
    // whoever made it, as the pupil's typing does.
    const bool fires = (what == Change::Text && control.kind() == ControlKind::TextBox) ||
                       (what == Change::Value && control.kind() == ControlKind::ScrollBar);
    if (!fires)
        return;
    // Called directly, not through dispatch: an exception passes back through the setter to the
    // code that made the change, which can catch it. The copy keeps the function alive if the
    // handler registers a replacement for itself.
    if (const Handler *h = handlerFor(control.form().name(), control.name(), Event::Change)) {
        const Handler run = *h;
        run();
    }
}

void Desktop::notifyForm(Form &form)
{
    if (m_observer)
        m_observer->formChanged(form);
}

void Desktop::notifyMenu(MenuItem &item)
{
    if (m_observer)
        m_observer->menuChanged(item);
}

} // namespace forms
