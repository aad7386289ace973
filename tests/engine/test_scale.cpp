/*
 * Drives the scale window as a pupil would, through menu items, typed text and clicks, and checks
 * how the scale reaches the graph: by the up and down pictures, by the Clear button, and by the
 * fallback to 10 when a box holds no usable number. The fixture opens the plotting screen first,
 * and the tests then read the boxes, the axis labels, the caption and pixel counts. The max label
 * takes the box text as it stands, while the min label is the negated number written afresh, so
 * the two can differ in form.
 */
#include "support/session.h"

#include <vector>

namespace {

// Only 5 steps of red away from the grid colour, so pixel counts have to match colours exactly to
// tell a curve from the paper.
constexpr QRgb kFirstCurve = qRgb(250, 0, 0);
constexpr QRgb kGrid = qRgb(255, 0, 0);
const QString kDefaults = QStringLiteral("Error in input now using default settings");

// A plotting screen from the pupil's side: "Single" shows the graph paper
// and the scale window.
class ScaleSession : public support::EngineSession {
protected:
    // Runs before SetUp() and the test body, so tests start with the scale window open and both
    // boxes at 10. ASSERT macros cannot be used in a constructor; a screen that fails to open
    // shows at the first asserted click or type.
    ScaleSession() { menu("Singl"); }

