/*
 * Pins down what vandrel.clearup() changes and what it leaves alone. The tests put the session
 * into a known state, call clearup(), then read back fields, labels, visibility and pixels through
 * the session helpers. Between them they sort the program into values put back (function model,
 * scale boxes, the ymax label and the axis letter x), controls hidden or shown, and the rest,
 * which must survive. The parameterized part covers the help box sizes, which clearup() picks from
 * quadflag.
 */
#include "support/session.h"

#include <string>

using namespace forms;

namespace {

// Hidden by the reset but not emptied: the texts typed into their boxes survive, apart from the
// two scale boxes of scalebuttons.
const char *const kSideWindows[] = {"Linear", "Inputquad", "scalebuttons", "Databox", "Textbox"};
// Every control of the main window that the reset hides, the modulation
// controls, equation boxes and the axis letter x among them.
const char *const kHidden[] = {
    "x",           "Text3",        "Text4",        "Picture1",     "Picture2", "Shape2",   "Shape3",
    "Maxmintext",  "plottext",     "help1",        "help2",        "Help3",    "Clear",    "Label1",
    "maxmintext2", "Nexttutorial", "Plotfunction", "Pointer1",     "Pointer2", "Pointer3", "Pointer4",
    "Pointer5",    "Pointer6",     "Shape1",       "Simultaneous", "Zero"};
const char *const kTrace[] = {"Text1", "Text2", "HScroll1", "yvaltext", "xvaltext"};
// Shown by lessons and left as they are.
const char *const kKept[] = {"y",     "Line1", "Line2", "Line3",  "Line4", "Line5", "Line6",
                             "Line7", "Line8", "Line9", "Line10", "xplus", "yplus", "xneg",
                             "yneg",  "xmax",  "xmin",  "ymax",   "ymin"};

using Reset = support::EngineSession;

TEST_F(Reset, PutsTheFunctionModelAndScaleBack)
{
    // The fields start away from their reset values, so a write missing from clearup() shows as a
    // failure. asmult and con start as texts, because they may hold box contents as well as
    // numbers.
    vandrel.functype = 5;
    vandrel.asmult = Value("abc");
    vandrel.amult = 3;
    vandrel.con = Value("-4");
    vandrel.nvalue = 1.5;
    vandrel.linearflag = 1;
    ctl("scalebuttons", "Textx").setText(QStringLiteral("360"));
    ctl("scalebuttons", "Texty").setText(QStringLiteral("1"));
    ctl("Vandrel", "ymax").setText(QStringLiteral("1"));
    ctl("Vandrel", "x").setText(QStringLiteral("degrees"));

    vandrel.clearup();

    EXPECT_EQ(vandrel.functype, 0);
    // Numbers, not texts: a later caption or sign test reads them as 0.
    EXPECT_EQ(vandrel.asmult, Value(0));
    EXPECT_EQ(vandrel.amult, Value(0));
    EXPECT_EQ(vandrel.con, Value(0));
    // The one model field here that goes back to 1 and not to 0.
    EXPECT_EQ(vandrel.nvalue, Value(1));
    EXPECT_EQ(vandrel.linearflag, Value(0));
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("10"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    // Of the four scale labels the reset writes ymax alone; xmax, xmin and ymin keep their texts,
    // as a later test checks with 360, -360 and -1.
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_EQ(label("x"), QStringLiteral("x"));
}

TEST_F(Reset, HidesLessonsAndSideWindowsAndShowsTheTrace)
{
    // Everything is shown first, since a control that starts out hidden would pass the check
    // without clearup() doing anything.
    for (const char *w : kSideWindows)
        desktop.form(w).show();
    for (const char *name : kHidden)
        ctl("Vandrel", name).show();
    ctl("Vandrel", "window", 0).show();
    ctl("Vandrel", "window", 1).show();

    vandrel.clearup();

    for (const char *w : kSideWindows)
        EXPECT_FALSE(windowShown(w)) << w;
    for (const char *name : kHidden)
        EXPECT_FALSE(shown("Vandrel", name)) << name;
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_FALSE(shown("Vandrel", "window", 1));
    for (const char *name : kTrace)
        EXPECT_TRUE(shown("Vandrel", name)) << name;
}

TEST_F(Reset, LeavesEverythingElseAsItWas)
{
    // First, since the slider's change handler writes labels and state.
    ctl("Vandrel", "HScroll1").setValue(264);
    vandrel.setCaption(QStringLiteral("Plotting Function y = 2x+1 "));
    desktop.form("Vandrel").menuItem(QStringLiteral("Helpoff")).setCaption(QStringLiteral("Help on"));
    ctl("Vandrel", "xmax").setText(QStringLiteral("360"));
    ctl("Vandrel", "xmin").setText(QStringLiteral("-360"));
    ctl("Vandrel", "ymin").setText(QStringLiteral("-1"));
    for (const char *name : kKept)
        ctl("Vandrel", name).show();
    // The references are taken before the reset and read after it, so clearup() must keep the same
    // control objects. Help3 keeps left, width and text, while its top and height are set by the
    // reset and are checked in HelpBoxGeometry.
    Control &help3 = ctl("Vandrel", "Help3");
    help3.setLeft(3360);
    help3.setWidth(2000);
    help3.setText(QStringLiteral("an arrow step"));
    Control &help1 = ctl("Vandrel", "help1");
    help1.move(500, 700);
    help1.setHeight(900);
    ctl("Vandrel", "window", 0).setText(QStringLiteral("y = 2x + 1"));
    ctl("Vandrel", "Text3").setText(QStringLiteral("1.5"));
    // The reset hides this button but must leave its enabled state alone; enabling it is the work
    // of the Clear command.
    ctl("Vandrel", "Plotfunction").setEnabled(false);
    ctl("Linear", "inputamult").setText(QStringLiteral("7"));
    ctl("Inputquad", "inputcon").setText(QStringLiteral("-2"));
    ctl("Databox", "x1").setText(QStringLiteral("4"));
    ctl("Textbox", "Text1").setText(QStringLiteral("the introduction"));
    // State outside the function model. quadflag is read by clearup() to size the help boxes but
    // must not be changed by it.
    vandrel.helpflag = 0;
    vandrel.quadflag = 2;
    vandrel.simultstate = -1;
    vandrel.xval = Value("3.5");
    vandrel.lastx = 3;
    vandrel.yval = 6144;
    vandrel.tickpos = 5904;
    vandrel.screenx = 4000;
    vandrel.screeny = 2000;
    vandrel.lastscreenx = 3999;
    vandrel.lastscreeny = 2001;
    surface().setLineStyle(LineStyle::Dash);
    surface().setRasterMode(RasterMode::XorPen);
    surface().setPersistence(false);

    vandrel.clearup();

    EXPECT_EQ(caption(), QStringLiteral("Plotting Function y = 2x+1 "));
    EXPECT_EQ(desktop.form("Vandrel").menuItem(QStringLiteral("Helpoff")).caption(),
              QStringLiteral("Help on"));
    EXPECT_EQ(label("xmax"), QStringLiteral("360"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-360"));
    EXPECT_EQ(label("ymin"), QStringLiteral("-1"));
    for (const char *name : kKept)
        EXPECT_TRUE(shown("Vandrel", name)) << name;
    EXPECT_EQ(help3.left(), 3360);
    EXPECT_EQ(help3.width(), 2000);
    EXPECT_EQ(help3.text(), QStringLiteral("an arrow step"));
    EXPECT_EQ(help1.left(), 500);
    EXPECT_EQ(help1.top(), 700);
    EXPECT_EQ(help1.height(), 900);
    EXPECT_EQ(label("window", 0), QStringLiteral("y = 2x + 1"));
    EXPECT_EQ(label("Text3"), QStringLiteral("1.5"));
    EXPECT_EQ(ctl("Vandrel", "HScroll1").value(), 264);
    EXPECT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_EQ(text("Linear", "inputamult"), QStringLiteral("7"));
    EXPECT_EQ(text("Inputquad", "inputcon"), QStringLiteral("-2"));
    EXPECT_EQ(text("Databox", "x1"), QStringLiteral("4"));
    EXPECT_EQ(text("Textbox", "Text1"), QStringLiteral("the introduction"));
    EXPECT_EQ(vandrel.helpflag, Value(0));
    EXPECT_EQ(vandrel.quadflag, Value(2));
    EXPECT_EQ(vandrel.simultstate, Value(-1));
    EXPECT_EQ(vandrel.xval, Value("3.5"));
    EXPECT_EQ(vandrel.lastx, Value(3));
    EXPECT_EQ(vandrel.yval, Value(6144));
    EXPECT_EQ(vandrel.tickpos, Value(5904));
    EXPECT_EQ(vandrel.screenx, Value(4000));
    EXPECT_EQ(vandrel.screeny, Value(2000));
    EXPECT_EQ(vandrel.lastscreenx, Value(3999));
    EXPECT_EQ(vandrel.lastscreeny, Value(2001));
    EXPECT_EQ(surface().lineStyle(), LineStyle::Dash);
    EXPECT_EQ(surface().rasterMode(), RasterMode::XorPen);
    EXPECT_FALSE(surface().persistence());
}

TEST_F(Reset, DrawsNothingButTheScaleWritesClearTheCurves)
{
    // plotfun() draws the graph paper, and the picture taken before the line is added is what a
    // clear must restore.
    vandrel.plotfun();
    const QImage paper = screen();
    surface().line(1000, 1000, 5000, 1000, engine::kCurveColour);
    const QImage withCurve = screen();

    // The scale already reads 10: nothing changes, so nothing is cleared.
    vandrel.clearup();
    EXPECT_EQ(screen(), withCurve);

    // A scale of 360, as a trigonometric preset writes it, put back to 10
    // clears the curve and keeps the paper.
    ctl("scalebuttons", "Textx").setText(QStringLiteral("360"));
    // The line is drawn again after the box has changed, so the clear seen below comes from the
    // reset's own write of 10 and not from the write of 360.
    surface().line(1000, 1000, 5000, 1000, engine::kCurveColour);
    vandrel.clearup();
    EXPECT_EQ(screen(), paper);
}

TEST_F(Reset, WindowClosedByThePupilComesBackHidden)
{
    vandrel.plotfun();
    ASSERT_TRUE(type("scalebuttons", "Textx", "50"));
    desktop.close("scalebuttons");
    desktop.form("Linear").show();
    desktop.close("Linear");

    // The reset writes 10 into a box whose window the pupil has closed. That access must not put
    // the window back on the screen, so both visibility and text are checked.
    vandrel.clearup();
    EXPECT_FALSE(windowShown("scalebuttons"));
    EXPECT_FALSE(windowShown("Linear"));
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("10"));
}

struct GeometryCase {
    const char *name;
    Value quadflag;
    int help3Top, help3Height, help2Height, maxmintextHeight;
};

// Found by GoogleTest through the namespace of GeometryCase, so a failing case is reported by its
// name and not as raw bytes.
void PrintTo(const GeometryCase &c, std::ostream *os)
{
    *os << c.name;
}

class HelpBoxGeometry : public support::EngineSession, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(HelpBoxGeometry, SuitsTheKindOfLesson)
{
    const GeometryCase &c = GetParam();
    vandrel.quadflag = c.quadflag;
    vandrel.clearup();
    EXPECT_EQ(ctl("Vandrel", "Help3").top(), c.help3Top);
    EXPECT_EQ(ctl("Vandrel", "Help3").height(), c.help3Height);
    EXPECT_EQ(ctl("Vandrel", "help2").height(), c.help2Height);
    EXPECT_EQ(ctl("Vandrel", "Maxmintext").height(), c.maxmintextHeight);
    // Only these four are set; the boxes keep their designed edges otherwise.
    EXPECT_EQ(ctl("Vandrel", "help2").top(), 3480);
    EXPECT_EQ(ctl("Vandrel", "Maxmintext").top(), 120);
    EXPECT_EQ(ctl("Vandrel", "Help3").left(), 120);
}

// Of the values tried, 1 alone selects the larger layout; empty, 0 and 2 share the other. With 1,
// Help3 reaches from 3400 to 5900 instead of from 3600 to 4575, and help2 and Maxmintext both grow
// by 600 with their tops unmoved.
INSTANTIATE_TEST_SUITE_P(Quadflag, HelpBoxGeometry,
                         ::testing::Values(GeometryCase{"Unset", Value(), 3600, 975, 1455, 2175},
                                           GeometryCase{"Zero", Value(0), 3600, 975, 1455, 2175},
                                           GeometryCase{"QuadraticPreset", Value(1), 3400, 2500, 2055, 2775},
                                           GeometryCase{"AxesTutorial", Value(2), 3600, 975, 1455, 2175}),
                         [](const ::testing::TestParamInfo<GeometryCase> &info) {
                             // The name becomes part of the test name, so it may hold only
                             // letters, digits and underscores and must be unique within the
                             // suite.
                             return std::string(info.param.name);
                         });

} // namespace
