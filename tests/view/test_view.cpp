/*
 * Checks that the view and the model of the program stay in step, in both directions. One group of
 * tests runs the whole program and compares places, stacking, menus and window frames with the
 * design. Another builds a tiny window of its own whose handlers count events, so that a lost or
 * doubled event shows. Input is sent straight to the widgets, and the result is read from the
 * model, the widget or a grabbed picture. Handlers run within the call that triggers them, so
 * waiting is needed only where a late click, a paint or a deletion could follow.
 */
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/textlabel.h>
#include <view/textlayout.h>
#include <view/view.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

#include "support/menutext.h"
#include "support/viewsession.h"

using forms::ControlKind;
using forms::Event;

namespace {

// Returns only when the time is up, even with nothing to do, so timers that fall due meanwhile get
// their turn.
void processFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Longer than the double-click interval, after which a single click is out.
int clickSettleMs()
{
    // The margin lets a timer that runs for the whole interval fire first. An interval of 400 ms
    // gives a wait of 550.
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 150;
}

// The event goes directly to the given widget, whatever may lie in front of it. A null point
// stands for the centre, so the pixel (0, 0) cannot be asked for.
void mouse(QWidget *widget, QEvent::Type type, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    // The first button is the one that changed, the second the buttons held afterwards, which is
    // none after a release.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        // The key code is 0 and only the text is filled in, which is enough for a line edit to
        // insert the character.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The whole program on the offscreen platform, shown.
class ProgramView : public support::ViewSession {
protected:
    ProgramView()
    {
        makeView();
        view->show();
    }
};

// Pixel places: twips divided by 15, worked out by hand from the design.
struct Place {
    const char *form;
    const char *control;
    // Minus one is for a control that is not one of a numbered group.
    int index;
    // Measured from the canvas, so the height of the menu bar plays no part.
    QRect pixels;
};

class ControlPlace : public ProgramView, public ::testing::WithParamInterface<Place> {};

TEST_P(ControlPlace, MatchesTheDesignInPixels)
{
    const Place &p = GetParam();
    desktop.form(p.form); // side windows are created on first use
    QWidget *w = widget(p.form, p.control, p.index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), p.pixels);
    // The geometry above is relative to the parent, so it means the design's place only if the
    // parent is the canvas.
    EXPECT_EQ(w->parentWidget(), win(p.form)->canvas());
}

// A width is the distance between two rounded edges, not a rounded width: Zero goes from 207 to
// 225 and is 18 wide. Label1 of Linear starts at -16, since a control may begin outside its
// window.
INSTANTIATE_TEST_SUITE_P(Design, ControlPlace,
                         ::testing::Values(Place{"Vandrel", "Plotfunction", -1, QRect(72, 400, 81, 25)},
                                           Place{"Vandrel", "HScroll1", -1, QRect(40, 388, 352, 9)},
                                           Place{"Vandrel", "xmax", -1, QRect(368, 208, 41, 19)},
                                           Place{"Vandrel", "window", 1, QRect(256, 16, 201, 19)},
                                           // 3110 / 15 = 207.3 and 3380 / 15 = 225.3: edges round alike.
                                           Place{"Vandrel", "Zero", -1, QRect(207, 194, 18, 15)},
                                           Place{"Vandrel", "plottext", -1, QRect(8, 397, 449, 33)},
                                           Place{"Linear", "Label1", -1, QRect(-16, 88, 209, 33)},
                                           Place{"scalebuttons", "Textx", -1, QRect(64, 112, 49, 19)},
                                           Place{"Databox", "x10", -1, QRect(16, 360, 73, 33)}),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.form) + u'_' +
                                            QString::fromLatin1(info.param.control);
                             // The index keeps names apart when controls share one, giving for
                             // instance Vandrel_window1.
                             if (info.param.index >= 0)
                                 name += QString::number(info.param.index);
                             return name.toStdString();
                         });

TEST_F(ProgramView, MainWindowHasTheMenuBarAboveTheWholeSurface)
{
    view::FormWindow *main = win("Vandrel");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->menuBar(), nullptr);
    const int menuHeight = main->menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    // 6960 x 6825 twips below the menu bar, the window at (2715, 1320).
    EXPECT_EQ(main->canvas()->geometry(), QRect(0, menuHeight, 464, 455));
    // The menu bar is added to the height and takes nothing from the drawing surface.
    EXPECT_EQ(main->size(), QSize(464, 455 + menuHeight));
    // 2715 / 15 = 181 and 1320 / 15 = 88.
    EXPECT_EQ(main->frameGeometry().topLeft(), QPoint(181, 88));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vandrel for GCSE Mathematics"));
}