    // A curve on the screen, so that a clear can be seen: the first of a
    // simultaneous pair, y = x + 1, at the scale the boxes hold.
    void drawCurve()
    {
        // Needs the Simultaneous button on the screen, so callers choose the menu item simult
        // first. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(click("Vandrel", "Simultaneous"));
        ASSERT_GT(pixelsOf(kFirstCurve), 0);
    }
};

struct PictureStep {
    const char *picture;
    const char *box, *maxLabel, *minLabel; // what the pupil then reads
};

// The steps of a case run in one session, so a step starts from the text the previous one left in
// the box.
struct PictureCase {
    const char *name;
    const char *box;
    const char *typed; // nullptr: the design text "10"
    std::vector<PictureStep> steps;
};

void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScalePictures : public ScaleSession, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ScalePictures, BoxAndLabelsAfterEachClick)
{
    const PictureCase &c = GetParam();
    const bool xAxis = QLatin1String(c.box) == QLatin1String("Textx");
    if (c.typed) {
        ASSERT_TRUE(type("scalebuttons", c.box, c.typed));
    }
    int n = 0;
    for (const PictureStep &step : c.steps) {
        SCOPED_TRACE(testing::Message() << "click " << ++n << " on " << step.picture);
        ASSERT_TRUE(click("scalebuttons", step.picture));
        EXPECT_EQ(text("scalebuttons", c.box), QString::fromUtf8(step.box));
        EXPECT_EQ(label(xAxis ? "xmax" : "ymax"), QString::fromUtf8(step.maxLabel));
        EXPECT_EQ(label(xAxis ? "xmin" : "ymin"), QString::fromUtf8(step.minLabel));
    }
    // The other axis is not touched.
    EXPECT_EQ(text("scalebuttons", xAxis ? "Texty" : "Textx"), QStringLiteral("10"));
    // The normal caption shows that no step took the error path, not even where the click changed
    // nothing.
    EXPECT_EQ(caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
}

// Up multiplies by 10 while the number is below 1000, down divides by 10 while it is above 0.001.
// The test comes before the step, so the result may pass the limit once: 999 becomes 9990 and then
// stays, 0.002 becomes 0.0002 and then stays. A negative number is always below 1000 and never
// above 0.001, so -5 grows to -50, -500 and -5000, and down leaves it alone. When no step is made
// the text is kept, as with 1000.0, yet the min label is still rewritten as -1000.
INSTANTIATE_TEST_SUITE_P(Bounds, ScalePictures,
                         ::testing::Values(PictureCase{"UpFromTenStopsAtThousand",
                                                       "Textx",
                                                       nullptr,
                                                       {{"xscaleup", "100", "100", "-100"},
                                                        {"xscaleup", "1000", "1000", "-1000"},
                                                        {"xscaleup", "1000", "1000", "-1000"}}},
                                           PictureCase{"DownFromTenStopsAtOneThousandth",
                                                       "Texty",
                                                       nullptr,
                                                       {{"yscaledown", "1", "1", "-1"},
                                                        {"yscaledown", "0.1", "0.1", "-0.1"},
                                                        {"yscaledown", "0.01", "0.01", "-0.01"},
                                                        {"yscaledown", "0.001", "0.001", "-0.001"},
                                                        {"yscaledown", "0.001", "0.001", "-0.001"}}},
                                           PictureCase{"UpAndBackDownAgain",
                                                       "Texty",
                                                       nullptr,
                                                       {{"yscaleup", "100", "100", "-100"},
                                                        {"yscaledown", "10", "10", "-10"},
                                                        {"yscaledown", "1", "1", "-1"},
                                                        {"yscaleup", "10", "10", "-10"}}},
                                           PictureCase{"Typed999MultipliedOnce",
                                                       "Textx",
                                                       "999",
                                                       {{"xscaleup", "9990", "9990", "-9990"},
                                                        {"xscaleup", "9990", "9990", "-9990"}}},
                                           PictureCase{"Typed0002DividedOnce",
                                                       "Texty",
                                                       "0.002",
                                                       {{"yscaledown", "0.0002", "0.0002", "-0.0002"},
                                                        {"yscaledown", "0.0002", "0.0002", "-0.0002"}}},
                                           PictureCase{"NegativeMultipliedAgainAndNeverDivided",
                                                       "Textx",
                                                       "-5",
                                                       {{"xscaleup", "-50", "-50", "50"},
                                                        {"xscaleup", "-500", "-500", "500"},
                                                        {"xscaleup", "-5000", "-5000", "5000"},
                                                        {"xscaledown", "-5000", "-5000", "5000"}}},
                                           PictureCase{"MaxLabelTakesTheTextAsTyped",
                                                       "Textx",
                                                       "1000.0",
                                                       {{"xscaleup", "1000.0", "1000.0", "-1000"},
                                                        {"xscaledown", "100", "100", "-100"}}},
                                           // The product just fits; its text, rounded toward zero, too.
                                           PictureCase{"ProductAtTheEdgeOfTheRange",
                                                       "Textx",
                                                       "-1.7976931348623157e307",
                                                       {{"xscaleup", "-1.79769313486231e+308",
                                                         "-1.79769313486231e+308", "1.79769313486231e+308"}}},
                                           PictureCase{"BlanksAroundAreKeptInTheMaxLabel",
                                                       "Texty",
                                                       " 0.001 ",
                                                       {{"yscaledown", " 0.001 ", " 0.001 ", "-0.001"}}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScaleSession, PictureClearsTheCurvesEvenWhenTheBoxStays)
{
    menu("simult");
    // Typed before the curve is drawn, so the click on the picture is the only action after it
    // that can clear. At 1000 the up picture changes no text, and the curves must go all the same.
    ASSERT_TRUE(type("scalebuttons", "Textx", "1000"));
    drawCurve();
    ASSERT_TRUE(click("scalebuttons", "xscaleup"));
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("1000"));
    EXPECT_EQ(pixelsOf(kFirstCurve), 0);
    EXPECT_GT(pixelsOf(kGrid), 0) << "the graph paper stays";
}

struct BadBoxCase {
    const char *name;
    const char *box, *picture, *typed;
};

void PrintTo(const BadBoxCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScalePictureFallback : public ScaleSession, public ::testing::WithParamInterface<BadBoxCase> {};

// A box that is no number, or a product beyond the double range, is set
// back to 10 with the message Clear and Plot function give for it.
TEST_P(ScalePictureFallback, BoxBackToTenWithTheMessage)
{
    const BadBoxCase &c = GetParam();
    const bool xAxis = QLatin1String(c.box) == QLatin1String("Textx");
    const char *other = xAxis ? "Texty" : "Textx";
    // 20 in the other box shows that a picture resets the failing box alone, whereas a failed
    // Clear puts both boxes back.
    ASSERT_TRUE(type("scalebuttons", other, "20"));
    ASSERT_TRUE(type("scalebuttons", c.box, c.typed));
    ASSERT_TRUE(click("scalebuttons", c.picture));

    EXPECT_EQ(text("scalebuttons", c.box), QStringLiteral("10"));
    EXPECT_EQ(text("scalebuttons", other), QStringLiteral("20"));
    EXPECT_EQ(caption(), kDefaults);
    EXPECT_EQ(label(xAxis ? "xmax" : "ymax"), QStringLiteral("10"));
    EXPECT_EQ(label(xAxis ? "xmin" : "ymin"), QStringLiteral("-10"));
    EXPECT_TRUE(windowShown("scalebuttons"));
}

// 1e400 already fails when read, as a double ends near 1.8e308. -1e308 can be read and lies below
// 1000, so the up picture multiplies it, and it is the product -1e309 that overflows.
INSTANTIATE_TEST_SUITE_P(NoUsableNumber, ScalePictureFallback,
                         ::testing::Values(BadBoxCase{"LettersUp", "Textx", "xscaleup", "abc"},
                                           BadBoxCase{"EmptyDown", "Texty", "yscaledown", ""},
                                           BadBoxCase{"LoneSignDown", "Textx", "xscaledown", "-"},
                                           BadBoxCase{"BeyondDoubleRange", "Texty", "yscaleup", "1e400"},
                                           BadBoxCase{"ProductBeyondDoubleRange", "Textx", "xscaleup",
                                                      "-1e308"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ScaleSession, ClearAppliesTheScaleWindowToTheLabels)
{
    ASSERT_TRUE(type("scalebuttons", "Textx", "20"));
    // 5.0 tells the two label rules apart: ymax shows the text 5.0, ymin the negated number as -5.
    ASSERT_TRUE(type("scalebuttons", "Texty", "5.0"));
    EXPECT_EQ(label("xmax"), QStringLiteral("10")) << "typing alone does not reach the labels";
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(label("xmax"), QStringLiteral("20"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-20"));
    EXPECT_EQ(label("ymax"), QStringLiteral("5.0"));
    EXPECT_EQ(label("ymin"), QStringLiteral("-5"));
    EXPECT_EQ(caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
}

TEST_F(ScaleSession, ClearWithZeroIsNoFailure)
{
    ASSERT_TRUE(type("scalebuttons", "Textx", "0"));
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(label("xmax"), QStringLiteral("0"));
    EXPECT_EQ(label("xmin"), QStringLiteral("0"));
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("0"));
    // Clear accepts 0 as a number, while drawing a simultaneous function at a scale of 0 falls
    // back to 10.
    EXPECT_NE(caption(), kDefaults);
}

TEST_F(ScaleSession, ClearWipesTheCurvesAndKeepsTheGraphPaper)
{
    menu("simult");
    drawCurve();
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(pixelsOf(kFirstCurve), 0);
    EXPECT_GT(pixelsOf(kGrid), 0);
    EXPECT_TRUE(shown("Vandrel", "Clear"));
    EXPECT_TRUE(windowShown("scalebuttons"));
}

TEST_F(ScaleSession, ClearEnablesPlotFunctionAgain)
{
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    ASSERT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_TRUE(shown("Vandrel", "Plotfunction"));
    EXPECT_TRUE(ctl("Vandrel", "Plotfunction").isEnabled());
}

TEST_F(ScaleSession, ClearAfterTheScaleWindowWasClosedFindsTen)
{
    ASSERT_TRUE(type("scalebuttons", "Textx", "20"));
    // Closing the window drops the typed 20. Clear then finds Textx with its design text 10; had
    // the typed text survived, the label would read 20.
    desktop.close("scalebuttons");
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_EQ(label("xmax"), QStringLiteral("10"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-10"));
    EXPECT_TRUE(windowShown("scalebuttons"));
}

struct ClearFallbackCase {
    const char *name;
    const char *x, *y;                     // typed before Clear
    const char *xmax, *xmin, *ymax, *ymin; // the labels afterwards
};

void PrintTo(const ClearFallbackCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClearFallback : public ScaleSession, public ::testing::WithParamInterface<ClearFallbackCase> {
protected:
    // Labels that differ from the defaults, so that "unchanged" shows.
    void SetUp() override
    {
        // 20 and 30 differ from each other and from the default 10, so an untouched min label
        // reads -20 or -30 and cannot be mistaken for a fresh one. A failed ASSERT in SetUp()
        // keeps the test body from running.
        ASSERT_TRUE(type("scalebuttons", "Textx", "20"));
        ASSERT_TRUE(type("scalebuttons", "Texty", "30"));
        ASSERT_TRUE(click("Vandrel", "Clear"));
    }
};

// The labels keep what was written before the failure; the boxes go back to
// 10 and the command goes on to fresh graph paper (Plot function enabled).
TEST_P(ClearFallback, LabelsAsWrittenBeforeTheFailure)
{
    const ClearFallbackCase &c = GetParam();
    // Disables the button, so that finding it enabled at the end proves the command ran on past
    // the failure.
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    ASSERT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    ASSERT_TRUE(type("scalebuttons", "Textx", c.x));
    ASSERT_TRUE(type("scalebuttons", "Texty", c.y));
    ASSERT_TRUE(click("Vandrel", "Clear"));

    EXPECT_EQ(caption(), kDefaults);
    // Both boxes are put back, even the one that held a good number such as 40.
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("10"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("xmax"), QString::fromUtf8(c.xmax));
    EXPECT_EQ(label("xmin"), QString::fromUtf8(c.xmin));
    EXPECT_EQ(label("ymax"), QString::fromUtf8(c.ymax));
    EXPECT_EQ(label("ymin"), QString::fromUtf8(c.ymin));
    EXPECT_GT(pixelsOf(kGrid), 0);
    EXPECT_TRUE(ctl("Vandrel", "Plotfunction").isEnabled());
}

// The rows show the order of writing: xmax, ymax, xmin, ymin. With abc and 40 both max labels are
// written as text, then negating abc fails, so xmin stays at -20 and ymin is not reached and stays
// at -30. With 50 and abc the x labels become 50 and -50, ymax takes abc, and the failure at ymin
// leaves -30. 1e999 is beyond a double and fails at the same place.
INSTANTIATE_TEST_SUITE_P(
    BadScaleBox, ClearFallback,
    ::testing::Values(ClearFallbackCase{"LettersInXMax", "abc", "40", "abc", "-20", "40", "-30"},
                      ClearFallbackCase{"EmptyXMax", "", "40", "", "-20", "40", "-30"},
                      ClearFallbackCase{"LettersInYMax", "50", "abc", "50", "-50", "abc", "-30"},
                      ClearFallbackCase{"YMaxBeyondDoubleRange", "50", "1e999", "50", "-50", "1e999", "-30"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
