/*
 * Checks the state the program is in once its main window has loaded: geometry, text, colours,
 * stacking, menus, state variables and the side windows before they are shown. The fixtures build
 * on StartState, whose helpers find a form through the desktop and then a control on it by name.
 * Long lists of expectations sit in tables that feed parameterised tests, while relations between
 * controls have tests of their own. The last groups go beyond the untouched start: they type into
 * side windows, then look at the main window's drawing surface or at what a closed window holds
 * when it is fetched again. Positions and sizes are in twips, with 15 to a pixel here.
 */
#include "support/session.h"

#include <engine/designs.h>
#include <engine/vandrel.h>
#include <forms/desktop.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace forms;

namespace {

// qRgb gives a colour with full alpha, so a pixel read from a surface has to be rebuilt from its
// red, green and blue parts before it can equal one of these.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// The program as it starts: the main window loaded and shown, nothing else.
class StartState : public support::EngineSession {
protected:
    // Looks the form up on each call instead of keeping a reference, so a test always works on the
    // form the desktop currently holds under this name.
    Form &main() { return desktop.form("Vandrel"); }
    // An index of -1 asks for a control that is not part of an indexed group. Controls sharing one
    // name need their own number, as with "window", which exists as 0 and 1.
    Control &ctl(const char *name, int index = -1)
    {
        return main().control(QString::fromLatin1(name), index);
    }
    // Fetching a side window through the desktop does not show it, so tests can read its controls
    // while it stays hidden. A test that needs it on screen calls show() itself.
    Control &side(const char *window, const char *name)
    {
        return desktop.form(window).control(QString::fromLatin1(name));
    }
    // Gives a control's position in the form's control list, which is also its stacking order: the
    // smaller number lies in front. The index of grouped controls is ignored, so the first match
    // counts.
    int stackIndex(const char *window, const char *name)
    {
        const auto &controls = desktop.form(window).controls();
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i]->name() == QLatin1String(name))
                return int(i);
        // A name that is not found gives -1, which is smaller than any real position. A "less
        // than" check alone would therefore accept a missing first control.
        return -1;
    }
};

// Reads the design record and the live surface separately, since the surface holds its own copy of
// size and colours. The nine sampled points are the corners, edge middles and centre of the square
// reaching 2640 twips either side of (3240, 3000), for example 3240 - 2640 = 600 and 3000 + 2640 =
// 5640.
TEST_F(StartState, MainWindowAsDesigned)
{
    Form &f = main();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
    EXPECT_EQ(f.left(), 2715);
    EXPECT_EQ(f.top(), 1320);
    EXPECT_EQ(f.width(), 6960);
    EXPECT_EQ(f.height(), 6825);
    EXPECT_FALSE(f.design().titleBar);
    EXPECT_FALSE(f.design().minMaxButtons);
    EXPECT_EQ(f.design().backColor, kWhite);
    EXPECT_EQ(f.design().foreColor, kBlue);

    // The surface is dereferenced right below, so a missing one must end the test here instead of
    // crashing it.
    ASSERT_NE(f.surface(), nullptr);
    const Surface &s = *f.surface();
    EXPECT_EQ(s.background(), kWhite);
    EXPECT_EQ(s.foreground(), kBlue);
    EXPECT_EQ(s.widthTwips(), 6960);
    EXPECT_EQ(s.heightTwips(), 6825);
    // Persistence is on from the start, so drawing done before anything switches it off goes to
    // the layer that BeforeAnyGraphPaperEmptiesBothLayers looks at.
    EXPECT_TRUE(s.persistence());
    EXPECT_EQ(s.rasterMode(), RasterMode::CopyPen);
    EXPECT_EQ(s.lineStyle(), LineStyle::Solid);
    EXPECT_EQ(s.lineWidth(), 1);
    // The load draws nothing: a white page, the graph area included.
    for (double x : {600.0, 3240.0, 5880.0})
        for (double y : {360.0, 3000.0, 5640.0})
            EXPECT_EQ(qRgb(qRed(s.pixelAt(x, y)), qGreen(s.pixelAt(x, y)), qBlue(s.pixelAt(x, y))), kWhite)
                << x << ", " << y;
    // The background picture's grey strip starts three pixels from its right
    // edge, in its top 22 rows; the page is 464 pixels wide, so one column shows.
    EXPECT_EQ(
        qRgb(qRed(s.pixelAt(463 * 15, 0)), qGreen(s.pixelAt(463 * 15, 0)), qBlue(s.pixelAt(463 * 15, 0))),
        qRgb(191, 191, 191));
    // Rows count from 0, so the 22 strip rows are 0 to 21 and y = 22 * 15 = 330 is the first row
    // below them. Column 463 is the last of the 464, since 6960 / 15 = 464.
    EXPECT_EQ(qRgb(qRed(s.pixelAt(463 * 15, 22 * 15)), qGreen(s.pixelAt(463 * 15, 22 * 15)),
                   qBlue(s.pixelAt(463 * 15, 22 * 15))),
              kWhite);
}

