/*
 * Follows the Simultaneous button, which plots two functions in turn: the first click draws in the
 * first colour and fills window 0, the second uses the second colour and window 1 and then hides
 * the button. The tests choose simult or simult2, type coefficients or a scale, press, and read
 * caption, equation boxes, keys and curve points. What a click does depends on a state kept
 * between clicks, which advances even when plotting fails and which Clear does not set back. A bad
 * function stops with one message; a bad scale gives another and draws at 10.
 */
#include "support/session.h"

#include <vector>

namespace {

constexpr QRgb kFirst = qRgb(250, 0, 0);
constexpr QRgb kSecond = qRgb(200, 100, 0);
constexpr QRgb kGrid = qRgb(255, 0, 0);
const QString kCannotPlot = QStringLiteral("Cannot plot this function check your values");
const QString kDefaults = QStringLiteral("Error in input now using default settings");
const QString kPrefix = QStringLiteral("plotting function y = ");

// Screen place of a point of the graph at the default scale, 264 twips to a unit.
double sx(double x)
{
    // The origin lies at 3240, 3000 and the half axis of 10 units is 2640 long, so sx(10) is 5880,
    // the right edge of the frame.
    return 3240 + 264 * x;
}
double sy(double y)
{
    // Screen y grows downwards, hence the minus: y = 6 lies at 3000 - 1584 = 1416.
    return 3000 - 264 * y;
}

class SimultaneousSession : public support::EngineSession {
protected:
    bool press() { return click("Vandrel", "Simultaneous"); }
    bool simultaneousShown() { return shown("Vandrel", "Simultaneous"); }
};

TEST_F(SimultaneousSession, LinearPairThenClearThenANewPair)
{
    ASSERT_TRUE(menu("simult"));
    EXPECT_TRUE(windowShown("Linear"));
    EXPECT_TRUE(windowShown("scalebuttons"));
    EXPECT_TRUE(simultaneousShown());
    EXPECT_TRUE(shown("Vandrel", "Clear"));
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_FALSE(shown("Vandrel", "Shape2"));
    EXPECT_EQ(caption(), QStringLiteral("Vandrel for GCSE Mathematics"));

    // First function: y = x + 1 in red.
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kPrefix + "1x + 1");
    EXPECT_TRUE(shown("Vandrel", "window", 0));
    EXPECT_EQ(label("window", 0), kPrefix + "1x + 1");
    EXPECT_FALSE(shown("Vandrel", "window", 1));
    EXPECT_TRUE(shown("Vandrel", "Shape2"));
    EXPECT_FALSE(shown("Vandrel", "Shape3"));
    EXPECT_FALSE(shown("Vandrel", "Plotfunction"));
    EXPECT_TRUE(simultaneousShown());
    EXPECT_TRUE(curveAt(sx(5), sy(6), kFirst));
    EXPECT_TRUE(curveAt(sx(-5), sy(-4), kFirst));
    EXPECT_EQ(pixelsOf(kSecond), 0);

