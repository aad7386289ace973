/*
 * Drives the Plotfunction button from a chosen model and scale to the finished curve, and checks
 * pixels, labels, captions and the values the plot leaves behind. The fixture offers two ways in:
 * preset() sets the model directly, while entry() types it into a window whose boxes are copied
 * later. Both need plotfun before plot(), because it enables the button. Expected points come from
 * expectedValue() and are turned into twips by screenPoint(). The parameterised suites cover the
 * kinds, bad scales, negative scales, bad entry boxes and the equation in the caption.
 */
#include "support/session.h"

#include <forms/numbertext.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace forms;

namespace {

// At 15 twips to the pixel both divisions come out even: 464 by 455 pixels.
constexpr int kSurfaceWidthPx = 6960 / 15;
constexpr int kSurfaceHeightPx = 6825 / 15;

// The function model as a preset sets it.
struct Model {
    // The tables fill these by position, so the order of the fields matters: {0, 0, 0.5, 1} is y =
    // 0.5x + 1, and {5, 0, 0, 0, 1.01} needs its zeros to reach n, which only kind 5 uses.
    int kind = 0;
    double asmult = 0, amult = 0, con = 0;
    double n = 1;
};

// The six kinds written out afresh, so that the pixels are checked against
// the formulas rather than against the engine's own evaluation.
double expectedValue(const Model &m, double x)
{
    switch (m.kind) {
    case 0:
        return m.asmult * x * x + m.amult * x + m.con;
    case 1:
        return std::sin(x);
    case 2:
        return std::cos(x);
    case 3:
        return std::pow(std::sin(x), 2);
    case 4: {
        double sum = 0;
        for (int k = 1; k <= 11; ++k)
            sum += std::sin(k * x) / k;
        return sum;
    }
    case 5:
        return std::sin(x) + std::sin(m.n * x);
    }
    // An unknown kind fails the test without stopping it, so a value still has to be returned.
    ADD_FAILURE() << "no kind " << m.kind;
    return 0;
}

class PlotCommand : public support::EngineSession {
protected:
    // What a preset does: back to neutral, the model, the graph paper; then
    // the pupil types the scale.
    void preset(const Model &m, const char *xmax, const char *ymax)
    {
        // Has to come before the model is set, since it takes the session back to neutral. The
        // scale is typed last, once plotfun has brought up scalebuttons.
        vandrel.clearup();
        vandrel.functype = short(m.kind);
        vandrel.asmult = m.asmult;
        vandrel.amult = m.amult;
        vandrel.con = m.con;
        vandrel.nvalue = m.n;
        // For kind 0 the functype alone does not make a function ready: without this flag, plotfun
        // would leave a hidden Plotfunction button hidden. It serves the parabola as well as the
        // straight lines.
        if (m.kind == 0)
            vandrel.linearflag = 1;
        vandrel.setCaption(QStringLiteral("Plotting Function preset "));
        vandrel.plotfun();
        // A failed ASSERT returns from this helper only, not from the test that called it, and it
        // compiles only because the helper returns void.
        ASSERT_TRUE(type("scalebuttons", "Textx", xmax));
        ASSERT_TRUE(type("scalebuttons", "Texty", ymax));
    }
    // An own function from an entry window.
    void entry(const char *window, std::initializer_list<std::pair<const char *, const char *>> boxes)
    {
        vandrel.window(window).show();
        for (const auto &[box, typed] : boxes)
            ASSERT_TRUE(type(window, box, typed)) << box;
    }
    // True means that the click reached the button, not that a curve was drawn: a refused plot
    // returns true as well. A disabled button gives false.
    bool plot() { return click("Vandrel", "Plotfunction"); }

    // The loop leaves xval one step past its last point.
    long long pointsPlotted(double X) { return std::llround((vandrel.xval.toNumber() + X) / (2 * X / 5280)); }
    // The last point's x, from its screen place.
    double lastPlottedX(double X) { return (vandrel.screenx.toNumber() - 3240) / (2640 / X); }