// Walks the form's whole control list instead of a list of names, so a control added later that
// starts out visible fails here too.
TEST_F(StartState, OnlyLabel1IsShownAndItDrawsNothing)
{
    for (const auto &c : main().controls()) {
        if (c->name() == QLatin1String("Label1"))
            continue;
        // The index is printed along with the name because grouped controls share a name and could
        // not be told apart otherwise.
        EXPECT_FALSE(c->isVisible()) << c->name().toStdString() << "(" << c->index() << ")";
    }
    // Label1 is visible but leaves no mark: it has no text, no background of its own and no
    // single-line border. All three must hold, or the white page would show something at start.
    const Control &label = ctl("Label1");
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_TRUE(label.design().transparent);
    EXPECT_NE(label.design().border, Border::Single);
}

// Order matters only where rectangles overlap. Simultaneous and Plotfunction fill the same one, at
// 1080, 6000. In the row at 6480, yneg spans 3000 to 5655 and so runs under Text1, which starts at
// 3600, and yvaltext, which starts at 4800.
TEST_F(StartState, OverlappingControlsStackAsDesigned)
{
    // Earlier in the inventory lies in front.
    EXPECT_LT(stackIndex("Vandrel", "Simultaneous"), stackIndex("Vandrel", "Plotfunction"));
    EXPECT_LT(stackIndex("Vandrel", "Text1"), stackIndex("Vandrel", "yneg"));
    EXPECT_LT(stackIndex("Vandrel", "yvaltext"), stackIndex("Vandrel", "yneg"));
    // Indicator covers 825 to 1300 across and 1125 to 1530 down, entirely inside x1, which covers
    // 240 to 1335 and 1080 to 1575. Behind x1 it would be hidden completely.
    EXPECT_LT(stackIndex("Databox", "Indicator"), stackIndex("Databox", "x1"));
    // Shows that the five main window names really exist, so that the comparisons above are
    // between true positions and not the -1 of a missing control.
    for (const char *name : {"Simultaneous", "Plotfunction", "Text1", "yvaltext", "yneg"})
        EXPECT_GE(stackIndex("Vandrel", name), 0) << name;
}

// Covers looks that the table of places and texts has no columns for. Values under design() come
// from the design record, while foreColor(), text() and isEnabled() are asked of the control
// itself.
TEST_F(StartState, DesignedLooks)
{
    for (const char *name : {"Line1", "Line2"}) {
        EXPECT_EQ(ctl(name).design().rasterMode, RasterMode::Black) << name;
        EXPECT_EQ(ctl(name).design().lineWidth, 2) << name;
    }
    EXPECT_EQ(ctl("Line1").foreColor(), kBlue);
    EXPECT_EQ(ctl("Line2").foreColor(), qRgb(192, 0, 192));
    EXPECT_EQ(ctl("Line3").x2(), 3360);
    EXPECT_EQ(ctl("Line3").y2(), 240);
    EXPECT_EQ(ctl("Line3").design().lineWidth, 1);
    EXPECT_EQ(ctl("Line3").design().rasterMode, RasterMode::CopyPen);

    // The marker combines with what lies beneath it through NotXorPen instead of covering it as
    // CopyPen would. The raster mode is thus as much a part of its look as the fill colour.
    const ControlDesign &marker = ctl("Shape1").design();
    EXPECT_EQ(marker.kind, ControlKind::Shape);
    EXPECT_EQ(marker.shape, ShapeKind::Circle);
    EXPECT_EQ(marker.rasterMode, RasterMode::NotXorPen);
    EXPECT_EQ(marker.fillColor, qRgb(0, 0, 0));
    EXPECT_TRUE(marker.transparent);
    EXPECT_EQ(ctl("Shape2").design().fillColor, qRgb(255, 0, 0));
    EXPECT_EQ(ctl("Shape3").design().fillColor, qRgb(0, 128, 0));

    // These five boxes share one placeholder text and are disabled, so at start none of them holds
    // real help text or accepts typing.
    for (const char *name : {"Maxmintext", "maxmintext2", "help1", "help2", "Help3"}) {
        EXPECT_TRUE(ctl(name).design().multiLine) << name;
        EXPECT_FALSE(ctl(name).isEnabled()) << name;
        EXPECT_EQ(ctl(name).foreColor(), kBlue) << name;
        EXPECT_EQ(ctl(name).text(), QStringLiteral("Text1")) << name;
    }
    EXPECT_EQ(ctl("help2").design().cursor, Cursor::UpArrow);
    EXPECT_EQ(ctl("Help3").design().font.pointSize, 0);
    EXPECT_EQ(ctl("Maxmintext").design().font.pointSize, 9.75);

    const ControlDesign &next = ctl("Nexttutorial").design();
    EXPECT_EQ(next.backColor, qRgb(255, 0, 0));
    EXPECT_EQ(next.alignment, Alignment::Center);
    EXPECT_EQ(next.font.pointSize, 9.75);
    EXPECT_TRUE(next.font.bold);

    // Both members of the group are checked by number, because the name alone does not say which
    // of the two is meant.
    for (int i : {0, 1}) {
        EXPECT_EQ(ctl("window", i).backColor(), kWhite);
        EXPECT_EQ(ctl("window", i).foreColor(), qRgb(192, 0, 0));
    }
    EXPECT_EQ(ctl("x").design().border, Border::None);
    EXPECT_EQ(ctl("x").design().alignment, Alignment::Center);
    EXPECT_TRUE(ctl("Text3").isEnabled());
    EXPECT_EQ(main().design().icon, std::string(":/pictures/icon.svg"));
}

