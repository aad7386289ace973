/*
 * Checks what a screen reader is told about the program's widgets and that pictures and menus work
 * without a mouse. The fixture creates the windows first and then builds the view over them, so
 * each test can go from a form and control name to its Qt widget. Tests change the program through
 * its desktop and controls, then ask Qt's accessibility interface for name, description or role,
 * which must follow the change. One test goes the other way, sending key events to the widgets and
 * reading the result from the program.
 */
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/picturebox.h>
#include <view/textlabel.h>
#include <view/view.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/viewsession.h"

#include <memory>

namespace {

// The windows that the fixture creates and the name check walks through; a window missing here is
// not covered by that check.
const char *const kForms[] = {"Vandrel", "Linear", "Inputquad", "scalebuttons", "Databox", "Textbox"};

// Every window of the program, the side windows created as well.
class Accessible : public support::ViewSession {
protected:
    // Asking for each form creates it. This has to come before makeView, which covers only the
    // windows that exist by then.
    Accessible()
    {
        for (const char *form : kForms)
            desktop.form(form);
        makeView();
    }
    // Reads one accessible text of a widget, the name unless told otherwise. A widget without an
    // interface gives an empty string, so an empty result does not tell the two cases apart.
    static QString said(QWidget *w, QAccessible::Text what = QAccessible::Name)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(what) : QString();
    }
    // Gives NoRole for a widget without an interface, which then fails the comparison instead of
    // crashing.
    static QAccessible::Role role(QWidget *w)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        return face ? face->role() : QAccessible::NoRole;
    }
};

// Walks over the controls themselves instead of a fixed list, so a control added to one of these
// windows is checked without a change here.
TEST_F(Accessible, EveryControlAPupilUsesOrReadsHasAName)
{
    for (const char *name : kForms) {
        forms::Form &form = desktop.form(name);
        for (const auto &control : form.controls()) {
            // The temporary byte array lives until the call returns, so the pointer is valid for
            // the lookup and must not be kept longer.
            QWidget *w = widget(name, control->name().toLatin1().constData(), control->index());
            // A control without a widget of its own has nothing to be named and is passed over.
            if (!w)
                continue;
            // Names the control in a failure message; the index is added only for members of a
            // control array, as others carry a negative one.
            const std::string where = std::string(name) + "." + control->name().toStdString() +
                                      (control->index() >= 0 ? std::to_string(control->index()) : "");
            if (auto *label = qobject_cast<view::TextLabel *>(w)) {
                // A blank label has nothing to read out and needs no name.
                if (!label->sourceText().trimmed().isEmpty()) {
                    // The text exactly as shown, runs of blanks and all.
                    EXPECT_EQ(said(w), label->sourceText()) << where;
                }
                // Labels are finished here: they are held to their exact text, not just to having
                // some name.
                continue;
            }
            // The kinds a pupil can operate or read from. Other widgets may go unnamed without
            // failing the test.
            const bool usable = qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                                qobject_cast<QPlainTextEdit *>(w) || qobject_cast<view::PictureBox *>(w) ||
                                qobject_cast<QScrollBar *>(w);
            if (usable) {
                EXPECT_FALSE(said(w).trimmed().isEmpty()) << where;
            }
        }
    }
}

// One control with the exact name and role that a screen reader should get.
struct Named {
    const char *form;
    const char *control;
    const char *name;
    QAccessible::Role role;
};

class AccessibleName : public Accessible, public ::testing::WithParamInterface<Named> {};

// Complements the walk above, which accepts any name: here the wording and the role are fixed for
// chosen controls.
TEST_P(AccessibleName, SaysWhatTheControlIsFor)
{
    const Named &p = GetParam();
    QWidget *w = widget(p.form, p.control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(said(w), QString::fromUtf8(p.name));
    EXPECT_EQ(role(w), p.role);
}

// Pictures that act on a click, such as Picture1 and xplus, must report themselves as buttons,
// while Indicator is a plain graphic. The trailing blank in the name of Text4 counts, since labels
// are compared as shown.
INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleName,
    ::testing::Values(
        Named{"scalebuttons", "Textx", "x max", QAccessible::EditableText},
        Named{"scalebuttons", "Texty", "y max", QAccessible::EditableText},
        Named{"scalebuttons", "xscaledown", "divide x max by 10", QAccessible::Button},
        Named{"Linear", "inputamult", "coefficient of x", QAccessible::EditableText},
        Named{"Linear", "inputcon", "constant", QAccessible::EditableText},
        Named{"Linear", "amultminus", "decrease a", QAccessible::Button},
        Named{"Linear", "conplus", "increase the constant", QAccessible::Button},
        Named{"Inputquad", "asmultplus", "increase the coefficient of x squared", QAccessible::Button},
        Named{"Inputquad", "conminus", "decrease the constant", QAccessible::Button},
        Named{"Inputquad", "inputasmult", "coefficient of x squared", QAccessible::EditableText},
        Named{"Databox", "x1", "x value 1", QAccessible::EditableText},
        Named{"Databox", "y10", "y value 10", QAccessible::EditableText},
        Named{"Databox", "Indicator", "pointing hand", QAccessible::Graphic},
        Named{"Databox", "Command1", "Plot", QAccessible::Button},
        Named{"Vandrel", "Text3", "n", QAccessible::EditableText},
        Named{"Vandrel", "Picture1", "raise n by 0.01 (double-click or Shift+Space: 0.1 more)",
              QAccessible::Button},
        Named{"Vandrel", "Pointer3", "the origin", QAccessible::Button},
        Named{"Vandrel", "xplus", "x increases to the right", QAccessible::Button},
        Named{"Vandrel", "HScroll1", "trace x", QAccessible::ScrollBar},
        Named{"Vandrel", "Text4", "n = ", QAccessible::StaticText},
        Named{"Vandrel", "plottext",
              "Use the Plot button to learn how to plot the points in the table.  Use the scale buttons to "
              "make "
              "sure they fit.  Change the x and y values to plot your own graphs.  CLICK TO HIDE ME",
              QAccessible::StaticText}),
    [](const auto &info) { return std::string(info.param.form) + "_" + std::string(info.param.control); });

