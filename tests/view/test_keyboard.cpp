/*
 * Shows a small form on real Qt widgets and checks that keys, mouse, wheel and accessibility calls
 * reach the forms model, and that the model's changes come back to the widgets and the announcer.
 * The fixture registers the design and its handlers, then builds the view on the same desktop. The
 * handlers count clicks and collect texts, so a test can tell one event from two as well as see
 * its result. Model and widget values are read straight after an action, but announcements need
 * listen() beforehand and a pass of the event loop before they are compared.
 */
#include <view/accessibility.h>
#include <view/formwindow.h>
#include <view/textlabel.h>
#include <view/view.h>

#include <forms/desktop.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using forms::ControlKind;
using forms::Event;

namespace {

// A window with a picture that acts, a box, a slider described by a
// readout, a button wholly behind another, and a message line that is read
// out when it changes.
constexpr forms::ControlDesign keyControls[] = {
    {.kind = ControlKind::Button,
     .name = "Front",
     .left = 150,
     .top = 2400,
     .width = 1200,
     .height = 375,
     .text = "Front",
     .visible = true},
    {.kind = ControlKind::Button,
     .name = "Back",
     .left = 150,
     .top = 2400,
     .width = 1200,
     .height = 375,
     .text = "Back",
     .visible = true},
    {.kind = ControlKind::TextBox,
     .name = "Box",
     .left = 1500,
     .top = 150,
     .width = 1500,
     .height = 300,
     .text = "start",
     .visible = true,
     .accessibleName = "the box"},
    {.kind = ControlKind::Picture,
     .name = "Pic",
     .left = 150,
     .top = 150,
     .width = 480,
     .height = 480,
     .visible = true,
     .border = forms::Border::None,
     .backColor = qRgb(255, 255, 255),
     .picture = ":/pictures/triangle-up.svg",
     .accessibleName = "raise it",
     .pressable = true},
    {.kind = ControlKind::ScrollBar,
     .name = "Bar",
     .left = 150,
     .top = 1200,
     .width = 3000,
     .height = 240,
     .visible = true,
     .minimum = -50,
     .maximum = 50,
     .smallChange = 1,
     .largeChange = 10,
     .accessibleName = "the bar",
     .describedBy = "Readout"},
    {.kind = ControlKind::TextBox,
     .name = "Readout",
     .left = 150,
     .top = 1800,
     .width = 1500,
     .height = 300,
     .visible = true,
     .enabled = false,
     .accessibleName = "the readout",
     .announce = true},
    {.kind = ControlKind::Label,
     .name = "Message",
     .left = 1800,
     .top = 1800,
     .width = 2400,
     .height = 300,
     .text = "hello",
     .visible = true,
     .announce = true},
};

// The name is the key by which the fixture finds the form, its window and its handlers, so the
// string "Keys" there has to change with it.
constexpr forms::FormDesign keyDesign{
    .name = "Keys",
    .caption = "Keys",
    .left = 1500,
    .top = 1500,
    .width = 4800,
    .height = 3600,
    .backColor = qRgb(255, 255, 255),
    .controls = keyControls,
};

// Sends a press and its release straight to the given widget, whether or not it has the focus.
// sendEvent() returns after the event is handled, so direct effects on the model can be checked at
// once. It does not take ownership, which is why the events can live on the stack.
void key(QWidget *to, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(to, &release);
}

class Keyboard : public ::testing::Test {
protected:
    Keyboard()
    {
        desktop.addDesign(keyDesign);
        const QString keys = QStringLiteral("Keys");
        desktop.on(keys, QStringLiteral("Pic"), Event::Click, [this] { ++clicks; });
        desktop.on(keys, QStringLiteral("Pic"), Event::DoubleClick, [this] { ++doubleClicks; });
        // Keeping the text of each change, not just a count, shows the order of the changes and
        // any repeated one.
        desktop.on(keys, QStringLiteral("Box"), Event::Change, [this] { boxTexts << form()["Box"].text(); });
        desktop.on(keys, QStringLiteral("Back"), Event::Click, [this] { ++backClicks; });
        // A command that writes another control: this is the path from model to view that must not
        // come back as a second Change.
        desktop.on(keys, QStringLiteral("Front"), Event::Click,
                   [this] { form()["Box"].setText(QStringLiteral("written")); });
        // The slider's -50 to 50 is shown as -5 to 5: position 2 writes "0.2" to the readout.
        desktop.on(keys, QStringLiteral("Bar"), Event::Change,
                   [this] { form()["Readout"].setText(QString::number(form()["Bar"].value() / 10.0)); });
        form().show();
        view = std::make_unique<view::View>(desktop);
        view->show();
        // A widget's hasFocus() is true only in the active window, and activation may arrive as a
        // later event, hence the pass of the event loop below.
        window()->activateWindow();
        QApplication::processEvents();
    }
    forms::Form &form() { return desktop.form("Keys"); }
    view::FormWindow *window() { return view->window(QStringLiteral("Keys")); }
    QWidget *widget(const char *control) { return window()->widget(QString::fromLatin1(control)); }
    // What the window had a screen reader read out.
    void listen()
    {
        // Each call adds another connection, so calling this twice in a test would record each
        // text twice.
        QObject::connect(window()->announcer(), &view::Announcer::said,
                         [this](const QString &text) { announced << text; });
    }