// For a line, left() and top() are its first end point and not the upper left corner of a bounding
// box. Line5 shows the difference: it starts at 6480 and ends at 6240, so left() is larger than
// x2().
TEST_F(StartState, AxisDecorationsRunFromPointToPoint)
{
    struct Ends {
        const char *name;
        int x1, y1, x2, y2;
    };
    // Line1 and Line2 are the axes and cross at (3240, 3000). Line3 and Line4 meet at the top of
    // the vertical axis and Line5 and Line6 at the right end of the horizontal one, forming
    // arrowheads. Line7 to Line10 are ticks 2640 twips from the crossing, such as Line8 at 3240 +
    // 2640 = 5880.
    const Ends lines[] = {
        {"Line1", 120, 3000, 6480, 3000},  {"Line2", 3240, 0, 3240, 5760},
        {"Line3", 3240, 0, 3360, 240},     {"Line4", 3120, 240, 3240, 0},
        {"Line5", 6480, 3000, 6240, 2880}, {"Line6", 6480, 3000, 6240, 3120},
        {"Line7", 3120, 360, 3360, 360},   {"Line8", 5880, 2880, 5880, 3120},
        {"Line9", 600, 2880, 600, 3120},   {"Line10", 3120, 5640, 3360, 5640},
    };
    for (const Ends &e : lines) {
        const Control &line = ctl(e.name);
        EXPECT_EQ(line.kind(), ControlKind::Line) << e.name;
        EXPECT_EQ(line.left(), e.x1) << e.name;
        EXPECT_EQ(line.top(), e.y1) << e.name;
        EXPECT_EQ(line.x2(), e.x2) << e.name;
        EXPECT_EQ(line.y2(), e.y2) << e.name;
    }
}

// One row of the main window table. The label is kept apart from the control name because test
// names must be unique, while the two "window" boxes share a name.
struct ControlCase {
    const char *label; // the case's name in the test output
    const char *name;
    // -1 for a control outside any indexed group, otherwise its number in the group.
    int index;
    ControlKind kind;
    int left, top, width, height;
    // Empty for controls without text. An empty and a null QString compare equal, so a row does
    // not depend on which of the two the control returns.
    const char *text;
    bool enabled;
};

// The test framework finds this by the argument's type, so it has to stay in the same namespace as
// ControlCase. Without it, failure messages would show the struct as raw bytes.
void PrintTo(const ControlCase &c, std::ostream *os)
{
    *os << c.label;
}

class MainControl : public StartState, public ::testing::WithParamInterface<ControlCase> {};

// Uses only non-fatal checks, so one run reports every property of a control that differs and not
// just the first.
TEST_P(MainControl, PlaceSizeAndText)
{
    const ControlCase &c = GetParam();
    const Control &control = ctl(c.name, c.index);
    EXPECT_EQ(control.kind(), c.kind);
    EXPECT_EQ(control.left(), c.left);
    EXPECT_EQ(control.top(), c.top);
    EXPECT_EQ(control.width(), c.width);
    EXPECT_EQ(control.height(), c.height);
    EXPECT_EQ(control.text(), QString::fromLatin1(c.text));
    EXPECT_EQ(control.isEnabled(), c.enabled);
}