    // Second function: y = 2x + 1 in the second colour; the button goes.
    ASSERT_TRUE(click("Linear", "amultplus"));
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kPrefix + "2x + 1");
    EXPECT_EQ(label("window", 0), kPrefix + "1x + 1");
    EXPECT_TRUE(shown("Vandrel", "window", 1));
    EXPECT_EQ(label("window", 1), kPrefix + "2x + 1");
    EXPECT_TRUE(shown("Vandrel", "Shape2"));
    EXPECT_TRUE(shown("Vandrel", "Shape3"));
    EXPECT_FALSE(simultaneousShown());
    EXPECT_TRUE(curveAt(sx(2), sy(5), kSecond));
    EXPECT_TRUE(curveAt(sx(-3), sy(-5), kSecond));
    // The second click must add to the drawing. The two lines cross at x = 0, y = 1, so this point
    // lies well away from the second curve.
    EXPECT_TRUE(curveAt(sx(5), sy(6), kFirst));

    // Clear: boxes emptied but still shown with their keys, curves gone.
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_TRUE(shown("Vandrel", "window", 0));
    EXPECT_TRUE(shown("Vandrel", "window", 1));
    EXPECT_EQ(label("window", 0), QString());
    EXPECT_EQ(label("window", 1), QString());
    EXPECT_TRUE(shown("Vandrel", "Shape2"));
    EXPECT_TRUE(shown("Vandrel", "Shape3"));
    EXPECT_TRUE(simultaneousShown());
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_EQ(pixelsOf(kSecond), 0);
    EXPECT_GT(pixelsOf(kGrid), 0);

    // A new pair begins with the first function, y = 2x.
    ASSERT_TRUE(click("Linear", "conminus"));
    // conminus took the constant from 1 to 0, and a zero constant is left out of the equation.
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kPrefix + "2x");
    EXPECT_EQ(label("window", 0), kPrefix + "2x");
    EXPECT_EQ(label("window", 1), QString());
    EXPECT_FALSE(shown("Vandrel", "Shape3"));
    EXPECT_TRUE(simultaneousShown());
    EXPECT_TRUE(curveAt(sx(3), sy(6), kFirst));
    EXPECT_EQ(pixelsOf(kSecond), 0);
}