    forms::Desktop desktop;
    int clicks = 0, doubleClicks = 0, backClicks = 0;
    QStringList boxTexts;
    QStringList announced;
    // Declared last and so destroyed first, while the desktop it was built on and the lists its
    // signals fill still exist.
    std::unique_ptr<view::View> view;
};

// A screen reader, an on-screen keyboard or an input method edits a box
// through the accessibility interface, not by keys.
TEST_F(Keyboard, TextSetTheAccessibilityWayReachesTheModelOnce)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget("Box"));
    ASSERT_NE(face, nullptr);
    QAccessibleEditableTextInterface *edit = face->editableTextInterface();
    ASSERT_NE(edit, nullptr);

    // "start" has five characters, so 0 to 5 replaces all of it. It has to arrive as one change: a
    // removal reported separately would put an empty text before "abc" in boxTexts.
    edit->replaceText(0, 5, QStringLiteral("abc"));
    EXPECT_EQ(form()["Box"].text(), QStringLiteral("abc"));
    // Inserting at 3, the end of "abc", gives "abcd"; deleting from 0 to 1 then leaves "bcd".
    edit->insertText(3, QStringLiteral("d"));
    edit->deleteText(0, 1);
    face->setText(QAccessible::Value, QStringLiteral("7"));
    EXPECT_EQ(boxTexts, (QStringList{"abc", "abcd", "bcd", "7"}));
    EXPECT_EQ(form()["Box"].text(), QStringLiteral("7"));
}

TEST_F(Keyboard, ACommandsWriteOfABoxIsNotEchoed)
{
    qobject_cast<QPushButton *>(widget("Front"))->click();
    EXPECT_EQ(qobject_cast<QLineEdit *>(widget("Box"))->text(), QStringLiteral("written"));
    // The model's own change event, and nothing sent back by the view.
    EXPECT_EQ(boxTexts, QStringList{"written"});
    // A line edit keeps no more than 32767 characters: an echo of its
    // mirror would cut the model's text short.
    const QString longText(40000, u'7');
    form()["Box"].setText(longText);
    // One entry for "written" and one for the long text; an echo from the view would add a third.
    EXPECT_EQ(boxTexts.size(), 2);
    EXPECT_EQ(form()["Box"].text(), longText);
}