// Several rows share a place on purpose, such as Pointer1 and Pointer5. Blanks inside texts count:
// Zero holds two before its digit. The box of Shape1 runs from 3180 to 3315 across and 2940 to
// 3075 down, so it encloses the crossing of the axes at (3240, 3000).
const ControlCase kMainControls[] = {
    {"Plotfunction", "Plotfunction", -1, ControlKind::Button, 1080, 6000, 1215, 375, "Plot function", true},
    {"Simultaneous", "Simultaneous", -1, ControlKind::Button, 1080, 6000, 1215, 375, "Simultaneous", true},
    {"Clear", "Clear", -1, ControlKind::Button, 4320, 6000, 1215, 375, "Clear", true},
    {"xmax", "xmax", -1, ControlKind::TextBox, 5520, 3120, 615, 285, "10", false},
    {"xmin", "xmin", -1, ControlKind::TextBox, 360, 3120, 615, 285, "-10", false},
    {"ymax", "ymax", -1, ControlKind::TextBox, 2640, 240, 495, 285, "10", false},
    {"ymin", "ymin", -1, ControlKind::TextBox, 2640, 5520, 495, 285, "-10", false},
    {"LetterX", "x", -1, ControlKind::TextBox, 6200, 3120, 855, 240, "degrees", false},
    {"LetterY", "y", -1, ControlKind::TextBox, 2880, 0, 135, 255, "y", false},
    {"HScroll1", "HScroll1", -1, ControlKind::ScrollBar, 600, 5820, 5280, 135, "", true},
    {"Text1TraceCaption", "Text1", -1, ControlKind::TextBox, 3600, 6480, 1215, 285,
     "function y (x) =", false},
    {"xvaltextEmpty", "xvaltext", -1, ControlKind::TextBox, 360, 6480, 2535, 285, "", false},
    {"window0", "window", 0, ControlKind::TextBox, 3840, 0, 3015, 285, "Text1", false},
    {"window1", "window", 1, ControlKind::TextBox, 3840, 240, 3015, 285, "Text1", false},
    {"Text3ShowsNvalue", "Text3", -1, ControlKind::TextBox, 6360, 5520, 495, 285, "0.9", true},
    {"Text4", "Text4", -1, ControlKind::TextBox, 6000, 5520, 375, 285, "n = ", false},
    {"Pointer1", "Pointer1", -1, ControlKind::Picture, 2640, 480, 495, 495, "", true},
    {"Pointer5SharesPointer1Place", "Pointer5", -1, ControlKind::Picture, 2640, 480, 495, 495, "", true},
    {"xplus", "xplus", -1, ControlKind::Picture, 5040, 3120, 495, 375, "", true},
    {"Help3", "Help3", -1, ControlKind::TextBox, 120, 3360, 3015, 1695, "Text1", false},
    {"Nexttutorial", "Nexttutorial", -1, ControlKind::Label, 360, 4800, 2415, 855,
     "Tutorial Complete Choose Next Menu Option to Continue", true},
    {"ZeroWithTwoBlanks", "Zero", -1, ControlKind::TextBox, 3110, 2915, 270, 225, "  0", false},
    {"xneg", "xneg", -1, ControlKind::TextBox, 120, 3240, 2895, 285, "Largest negative x value ( minimum )",
     false},
    {"yneg", "yneg", -1, ControlKind::TextBox, 3000, 6480, 2655, 285, "Largest negative y value ( minimum )",
     false},
    {"Shape1AtOrigin", "Shape1", -1, ControlKind::Shape, 3180, 2940, 135, 135, "", true},
    {"Text2", "Text2", -1, ControlKind::TextBox, 120, 6480, 255, 285, "x=", false},
    {"yvaltextEmpty", "yvaltext", -1, ControlKind::TextBox, 4800, 6480, 2175, 285, "", false},
    {"Shape2", "Shape2", -1, ControlKind::Shape, 6840, 0, 135, 255, "", true},
    {"Shape3", "Shape3", -1, ControlKind::Shape, 6840, 240, 135, 255, "", true},
    {"Picture1", "Picture1", -1, ControlKind::Picture, 6360, 5040, 615, 615, "", true},
    {"Picture2", "Picture2", -1, ControlKind::Picture, 6360, 5790, 615, 735, "", true},
    {"Maxmintext", "Maxmintext", -1, ControlKind::TextBox, 3360, 120, 3495, 2415, "Text1", false},
    {"maxmintext2", "maxmintext2", -1, ControlKind::TextBox, 120, 120, 2535, 855, "Text1", false},
    {"help1", "help1", -1, ControlKind::TextBox, 840, 120, 1575, 2295, "Text1", false},
    {"help2", "help2", -1, ControlKind::TextBox, 3480, 3480, 3135, 1575, "Text1", false},
    {"Pointer2", "Pointer2", -1, ControlKind::Picture, 4320, 3120, 375, 375, "", true},
    {"Pointer3", "Pointer3", -1, ControlKind::Picture, 2640, 3120, 495, 495, "", true},
    {"Pointer4", "Pointer4", -1, ControlKind::Picture, 5400, 2280, 495, 495, "", true},
    {"Pointer6", "Pointer6", -1, ControlKind::Picture, 1200, 3240, 375, 375, "", true},
    {"yplus", "yplus", -1, ControlKind::Picture, 2640, 1080, 495, 495, "", true},
    {"Label1NoCaption", "Label1", -1, ControlKind::Label, 240, 4680, 2655, 1095, "", true},
    {"plottext", "plottext", -1, ControlKind::Label, 120, 5950, 6735, 495,
     "Use the Plot button to learn how to plot the points in the table.  Use the scale buttons to make "
     "sure they fit.  Change the x and y values to plot your own graphs.  CLICK TO HIDE ME",
     true},
};

// The label becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores. Blanks or signs would be rejected when the tests are registered.
INSTANTIATE_TEST_SUITE_P(Designed, MainControl, ::testing::ValuesIn(kMainControls),
                         [](const auto &info) { return std::string(info.param.label); });

// The range is measured in twips from the vertical axis. It spans 2640 + 2640 = 5280, the slider's
// own width, and its ends fall on the outer ticks: 3240 - 2640 = 600 and 3240 + 2640 = 5880. The
// start value 0 therefore stands for the axis itself.
TEST_F(StartState, TraceSliderRange)
{
    const Control &slider = ctl("HScroll1");
    EXPECT_EQ(slider.design().minimum, -2640);
    EXPECT_EQ(slider.design().maximum, 2640);
    EXPECT_EQ(slider.design().largeChange, 100);
    EXPECT_EQ(slider.design().smallChange, 1);
    EXPECT_EQ(slider.value(), 0);
}

// One expected menu item. The parent is given by name here, while the menu itself stores it as a
// position in its list, with -1 for items on the menu bar.
struct MenuCase {
    const char *name;
    const char *caption;
    const char *parent; // nullptr: on the menu bar
};