    int curvePixels(const QRect &area) { return pixelsOf(engine::kCurveColour, area); }
    int curvePixels() { return pixelsOf(engine::kCurveColour); }
    bool onCurve(double xTwips, double yTwips) { return curveAt(xTwips, yTwips, engine::kCurveColour); }
    // The point of function value y at x under the scale X, Y, in twips.
    static QPointF screenPoint(double x, double y, double X, double Y)
    {
        // Twips grow downwards, hence the minus for y. Under 10 by 10 a unit is 264 twips, so (5,
        // 5) lands at (4560, 1680). A negative X or Y mirrors the point about the centre at (3240,
        // 3000).
        return {3240 + 2640 / X * x, 3000 - 2640 / Y * y};
    }
};

struct KindCase {
    // Also the suffix of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char *name;
    Model model;
    const char *xmax, *ymax;
    double X, Y; // the range as the plot sees it: degrees already in radians
    // 5280 steps span the axis, which makes 5281 points with both ends. Whether the point at X is
    // still drawn depends on the rounding in the running sum: at X = 1 it is, at X = 10 the plot
    // ends one step short.
    int points;
};
void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlotKinds : public PlotCommand, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PlotKinds, DrawsItsPointsAcrossTheAxis)
{
    const KindCase &c = GetParam();
    preset(c.model, c.xmax, c.ymax);
    ASSERT_TRUE(plot());

    EXPECT_EQ(pointsPlotted(c.X), c.points);
    const double step = 2 * c.X / 5280;
    EXPECT_NEAR(lastPlottedX(c.X), c.points == 5281 ? c.X : c.X - step, 1e-9 * c.X);
    // To the last bit: the running sum from -X, one step per point.
    double end = -c.X;
    // Multiplying instead would round differently from a sum that rounds at every addition, and
    // the comparison below allows only a few units in the last place.
    for (int k = 0; k < c.points; ++k)
        end += step;
    EXPECT_DOUBLE_EQ(vandrel.xval.toNumber(), end);

    // The curve passes through the computed points: a sample across the axis,
    // its step prime so that it does not fall on the zeros of the sines.
    std::vector<int> samples;
    // Stops short of the last point, which is added separately below, so that no sample is taken
    // twice. Either count of points gives ten samples here, k = 0 to 5193, and eleven in all.
    for (int k = 0; k < c.points - 1; k += 577)
        samples.push_back(k);
    samples.push_back(c.points - 1);
    for (int k : samples) {
        const double x = -c.X + k * step;
        const QPointF p = screenPoint(x, expectedValue(c.model, x), c.X, c.Y);
        // Points off the surface have no pixel to look at: the parabola's first sample, y = 100 at
        // x = -10, would lie at -23400 twips.
        if (p.y() >= 0 && p.y() < 6825) {
            EXPECT_TRUE(onCurve(p.x(), p.y())) << "point " << k << " x " << x;
        }
    }
    // Nothing left of the first point (on the frame's left edge) or right of the last.
    EXPECT_EQ(curvePixels(QRect(0, 0, 600 / 15 - 2, kSurfaceHeightPx)), 0);
    EXPECT_EQ(curvePixels(QRect(5880 / 15 + 2, 0, kSurfaceWidthPx, kSurfaceHeightPx)), 0);

    // The labels show the scale window's values again, degrees included.
    EXPECT_EQ(label("xmax"), QString::fromLatin1(c.xmax));
    EXPECT_EQ(label("xmin"), QStringLiteral("-") + QString::fromLatin1(c.xmax));
    EXPECT_EQ(label("ymax"), QString::fromLatin1(c.ymax));
    EXPECT_EQ(label("ymin"), QStringLiteral("-") + QString::fromLatin1(c.ymax));

    // No entry window is showing, so no equation replaces the preset's caption.
    EXPECT_EQ(caption(), QStringLiteral("Plotting Function preset "));
    EXPECT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_TRUE(vandrel.simultstate.equals(-2));
    // The trace carries on from the last point.
    EXPECT_EQ(vandrel.lastscreenx, vandrel.screenx);
    EXPECT_EQ(vandrel.lastscreeny, vandrel.screeny);
}