TEST_F(Accessible, ReadOnlyBoxReadsOutItsNewTextAndTheGraphWhatIsPlotted)
{
    // The view was built before this menu entry is chosen, so the names read below must come from
    // the present state and not from when the widgets were made.
    desktop.menu(QStringLiteral("a2c1"));
    QWidget *help = widget("Vandrel", "maxmintext2");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(said(help).startsWith(QStringLiteral("Plotting y = 2x + 1 gives  a line")))
        << said(help).toStdString();

    view::Canvas *graph = view->window(QStringLiteral("Vandrel"))->canvas();
    EXPECT_EQ(said(graph), QStringLiteral("graph"));
    const QString caption = desktop.form("Vandrel").caption();
    // Without this, an empty caption and an empty description would satisfy the comparison below.
    EXPECT_TRUE(caption.contains(QStringLiteral("2x"))) << caption.toStdString();
    EXPECT_EQ(said(graph, QAccessible::Description), caption);

    // An empty read-only box says what it would show.
    QWidget *traced = widget("Vandrel", "xvaltext");
    ASSERT_NE(traced, nullptr);
    // Emptied through the program's control, not the widget; the name must then fall back from the
    // text to a description of the box.
    desktop.form("Vandrel").control(QStringLiteral("xvaltext")).setText(QString());
    EXPECT_EQ(said(traced), QStringLiteral("traced x"));
}

TEST_F(Accessible, PressingAPictureClicksIt)
{
    // The side window is created by the fixture but has to be shown before its picture is pressed.
    desktop.form("scalebuttons").show();
    QWidget *up = widget("scalebuttons", "xscaleup");
    ASSERT_NE(up, nullptr);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(up);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    // The press action must be offered by name, since that is how an assistive tool finds it.
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    const QString before = desktop.form("scalebuttons").control(QStringLiteral("Textx")).text();
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The expected value is worked out from the text read before, so the test does not depend on
    // the starting scale: 10 would become 100.
    EXPECT_EQ(desktop.form("scalebuttons").control(QStringLiteral("Textx")).text(),
              QString::number(before.toDouble() * 10));
}

// Alt pressed and let go puts the menu bar in keyboard mode; a menu's
// access key then opens it, arrows and Return choose an item.
TEST_F(Accessible, MenusOpenAndChooseFromTheKeyboard)
{
    // makeView does not show anything, and keyboard focus and popup menus need a visible, active
    // window.
    view->show();
    view::FormWindow *main = view->window(QStringLiteral("Vandrel"));
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    QApplication::processEvents();
    // Sends a full key stroke straight to one widget and lets Qt handle what follows before the
    // next check. The release of Alt carries no modifier, because by then Alt itself is up.
    auto key = [](QWidget *to, int k, Qt::KeyboardModifiers mods, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, k, k == Qt::Key_Alt ? Qt::NoModifier : mods, text);
        QApplication::sendEvent(to, &release);
        QApplication::processEvents();
    };
    key(main, Qt::Key_Alt, Qt::AltModifier, QString());
    QMenuBar *bar = main->menuBar();
    // Either sign will do: the bar has the focus or one of its entries is highlighted. The next
    // key is sent to the bar and relies on this mode.
    ASSERT_TRUE(bar->hasFocus() || bar->activeAction()) << "Alt did not reach the menu bar";
    // Introduction is a menu item of the bar itself; Tutorials opens a menu.
    key(bar, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    // With no popup open the cast gives null, which the check below turns into a readable failure.
    QMenu *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "the access key opened no menu";
    EXPECT_EQ(open, main->action(QStringLiteral("Scales"))->menu());
    EXPECT_EQ(open->accessibleName(), QStringLiteral("Tutorials"));
    ASSERT_NE(open->activeAction(), nullptr);
    // Opening by keyboard highlights the first entry, so a single Down is enough to reach Maxmin.
    EXPECT_EQ(open->activeAction(), main->action(QStringLiteral("Axes")));
    key(open, Qt::Key_Down, Qt::NoModifier, QString());
    EXPECT_EQ(open->activeAction(), main->action(QStringLiteral("Maxmin")));
    // Maximum / Minimum points at the largest x value.
    forms::Control &pointer = desktop.form("Vandrel").control(QStringLiteral("Pointer4"));
    // Hidden beforehand so that finding it visible after Return proves that the menu entry ran.
    pointer.hide();
    key(open, Qt::Key_Return, Qt::NoModifier, QString());
    // Choosing an entry must also close the menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(pointer.isVisible());
}

} // namespace