// Every item in the order of the menus, each with the item it belongs to.
const MenuCase kMenuTree[] = {
    {"Intro", "Introduction", nullptr},
    {"Scales", "Tutorials", nullptr},
    {"Axes", "Axes", "Scales"},
    {"Maxmin", "Maximum / Minimum", "Scales"},
    {"Divisions", "Divisions", "Scales"},
    {"Plotting", "Plotting points", "Scales"},
    {"Functions", "Linear Functions", nullptr},
    {"fun1", "y=ax", "Functions"},
    {"a1", "y=x", "fun1"},
    {"a2", "y=2x", "fun1"},
    {"a3", "y=3x", "fun1"},
    {"a4", "y=4x", "fun1"},
    {"am1", "y=-x", "fun1"},
    {"am2", "y=-2x", "fun1"},
    {"am3", "y=-3x", "fun1"},
    {"am4", "y=-4x", "fun1"},
    {"fun2", "y=ax+c", "Functions"},
    {"a1c1", "y=x+1", "fun2"},
    {"a1c2", "y=x+2", "fun2"},
    {"a1c3", "y=x+3", "fun2"},
    {"a2c1", "y=2x+1", "fun2"},
    {"a2c4", "y=2x+4", "fun2"},
    {"a2mc4", "y=2x-4", "fun2"},
    {"ma1c1", "y=-x+1", "fun2"},
    {"ma2c1", "y=-2x+1", "fun2"},
    {"ma2mc2", "y=-2x-2", "fun2"},
    {"yours1", "Input your function", "fun2"},
    {"Singl", "Single", "yours1"},
    {"simult", "Simultaneous", "yours1"},
    {"Quadratic", "Quadratic", nullptr},
    {"as1", "y=x^2", "Quadratic"},
    {"as1m", "y=-x^2", "Quadratic"},
    {"as1c2", "y=x^2+2", "Quadratic"},
    {"asmc2", "y=x^2-2", "Quadratic"},
    {"as2", "y=2x^2", "Quadratic"},
    {"as2a2", "y=x^2+2x", "Quadratic"},
    {"as2ma4", "y=x^2-4x", "Quadratic"},
    {"as2a2c2", "y=x^2+2x+2", "Quadratic"},
    {"mas2a4m2c", "y=-2x^2-4x+2", "Quadratic"},
    {"ysf", "Input your function", "Quadratic"},
    {"quad1", "single", "ysf"},
    {"simult2", "Simultaneous", "ysf"},
    {"Helpoff", "Help off", nullptr},
    {"Special", "Trig", nullptr},
    {"sine", "y = sin(x)", "Special"},
    {"cosine", "y = cos(x)", "Special"},
    {"sinsq", "y = (sin(x))^2", "Special"},
    {"NEW", "Sawtooth", "Special"},
    {"mod", "Modulation", "Special"},
};

// Compares the flat item list with the table position by position, so both the order and the
// nesting are fixed. For example a1 is item 8 and its parent() must be 7, the position of fun1.
TEST_F(StartState, MenuTreeInOrder)
{
    const auto &menu = main().menu();
    // Must be fatal: the loop indexes the table with the menu's own positions and would run past
    // its end if the menu were longer.
    ASSERT_EQ(menu.size(), std::size(kMenuTree));
    std::set<std::string> parents;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuItem &item = *menu[i];
        const MenuCase &want = kMenuTree[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(item.name(), QString::fromLatin1(want.name));
        EXPECT_EQ(item.caption(), QString::fromLatin1(want.caption));
        if (!want.parent) {
            EXPECT_EQ(item.parent(), -1);
        } else {
            ASSERT_GE(item.parent(), 0);
            // A parent has to come before its children. Together with the check for a negative
            // value this keeps the lookup below inside the list, and it rules out an item being
            // its own ancestor.
            ASSERT_LT(item.parent(), int(i));
            EXPECT_EQ(menu[item.parent()]->name(), QString::fromLatin1(want.parent));
            // Gathers each name used as a parent. The set drops repeats, so count() below gives 1
            // or 0 and can be compared directly with hasSubmenu().
            parents.insert(want.parent);
        }
    }
    // Exactly the items that others belong to open a submenu.
    for (const auto &item : menu)
        EXPECT_EQ(item->hasSubmenu(), parents.count(item->name().toStdString()) == 1)
            << item->name().toStdString();
}

// Separates variables that have a start value from those nothing has assigned yet. The start value
// of nvalue is also what the Text3 box displays, "0.9".
TEST_F(StartState, StateVariables)
{
    EXPECT_EQ(vandrel.functype, 0);
    EXPECT_TRUE(vandrel.helpflag.equals(1));
    // Checked first because an unset value also converts to a number, as the loop below shows. The
    // conversion alone would not prove that a number is stored.
    ASSERT_TRUE(vandrel.nvalue.isNumber());
    EXPECT_EQ(vandrel.nvalue.toNumber(), 0.9);

    const std::pair<const char *, const Value *> unset[] = {
        {"asmult", &vandrel.asmult},
        {"amult", &vandrel.amult},
        {"con", &vandrel.con},
        {"linearflag", &vandrel.linearflag},
        {"quadflag", &vandrel.quadflag},
        {"simultstate", &vandrel.simultstate},
        {"xval", &vandrel.xval},
        {"lastx", &vandrel.lastx},
        {"yval", &vandrel.yval},
        {"tickpos", &vandrel.tickpos},
        {"screenx", &vandrel.screenx},
        {"screeny", &vandrel.screeny},
        {"lastscreenx", &vandrel.lastscreenx},
        {"lastscreeny", &vandrel.lastscreeny},
    };
    // An unset value is a state of its own that still reads as 0 and as empty text. Code that only
    // converts it cannot tell it from a stored 0, so isUnset() is checked as well.
    for (const auto &[name, v] : unset) {
        EXPECT_TRUE(v->isUnset()) << name;
        EXPECT_EQ(v->toNumber(), 0) << name;
        EXPECT_TRUE(v->toText().isEmpty()) << name;
    }
    EXPECT_FALSE(vandrel.quadflag.equals(1));
    EXPECT_FALSE(vandrel.linearflag.equals(1));
}

