#include "support/session.h"

namespace {

// RGB(255, 255, 128) XOR white.
constexpr QRgb kMarkerOnWhite = qRgb(0, 0, 127);

class TraceSession : public support::EngineSession {
protected:
    // What a preset does: back to neutral, the function as numbers, the
    // graph paper.
    void preset(double a2, double a1, double c)
    {
        vandrel.clearup();
        vandrel.asmult = a2;
        vandrel.amult = a1;
        vandrel.con = c;
        if (a2 != 0)
            vandrel.quadflag = 1;
        else
            vandrel.linearflag = 1;
        vandrel.plotfun();
    }

    // Screen place at the default scale, 264 twips to a unit.
    static double sx(double x) { return 3240 + 264 * x; }
    static double sy(double y) { return 3000 - 264 * y; }

    static QRect markerArea(double xTwips, double yTwips) { return around(xTwips, yTwips, 5); }
    QImage part(const QImage &image, double xTwips, double yTwips)
    {
        return image.copy(markerArea(xTwips, yTwips));
    }
    // A marker shows where the screen differs from the paper beneath and
    // white paper has turned to the marker's XOR colour.
    bool markerAt(const QImage &paper, double xTwips, double yTwips)
    {
        return part(screen(), xTwips, yTwips) != part(paper, xTwips, yTwips) &&
               pixelsOf(kMarkerOnWhite, markerArea(xTwips, yTwips)) > 0;
    }
    bool untouched(const QImage &paper, double xTwips, double yTwips)
    {
        return part(screen(), xTwips, yTwips) == part(paper, xTwips, yTwips);
    }
};

struct ReadoutCase {
    const char *name;
    double asmult, amult, con;
    const char *textx, *texty; // typed; nullptr keeps "10"
    int value;
    const char *x, *y;
};

void PrintTo(const ReadoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class TraceReadouts : public TraceSession, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(TraceReadouts, XAndYAsNumberText)
{
    const ReadoutCase &c = GetParam();
    preset(c.asmult, c.amult, c.con);
    if (c.textx) {
        ASSERT_TRUE(type("scalebuttons", "Textx", c.textx));
    }
    if (c.texty) {
        ASSERT_TRUE(type("scalebuttons", "Texty", c.texty));
    }
    ASSERT_TRUE(scroll(c.value));
    EXPECT_EQ(label("xvaltext"), QString::fromUtf8(c.x));
    EXPECT_EQ(label("yvaltext"), QString::fromUtf8(c.y));
    EXPECT_EQ(label("xmax"), text("scalebuttons", "Textx"));
    EXPECT_EQ(label("ymax"), text("scalebuttons", "Texty"));
    EXPECT_EQ(label("xmin"), QStringLiteral("-10")) << "the minimum labels are not written";
    EXPECT_EQ(label("ymin"), QStringLiteral("-10"));
    EXPECT_EQ(surface().rasterMode(), forms::RasterMode::CopyPen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TraceReadouts,
    ::testing::Values(ReadoutCase{"OneDivisionOnTwoXPlusOne", 0, 2, 1, nullptr, nullptr, 264, "1", "3"},
                      ReadoutCase{"FifteenDigits", 0, 2, 1, nullptr, nullptr, 100, "0.378787878787879",
                                  "1.75757575757576"},
                      ReadoutCase{"RightEnd", 0, 2, 1, nullptr, nullptr, 2640, "10", "21"},
                      ReadoutCase{"LeftEnd", 0, 2, 1, nullptr, nullptr, -2640, "-10", "-19"},
                      ReadoutCase{"LeftOfTheOrigin", 0, 2, 1, nullptr, nullptr, -264, "-1", "-1"},
                      ReadoutCase{"SquareAboveTheWindow", 1, 0, 0, nullptr, nullptr, 1320, "5", "25"},
                      ReadoutCase{"SquareMinusFourX", 1, -4, 0, nullptr, nullptr, 528, "2", "-4"},
                      // 3 x 9.91666666666667^2 = 295.02083333333353...: the square comes first.
                      ReadoutCase{"SquareBeforeItsCoefficient", 3, 0, 0, nullptr, nullptr, -2618,
                                  "-9.91666666666667", "295.020833333334"},
                      ReadoutCase{"TypedXMaxTwenty", 0, 2, 1, "20", nullptr, 264, "2", "5"},
                      ReadoutCase{"TypedXMaxTwentyAtTheRightEnd", 0, 2, 1, "20", nullptr, 2640, "20", "41"},
                      ReadoutCase{"YMaxLeavesTheReadouts", 0, 2, 1, nullptr, "5", 264, "1", "3"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TraceSession, FirstStepOfTheRunLeavesAMarkerOnTheYAxis)
{
    preset(0, 2, 1);
    const QImage paper = screen();
    ASSERT_TRUE(scroll(264));
    EXPECT_TRUE(markerAt(paper, 3240, sy(1)));
    EXPECT_TRUE(markerAt(paper, sx(1), sy(3)));
    EXPECT_EQ(surface().rasterMode(), forms::RasterMode::CopyPen);
}

TEST_F(TraceSession, SteadyTracingShowsOneMovingMarker)
{
    preset(0, 2, 1);
    const QImage paper = screen();
    ASSERT_TRUE(scroll(264));
    ASSERT_TRUE(scroll(528));
    EXPECT_TRUE(untouched(paper, sx(1), sy(3)));
    EXPECT_TRUE(markerAt(paper, sx(2), sy(5)));
    EXPECT_TRUE(markerAt(paper, 3240, sy(1))) << "the run's first marker stays";
    ASSERT_TRUE(scroll(-264));
    EXPECT_TRUE(untouched(paper, sx(2), sy(5)));
    EXPECT_TRUE(markerAt(paper, sx(-1), sy(-1)));
}

TEST_F(TraceSession, StepAfterAScaleChangeLeavesTheOldPointMarked)
{
    preset(0, 2, 1);
    ASSERT_TRUE(scroll(264));
    ASSERT_TRUE(type("scalebuttons", "Textx", "20"));
    const QImage paper = screen();
    ASSERT_TRUE(scroll(528));
    EXPECT_EQ(label("xvaltext"), QStringLiteral("4"));
    EXPECT_EQ(label("yvaltext"), QStringLiteral("9"));
    // x = 1 under the new scale, and x = 4.
    EXPECT_TRUE(markerAt(paper, 3240 + 132, sy(3)));
    EXPECT_TRUE(markerAt(paper, 3240 + 528, sy(9)));
}

struct PlotCase {
    const char *name;
    const char *entry; // menu item that opens y = x + 1 in Linear
    const char *button;
};

void PrintTo(const PlotCase &c, std::ostream *os)
{
    *os << c.name;
}

class TraceAfterPlot : public TraceSession, public ::testing::WithParamInterface<PlotCase> {};

// The plot leaves x just past the right end of the axis: the first step
// marks the curve's end there, and that marker stays.
TEST_P(TraceAfterPlot, FirstStepLeavesASecondMarkerAtTheEndOfTheCurve)
{
    const PlotCase &c = GetParam();
    ASSERT_TRUE(menu(c.entry));
    ASSERT_TRUE(click("Vandrel", c.button));
    const QImage curve = screen();
    const double endX = 5880, endY = sy(11);
    ASSERT_TRUE(scroll(264));
    EXPECT_TRUE(markerAt(curve, endX, endY));
    EXPECT_TRUE(markerAt(curve, sx(1), sy(2)));
    ASSERT_TRUE(scroll(528));
    EXPECT_TRUE(markerAt(curve, endX, endY));
    EXPECT_TRUE(untouched(curve, sx(1), sy(2)));
    EXPECT_TRUE(markerAt(curve, sx(2), sy(3)));
}

INSTANTIATE_TEST_SUITE_P(Plots, TraceAfterPlot,
                         ::testing::Values(PlotCase{"Simultaneous", "simult", "Simultaneous"},
                                           PlotCase{"PlotFunction", "Singl", "Plotfunction"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TraceSession, AClearRemovesTheMarkersAndTheNextStepMarksTheOldPoint)
{
    preset(0, 2, 1);
    const QImage paper = screen();
    ASSERT_TRUE(scroll(264));
    ASSERT_TRUE(click("Vandrel", "Clear"));
    EXPECT_TRUE(untouched(paper, sx(1), sy(3)));
    ASSERT_TRUE(scroll(528));
    EXPECT_TRUE(markerAt(paper, sx(1), sy(3)));
    EXPECT_TRUE(markerAt(paper, sx(2), sy(5)));
}

// A marker far beyond the window is not drawn, and the readouts still show
// the point.
TEST_F(TraceSession, PointFarBeyondTheWindow)
{
    preset(0, 1e300, 0);
    const QImage paper = screen();
    ASSERT_TRUE(scroll(2640));
    EXPECT_EQ(label("xvaltext"), QStringLiteral("10"));
    EXPECT_EQ(label("yvaltext"), QStringLiteral("1e+301"));
    EXPECT_TRUE(markerAt(paper, 3240, 3000)) << "the run's first point, x = 0";
    const QImage afterFirst = screen();
    // From one far point to another: no circle either way.
    ASSERT_TRUE(scroll(264));
    EXPECT_EQ(label("yvaltext"), QStringLiteral("1e+300"));
    EXPECT_EQ(screen(), afterFirst);
    EXPECT_EQ(surface().rasterMode(), forms::RasterMode::CopyPen);
}

struct FailureCase {
    const char *name;
    const char *slope;         // typed into Linear's slope box, then "Single" again
    const char *textx, *texty; // typed afterwards
    int value;
    const char *x, *y; // the readouts afterwards
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class TraceFailure : public TraceSession, public ::testing::WithParamInterface<FailureCase> {};

// A step that cannot be computed draws nothing and leaves the pen in copy
// mode. A bad scale leaves the readouts on the last good point (y = x + 1 at
// x = 1); a bad y beside a new x leaves the y readout empty.
TEST_P(TraceFailure, EndsBeforeDrawing)
{
    const FailureCase &c = GetParam();
    ASSERT_TRUE(menu("Singl"));
    ASSERT_TRUE(scroll(264));
    ASSERT_EQ(label("yvaltext"), QStringLiteral("2"));
    if (c.slope) {
        ASSERT_TRUE(type("Linear", "inputamult", c.slope));
        ASSERT_TRUE(menu("Singl"));
    }
    if (c.textx) {
        ASSERT_TRUE(type("scalebuttons", "Textx", c.textx));
    }
    if (c.texty) {
        ASSERT_TRUE(type("scalebuttons", "Texty", c.texty));
    }
    const QImage before = screen();
    ASSERT_TRUE(scroll(c.value));

    EXPECT_EQ(label("xvaltext"), QString::fromUtf8(c.x));
    EXPECT_EQ(label("yvaltext"), QString::fromUtf8(c.y));
    EXPECT_EQ(label("xmax"), text("scalebuttons", "Textx"));
    EXPECT_EQ(label("ymax"), text("scalebuttons", "Texty"));
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(surface().rasterMode(), forms::RasterMode::CopyPen);
}

INSTANTIATE_TEST_SUITE_P(
    Uncomputable, TraceFailure,
    ::testing::Values(FailureCase{"XMaxEmpty", nullptr, "", nullptr, 528, "1", "2"},
                      FailureCase{"XMaxLetters", nullptr, "abc", nullptr, 528, "1", "2"},
                      FailureCase{"XMaxZero", nullptr, "0", nullptr, 528, "1", "2"},
                      FailureCase{"YMaxZero", nullptr, nullptr, "0", 528, "1", "2"},
                      FailureCase{"YMaxNearZero", nullptr, nullptr, "1e-320", 528, "1", "2"},
                      FailureCase{"SlopeLetters", "abc", nullptr, nullptr, 528, "2", ""},
                      FailureCase{"SlopeEmpty", "", nullptr, nullptr, 528, "2", ""},
                      FailureCase{"ValueBeyondDoubleRange", "1e308", nullptr, nullptr, 2640, "10", ""},
                      // The x text, rounded toward zero, reads back; x squared does not fit.
                      FailureCase{"XAtTheEdgeOfTheRange", nullptr, "1.7976931348623157e308", nullptr, 2640,
                                  "1.79769313486231e+308", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