TEST_F(ProgramView, SideWindowsStartHiddenAtTheirOuterPlace)
{
    // No frame on the offscreen platform: the client area is the outer size.
    desktop.form("Linear");
    view::FormWindow *linear = win("Linear");
    ASSERT_NE(linear, nullptr);
    EXPECT_FALSE(linear->isVisible());
    EXPECT_EQ(linear->frameGeometry(), QRect(5, 68, 169, 175));
    EXPECT_EQ(linear->windowTitle(), QStringLiteral("Linear"));
    // As a child of the main window it stays in front of it and is deleted with it.
    EXPECT_EQ(linear->parentWidget(), win("Vandrel"));
}

TEST_F(ProgramView, CaptionFollowsTheStatusLine)
{
    // The blank at the end belongs to the caption and must arrive too.
    desktop.form("Vandrel").setCaption(QStringLiteral("Plotting Function y = 2x+1 "));
    EXPECT_EQ(win("Vandrel")->windowTitle(), QStringLiteral("Plotting Function y = 2x+1 "));
}

TEST_F(ProgramView, SimultaneousLiesAbovePlotfunction)
{
    // Both must be visible, because childAt passes over hidden widgets and would otherwise prove
    // nothing about their order.
    ctl("Vandrel", "Plotfunction").show();
    ctl("Vandrel", "Simultaneous").show();
    QWidget *canvas = win("Vandrel")->canvas();
    const QPoint centre = widget("Vandrel", "Plotfunction")->geometry().center();
    EXPECT_EQ(canvas->childAt(centre), widget("Vandrel", "Simultaneous"));
}

TEST_F(ProgramView, LabelsLieBelowBoxesAndInInventoryOrderAmongThemselves)
{
    desktop.form("scalebuttons").show();
    desktop.form("Linear").show();
    // Textx covers the right part of its label.
    QWidget *scale = win("scalebuttons")->canvas();
    // Textx covers x from 64 to 112 and y from 112 to 130, so the first point lies on it and the
    // second to its left, where only the label is.
    EXPECT_EQ(scale->childAt(QPoint(100, 120)), widget("scalebuttons", "Textx"));
    EXPECT_EQ(scale->childAt(QPoint(30, 120)), widget("scalebuttons", "Labelx"));
    // plusminus over Label3 over Label1 in the entry window.
    QWidget *linear = win("Linear")->canvas();
    // Label1 reaches from -16 to 192 across and from 88 to 120 down, so it lies under all three
    // points. It may show only where neither of the others covers it.
    EXPECT_EQ(linear->childAt(QPoint(90, 100)), widget("Linear", "plusminus"));
    EXPECT_EQ(linear->childAt(QPoint(80, 100)), widget("Linear", "Label3"));
    EXPECT_EQ(linear->childAt(QPoint(5, 100)), widget("Linear", "Label1"));
}

TEST_F(ProgramView, TheHandLiesInFrontOfTheTable)
{
    desktop.form("Databox").show();
    QWidget *hand = widget("Databox", "Indicator");
    EXPECT_EQ(win("Databox")->canvas()->childAt(hand->geometry().center()), hand);
}

TEST_F(ProgramView, MenuShowsEveryCaptionAsDesignedWithUniqueAccessKeys)
{
    view::FormWindow *main = win("Vandrel");
    // Only the items on the menu bar are collected, as these compete for the same keys. Items
    // inside a menu have their own set.
    QSet<QChar> keys;
    for (const auto &item : desktop.form("Vandrel").menu()) {
        QAction *action = main->action(item->name());
        ASSERT_NE(action, nullptr) << item->name().toStdString();
        // The action's own text holds the mark of the access key, so the caption is compared with
        // the text as a user sees it.
        EXPECT_EQ(shownText(action), item->caption()) << item->name().toStdString();
        if (item->depth() == 0) {
            const int amp = int(action->text().indexOf(u'&'));
            ASSERT_GE(amp, 0) << "no access key on " << item->name().toStdString();
            // Access keys ignore case, so F and f would clash.
            const QChar key = action->text()[amp + 1].toLower();
            EXPECT_FALSE(keys.contains(key)) << "access key used twice: " << QString(key).toStdString();
            keys.insert(key);
        }
    }
}