// One side window as designed, with its place, size and window buttons. The caption is compared
// exactly, so the blank at the end of "Quadratic " belongs to it.
struct WindowCase {
    const char *name;
    const char *caption;
    int left, top, width, height;
    bool minMax;
    // Holds no value when the design names no background colour, as for Textbox. That is a
    // different expectation from white and is compared as such.
    std::optional<QRgb> back;
};

void PrintTo(const WindowCase &w, std::ostream *os)
{
    *os << w.name;
}

class SideWindow : public StartState, public ::testing::WithParamInterface<WindowCase> {};

// A control's visible flag is independent of its form's: the controls report visible while the
// window is hidden. Showing the window is then enough to bring them up.
TEST_P(SideWindow, HiddenWithTitleBarAndControlsShown)
{
    const WindowCase &w = GetParam();
    Form &f = desktop.form(w.name);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.caption(), QString::fromLatin1(w.caption));
    EXPECT_EQ(f.left(), w.left);
    EXPECT_EQ(f.top(), w.top);
    EXPECT_EQ(f.width(), w.width);
    EXPECT_EQ(f.height(), w.height);
    EXPECT_TRUE(f.design().titleBar);
    EXPECT_EQ(f.design().minMaxButtons, w.minMax);
    EXPECT_EQ(f.design().backColor, w.back);
    EXPECT_EQ(f.design().icon, std::string(":/pictures/icon.svg"));
    // None of these windows has a drawing surface, so code that draws on a form must not assume
    // that one exists.
    EXPECT_EQ(f.surface(), nullptr);
    EXPECT_TRUE(f.menu().empty());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(f.controls().empty());
    for (const auto &c : f.controls())
        EXPECT_TRUE(c->isVisible()) << c->name().toStdString();
}