// 360 and 1440 degrees in radians as the label holds them, 15 digits.
constexpr double k360Degrees = 3.14159265358882;
// Four times the value above, 12.56637061435528, rounded to 15 digits. Neither constant can be
// swapped for a multiple of std::numbers::pi: the first differs from pi in the twelfth decimal,
// which is enough to fail the check on the final xval.
constexpr double k1440Degrees = 12.5663706143553;

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlotKinds,
    ::testing::Values(KindCase{"PolynomialDefaultScale", {0, 0, 0.5, 1}, "10", "10", 10, 10, 5280},
                      KindCase{"ParabolaDefaultScale", {0, 1, 0, 0}, "10", "10", 10, 10, 5280},
                      KindCase{"PolynomialXmax1", {0, 0, 0.5, 0.25}, "1", "1", 1, 1, 5281},
                      KindCase{"PolynomialXmax100", {0, 0, 0.5, 10}, "100", "100", 100, 100, 5281},
                      KindCase{"PolynomialXmax360", {0, 0, 0.5, 10}, "360", "360", 360, 360, 5281},
                      KindCase{"SineInDegrees", {1}, "360", "1", k360Degrees, 1, 5281},
                      KindCase{"CosineInDegrees", {2}, "360", "1", k360Degrees, 1, 5281},
                      KindCase{"SineSquaredInDegrees", {3}, "360", "1", k360Degrees, 1, 5281},
                      KindCase{"SawtoothInDegrees", {4}, "1440", "1.8", k1440Degrees, 1.8, 5281},
                      KindCase{"ModulationInRadians", {5, 0, 0, 0, 1.01}, "360", "4", 360, 4, 5281},
                      KindCase{"ModulationNOneIsTwiceSine", {5, 0, 0, 0, 1}, "10", "4", 10, 4, 5280}),
    [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

TEST_F(PlotCommand, PolynomialClipsOnTheEndPointOnly)
{
    // y = 1000000x: only the point at the origin lies inside the bounds. The
    // segment coming up to it from far below is drawn whole; the one leaving
    // it for far above is not drawn at all.
    preset({0, 0, 1e6, 0}, "10", "10");
    ASSERT_TRUE(plot());
    // The point before the origin has x = -0.0038 and y = -3788, about a million twips below the
    // axis, so its segment crosses both of these places on the way up.
    EXPECT_TRUE(onCurve(3240, 4500));
    EXPECT_TRUE(onCurve(3240, 6750));
    // Covers rows 0 to 198, ending just above the axis at row 200.
    EXPECT_EQ(curvePixels(QRect(0, 0, kSurfaceWidthPx, 2985 / 15)), 0);
    EXPECT_EQ(curvePixels(QRect(0, 0, 3240 / 15 - 2, kSurfaceHeightPx)), 0);
    EXPECT_EQ(curvePixels(QRect(3240 / 15 + 2, 0, kSurfaceWidthPx, kSurfaceHeightPx)), 0);
    EXPECT_EQ(caption(), QStringLiteral("Plotting Function preset "));
}

TEST_F(PlotCommand, PolynomialRunsOnAboveTheFrame)
{
    // y = x^2 leaves the frame at |x| = 3.16 and the window at about 3.37.
    preset({0, 1, 0, 0}, "10", "10");
    ASSERT_TRUE(plot());
    for (double x : {-3.3, -3.2, 3.2, 3.3}) {
        const QPointF p = screenPoint(x, x * x, 10, 10);
        // Makes sure that the sample really tests the strip between the top of the frame at 360
        // and that of the window at 0: x = 3.3 gives y = 10.89, at about 125 twips.
        ASSERT_LT(p.y(), 360);
        EXPECT_TRUE(onCurve(p.x(), p.y())) << x;
    }
    EXPECT_EQ(curvePixels(QRect(0, 0, (3240 - 264 * 3.4) / 15, kSurfaceHeightPx)), 0);
    EXPECT_EQ(curvePixels(QRect((3240 + 264 * 3.4) / 15 + 1, 0, kSurfaceWidthPx, kSurfaceHeightPx)), 0);
}

TEST_F(PlotCommand, TrigonometricKindsAreNotClipped)
{
    // Under y max 0.3 the sine runs far above and below the frame, and its
    // segments reach both edges of the window.
    preset({1}, "360", "0.3");
    ASSERT_TRUE(plot());
    // The amplitude is 2640 / 0.3 = 8800 twips, so the peaks lie at -5800 and 11800, well outside
    // the surface's 0 to 6825.
    EXPECT_GT(curvePixels(QRect(0, 0, kSurfaceWidthPx, 1)), 0);
    EXPECT_GT(curvePixels(QRect(0, kSurfaceHeightPx - 1, kSurfaceWidthPx, 1)), 0);
    EXPECT_EQ(pointsPlotted(k360Degrees), 5281);
}

TEST_F(PlotCommand, SegmentBeyondTheSurfaceStopsThePlot)
{
    // y max 0.000001 scales the sine beyond what the surface accepts once
    // |sin x| passes about 0.81: the plot stops there with its message.
    preset({1}, "360", "1e-6");
    ASSERT_TRUE(plot());
    EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorCannotPlot));
    const double stoppedAt = vandrel.xval.toNumber();
    // The range starts at about -pi, and the sine reaches 0.81 in size some 0.94 further on. xval
    // stays at the point that failed, so it tells where the plot stopped.
    EXPECT_GT(stoppedAt, -std::numbers::pi + 0.9);
    EXPECT_LT(stoppedAt, -std::numbers::pi + 1.0);
    // The segments drawn before stay: they fall from the axis at the left edge.
    EXPECT_TRUE(onCurve(600, 4500));
    // One step along, the curve is already about 3.1 million twips below the axis. Only the first
    // segment therefore shows, although the plot goes on for hundreds of points before it stops.
    EXPECT_EQ(curvePixels(QRect(700 / 15, 0, kSurfaceWidthPx, kSurfaceHeightPx)), 0);
    EXPECT_EQ(label("xmax"), QStringLiteral("360"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-360"));
    EXPECT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_TRUE(vandrel.simultstate.equals(-2));
}

struct ScaleCase {
    const char *name;
    char box; // 'x' or 'y'
    const char *typed;
    // Text that gives no finite double puts both ranges back to 10, even when only one box is bad.
    // A zero is a valid number, so it is kept and the plot is refused instead, with the other
    // range left as typed.
    bool fallsBack;        // to the default scale, the plot going on
    const char *labels[4]; // xmax, xmin, ymax, ymin afterwards
    const char *boxes[2];  // Textx, Texty afterwards
};
void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadScale : public PlotCommand, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BadScale, FallsBackOrRefusesToPlot)
{
    const ScaleCase &c = GetParam();
    preset({1}, c.box == 'x' ? c.typed : "360", c.box == 'y' ? c.typed : "1");
    ASSERT_TRUE(plot());

    EXPECT_EQ(label("xmax"), QString::fromLatin1(c.labels[0]));
    EXPECT_EQ(label("xmin"), QString::fromLatin1(c.labels[1]));
    EXPECT_EQ(label("ymax"), QString::fromLatin1(c.labels[2]));
    EXPECT_EQ(label("ymin"), QString::fromLatin1(c.labels[3]));
    EXPECT_EQ(text("scalebuttons", "Textx"), QString::fromLatin1(c.boxes[0]));
    EXPECT_EQ(text("scalebuttons", "Texty"), QString::fromLatin1(c.boxes[1]));
    EXPECT_FALSE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_TRUE(vandrel.simultstate.equals(-2));

    if (c.fallsBack) {
        EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorDefaults));
        // No degree scaling on this path: the sine over -10 to 10 radians.
        EXPECT_EQ(pointsPlotted(10), 5280);
        // At y max 10 the sine is only 264 twips high, less than 18 pixels, so the samples sit at
        // or near peaks, or at least well off the axis, where a flat line would not pass for the
        // curve.
        for (double x : {-3 * std::numbers::pi / 2, -2.0, std::numbers::pi / 2, 7.0}) {
            const QPointF p = screenPoint(x, std::sin(x), 10, 10);
            EXPECT_TRUE(onCurve(p.x(), p.y())) << x;
        }
    } else {
        EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorCannotPlot));
        // The refusal comes before the first segment, so not even part of a curve is left.
        EXPECT_EQ(curvePixels(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, BadScale,
    ::testing::Values(
        ScaleCase{"XmaxLetters", 'x', "abc", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"XmaxEmpty", 'x', "", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"XmaxBeyondDouble", 'x', "1e400", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"YmaxLetters", 'y', "abc", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"YmaxEmpty", 'y', "", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"YmaxBeyondDouble", 'y', "1e400", true, {"10", "-10", "10", "-10"}, {"10", "10"}},
        ScaleCase{"XmaxZero", 'x', "0", false, {"0", "0", "1", "-1"}, {"0", "1"}},
        ScaleCase{"YmaxZero", 'y', "0", false, {"360", "-360", "0", "0"}, {"360", "0"}}),
    [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

TEST_F(PlotCommand, StepTooLargeForDoublePrecisionIsRefused)
{
    // 2 * 1e308 overflows: the step across the axis cannot be computed.
    preset({0, 0, 1, 0}, "1e308", "10");
    ASSERT_TRUE(plot());
    EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorCannotPlot));
    EXPECT_EQ(curvePixels(), 0);
    // 1e308 is itself a finite double, so unlike 1e400 it does not bring back the default scale,
    // and the label keeps the typed value.
    EXPECT_EQ(label("xmax"), QStringLiteral("1e308"));
}

struct MirrorCase {
    const char *name;
    const char *xmax, *ymax;
    // Keep the typed sign. With X = -10 the step is negative too, so x runs from 10 down to -10,
    // and pointsPlotted still gives a positive count because both signs cancel.
    double X, Y;
    const char *xminAfter, *yminAfter;
};
void PrintTo(const MirrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class MirroredScale : public PlotCommand, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredScale, CurveAgreesWithTheLabels)
{
    const MirrorCase &c = GetParam();
    const Model line{0, 0, 0.5, 1};
    preset(line, c.xmax, c.ymax);
    ASSERT_TRUE(plot());
    EXPECT_EQ(label("xmin"), QString::fromLatin1(c.xminAfter));
    EXPECT_EQ(label("ymin"), QString::fromLatin1(c.yminAfter));
    EXPECT_EQ(pointsPlotted(c.X), 5280);
    // Leaves out x = 0 and x = -2: the first stays in place when x is mirrored, and the second has
    // y = 0 and stays in place when y is. At x = 4, y = 3, a negative X moves the point from 4296
    // to 2184 twips.
    for (double x : {-8.0, -4.0, 4.0, 8.0}) {
        const QPointF mirrored = screenPoint(x, expectedValue(line, x), c.X, c.Y);
        const QPointF plain = screenPoint(x, expectedValue(line, x), 10, 10);
        EXPECT_TRUE(onCurve(mirrored.x(), mirrored.y())) << x;
        EXPECT_FALSE(onCurve(plain.x(), plain.y())) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MirroredScale,
                         ::testing::Values(MirrorCase{"XmaxNegative", "-10", "10", -10, 10, "10", "-10"},
                                           MirrorCase{"YmaxNegative", "10", "-10", 10, -10, "-10", "10"}),
                         [](const ::testing::TestParamInfo<MirrorCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(PlotCommand, FallbackClearsWhatWasDrawnBefore)
{
    preset({1}, "abc", "1");
    // A mark on the transient layer, as a trace marker would be.
    surface().line(3000, 1500, 4000, 1500, engine::kCurveColour);
    // Proves that the mark was there, so that its absence later means something. It lies 1500
    // twips above the axis, out of reach of the fallback sine with its 264, which therefore cannot
    // cover the place again.
    ASSERT_TRUE(onCurve(3500, 1500));
    ASSERT_TRUE(plot());
    EXPECT_FALSE(onCurve(3500, 1500));
    EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorDefaults));
}

TEST_F(PlotCommand, ScaleWindowClosedByThePupilComesBackAtTen)
{
    preset({0, 0, 1, 0}, "20", "5");
    desktop.close("scalebuttons");
    ASSERT_TRUE(plot());
    EXPECT_EQ(label("xmax"), QStringLiteral("10"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_EQ(label("ymin"), QStringLiteral("-10"));
    // The scale goes back to 10 here without the message that bad text brings, and the window
    // itself stays hidden: only the values are back.
    EXPECT_EQ(caption(), QStringLiteral("Plotting Function preset "));
    EXPECT_FALSE(windowShown("scalebuttons"));
    EXPECT_TRUE(onCurve(3240 + 264 * 5, 3000 - 264 * 5));
}

TEST_F(PlotCommand, ButtonStaysDisabledUntilTheNextGraphPaper)
{
    preset({1}, "360", "1");
    ASSERT_TRUE(plot());
    EXPECT_FALSE(plot());
    // Does two things the second plot depends on: it enables the button and removes the old curve.
    // The typed scale is not entered again.
    vandrel.plotfun();
    EXPECT_EQ(curvePixels(), 0);
    EXPECT_TRUE(plot());
    EXPECT_GT(curvePixels(), 0);
}

struct EntryCase {
    const char *name;
    int kind;
    const char *window, *box, *typed;
    bool plots;
};
void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadEntryBox : public PlotCommand, public ::testing::WithParamInterface<EntryCase> {};

// Kind 0 needs each of its boxes to be a number. The sine does not use the slope or the square, so
// bad text there does no harm, but the constant must be a number even though the sine's formula
// has none.
TEST_P(BadEntryBox, StopsOnlyTheKindsThatReadIt)
{
    const EntryCase &c = GetParam();
    vandrel.clearup();
    vandrel.functype = short(c.kind);
    entry(c.window, {{c.box, c.typed}});
    vandrel.plotfun();
    // Kind 0 stays at the default scale, which is why its label is expected to read 10 at the end.
    if (c.kind != 0) {
        ASSERT_TRUE(type("scalebuttons", "Textx", "360"));
        ASSERT_TRUE(type("scalebuttons", "Texty", "1"));
    }
    ASSERT_TRUE(plot());
    if (c.plots) {
        EXPECT_TRUE(caption().startsWith(QStringLiteral("plotting function y = ")))
            << caption().toStdString();
        // Both cases that plot are the sine under 360, so one range serves for them.
        EXPECT_EQ(pointsPlotted(k360Degrees), 5281);
    } else {
        EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorCannotPlot));
        EXPECT_EQ(curvePixels(), 0);
    }
    // Checked for either outcome: a plot stopped by a bad box still leaves the scale in the
    // labels.
    EXPECT_EQ(label("xmax"), c.kind == 0 ? QStringLiteral("10") : QStringLiteral("360"));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BadEntryBox,
    ::testing::Values(EntryCase{"LinearSlopeEmpty", 0, "Linear", "inputamult", "", false},
                      EntryCase{"LinearSlopeLetters", 0, "Linear", "inputamult", "abc", false},
                      EntryCase{"LinearConstantEmpty", 0, "Linear", "inputcon", "", false},
                      EntryCase{"LinearConstantLetters", 0, "Linear", "inputcon", "abc", false},
                      EntryCase{"QuadraticSquareEmpty", 0, "Inputquad", "inputasmult", "", false},
                      EntryCase{"QuadraticSquareLetters", 0, "Inputquad", "inputasmult", "abc", false},
                      EntryCase{"SineIgnoresLinearSlope", 1, "Linear", "inputamult", "abc", true},
                      EntryCase{"SineIgnoresQuadraticSquare", 1, "Inputquad", "inputasmult", "", true},
                      EntryCase{"SineReadsLinearConstant", 1, "Linear", "inputcon", "abc", false},
                      EntryCase{"SineReadsQuadraticConstant", 1, "Inputquad", "inputcon", "", false}),
    [](const ::testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

struct CaptionCase {
    const char *name;
    // Empty braces in the table leave null pointers here, and the test looks at the first one
    // alone to decide whether to show the window.
    const char *linear[2];    // inputamult, inputcon; nullptr: window not shown
    const char *quadratic[3]; // inputasmult, inputamult, inputcon
    const char *caption;
    const char *coefficients[3]; // asmult, amult, con afterwards
};
void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryCaption : public PlotCommand, public ::testing::WithParamInterface<CaptionCase> {};

// The sign of the constant decides how the equation ends: 1 is joined with a plus, -3 brings its
// own minus and 0 is left out. The quadratic joins its middle term with a plus whatever its sign,
// so -2 reads + -2x, and it keeps a space after that x, which stays at the end when the constant
// is 0.
TEST_P(EntryCaption, WritesTheEquationFromTheShowingWindow)
{
    const CaptionCase &c = GetParam();
    vandrel.clearup();
    if (c.linear[0])
        entry("Linear", {{"inputamult", c.linear[0]}, {"inputcon", c.linear[1]}});
    if (c.quadratic[0])
        entry(
            "Inputquad",
            {{"inputasmult", c.quadratic[0]}, {"inputamult", c.quadratic[1]}, {"inputcon", c.quadratic[2]}});
    vandrel.plotfun();
    ASSERT_TRUE(plot());

    EXPECT_EQ(caption(), QString::fromLatin1(c.caption));
    const forms::Value *coefficients[] = {&vandrel.asmult, &vandrel.amult, &vandrel.con};
    for (int i = 0; i < 3; ++i) {
        // A typed coefficient is expected as its text, not as a number; null stands for a box that
        // no showing window has, whose coefficient is still the number 0.
        if (c.coefficients[i])
            EXPECT_EQ(*coefficients[i], Value(QString::fromLatin1(c.coefficients[i]))) << i;
        else
            EXPECT_EQ(*coefficients[i], Value(0)) << i;
    }
    // The curve is the entered function.
    const Model m{0, vandrel.asmult.toNumber(), vandrel.amult.toNumber(), vandrel.con.toNumber()};
    // For 2x + 1 this is y = 3, at (3504, 2208); for the quadratic 1, -2, -3 it is y = -4, at
    // (3504, 4056).
    const QPointF p = screenPoint(1, expectedValue(m, 1), 10, 10);
    EXPECT_TRUE(onCurve(p.x(), p.y()));
}

INSTANTIATE_TEST_SUITE_P(
    Equations, EntryCaption,
    ::testing::Values(
        CaptionCase{
            "LinearPositiveConstant", {"2", "1"}, {}, "plotting function y = 2x + 1", {nullptr, "2", "1"}},
        CaptionCase{
            "LinearNegativeConstant", {"2", "-3"}, {}, "plotting function y = 2x-3", {nullptr, "2", "-3"}},
        CaptionCase{"LinearZeroConstant", {"2", "0"}, {}, "plotting function y = 2x", {nullptr, "2", "0"}},
        CaptionCase{
            "QuadraticAllOnes", {}, {"1", "1", "1"}, "plotting function y = 1x^2 + 1x  + 1", {"1", "1", "1"}},
        CaptionCase{"QuadraticNegatives",
                    {},
                    {"1", "-2", "-3"},
                    "plotting function y = 1x^2 + -2x -3",
                    {"1", "-2", "-3"}},
        CaptionCase{"QuadraticZeroConstant",
                    {},
                    {"1", "1", "0"},
                    "plotting function y = 1x^2 + 1x ",
                    {"1", "1", "0"}},
        CaptionCase{"BothShowingQuadraticWins",
                    {"2", "1"},
                    {"1", "-2", "-3"},
                    "plotting function y = 1x^2 + -2x -3",
                    {"1", "-2", "-3"}}),
    [](const ::testing::TestParamInfo<CaptionCase> &info) { return std::string(info.param.name); });

TEST_F(PlotCommand, EquationReplacesTheFallbackMessage)
{
    vandrel.clearup();
    entry("Linear", {{"inputamult", "2"}, {"inputcon", "1"}});
    vandrel.plotfun();
    ASSERT_TRUE(type("scalebuttons", "Textx", "abc"));
    ASSERT_TRUE(plot());
    // With an entry window showing, the equation is written after the fallback message and hides
    // it. The 10 now in Textx is what still shows that the scale was replaced.
    EXPECT_EQ(caption(), QStringLiteral("plotting function y = 2x + 1"));
    EXPECT_EQ(text("scalebuttons", "Textx"), QStringLiteral("10"));
    EXPECT_TRUE(onCurve(3240 + 264, 3000 - 3 * 264));
}

TEST_F(PlotCommand, CoefficientsCopiedBeforeAFailureKeepTheirTexts)
{
    vandrel.clearup();
    entry("Linear", {{"inputamult", "abc"}, {"inputcon", "5"}});
    vandrel.plotfun();
    // Typed after plotfun has already copied abc, so finding xyz below shows that the plot copies
    // the boxes again by itself.
    ASSERT_TRUE(type("Linear", "inputamult", "xyz"));
    ASSERT_TRUE(plot());
    EXPECT_EQ(caption(), QString::fromLatin1(engine::kErrorCannotPlot));
    // The copy is made as text before any conversion fails, so the unusable text stays in the
    // coefficient and is not set back to 0.
    EXPECT_EQ(vandrel.amult, Value("xyz"));
    EXPECT_EQ(vandrel.con, Value("5"));
}

} // namespace