TEST_F(ProgramView, HelpOffActionRunsTheHelpSwitchAndShowsTheNewCaption)
{
    QAction *help = win("Vandrel")->action(QStringLiteral("Helpoff"));
    ASSERT_NE(help, nullptr);
    help->trigger();
    EXPECT_EQ(desktop.form("Vandrel").menuItem(QStringLiteral("Helpoff")).caption(),
              QStringLiteral("Help on"));
    EXPECT_EQ(shownText(help), QStringLiteral("Help on"));
    // The second run must lead back to the first caption, which shows that the action follows
    // every change and not just the first.
    help->trigger();
    EXPECT_EQ(shownText(help), QStringLiteral("Help off"));
}

TEST_F(ProgramView, NestedMenuItemShowsTheEntryWindow)
{
    view::FormWindow *main = win("Vandrel");
    QAction *single = main->action(QStringLiteral("Singl"));
    ASSERT_NE(single, nullptr);
    // Linear Functions > y=ax+c > Input your function > Single
    QMenu *inner = qobject_cast<QMenu *>(single->parent());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->menuAction(), main->action(QStringLiteral("yours1")));
    single->trigger();
    // The window is looked up only now, because the menu item is what creates the form.
    ASSERT_NE(win("Linear"), nullptr);
    EXPECT_TRUE(win("Linear")->isVisible());
}

TEST_F(ProgramView, ButtonClickReachesItsHandlerAndItsResultShows)
{
    // This menu item brings up the plot button. The checks below matter because click() does
    // nothing on a disabled button.
    desktop.menu(QStringLiteral("a2c1"));
    auto *plot = qobject_cast<QPushButton *>(widget("Vandrel", "Plotfunction"));
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->isVisible());
    ASSERT_TRUE(plot->isEnabled());
    plot->click();
    // Plot function disables its own button.
    EXPECT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_FALSE(plot->isEnabled());
}

TEST_F(ProgramView, CanvasShowsWhatIsDrawnOnTheSurface)
{
    desktop.menu(QStringLiteral("a2c1")); // draws the graph paper
    const forms::Surface &surface = *desktop.form("Vandrel").surface();
    const QImage grab = win("Vandrel")->canvas()->grab().toImage();
    // The frame's left edge at x = 600 twips, 40 pixels.
    const QRgb drawn = surface.pixelAt(600, 1500);
    // On blank paper the comparison below would hold even if the canvas showed nothing.
    EXPECT_NE(drawn, qRgb(255, 255, 255));
    // The mask drops the alpha byte, which may differ between the two pictures.
    EXPECT_EQ(grab.pixel(40, 100) & 0xffffff, drawn & 0xffffff);
}