TEST_F(SimultaneousSession, QuadraticPair)
{
    ASSERT_TRUE(menu("Singl"));
    ASSERT_TRUE(menu("simult2"));
    EXPECT_TRUE(windowShown("Inputquad"));
    EXPECT_FALSE(windowShown("Linear"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_TRUE(simultaneousShown());

    ASSERT_TRUE(press());
    EXPECT_EQ(label("window", 0), kPrefix + "1x^2 +1x + 1");
    EXPECT_TRUE(curveAt(sx(1), sy(3), kFirst));
    EXPECT_TRUE(curveAt(sx(-2), sy(3), kFirst));

    // Two clicks go from 1 through 0 to -1; the curve then gives -1 + 1 + 1 = 1 at x = 1 and -4 -
    // 2 + 1 = -5 at x = -2.
    ASSERT_TRUE(click("Inputquad", "asmultminus"));
    ASSERT_TRUE(click("Inputquad", "asmultminus"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("window", 1), kPrefix + "-1x^2 +1x + 1");
    EXPECT_EQ(caption(), kPrefix + "-1x^2 +1x + 1");
    EXPECT_TRUE(curveAt(sx(1), sy(1), kSecond));
    EXPECT_TRUE(curveAt(sx(-2), sy(-5), kSecond));
    EXPECT_FALSE(simultaneousShown());
}

struct EquationCase {
    const char *name;
    const char *entry;                // "simult" or "simult2"
    const char *asmult, *amult, *con; // typed; nullptr keeps the design "1"
    const char *equation;             // after "plotting function y = "
};

void PrintTo(const EquationCase &c, std::ostream *os)
{
    *os << c.name;
}

class EquationText : public SimultaneousSession, public ::testing::WithParamInterface<EquationCase> {};

TEST_P(EquationText, CaptionAndBoxReadTheBoxesUnchanged)
{
    const EquationCase &c = GetParam();
    ASSERT_TRUE(menu(c.entry));
    const char *window = QLatin1String(c.entry) == QLatin1String("simult") ? "Linear" : "Inputquad";
    if (c.asmult) {
        ASSERT_TRUE(type(window, "inputasmult", c.asmult));
    }
    if (c.amult) {
        ASSERT_TRUE(type(window, "inputamult", c.amult));
    }
    if (c.con) {
        ASSERT_TRUE(type(window, "inputcon", c.con));
    }
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kPrefix + QString::fromUtf8(c.equation));
    EXPECT_EQ(label("window", 0), kPrefix + QString::fromUtf8(c.equation));
    EXPECT_GT(pixelsOf(kFirst), 0);
}

// The equation is put together from the box texts, not from reformatted numbers: 2.50 keeps its
// zero, and the blank typed before 4 gives two blanks after the plus. A positive constant follows
// a spaced plus, a negative one brings its own sign, and zero is dropped. The x term of a
// quadratic is not treated this way: its plus is fixed, so -2 gives +-2x and 0 gives +0x.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EquationText,
    ::testing::Values(EquationCase{"LinearDesignValues", "simult", nullptr, nullptr, nullptr, "1x + 1"},
                      EquationCase{"NegativeConstantHasNoBlank", "simult", nullptr, nullptr, "-3", "1x-3"},
                      EquationCase{"ZeroConstantLeftOut", "simult", nullptr, nullptr, "0", "1x"},
                      EquationCase{"TypedTextsUnchanged", "simult", nullptr, "2.50", " 4", "2.50x +  4"},
                      EquationCase{"QuadraticDesignValues", "simult2", nullptr, nullptr, nullptr,
                                   "1x^2 +1x + 1"},
                      EquationCase{"QuadraticNegatives", "simult2", nullptr, "-2", "-3", "1x^2 +-2x-3"},
                      EquationCase{"QuadraticZeroConstant", "simult2", "3", "0", "0", "3x^2 +0x"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SimultaneousSession, EmptyConstantFailsButTheStateAdvances)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(type("Linear", "inputcon", ""));
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_FALSE(shown("Vandrel", "Shape2"));
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_TRUE(simultaneousShown());

    // The failed click counted as the first of the pair.
    ASSERT_TRUE(type("Linear", "inputcon", "1"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("window", 1), kPrefix + "1x + 1");
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_GT(pixelsOf(kSecond), 0);
    EXPECT_FALSE(simultaneousShown());
}

TEST_F(SimultaneousSession, LettersInTheSlopeReachTheBoxButDrawNothing)
{
    ASSERT_TRUE(menu("simult"));
    // The slope goes into the equation as plain text and is needed as a number only when drawing
    // begins. So window 0 is filled and shown before the failure, unlike a bad constant, whose
    // sign is needed to build the text.
    ASSERT_TRUE(type("Linear", "inputamult", "abc"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("window", 0), kPrefix + "abcx + 1");
    EXPECT_TRUE(shown("Vandrel", "window", 0));
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_EQ(pixelsOf(kFirst), 0);
}

TEST_F(SimultaneousSession, FailedSecondClickStillHidesTheButton)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(press());
    // Hiding the button does not wait for success: the second click ends the pair even though c
    // stops it before window 1 is shown.
    ASSERT_TRUE(type("Linear", "inputcon", "c"));
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_FALSE(shown("Vandrel", "window", 1));
    EXPECT_FALSE(simultaneousShown());
    EXPECT_GT(pixelsOf(kFirst), 0) << "what was drawn before stays";
}

TEST_F(SimultaneousSession, ClickAfterPlotFunctionFailsOnceThenBeginsAPair)
{
    ASSERT_TRUE(menu("simult"));
    // Plot function leaves the state outside the pair sequence. The next press therefore fails but
    // moves the state on, and the press after it acts as a first click, with window 0 and Shape2.
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_FALSE(shown("Vandrel", "Shape2"));
    EXPECT_TRUE(simultaneousShown());

    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kPrefix + "1x + 1");
    EXPECT_EQ(label("window", 0), kPrefix + "1x + 1");
    EXPECT_TRUE(shown("Vandrel", "Shape2"));
    EXPECT_TRUE(simultaneousShown());
}

TEST_F(SimultaneousSession, ClearBetweenTheTwoClicks)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(press());
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_EQ(label("window", 0), QString());
    EXPECT_TRUE(simultaneousShown());

    ASSERT_TRUE(press());
    // Clear wipes the screen but not the state, so this press still counts as the second: the same
    // y = x + 1 lands in window 1 and in the second colour.
    EXPECT_EQ(label("window", 1), kPrefix + "1x + 1");
    EXPECT_TRUE(curveAt(sx(5), sy(6), kSecond));
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_FALSE(simultaneousShown());
}

// Clear shows the button again on a screen that a preset put up after a
// pair; the preset's coefficients are numbers, not box texts, and fail.
TEST_F(SimultaneousSession, CoefficientsFromAPresetCannotBePlotted)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(press());
    ASSERT_TRUE(press());
    ASSERT_FALSE(simultaneousShown());

    // clearup() sets amult, con and linearflag to 0, so the preset's values have to be written
    // after it and before plotfun() draws.
    vandrel.clearup();
    vandrel.setCaption(QStringLiteral("Plotting Function y = 2x+1 "));
    vandrel.amult = 2;
    vandrel.con = 1;
    vandrel.linearflag = 1;
    vandrel.plotfun();
    ASSERT_FALSE(windowShown("Linear"));

    ASSERT_TRUE(click("Vandrel", "Clear"));
    ASSERT_TRUE(simultaneousShown());
    ASSERT_TRUE(press());
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_FALSE(shown("Vandrel", "window", 0));
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_EQ(pixelsOf(kSecond), 0);
}