const WindowCase kSideWindows[] = {
    {"Linear", "Linear", 75, 1020, 2535, 2625, false, qRgb(255, 255, 255)},
    {"Inputquad", "Quadratic ", 60, 1035, 2565, 2655, true, qRgb(255, 255, 255)},
    {"scalebuttons", "Scale settings", 9780, 1035, 2070, 3240, false, qRgb(192, 255, 192)},
    {"Databox", "Databox", 210, 1050, 2400, 7125, false, qRgb(192, 255, 192)},
    {"Textbox", "Textbox", -15, 1035, 2610, 7110, false, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Designed, SideWindow, ::testing::ValuesIn(kSideWindows),
                         [](const auto &info) { return std::string(info.param.name); });

// One text box of a side window. The window is part of the key because box names repeat: Linear
// and Inputquad both have an inputamult.
struct BoxCase {
    const char *window;
    const char *name;
    int left, top, width, height;
    const char *text;
    bool editable;
};

void PrintTo(const BoxCase &b, std::ostream *os)
{
    *os << b.window << "." << b.name;
}

class SideBox : public StartState, public ::testing::WithParamInterface<BoxCase> {};

// The editable column is compared with isEnabled(), so a box that only displays text is expected
// to be disabled and not merely read-only.
TEST_P(SideBox, StartText)
{
    const BoxCase &b = GetParam();
    const Control &box = side(b.window, b.name);
    EXPECT_EQ(box.kind(), ControlKind::TextBox);
    EXPECT_EQ(box.left(), b.left);
    EXPECT_EQ(box.top(), b.top);
    EXPECT_EQ(box.width(), b.width);
    EXPECT_EQ(box.height(), b.height);
    EXPECT_EQ(box.text(), QString::fromLatin1(b.text));
    EXPECT_EQ(box.isEnabled(), b.editable);
}

const BoxCase kSideBoxes[] = {
    {"Linear", "Text1", 240, 360, 2175, 285, "Use buttons or type in values", false},
    {"Linear", "inputamult", 720, 1320, 375, 375, "1", true},
    {"Linear", "inputcon", 1580, 1320, 495, 375, "1", true},
    {"Inputquad", "inputasmult", 480, 1125, 375, 240, "1", true},
    {"Inputquad", "inputamult", 1290, 1125, 405, 240, "1", true},
    {"Inputquad", "inputcon", 2070, 1125, 345, 240, "1", true},
    {"scalebuttons", "Textx", 960, 1680, 735, 285, "10", true},
    {"scalebuttons", "Texty", 960, 2040, 735, 285, "10", true},
    {"Databox", "Title1", 240, 600, 1095, 495, "  x value", false},
    {"Databox", "Title2", 1320, 600, 1095, 495, "  y value", false},
    {"Textbox", "Text1", 120, 240, 2415, 6615, "Text1", false},
};

// Joins window and box, since Text1 occurs in both Linear and Textbox and would give the same test
// name twice. The underscore is a permitted separator, unlike the dot that PrintTo uses.
INSTANTIATE_TEST_SUITE_P(Designed, SideBox, ::testing::ValuesIn(kSideBoxes), [](const auto &info) {
    return std::string(info.param.window) + "_" + info.param.name;
});

// Blanks before, inside and after these texts are part of the design and are compared exactly, so
// trimming them in the form data fails here.
TEST_F(StartState, SideWindowLabelsAndButtons)
{
    EXPECT_EQ(side("Linear", "Label1").text(), QStringLiteral("    y =      "));
    EXPECT_EQ(side("Linear", "plusminus").text(), QStringLiteral("+"));
    EXPECT_EQ(side("Linear", "Label3").text(), QStringLiteral(" x"));
    EXPECT_EQ(side("Linear", "conminus").text(), QStringLiteral("-"));
    EXPECT_EQ(side("Linear", "amultplus").left(), 840);
    EXPECT_EQ(side("Linear", "amultplus").top(), 840);
    EXPECT_EQ(desktop.form("Linear").design().font.pointSize, 13.5);

    EXPECT_EQ(side("Inputquad", "Label2").text(), QStringLiteral(" Use buttons or type in values      "));
    EXPECT_EQ(side("Inputquad", "Label5").text(), QStringLiteral("2"));
    EXPECT_EQ(side("Inputquad", "plus1").text(), QStringLiteral("+"));
    EXPECT_EQ(side("Inputquad", "plus2").text(), QStringLiteral("+"));
    EXPECT_EQ(side("Inputquad", "asmultminus").top(), 1680);
    EXPECT_EQ(side("Inputquad", "conplus").left(), 2160);

    EXPECT_EQ(side("scalebuttons", "Labelx").text(), QStringLiteral("  x max"));
    EXPECT_EQ(side("scalebuttons", "Labely").text(), QStringLiteral("  y max"));
    EXPECT_EQ(side("scalebuttons", "Label1").text(),
              QStringLiteral("  Use the buttons to    change the values or type in new ones directly"));
    for (const char *name : {"yscaleup", "xscaledown", "xscaleup", "yscaledown"})
        EXPECT_EQ(side("scalebuttons", name).kind(), ControlKind::Picture) << name;
    EXPECT_EQ(side("scalebuttons", "xscaleup").left(), 1320);
    EXPECT_EQ(side("scalebuttons", "yscaledown").top(), 1080);

    const Control &hand = side("Databox", "Indicator");
    EXPECT_EQ(hand.kind(), ControlKind::Picture);
    EXPECT_EQ(hand.left(), 825);
    EXPECT_EQ(hand.top(), 1125);
    EXPECT_EQ(hand.width(), 475);
    EXPECT_EQ(hand.height(), 405);
    EXPECT_EQ(side("Databox", "clear").text(), QStringLiteral("Clear"));
    EXPECT_EQ(side("Databox", "Command1").text(), QStringLiteral("Plot"));
    EXPECT_EQ(side("Databox", "Command1").left(), 1440);
    EXPECT_TRUE(side("Textbox", "Text1").design().multiLine);
}

// Builds the names x1 to x10 and y1 to y10 and derives the expected values from the row number.
// Row 6, for example, sits at 1080 + 480 * 5 = 3480 and holds "6" and "60".
TEST_F(StartState, PointTableHoldsTenPairs)
{
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // The joined name is a temporary that lives until the end of this statement. That is long
        // enough, because side() turns it into a QString before returning.
        const Control &x = side("Databox", ("x" + std::to_string(k)).c_str());
        const Control &y = side("Databox", ("y" + std::to_string(k)).c_str());
        // Rows are 480 apart but 495 high, so each overlaps the next by 15 twips, which is one
        // pixel.
        const int top = 1080 + 480 * (k - 1);
        EXPECT_EQ(x.left(), 240);
        EXPECT_EQ(y.left(), 1320);
        for (const Control *box : {&x, &y}) {
            EXPECT_EQ(box->kind(), ControlKind::TextBox);
            EXPECT_EQ(box->top(), top);
            EXPECT_EQ(box->width(), 1095);
            EXPECT_EQ(box->height(), 495);
            EXPECT_TRUE(box->isEnabled());
            EXPECT_EQ(box->design().font.pointSize, 12);
            EXPECT_FALSE(box->design().font.bold);
        }
        EXPECT_EQ(x.text(), QString::number(k));
        EXPECT_EQ(y.text(), QString::number(10 * k));
        // Only the x boxes of rows 1 and 6 are centred. The y boxes are left aligned in all ten
        // rows.
        const bool centred = k == 1 || k == 6;
        EXPECT_EQ(x.design().alignment, centred ? Alignment::Center : Alignment::Left);
        EXPECT_EQ(y.design().alignment, Alignment::Left);
    }
}

// A scale box's change clears the surface; once persistence is off that
// leaves the graph paper and removes only what was drawn on top of it.
class ScaleBoxChange : public StartState, public ::testing::WithParamInterface<const char *> {
protected:
    // Two colours that differ from each other and from the white page, so a sampled pixel tells
    // which line is there or that neither is.
    static constexpr QRgb kPaper = qRgb(0, 128, 0);
    static constexpr QRgb kCurve = qRgb(250, 0, 0);
    // Sets alpha to full while keeping the colour, so that pixels can be compared with constants
    // made by qRgb.
    static QRgb opaque(QRgb c) { return qRgb(qRed(c), qGreen(c), qBlue(c)); }
    QRgb at(double x, double y) { return opaque(main().surface()->pixelAt(x, y)); }
};

