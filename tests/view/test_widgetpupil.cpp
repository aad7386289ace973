// A random pupil at the real widgets: menu choices, button clicks, presses
// and double-clicks on pictures and labels, typing into boxes, the scroll
// bar and closing side windows, with the checks that the screen still
// mirrors the desktop after each action. VANDREL_WIDGET_PUPIL_SEED replays
// one seed, VANDREL_WIDGET_PUPIL_ACTIONS lengthens the runs and
// VANDREL_WIDGET_PUPIL_LOG prints every action.

#include <lessons/system.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/menutext.h"
#include "support/pupil.h"

using forms::ControlKind;

namespace {

void mouse(QWidget *widget, QEvent::Type type)
{
    const QPoint at = widget->rect().center();
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A character goes in with code 0 and its text, an editing key such as Backspace with its code and
// no text.
void key(QWidget *widget, int code, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Whether the pupil could reach the widget with the mouse or keyboard now.
bool reachable(const QWidget *w)
{
    // isVisible() and isEnabled() take the parents into account, so a control in a hidden window
    // is out of reach even if it was not hidden itself. Null is accepted, which lets callers pass
    // a widget that may be gone.
    return w && w->isVisible() && w->isEnabled();
}

// Owns a whole program with its view and plays one seed on it. The caller repeats act(), settle()
// and mismatch() in that order: without settle() a window just closed could still be around and be
// reported as stray.
class WidgetPupil {
public:
    explicit WidgetPupil(unsigned seed) : m_random(seed), m_view(m_system.desktop, 0)
    {
        // Names are taken from the designs, not from open forms, so side windows not yet created
        // are known too. Their order feeds the random choices and is therefore part of what a seed
        // replays.
        for (const forms::FormDesign *design : desktop().designs()) {
            m_names << QString::fromLatin1(design->name);
            if (view::FormWindow::isMainDesign(*design))
                m_main = m_names.back();
        }
        m_view.show();
        QCoreApplication::processEvents();
    }

    forms::Desktop &desktop() { return m_system.desktop; }

    // Does one random action the pupil can do on the screen now and says
    // what it was.
    std::string act()
    {
        // An empty string means that the chosen kind of action is not possible now, and another is
        // drawn. The loop has no other way out, so at least one action must be possible.
        for (;;) {
            std::string done;
            // Menu, button, picture and typing have 3 chances in 14 each, scrolling and closing 1
            // in 14. Changing the weights or adding a case changes what every seed plays.
            switch (pick(14)) {
            case 0:
            case 1:
            case 2:
                done = chooseMenu();
                break;
            case 3:
            case 4:
            case 5:
                done = clickButton();
                break;
            case 6:
            case 7:
            case 8:
                done = pressPicture();
                break;
            case 9:
            case 10:
            case 11:
                done = type();
                break;
            case 12:
                done = scroll();
                break;
            default:
                done = closeWindow();
                break;
            }
            if (!done.empty())
                return done;
        }
    }

    void settle()
    {
        // Handles what is queued first, as that may let go of further widgets. processEvents()
        // alone can leave deferred deletions waiting, so they are sent separately below.
        QCoreApplication::processEvents();
        // Windows and widgets the view let go of are deleted on return to
        // the event loop, which this is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Everything the screen must agree with the desktop on; empty when it does.
    std::string mismatch()
    {
        if (!desktop().escapedErrors().isEmpty())
            return "escaped: " + desktop().escapedErrors().join(u"; ").toStdString();
        view::FormWindow *main = m_view.window(m_main);
        if (!main || !main->isVisible())
            return "the main window is gone";
        for (const QString &name : m_names) {
            // existing() and not form(), since the latter would create the side window it is asked
            // about and the check would change what it checks.
            forms::Form *form = desktop().existing(name);
            view::FormWindow *w = m_view.window(name);
            const std::string where = name.toStdString();
            // Form and window must come and go together. Past this point a form implies a window,
            // so w needs no check of its own.
            if (bool(form) != bool(w))
                return where + (form ? " exists without a window" : " has a window but no form");
            if (!form)
                continue;
            // Compares identity, not names: after closing and reopening, a window still tied to
            // the discarded form would carry the right name.
            if (w->form() != form)
                return where + "'s window shows another form";
            if (w->isVisible() != form->isVisible())
                return where + "'s window is " + (w->isVisible() ? "shown" : "hidden") + " against its form";
            if (w->windowTitle() != form->caption())
                return where + "'s title is not its caption";
            if (std::string bad = controlMismatch(*form, *w); !bad.empty())
                return where + "." + bad;
            for (const auto &item : form->menu()) {
                QAction *action = w->action(item->name());
                if (!action || shownText(action) != item->caption())
                    return where + " menu " + item->name().toStdString() + " shows another caption";
            }
        }
        // Nor a window, shown or not, that the view no longer mirrors: a
        // discarded form's window is gone once the event loop has run.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // The loop above sees just the windows the view gives out by name. This one goes
            // through all of Qt's top-level widgets, hidden ones included, to find those the view
            // has lost track of.
            auto *w = qobject_cast<view::FormWindow *>(top);
            if (w && (!w->form() || m_view.window(w->form()->name()) != w))
                return std::string("a stray ") + (w->isVisible() ? "shown" : "hidden") +
                       " window is left: " + w->windowTitle().toStdString();
        }
        return {};
    }

private:
    // Gives 0 to n - 1. n must be at least 1, as the distribution has no valid range for 0, so
    // callers deal with empty lists first.
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }

    template <typename T> T *pickFrom(const std::vector<T *> &items)
    {
        return items.empty() ? nullptr : items[size_t(pick(int(items.size())))];
    }

    static std::string describe(const forms::Control &control)
    {
        // Gives form.control, with the index in brackets when there is one, such as
        // Vandrel.window(1).
        std::string s = control.form().name().toStdString() + "." + control.name().toStdString();
        if (control.index() >= 0)
            s += "(" + std::to_string(control.index()) + ")";
        return s;
    }

    std::string controlMismatch(const forms::Form &form, const view::FormWindow &w)
    {
        for (const auto &control : form.controls()) {
            QWidget *widget = w.widget(control->name(), control->index());
            // A control may have no widget of its own; there is nothing on the screen to compare
            // then.
            if (!widget)
                continue;
            // Cuts off the form's name and the dot, because mismatch() puts them in front again:
            // Linear.inputamult loses 7 characters and leaves inputamult.
            const std::string name = describe(*control).substr(form.name().size() + 1);
            // isHidden: the window itself may be hidden with its form.
            if (widget->isHidden() == control->isVisible())
                return name + " is " + (widget->isHidden() ? "hidden" : "shown") + " against its control";
            switch (control->kind()) {
            case ControlKind::TextBox:
                if (auto *box = qobject_cast<QLineEdit *>(widget); box && box->text() != control->text())
                    return name + " shows \"" + box->text().left(40).toStdString() + "\" against \"" +
                           control->text().left(40).toStdString() + "\"";
                // A line edit is expected exactly when the box is enabled and has a single line.
                // Either a line edit on a disabled box or its absence on an enabled one is a
                // mismatch.
                if (bool(qobject_cast<QLineEdit *>(widget)) !=
                    (control->isEnabled() && !control->design().multiLine))
                    return name + " is the wrong kind of widget for its enabled state";
                break;
            case ControlKind::Button:
                if (auto *button = qobject_cast<QPushButton *>(widget)) {
                    if (button->isEnabled() != control->isEnabled())
                        return name + " is enabled against its control";
                    if (button->text() != control->text())
                        return name + " shows another caption";
                }
                break;
            case ControlKind::ScrollBar:
                // Comparing at once is fair because the pupil moves the bar by steps and not by
                // dragging, during which bar and model may differ.
                if (auto *bar = qobject_cast<QScrollBar *>(widget); bar && bar->value() != control->value())
                    return name + " is at " + std::to_string(bar->value()) + " against " +
                           std::to_string(control->value());
                break;
            default:
                break;
            }
        }
        return {};
    }

    // A reachable widget of a control of one of the kinds, in a window
    // picked first, so that a window with few controls is not left out.
    std::pair<forms::Control *, QWidget *> pickWidget(std::initializer_list<ControlKind> kinds,
                                                      bool (*fits)(QWidget *) = nullptr)
    {
        // One list for each window that has a match. With 1 button in one window and 20 in
        // another, the single button is still picked half the time, where one common list would
        // give it 1 chance in 21.
        std::vector<std::vector<std::pair<forms::Control *, QWidget *>>> byWindow;
        for (const QString &name : m_names) {
            forms::Form *form = desktop().existing(name);
            view::FormWindow *w = m_view.window(name);
            if (!form || !w)
                continue;
            std::vector<std::pair<forms::Control *, QWidget *>> found;
            for (const auto &control : form->controls()) {
                if (std::find(kinds.begin(), kinds.end(), control->kind()) == kinds.end())
                    continue;
                QWidget *widget = w->widget(control->name(), control->index());
                // The extra test lets a caller ask for a certain widget class, since the kind of a
                // control does not settle which widget shows it.
                if (reachable(widget) && (!fits || fits(widget)))
                    found.emplace_back(control.get(), widget);
            }
            if (!found.empty())
                byWindow.push_back(std::move(found));
        }
        if (byWindow.empty())
            return {nullptr, nullptr};
        const auto &found = byWindow[size_t(pick(int(byWindow.size())))];
        return found[size_t(pick(int(found.size())))];
    }

    std::string chooseMenu()
    {
        view::FormWindow *main = m_view.window(m_main);
        forms::Form *form = main ? main->form() : nullptr;
        if (!form)
            return {};
        std::vector<QAction *> leaves;
        std::vector<QString> names;
        // An item with a submenu merely opens it, so just the ends of the menu tree count as
        // choices. The two lists grow together and share their index.
        for (const auto &item : form->menu())
            if (!item->hasSubmenu())
                if (QAction *action = main->action(item->name()); action && action->isEnabled()) {
                    leaves.push_back(action);
                    names.push_back(item->name());
                }
        if (leaves.empty())
            return {};
        const int i = pick(int(leaves.size()));
        leaves[size_t(i)]->trigger();
        return "menu " + names[size_t(i)].toStdString();
    }

    std::string clickButton()
    {
        auto [control, widget] = pickWidget({ControlKind::Button});
        if (!control)
            return {};
        // The description is made before the click, since the handler may close the window and
        // take the control with it.
        const std::string what = "click " + describe(*control);
        qobject_cast<QPushButton *>(widget)->click();
        return what;
    }

    std::string pressPicture()
    {
        auto [control, widget] = pickWidget({ControlKind::Picture, ControlKind::Label});
        if (!control)
            return {};
        // One press in three becomes a double-click. The report keeps that word even when the
        // second half is left out because the picture has gone.
        const bool twice = pick(3) == 0;
        const std::string what = (twice ? "double-click " : "press ") + describe(*control);
        // Becomes null when the widget is deleted. A handler may do that during any of these
        // events, so it is checked again before the next one is sent.
        QPointer<QWidget> target = widget;
        mouse(target, QEvent::MouseButtonPress);
        if (target)
            mouse(target, QEvent::MouseButtonRelease);
        // The second press lands on the picture only while it is still there.
        if (twice && target && target->isVisible()) {
            mouse(target, QEvent::MouseButtonDblClick);
            if (target)
                mouse(target, QEvent::MouseButtonRelease);
        }
        return what;
    }

    std::string type()
    {
        // A box that cannot be typed into is not shown as a line edit, so the extra test leaves it
        // out.
        auto [control, widget] =
            pickWidget({ControlKind::TextBox}, [](QWidget *w) { return bool(qobject_cast<QLineEdit *>(w)); });
        if (!control)
            return {};
        QPointer<QLineEdit> box = qobject_cast<QLineEdit *>(widget);
        static const QStringList texts = pupil::hostileTexts();
        // The very long text comes up once in 100, the others with equal chances. Being longer
        // than 20 characters would send a text down the pasting path below.
        const QString text = pick(100) == 0 ? pupil::kLongText : texts[pick(int(texts.size()))];
        const std::string what = "type \"" + text.left(20).toStdString() + "\" into " + describe(*control);
        if (text.size() > 20 || pick(2) == 0) {
            // Pasted over the whole text: one edit.
            box->setText(text);
            // setText() does not emit textEdited, which Qt keeps for changes by the user, so the
            // signal is emitted by hand to make this count as an edit.
            emit box->textEdited(text);
            return what;
        }
        // Key by key, each key one edit, for as long as the box can still
        // be typed into: over the selected text, or after rubbing out the
        // end of what is there.
        box->setFocus();
        // One time in four the old text stays, loses 1 to 3 characters at its end and the new text
        // is added there. Otherwise the new text replaces the selection, and an empty one needs a
        // Backspace to clear the box.
        if (pick(4) == 0) {
            key(box, Qt::Key_End);
            for (int n = pick(3) + 1; n > 0 && reachable(box); --n)
                key(box, Qt::Key_Backspace);
        } else {
            box->selectAll();
            if (text.isEmpty())
                key(box, Qt::Key_Backspace);
        }
        for (QChar ch : text) {
            // A single key can make a handler disable or hide the box, which may replace its
            // widget. The pointer is null if that was deleted, and reachable() says no to that as
            // well.
            if (!reachable(box))
                break;
            key(box, 0, QString(ch));
        }
        return what;
    }

    std::string scroll()
    {
        auto [control, widget] = pickWidget({ControlKind::ScrollBar});
        if (!control)
            return {};
        static constexpr QAbstractSlider::SliderAction steps[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
        // A step past either end leaves the bar where it is and still counts as an action.
        const auto step = steps[pick(4)];
        qobject_cast<QScrollBar *>(widget)->triggerAction(step);
        return "scroll " + describe(*control) + " by action " + std::to_string(int(step));
    }

    std::string closeWindow()
    {
        std::vector<view::FormWindow *> shown;
        for (const QString &name : m_names)
            if (view::FormWindow *w = m_view.window(name); w && name != m_main && w->isVisible())
                shown.push_back(w);
        view::FormWindow *w = pickFrom(shown);
        if (!w)
            return {};
        // The name is read before close(), which discards the window.
        const std::string what = "close " + w->objectName().toStdString();
        w->close();
        return what;
    }

    // The standard fixes this generator's numbers but not how uniform_int_distribution maps them,
    // so a seed replays the same actions with the same standard library.
    std::mt19937 m_random;
    // Must stay before m_view, which is built on its desktop and has to be destroyed before it.
    lessons::System m_system;
    view::View m_view;
    QStringList m_names;
    QString m_main;
};

void runPupil(unsigned seed, int count)
{
    SCOPED_TRACE("replay with VANDREL_WIDGET_PUPIL_SEED=" + std::to_string(seed));
    WidgetPupil pupil(seed);
    // A mismatch before the first action would otherwise be blamed on that action.
    ASSERT_EQ(pupil.mismatch(), "") << "at the start";
    std::vector<std::string> recent;
    std::map<std::string, int> kinds;
    for (int step = 0; step < count; ++step) {
        recent.push_back(pupil.act());
        // The kind is the first word of the description, so "double-click Vandrel.x" counts as
        // double-click. The words in the check at the end must match those the actions return.
        ++kinds[recent.back().substr(0, recent.back().find(' '))];
        if (qEnvironmentVariableIsSet("VANDREL_WIDGET_PUPIL_LOG"))
            std::printf("%d %s\n", step, recent.back().c_str());
        pupil.settle();
        const std::string bad = pupil.mismatch();
        if (!bad.empty()) {
            std::string last;
            // Lists at most the last 8 actions: after 20 of them it starts at number 12, and with
            // 8 or fewer it starts at the first.
            for (size_t i = recent.size() > 8 ? recent.size() - 8 : 0; i < recent.size(); ++i)
                last += "\n  " + recent[i];
            FAIL() << "seed " << seed << ", action " << step << ": " << bad << "\nlast actions:" << last;
        }
    }
    // A pupil who never reaches some kind of widget tests nothing of it.
    if (count >= 300) {
        // Short runs are exempt since a rare action may not come up by chance. Looking up a kind
        // that did not occur adds it with 0, which then fails the check.
        for (const char *kind : {"menu", "click", "press", "double-click", "type", "scroll", "close"})
            EXPECT_GT(kinds[kind], 0) << "seed " << seed << ": no " << kind << " in " << count << " actions";
    }
    std::printf("seed %u: %d actions at the widgets\n", seed, count);
}

class WidgetPupilSeed : public ::testing::TestWithParam<unsigned> {};

TEST_P(WidgetPupilSeed, TheScreenKeepsMirroringTheDesktop)
{
    runPupil(GetParam(), pupil::envInt("VANDREL_WIDGET_PUPIL_ACTIONS", 800));
}

// Fixed seeds keep these runs the same from one time to the next; other seeds go through the
// environment test below.
INSTANTIATE_TEST_SUITE_P(Seeds, WidgetPupilSeed, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });

TEST(WidgetPupil, ReplaysASeedFromTheEnvironment)
{
    const int seed = pupil::envInt("VANDREL_WIDGET_PUPIL_SEED", -1);
    // The default of -1 marks the variable as not set, so 0 is still a seed that can be replayed.
    if (seed < 0)
        GTEST_SKIP() << "set VANDREL_WIDGET_PUPIL_SEED to replay one seed";
    // 1000 actions by default go past the 800 of the seeded runs, so a failure found there is
    // reached again. After a longer run the same number of actions has to be given here too.
    runPupil(unsigned(seed), pupil::envInt("VANDREL_WIDGET_PUPIL_ACTIONS", 1000));
}

} // namespace