struct ClearButtonCase {
    const char *name;
    std::vector<const char *> actions; // menu items, main-window buttons, or "preset"
    bool shownAfterClear;
};

void PrintTo(const ClearButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClearShowsTheButton : public SimultaneousSession,
                            public ::testing::WithParamInterface<ClearButtonCase> {
protected:
    // A linear preset as it runs: the button and the entry windows go.
    void preset()
    {
        vandrel.clearup();
        vandrel.amult = 2;
        vandrel.con = 1;
        vandrel.linearflag = 1;
        vandrel.plotfun();
    }
};

// Only the state is tested: at 1 or -1 Clear shows the button, otherwise
// it keeps whatever state it had.
TEST_P(ClearShowsTheButton, AccordingToTheState)
{
    // Apart from preset, an action is tried as a menu item first, and menu() returning false sends
    // it to the main window as a button. A misspelt name therefore fails at the click.
    for (const char *action : GetParam().actions) {
        if (QLatin1String(action) == QLatin1String("preset")) {
            preset();
        } else if (!menu(action)) {
            ASSERT_TRUE(click("Vandrel", action)) << action;
        }
    }
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(simultaneousShown(), GetParam().shownAfterClear);
}

// Entering simult and completing a pair leave the state at 1 or -1, so Clear shows the button even
// after a preset hid it. After the first click, or after Plot function, the state has another
// value: the button stays hidden if a preset hid it, and stays visible in BetweenTheTwoClicks,
// where nothing had hidden it.
INSTANTIATE_TEST_SUITE_P(
    States, ClearShowsTheButton,
    ::testing::Values(
        ClearButtonCase{"NeverSet", {"Singl"}, false},
        ClearButtonCase{"EnteredThenPreset", {"simult", "preset"}, true},
        ClearButtonCase{"FirstOfThePairThenPreset", {"simult", "Simultaneous", "preset"}, false},
        ClearButtonCase{"BetweenTheTwoClicks", {"simult", "Simultaneous"}, true},
        ClearButtonCase{"PairComplete", {"simult", "Simultaneous", "Simultaneous"}, true},
        ClearButtonCase{"AfterPlotFunctionThenPreset", {"simult", "Plotfunction", "preset"}, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct BadScaleCase {
    const char *name;
    const char *box, *typed;
};

void PrintTo(const BadScaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class SimultaneousScaleFallback : public SimultaneousSession,
                                  public ::testing::WithParamInterface<BadScaleCase> {};

TEST_P(SimultaneousScaleFallback, SecondFunctionDrawnAtTen)
{
    const BadScaleCase &c = GetParam();
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(press());
    ASSERT_TRUE(click("Linear", "amultplus"));
    ASSERT_TRUE(type("scalebuttons", c.box, c.typed));
    ASSERT_TRUE(press());

    EXPECT_EQ(caption(), kDefaults);
    EXPECT_EQ(label("window", 1), kPrefix + "2x + 1");
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("10"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("xmax"), QStringLiteral("10"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_EQ(label("ymin"), QStringLiteral("-10"));
    // Going back to 10 clears the paper, so the first curve is lost and the second is drawn alone.
    EXPECT_EQ(pixelsOf(kFirst), 0);
    EXPECT_TRUE(curveAt(sx(2), sy(5), kSecond));
    EXPECT_FALSE(simultaneousShown());
}

// Drawing needs 2640 / xmax twips to a unit, so 0 fails here although Clear accepts it. 1e-320 is
// not zero, but 2640 / 1e-320 is about 2.6e323 and beyond a double.
INSTANTIATE_TEST_SUITE_P(BadBox, SimultaneousScaleFallback,
                         ::testing::Values(BadScaleCase{"XMaxZero", "Textx", "0"},
                                           BadScaleCase{"XMaxLetters", "Textx", "abc"},
                                           BadScaleCase{"YMaxZero", "Texty", "0"},
                                           BadScaleCase{"YMaxEmpty", "Texty", ""},
                                           BadScaleCase{"XMaxNearZero", "Textx", "1e-320"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SimultaneousSession, TypedYMaxReachesTheLabels)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(type("scalebuttons", "Texty", "20"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("ymax"), QStringLiteral("20"));
    EXPECT_EQ(label("ymin"), QStringLiteral("-20"));
    // With a maximum of 20 a unit is 2640 / 20 = 132 twips high, so y = 6 lies at 3000 - 792 =
    // 2208.
    EXPECT_TRUE(curveAt(sx(5), 3000 - 132 * 6, kFirst));
}

TEST_F(SimultaneousSession, NegativeXMaxMirrorsTheCurve)
{
    ASSERT_TRUE(menu("simult"));
    ASSERT_TRUE(type("scalebuttons", "Textx", "-10"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("xmax"), QStringLiteral("-10"));
    EXPECT_EQ(label("xmin"), QStringLiteral("10"));
    // 2640 / -10 gives -264 twips to a unit: x = 5 falls at 1920, left of the axis, while y keeps
    // its direction. At sx(5) the mirrored line shows x = -5, y = -4, so the place for y = 6 must
    // be empty.
    EXPECT_TRUE(curveAt(3240 - 264 * 5, sy(6), kFirst));
    EXPECT_FALSE(curveAt(sx(5), sy(6), kFirst));
}

// The loop steps by x max / 5280 and ends at the right edge of the frame;
// the plot state holds the last point and the first x past it.
TEST_F(SimultaneousSession, HalfStepAcrossTheAxis)
{
    ASSERT_TRUE(menu("simult"));
    for (double xmax : {10.0, 1.0, 360.0}) {
        SCOPED_TRACE(xmax);
        ASSERT_TRUE(type("scalebuttons", "Textx", QString::number(xmax).toUtf8().constData()));
        // Clear also brings the button back for the third pass, since the first two presses make
        // up a pair.
        ASSERT_TRUE(click("Vandrel", "Clear"));
        ASSERT_TRUE(press());
        // Turns the last screen x back into a graph x by undoing 3240 + x * 2640 / xmax. xval must
        // lie one step further: at 10 the step is 10 / 5280, about 0.0019, which is half a twip on
        // the screen.
        const double lastX = (vandrel.screenx.toNumber() - 3240) / (2640 / xmax);
        EXPECT_NEAR(vandrel.xval.toNumber() - lastX, xmax / 5280, xmax * 1e-9);
        EXPECT_NEAR(vandrel.screenx.toNumber(), 5880, 0.6);
        EXPECT_EQ(vandrel.lastscreenx.toNumber(), vandrel.screenx.toNumber());
        EXPECT_EQ(vandrel.lastscreeny.toNumber(), vandrel.screeny.toNumber());
    }
}

TEST_F(SimultaneousSession, SegmentBeyondTheSurfaceIsAPlotFailure)
{
    ASSERT_TRUE(menu("simult"));
    // The slope is a valid number and the products stay inside a double, near 2.6e303 at the left
    // edge; it is the surface that cannot take such a coordinate. The equation box is already
    // filled by then.
    ASSERT_TRUE(type("Linear", "inputamult", "1e300"));
    ASSERT_TRUE(press());
    EXPECT_EQ(label("window", 0), kPrefix + "1e300x + 1");
    EXPECT_EQ(caption(), kCannotPlot);
    EXPECT_TRUE(simultaneousShown());
}

} // namespace