TEST_F(ProgramView, TypingIntoABoxReachesTheModel)
{
    desktop.form("scalebuttons").show();
    auto *box = qobject_cast<QLineEdit *>(widget("scalebuttons", "Textx"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // With everything selected, the first key replaces the old text instead of adding to it.
    box->selectAll();
    typeKeys(box, QStringLiteral("25"));
    EXPECT_EQ(ctl("scalebuttons", "Textx").text(), QStringLiteral("25"));
    EXPECT_EQ(box->text(), QStringLiteral("25"));
}

TEST_F(ProgramView, DisabledBoxesReadAsTextInTheirOwnColour)
{
    auto *help = qobject_cast<view::TextLabel *>(widget("Vandrel", "help2"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->wraps());
    // Qt normally greys the text of a disabled widget, so the colour has to be set for that state
    // as well.
    EXPECT_EQ(help->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(help->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(help->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(help->font().family(), QStringLiteral("DejaVu Sans"));
    // The design font is asked, since the font in use may have been made smaller to fit the text.
    EXPECT_DOUBLE_EQ(help->designFont().pointSizeF(), 9.75);

    // Runs of blanks reach the widget untouched.
    const QString text = QStringLiteral("First item              Second item");
    ctl("Vandrel", "help2").setText(text);
    EXPECT_EQ(help->sourceText(), text);
    // One line is expected, with each blank replaced one for one, so the gap between the columns
    // keeps its width.
    EXPECT_EQ(help->lines(), QStringList(QString(text).replace(u' ', view::kShownBlank)));
}

TEST_F(ProgramView, ClickOnTheMessageLineHidesIt)
{
    desktop.menu(QStringLiteral("Plotting"));
    QWidget *line = widget("Vandrel", "plottext");
    ASSERT_TRUE(line->isVisible());
    mouse(line, QEvent::MouseButtonPress);
    mouse(line, QEvent::MouseButtonRelease);
    // Waits until no double click can follow, so a click reported late would count too.
    processFor(clickSettleMs());
    EXPECT_FALSE(ctl("Vandrel", "plottext").isVisible());
    EXPECT_FALSE(line->isVisible());
}

TEST_F(ProgramView, SideWindowClosedFromItsTitleBarIsDiscardedAndComesBackHidden)
{
    desktop.menu(QStringLiteral("Singl"));
    ASSERT_TRUE(win("Linear")->isVisible());
    // A value unlike the design's, so that a new form can be told from the old one kept alive.
    ctl("Linear", "inputamult").setText(QStringLiteral("7"));

    win("Linear")->close();
    // existing() only looks and creates nothing. Calling form() here would bring the window
    // straight back.
    EXPECT_EQ(desktop.existing(QStringLiteral("Linear")), nullptr);
    EXPECT_EQ(win("Linear"), nullptr);

    forms::Form &again = desktop.form("Linear");
    ASSERT_NE(win("Linear"), nullptr);
    EXPECT_FALSE(win("Linear")->isVisible());
    // The design's text is back, in the model and in the new widget alike.
    EXPECT_EQ(again["inputamult"].text(), QStringLiteral("1"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(widget("Linear", "inputamult"))->text(), QStringLiteral("1"));
    processFor(20); // the old window is deleted later
}

// A window of our own, with counters on every event of its controls.
constexpr forms::ControlDesign tinyControls[] = {
    {.kind = ControlKind::Picture,
     .name = "Pic",
     .left = 150,
     .top = 150,
     .width = 480,
     .height = 480,
     .visible = true,
     .border = forms::Border::None,
     .picture = ":/pictures/triangle-up.svg"},
    {.kind = ControlKind::TextBox,
     .name = "Box",
     .left = 1500,
     .top = 150,
     .width = 1500,
     .height = 300,
     .text = "start",
     .visible = true},
    {.kind = ControlKind::TextBox,
     .name = "Frozen",
     .left = 1500,
     .top = 600,
     .width = 1500,
     .height = 300,
     .text = "frozen",
     .visible = true,
     .enabled = false},
    {.kind = ControlKind::ScrollBar,
     .name = "Bar",
     .left = 150,
     .top = 1200,
     .width = 3000,
     .height = 240,
     .visible = true,
     .minimum = 0,
     .maximum = 100,
     .smallChange = 1,
     .largeChange = 10},
    {.kind = ControlKind::Button,
     .name = "Go",
     .left = 150,
     .top = 1800,
     .width = 1200,
     .height = 375,
     .text = "Go",
     .visible = true},
};

// Name, caption and depth. Depth 1 puts Draw inside File, and its ampersand is a character to be
// shown, not the mark of an access key.
constexpr forms::MenuDesign tinyMenu[] = {
    {"File", "File", 0},
    {"Draw", "Draw & show", 1},
};

// In pixels the window is 300 x 200 at (100, 100). The design refers to the two tables above,
// which have to exist as long as it is in use.
constexpr forms::FormDesign tinyDesign{
    .name = "Tiny",
    .caption = "Tiny",
    .left = 1500,
    .top = 1500,
    .width = 4500,
    .height = 3000,
    .backColor = qRgb(255, 255, 255),
    .controls = tinyControls,
    .menu = tinyMenu,
    .surface = true,
};

// The form is created and shown before the view, so the view must also pick up forms that are
// already there. In the whole-program tests side windows come later.
class TinyView : public ::testing::Test {
protected:
    TinyView()
    {
        desktop.addDesign(tinyDesign);
        const QString tiny = QStringLiteral("Tiny");
        desktop.on(tiny, QStringLiteral("Pic"), Event::Click, [this] { ++clicks; });
        desktop.on(tiny, QStringLiteral("Pic"), Event::DoubleClick, [this] { ++doubleClicks; });
        desktop.on(tiny, QStringLiteral("Box"), Event::Change, [this] { ++boxChanges; });
        // Records the value at each event, so the tests can check the order and the number of
        // reports as well as the last position.
        desktop.on(tiny, QStringLiteral("Bar"), Event::Change,
                   [this] { barValues << form()["Bar"].value(); });
        desktop.onMenu(QStringLiteral("Draw"),
                       [this] { form().surface()->line(0, 1500, 4500, 1500, qRgb(255, 0, 0)); });
        desktop.form("Tiny").show();
        view = std::make_unique<view::View>(desktop);
        view->show();
    }
    forms::Form &form() { return desktop.form("Tiny"); }
    QWidget *widget(const char *control)
    {
        return view->window(QStringLiteral("Tiny"))->widget(QString::fromLatin1(control));
    }

    forms::Desktop desktop;
    int clicks = 0, doubleClicks = 0, boxChanges = 0;
    QList<int> barValues;
    // Declared last and so destroyed first, while the desktop it was built on still exists.
    std::unique_ptr<view::View> view;
};

TEST_F(TinyView, OneDoubleClickOnAPictureIsOneClickAndOneDoubleClick)
{
    QWidget *pic = widget("Pic");
    mouse(pic, QEvent::MouseButtonPress);
    mouse(pic, QEvent::MouseButtonRelease);
    // Qt sends a double-click event in place of the second press, and a release still follows.
    // That second release must not count as another click.
    mouse(pic, QEvent::MouseButtonDblClick);
    mouse(pic, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    // A click held back by a timer would arrive in this time and raise the count to two.
    processFor(clickSettleMs());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(TinyView, ASingleClickOnAPictureIsOneClick)
{
    QWidget *pic = widget("Pic");
    mouse(pic, QEvent::MouseButtonPress);
    mouse(pic, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1); // at once: the pupil sees the step without a delay
    processFor(clickSettleMs());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 0);
}

TEST_F(TinyView, APressReleasedOutsideThePictureIsNoClick)
{
    QWidget *pic = widget("Pic");
    mouse(pic, QEvent::MouseButtonPress);
    // The picture is 480 / 15 = 32 px wide, so the release at x = 52 is 20 px beyond it.
    mouse(pic, QEvent::MouseButtonRelease, QPoint(pic->width() + 20, 2));
    processFor(clickSettleMs());
    EXPECT_EQ(clicks, 0);
}

TEST_F(TinyView, ModelChangesShowWithoutFiringTheEventAgain)
{
    form()["Box"].setText(QStringLiteral("written"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(widget("Box"))->text(), QStringLiteral("written"));
    EXPECT_EQ(boxChanges, 1); // the model's own change event, nothing from the view

    form()["Bar"].setValue(40);
    EXPECT_EQ(qobject_cast<QScrollBar *>(widget("Bar"))->value(), 40);
    // An echo from the scroll bar would add a second 40 to the list.
    EXPECT_EQ(barValues, QList<int>{40});

    form()["Go"].move(600, 2400);
    // 600 / 15 = 40 and 2400 / 15 = 160. The size stays at 1200 / 15 = 80 by 375 / 15 = 25.
    EXPECT_EQ(widget("Go")->geometry(), QRect(40, 160, 80, 25));
    form()["Go"].hide();
    EXPECT_FALSE(widget("Go")->isVisible());
}

TEST_F(TinyView, ScrollBarReportsStepsAtOnceAndADragOnRelease)
{
    auto *bar = qobject_cast<QScrollBar *>(widget("Bar"));
    // A page is the design's largeChange, 0 + 10 = 10, and a single step its smallChange, 10 + 1 =
    // 11.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(barValues, QList<int>{10});
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(barValues, (QList<int>{10, 11}));

    // While the slider is held, 30 and 60 pass without a report. Letting go reports the final 60
    // once, and 30 is never seen by the model.
    bar->setSliderDown(true);
    bar->setSliderPosition(30);
    bar->setSliderPosition(60);
    EXPECT_EQ(barValues, (QList<int>{10, 11}));
    bar->setSliderDown(false);
    EXPECT_EQ(barValues, (QList<int>{10, 11, 60}));
    EXPECT_EQ(form()["Bar"].value(), 60);
}

TEST_F(TinyView, EnablingADisabledBoxMakesItEditable)
{
    EXPECT_NE(qobject_cast<QLabel *>(widget("Frozen")), nullptr);
    form()["Frozen"].setEnabled(true);
    // Enabling puts another kind of widget in its place, so it has to be looked up again. For the
    // same reason the pointer must not be used once the box is disabled below.
    auto *box = qobject_cast<QLineEdit *>(widget("Frozen"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("frozen"));
    EXPECT_TRUE(box->isVisible());
    form()["Frozen"].setEnabled(false);
    EXPECT_NE(qobject_cast<QLabel *>(widget("Frozen")), nullptr);
}

TEST_F(TinyView, MenuItemCaptionKeepsItsAmpersand)
{
    QAction *draw = view->window(QStringLiteral("Tiny"))->action(QStringLiteral("Draw"));
    ASSERT_NE(draw, nullptr);
    // A lone ampersand in an action's text would be taken as the mark of an access key and
    // disappear from the caption.
    EXPECT_EQ(shownText(draw), QStringLiteral("Draw & show"));
}

TEST_F(TinyView, MenuDrawingShowsOnTheCanvasAfterTheEvent)
{
    view->window(QStringLiteral("Tiny"))->action(QStringLiteral("Draw"))->trigger();
    const QImage grab = view->window(QStringLiteral("Tiny"))->canvas()->grab().toImage();
    // The handler draws at 1500 twips, which is row 100. Row 50 must still be white, so a canvas
    // filled with red would fail.
    EXPECT_EQ(grab.pixel(150, 100) & 0xffffff, 0xff0000u);
    EXPECT_EQ(grab.pixel(150, 50) & 0xffffff, 0xffffffu);
}

// Counts the canvas's paints while a handler runs.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is passed on, so the canvas still paints itself.
        return false;
    }
};

TEST_F(TinyView, RefreshPaintsWhileAHandlerRuns)
{
    PaintCounter counter;
    view::Canvas *canvas = view->window(QStringLiteral("Tiny"))->canvas();
    // Lets the paints left over from showing the window pass before the counting starts.
    processFor(20);
    canvas->installEventFilter(&counter);
    // Still -1 at the end if the handler did not run, which the final check then reports.
    int paintsInside = -1;
    // The handler refers to locals of this test, so it must not run after the test has ended.
    desktop.on(QStringLiteral("Tiny"), QStringLiteral("Go"), Event::Click, [&] {
        for (int step = 0; step < 3; ++step) {
            // The line moves to rows 0, 20 and 40, so every refresh has something new to paint.
            form().surface()->line(0, 300.0 * step, 4500, 300.0 * step, qRgb(0, 0, 255));
            QThread::msleep(20);
            desktop.refresh();
        }
        // Read before the handler returns, because paints made after the click would not prove
        // that the picture moved during the work.
        paintsInside = counter.paints;
    });
    qobject_cast<QPushButton *>(widget("Go"))->click();
    EXPECT_GE(paintsInside, 3);
}

TEST_F(TinyView, RefreshKeepsThePace)
{
    // At a pace of 1.0 a refresh takes at least one millisecond, so fifty take at least 50. There
    // is no upper limit, as a busy machine may need longer.
    view->setPace(1.0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50; ++i)
        desktop.refresh();
    EXPECT_GE(timer.elapsed(), 50);
}

} // namespace

struct SideWindow {
    const char *form;
    // Whether the window has minimize and maximize buttons, which also decides whether it may be
    // resized.
    bool minMax;
};

class SideWindowLook : public ProgramView, public ::testing::WithParamInterface<SideWindow> {};

TEST_P(SideWindowLook, KeepsItsDesignedOuterSizeAndShowsOnlyTheDesignsButtons)
{
    const SideWindow &p = GetParam();
    forms::Form &form = desktop.form(p.form);
    view::FormWindow *w = win(p.form);
    ASSERT_NE(w, nullptr);
    // A side window has no menu bar, so the canvas fills it completely.
    EXPECT_EQ(w->canvas()->size(), w->size());
    // Never widened for controls that reach beyond it (Inputquad's Label2,
    // the point table's y column): the frame and all are the design's size.
    const forms::FormDesign &design = form.design();
    // The design gives the outer size in twips, and the division by 15 turns it into pixels.
    EXPECT_EQ(w->frameGeometry().size(), QSize(design.width, design.height) / 15);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // This hint switches off the platform's default buttons, so that only those asked for appear.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), p.minMax);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), p.minMax);
    // Only a window with the buttons may be resized.
    EXPECT_EQ(w->minimumSize() != w->maximumSize(), p.minMax);
}

// Inputquad is the one case with both buttons. The others check that the buttons are absent and
// the size is fixed.
INSTANTIATE_TEST_SUITE_P(Design, SideWindowLook,
                         ::testing::Values(SideWindow{"Linear", false}, SideWindow{"Inputquad", true},
                                           SideWindow{"scalebuttons", false}, SideWindow{"Databox", false},
                                           SideWindow{"Textbox", false}),
                         [](const auto &info) { return std::string(info.param.form); });