TEST_F(Keyboard, AMouseClickOnAPictureLeavesTheFocusWhereItWas)
{
    // Delivered as the window system delivers it, where Qt gives the focus
    // to a widget that takes it by click.
    QTest::mouseClick(widget("Box"), Qt::LeftButton);
    // Without the focus on the box first, the checks after the click on the picture would prove
    // nothing.
    ASSERT_TRUE(widget("Box")->hasFocus());
    QTest::mouseClick(widget("Pic"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(widget("Box")->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), widget("Box"));
}

// Tab reaches the picture; Space and Return click it, Shift with either
// gives the click and the double-click one mouse double-click gives.
TEST_F(Keyboard, TabReachesAPictureThatActsAndItsKeysClickIt)
{
    QWidget *pic = widget("Pic");
    // TabFocus leaves out focus by click, so the picture can be reached by keyboard without taking
    // the focus from a box when it is clicked.
    ASSERT_EQ(pic->focusPolicy(), Qt::TabFocus);
    widget("Box")->setFocus(Qt::MouseFocusReason);
    key(widget("Box"), Qt::Key_Tab);
    ASSERT_TRUE(pic->hasFocus());
    key(pic, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    key(pic, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 0);
    // Shift adds one to both counters: clicks goes from 2 to 3 and doubleClicks from 0 to 1.
    key(pic, Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(doubleClicks, 1);
    // The last argument marks the press as an auto-repeat, as when the key is held down; it must
    // not click again.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(pic, &held);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Keyboard, AFocusFrameShowsOnlyAfterTheKeyboardMovedTheFocus)
{
    QWidget *pic = widget("Pic");
    const QImage unfocused = pic->grab().toImage();
    // Focus given for a reason other than the keyboard: the picture must look exactly as it did
    // without focus.
    pic->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(pic->hasFocus());
    EXPECT_EQ(pic->grab().toImage(), unfocused);
    // Qt sets this attribute on the window when the keyboard moves the focus. Clearing it makes
    // sure that the frame expected below comes from the Tab that follows.
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    widget("Box")->setFocus(Qt::MouseFocusReason);
    key(widget("Box"), Qt::Key_Tab);
    ASSERT_TRUE(pic->hasFocus());
    EXPECT_NE(pic->grab().toImage(), unfocused);
}

// One key and the position it must give. The steps follow from the design of "Bar": 1 for
// smallChange, 10 for largeChange, and -50 and 50 for the ends.
struct SliderKey {
    const char *name;
    int key;
    int value; // from 0
};

// Takes the whole fixture along, so each key starts on a new form with the bar at 0 and no result
// depends on the key before.
class SliderKeys : public Keyboard, public ::testing::WithParamInterface<SliderKey> {};

TEST_P(SliderKeys, MoveThePointTheWayTheyPoint)
{
    auto *bar = qobject_cast<QScrollBar *>(widget("Bar"));
    bar->setFocus(Qt::TabFocusReason);
    key(bar, GetParam().key);
    // Model and widget are both checked, since either could move without the other.
    EXPECT_EQ(form()["Bar"].value(), GetParam().value);
    EXPECT_EQ(bar->value(), GetParam().value);
}

// The lambda makes each key's name part of the test's name, so the names must be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeys,
    ::testing::Values(SliderKey{"Right", Qt::Key_Right, 1}, SliderKey{"Down", Qt::Key_Down, 1},
                      SliderKey{"Left", Qt::Key_Left, -1}, SliderKey{"Up", Qt::Key_Up, -1},
                      SliderKey{"PageDown", Qt::Key_PageDown, 10}, SliderKey{"PageUp", Qt::Key_PageUp, -10},
                      SliderKey{"Home", Qt::Key_Home, -50}, SliderKey{"End", Qt::Key_End, 50}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Keyboard, TheMouseWheelKeepsItsDirection)
{
    auto *bar = qobject_cast<QScrollBar *>(widget("Bar"));
    // Turning the wheel away from the pupil moves the point to the left, as
    // before the keys were put right.
    const QPointF at = QRectF(bar->rect()).center();
    // An angle delta of 120 is one notch of a common wheel, and positive means away from the user.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    // Only the sign is checked, because the distance of one notch depends on the system's
    // scroll-lines setting.
    EXPECT_LT(form()["Bar"].value(), 0);
}

TEST_F(Keyboard, TheSliderKeepsItsPositionAsValueAndIsDescribedByItsReadout)
{
    auto *bar = qobject_cast<QScrollBar *>(widget("Bar"));
    listen();
    bar->setFocus(Qt::TabFocusReason);
    key(bar, Qt::Key_Right);
    // Ends the first step's batch. Without this pass both steps would fall into one batch, and
    // "0.2" alone would be announced.
    QApplication::processEvents();
    key(bar, Qt::Key_Right);
    QApplication::processEvents();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar);
    // The value is the raw position 2, while the description carries the readout's scaled "0.2".
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 2);
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("0.2"));
    // The readout's name is now its text, not the "the readout" given in the design.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("Readout"))->text(QAccessible::Name),
              QStringLiteral("0.2"));
    // Each step's readout is read out.
    EXPECT_EQ(announced, (QStringList{"0.1", "0.2"}));
}