// Draws one line with persistence on and one with it off, then types into a scale box. Both lines
// run from 900 to 3000 and are sampled at their middle, 1950.
TEST_P(ScaleBoxChange, ClearsTheTransientLayerOnly)
{
    Surface &s = *main().surface();
    s.setLineWidth(3);
    s.setPersistence(true);
    s.line(900, 1500, 3000, 1500, kPaper);
    s.setPersistence(false);
    s.line(900, 2505, 3000, 2505, kCurve);
    // Both lines must be visible before the change. Otherwise finding the second one gone
    // afterwards would prove nothing.
    ASSERT_EQ(at(1950, 1500), kPaper);
    ASSERT_EQ(at(1950, 2505), kCurve);

    desktop.form("scalebuttons").show();
    ASSERT_TRUE(desktop.type("scalebuttons", GetParam(), "20"));
    EXPECT_EQ(side("scalebuttons", GetParam()).text(), QStringLiteral("20"));
    EXPECT_EQ(at(1950, 1500), kPaper);
    EXPECT_EQ(at(1950, 2505), kWhite);
    // The axis labels follow the scale only through the plotting commands.
    EXPECT_EQ(ctl("xmax").text(), QStringLiteral("10"));
    // Typing "20" reaches neither label, whichever of the two boxes is used.
    EXPECT_EQ(ctl("ymax").text(), QStringLiteral("10"));
}

// Here persistence is left as it was at start, on. The line goes to the persistent layer and the
// clear that follows empties that layer too, the opposite outcome to the test above.
TEST_P(ScaleBoxChange, BeforeAnyGraphPaperEmptiesBothLayers)
{
    Surface &s = *main().surface();
    s.setLineWidth(3);
    s.line(900, 1500, 3000, 1500, kPaper);
    ASSERT_EQ(at(1950, 1500), kPaper);

    desktop.form("scalebuttons").show();
    ASSERT_TRUE(desktop.type("scalebuttons", GetParam(), "5"));
    EXPECT_EQ(at(1950, 1500), kWhite);
    // Reads the layer itself, which shows that the line was erased and not just covered by white.
    // This call takes pixels, so the point is 1950 / 15 = 130 and 1500 / 15 = 100.
    EXPECT_EQ(opaque(s.persistentLayer().pixel(130, 100)), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ScaleBoxChange, ::testing::Values("Textx", "Texty"),
                         [](const auto &info) { return std::string(info.param); });

// One box to type into, with the text it must hold again once its window has been closed and
// fetched anew.
struct ReopenCase {
    const char *window;
    const char *box;
    const char *designed;
};

void PrintTo(const ReopenCase &c, std::ostream *os)
{
    *os << c.window << "." << c.box;
}

class ClosedSideWindow : public StartState, public ::testing::WithParamInterface<ReopenCase> {};

// Contrasts hiding with closing. A hidden window keeps its controls and what was typed, while a
// closed one is gone and the next form() call yields one with the designed texts.
TEST_P(ClosedSideWindow, KeepsTypedTextWhileHiddenAndComesBackAsDesignedAfterClosing)
{
    const ReopenCase &c = GetParam();
    const QString window = QString::fromLatin1(c.window);
    const QString box = QString::fromLatin1(c.box);
    desktop.form(window).show();
    // "-7" differs from the designed text of every row, so neither the kept text nor the restored
    // one can match by chance.
    ASSERT_TRUE(desktop.type(window, box, "-7"));

    desktop.form(window).hide();
    desktop.form(window).show();
    EXPECT_EQ(desktop.form(window).control(box).text(), QStringLiteral("-7"));

    desktop.close(window);
    // existing() only looks, whereas form() would load the window again, so this has to come
    // before the next form() call. References taken before the close must not be used after it.
    EXPECT_EQ(desktop.existing(window), nullptr);
    Form &again = desktop.form(window);
    // Loading the window again does not show it, even though it was visible when it was closed.
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.control(box).text(), QString::fromLatin1(c.designed));
    EXPECT_TRUE(again.control(box).isVisible());
}

const ReopenCase kReopened[] = {
    {"Linear", "inputamult", "1"},  {"Linear", "inputcon", "1"},     {"Inputquad", "inputasmult", "1"},
    {"Inputquad", "inputcon", "1"}, {"scalebuttons", "Textx", "10"}, {"scalebuttons", "Texty", "10"},
    {"Databox", "x6", "6"},         {"Databox", "y10", "100"},
};

INSTANTIATE_TEST_SUITE_P(Designed, ClosedSideWindow, ::testing::ValuesIn(kReopened), [](const auto &info) {
    return std::string(info.param.window) + "_" + info.param.box;
});

// Changes two boxes of one window before closing it, to show that the whole window is restored and
// not just the box last edited.
TEST_F(StartState, ClosedLinearWindowComesBackWithBothBoxesAtOne)
{
    desktop.form("Linear").show();
    desktop.type("Linear", "inputamult", "3");
    desktop.type("Linear", "inputcon", "-2");
    desktop.close("Linear");

    Form &linear = desktop.form("Linear");
    EXPECT_FALSE(linear.isVisible());
    EXPECT_EQ(linear.caption(), QStringLiteral("Linear"));
    EXPECT_EQ(linear.control("inputamult").text(), QStringLiteral("1"));
    EXPECT_EQ(linear.control("inputcon").text(), QStringLiteral("1"));
    EXPECT_TRUE(linear.control("plusminus").isVisible());
    // Closing a side window leaves the main window and the other windows alone.
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
}

} // namespace