TEST_F(Keyboard, AMessageIsReadOutWhenItChangesOrAppears)
{
    listen();
    form()["Message"].setText(QStringLiteral("We go along  to 1"));
    QApplication::processEvents();
    form()["Message"].hide();
    // Written while hidden, the text must be announced once the label is shown again.
    form()["Message"].setText(QStringLiteral("unseen"));
    form()["Message"].show();
    QApplication::processEvents();
    // What changes while one event is handled is read out together, each
    // control's last text only.
    form()["Message"].setText(QStringLiteral("o"));
    form()["Message"].setText(QStringLiteral("one"));
    form()["Readout"].setText(QStringLiteral("two"));
    QApplication::processEvents();
    // One entry for each pass of the event loop. In the last, "o" is dropped and the two controls'
    // texts are joined by a line break.
    EXPECT_EQ(announced, (QStringList{"We go along  to 1", "unseen", "one\ntwo"}));
}

TEST_F(Keyboard, TheWindowIsAFrameThatTellsOfItsNewCaption)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window());
    EXPECT_EQ(face->role(), QAccessible::Window);
    listen();
    form().setCaption(QStringLiteral("Plotting y = x"));
    // The name is new at once; the announcement is checked after the event loop has run.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Plotting y = x"));
    QApplication::processEvents();
    EXPECT_EQ(announced, QStringList{"Plotting y = x"});
}

// Out of a screen reader's sight and out of Tab's and a press's reach, but
// left on the screen behind the one in front.
TEST_F(Keyboard, AButtonWhollyCoveredByAnotherIsOutOfReachUntilUncovered)
{
    auto *back = qobject_cast<QPushButton *>(widget("Back"));
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(back->parentWidget());
    // Walks the canvas's accessible children anew at each call, so it follows the covering as it
    // changes.
    const auto offered = [&] {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i)->object() == back)
                return true;
        return false;
    };
    EXPECT_FALSE(offered());
    EXPECT_FALSE(back->isHidden());
    EXPECT_EQ(back->focusPolicy(), Qt::NoFocus);
    // Presses the button by its accessibility action and then by click(); neither may reach the
    // model's Click handler.
    QAccessible::queryAccessibleInterface(back)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    back->click();
    QApplication::processEvents();
    EXPECT_EQ(backClicks, 0);

    form()["Front"].hide();
    EXPECT_TRUE(offered());
    EXPECT_EQ(back->focusPolicy(), Qt::StrongFocus);
    back->click();
    EXPECT_EQ(backClicks, 1);
    // Moved half away, the front one covers it only in part.
    form()["Front"].show();
    EXPECT_FALSE(offered());
    // Front now spans 750 to 1950 twips and Back 150 to 1350, so Back's left 600 twips are free.
    form()["Front"].move(750, 2400);
    EXPECT_TRUE(offered());
}

} // namespace
