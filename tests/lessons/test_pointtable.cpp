/*
 * Drives the plotting lesson through menu picks, typing and button clicks, then checks control
 * positions, messages, drawn pixels and the step counter. A point takes two clicks: the x half
 * slides the marker along the axis, and the y half moves it up or down, draws the cross and
 * returns the marker to rest. The refresh hook stores a Frame at each refresh and plot() empties
 * that list before it clicks, so a test reads the path of its latest click. Positions are in
 * twips, 15 to a pixel, from an origin at 3190, 2950, with 2640 twips standing for the scale
 * maximum on either axis.
 */
#include "support/programsession.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

using forms::Control;

namespace {

// qRgb sets full alpha, and pixels are compared as whole QRgb values, so a shade that is off by
// one does not count.
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kCrossRed = qRgb(10, 0, 0);
const QString kError = "We can't plot this value check the scale max and min are big enough";
// The trailing space is part of the text; frames are compared with the whole string.
const QString kOffscreen = "Offscreen rescale and repeat ";

// Marker corner in twips and message text as they stood at one refresh.
struct Frame {
    int left, top;
    QString message;
};

class PointTable : public support::ProgramSession {
protected:
    void SetUp() override
    {
        // The hook goes in before the lesson opens, so refreshes during opening may be recorded
        // too; plot() discards them.
        desktop.setRefreshHook([this] {
            const Control &m = marker();
            frames.push_back({m.left(), m.top(), message().text()});
        });
        ASSERT_TRUE(desktop.menu("Plotting"));
    }

    Control &marker() { return vandrel.ctl("Shape1"); }
    Control &message() { return vandrel.ctl("plottext"); }
    Control &hand() { return vandrel.ctl("Databox", "Indicator"); }
    Control &box(const QString &name) { return vandrel.window("Databox").control(name); }
    int plotstep() const { return system.lessons.plotstep; }

    // Returns the click's result instead of asserting, so that the caller's ASSERT_TRUE ends the
    // test itself.
    bool plot()
    {
        frames.clear();
        return desktop.click("Databox", "Command1");
    }
    // ASSERT_TRUE needs a void function and returns only from the function it stands in.
    void type(const char *name, const char *text) { ASSERT_TRUE(desktop.type("Databox", name, text)); }
    void scale(const char *xmax, const char *ymax)
    {
        ASSERT_TRUE(desktop.type("scalebuttons", "Textx", xmax));
        ASSERT_TRUE(desktop.type("scalebuttons", "Texty", ymax));
    }

    const QImage &screen() { return vandrel.surface().screen(); }
    int countColour(QRgb colour, QRect area = {})
    {
        const QImage &img = screen();
        // A null area means the whole screen. This test comes before the clipping, so an area
        // wholly off the screen counts as 0 and is not widened to the full image.
        if (area.isNull())
            area = img.rect();
        area = area.intersected(img.rect());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += img.pixel(x, y) == colour;
        return n;
    }
    // The pixels of the cross whose marker corner is (mx, my) in twips.
    QRect crossArea(double mx, double my)
    {
        // The cross spans 10 to 77 twips right of the corner and 20 to 97 below it, plus a pixel
        // of margin. Corner (3454, 2686) gives pixels 229 to 236 across and 179 to 186 down. Floor
        // keeps rounding in one direction for negative coordinates as well, where a plain cast
        // would round towards zero.
        return QRect(QPoint(int(std::floor((mx + 10) / 15)) - 1, int(std::floor((my + 20) / 15)) - 1),
                     QPoint(int(std::floor((mx + 77) / 15)) + 1, int(std::floor((my + 97) / 15)) + 1));
    }
    // The pixel at the start of a line, with one pixel of slack.
    bool colourNear(double xTwips, double yTwips, QRgb colour)
    {
        // There is no clipping here, so the point must lie at least one pixel inside the screen.
        const int px = int(xTwips / 15), py = int(yTwips / 15);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (screen().pixel(px + dx, py + dy) == colour)
                    return true;
        return false;
    }

    std::vector<Frame> frames;
};

// The marker's journey along one axis, each position once.
void expectJourney(const std::vector<Frame> &frames, bool alongX, int fixed, int from, int to)
{
    const int dir = to >= from ? 1 : -1;
    // One frame per twip with both ends included: 3180 to 3444 needs 265 frames, and a journey of
    // no length needs one.
    ASSERT_EQ(frames.size(), size_t(std::abs(to - from) + 1));
    for (size_t i = 0; i < frames.size(); ++i) {
        const int p = from + dir * int(i);
        ASSERT_EQ(alongX ? frames[i].left : frames[i].top, p) << i;
        ASSERT_EQ(alongX ? frames[i].top : frames[i].left, fixed) << i;
    }
}

TEST_F(PointTable, SetUpOpensTheTableOnAHundredScale)
{
    auto &v = system.vandrel;
    EXPECT_TRUE(v.showing("Databox"));
    EXPECT_TRUE(v.showing("scalebuttons"));
    EXPECT_FALSE(v.showing("Linear"));
    EXPECT_EQ(v.ctl("scalebuttons", "Texty").text(), "100");
    EXPECT_EQ(v.ctl("scalebuttons", "Textx").text(), "10");
    EXPECT_EQ(v.ctl("ymax").text(), "100");
    EXPECT_EQ(v.ctl("ymin").text(), "-100");
    EXPECT_EQ(v.ctl("xmax").text(), "10");
    for (const char *name :
         {"Shape1", "plottext", "x", "y", "xmax", "xmin", "ymax", "ymin", "Line1", "Line2", "Line3", "Line4",
          "Line5", "Line6", "Line7", "Line8", "Line9", "Line10", "HScroll1"})
        EXPECT_TRUE(v.ctl(name).isVisible()) << name;
    for (const char *name :
         {"Label1", "Nexttutorial", "Zero", "xneg", "yneg", "Pointer1", "Pointer2", "Pointer3", "Pointer4",
          "Pointer5", "Pointer6", "Maxmintext", "maxmintext2", "Plotfunction", "Clear"})
        EXPECT_FALSE(v.ctl(name).isVisible()) << name;
    EXPECT_EQ(v.ctl("x").text(), "x");
    EXPECT_EQ(marker().left(), 3180);
    EXPECT_EQ(marker().top(), 2940);
    EXPECT_TRUE(message().text().startsWith("Use the Plot button"));
    EXPECT_TRUE(hand().isVisible());
    EXPECT_EQ(hand().left(), 825);

    // The tick marks, on the persistent layer, counted with yval and tickpos.
    const QImage &layer = v.surface().persistentLayer();
    EXPECT_FALSE(v.surface().persistence());
    // Integer division picks pixel (212, 6), on the topmost tick mark.
    EXPECT_EQ(layer.pixel(3190 / 15, 100 / 15 + 0), kBlue);
    EXPECT_EQ(v.yval.toNumber(), 5880 + 264);
    // 22 marks at 264 twips apart, starting from 100, leave the counter one step past the last
    // mark, at 5908.
    EXPECT_EQ(v.tickpos.toNumber(), 100 + 22 * 264);
}

TEST_F(PointTable, TwentyClicksPlotTheDesignedTable)
{
    // The table starts with x = k and y = 10k. For k = 3 the marker goes to 3190 + 792 = 3982,
    // then up to 2950 - 792 = 2158, and the hand stands at 1080 + 960 + 45 = 2085.
    for (int k = 1; k <= 10; ++k) {
        const double markerx = 3190 + k * 2640.0 / 10;
        const int markery = 2950 - int(std::lround(10 * k * 2640.0 / 100));
        const int top = 1080 + 480 * (k - 1) + 45;
        const QRect cross = crossArea(markerx, markery);

        ASSERT_TRUE(plot());
        EXPECT_EQ(plotstep(), 2 * k - 1);
        EXPECT_TRUE(hand().isVisible());
        EXPECT_EQ(hand().left(), 840);
        EXPECT_EQ(hand().top(), top);
        // The x half keeps the marker 10 twips left of and above the point's path; the y half
        // below runs on markerx and 2950 themselves.
        expectJourney(frames, true, 2940, 3180, int(markerx) - 10);
        EXPECT_EQ(marker().left(), int(markerx) - 10);
        EXPECT_EQ(marker().top(), 2940);
        EXPECT_EQ(message().text(), QString("We go along to   %1 (x value)").arg(k));
        // Neighbouring points are 264 twips, over 17 pixels, apart in both directions, so earlier
        // crosses cannot reach into this area.
        EXPECT_EQ(countColour(kCrossRed, cross), 0) << "no cross before the y half";

        ASSERT_TRUE(plot());
        // The counter is odd after an x half and even after a y half; the twentieth step wraps to
        // 0.
        EXPECT_EQ(plotstep(), k == 10 ? 0 : 2 * k);
        EXPECT_EQ(hand().left(), 1920);
        EXPECT_EQ(hand().top(), top);
        expectJourney(frames, false, int(markerx), 2950, markery);
        EXPECT_EQ(system.lessons.markery, markery);
        EXPECT_EQ(marker().left(), 3180);
        EXPECT_EQ(marker().top(), 2940);
        EXPECT_EQ(message().text(), QString("Then up or down to   %1  (y value)").arg(10 * k));
        // The cross: dark red from its top left, blue from its bottom left.
        EXPECT_TRUE(colourNear(markerx + 10, markery + 30, kCrossRed)) << k;
        EXPECT_TRUE(colourNear(markerx + 10, markery + 90, kBlue)) << k;
        EXPECT_GT(countColour(kCrossRed, cross), 2) << k;
    }
    EXPECT_EQ(plotstep(), 0);
    // Both counts match only if every cross pixel lies in the upper right quadrant, where all ten
    // points belong.
    EXPECT_EQ(countColour(kCrossRed),
              countColour(kCrossRed, QRect(QPoint(3190 / 15, 0), QPoint(6000 / 15, 3000 / 15))));

    // The twenty-first click starts the table again; the crosses stay.
    const int crossPixels = countColour(kCrossRed);
    ASSERT_TRUE(plot());
    EXPECT_EQ(plotstep(), 1);
    EXPECT_EQ(hand().top(), 1125);
    EXPECT_EQ(message().text(), "We go along to   1 (x value)");
    EXPECT_EQ(countColour(kCrossRed), crossPixels);
    EXPECT_EQ(frames.size(), 265u);
}

TEST_F(PointTable, EachPlotRedrawsTheTickMarks)
{
    // Cleared off the screen (with persistence off) by a typed scale.
    scale("10", "100");
    vandrel.surface().setPersistence(false);
    vandrel.surface().clear();
    const QImage before = screen().copy();
    ASSERT_TRUE(plot());
    // 22 y marks along the column at 3190 twips, whatever was there.
    int runs = 0;
    bool in = false;
    for (int y = 0; y < screen().height(); ++y) {
        const bool blue = screen().pixel(3190 / 15, y) == kBlue;
        // Counts the pixels where blue begins, so a mark several pixels thick still counts once.
        runs += blue && !in;
        in = blue;
    }
    EXPECT_EQ(runs, 22);
    EXPECT_EQ(vandrel.yval.toNumber(), 5880 + 264) << "the main window's counters untouched";
}

TEST_F(PointTable, ZeroValuesMoveToASinglePosition)
{
    type("x1", "0");
    type("y1", "0");
    ASSERT_TRUE(plot());
    // Start and end coincide, yet one refresh is still expected.
    expectJourney(frames, true, 2940, 3180, 3180);
    EXPECT_EQ(system.lessons.markerx, 3190);
    ASSERT_TRUE(plot());
    expectJourney(frames, false, 3190, 2950, 2950);
}

TEST_F(PointTable, NegativeXMovesLeft)
{
    type("x1", "-5");
    ASSERT_TRUE(plot());
    // Five units of 264 twips to the left end at 1860, so the frames must count downwards.
    expectJourney(frames, true, 2940, 3180, 3190 - 5 * 264 - 10);
    EXPECT_EQ(message().text(), "We go along to   -5 (x value)");
}

TEST_F(PointTable, OffscreenWarningStandsWhileTheMarkerTravels)
{
    type("x1", "11");
    ASSERT_TRUE(plot());
    expectJourney(frames, true, 2940, 3180, 6094 - 10);
    // Even the last frame holds the warning; the value message replaces it after the final
    // refresh.
    for (const Frame &f : frames)
        ASSERT_EQ(f.message, kOffscreen);
    EXPECT_EQ(message().text(), "We go along to   11 (x value)");
}

TEST_F(PointTable, PointAboveTheWindowIsPlottedOffscreen)
{
    type("y1", "120");
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    // 120 units of 26.4 twips are 3168, and 2950 - 3168 = -218.
    EXPECT_EQ(system.lessons.markery, -218);
    ASSERT_FALSE(frames.empty());
    // Every position on the window is shown; beyond it the marker is unseen.
    EXPECT_EQ(frames.front().top, 2950);
    EXPECT_EQ(frames.back().top, -218);
    // The loop ends at top -134: the marker must go on being refreshed a little way past the
    // window's upper edge.
    for (int i = 0; i < 2950 + 135; ++i) {
        ASSERT_EQ(frames[i].top, 2950 - i);
        ASSERT_EQ(frames[i].message, kOffscreen);
    }
    EXPECT_EQ(message().text(), "Then up or down to   120  (y value)");
    // A point off the window still counts as plotted, whereas an error would put the counter back
    // to 0.
    EXPECT_EQ(plotstep(), 2);
    EXPECT_EQ(countColour(kCrossRed), 0) << "the cross lies above the window";
}

// Clicks that end in the error message.
struct ErrorCase {
    const char *name;
    const char *xmax, *ymax;
    const char *box, *value; // typed into the table
    int clicks;              // the last of them fails
    bool handShown;          // after the failure
    int markerLeft, markerTop;
    bool moved; // the failing click moved the marker
};

// WithParamInterface adds the parameter to a fixture that already has its own base class.
class PlotError : public PointTable, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(PlotError, StartsAgainAtTheFirstPair)
{
    const ErrorCase &tc = GetParam();
    scale(tc.xmax, tc.ymax);
    if (*tc.box)
        type(tc.box, tc.value);
    const int crossesBefore = countColour(kCrossRed);
    for (int i = 1; i < tc.clicks; ++i) {
        ASSERT_TRUE(plot());
        // Clicks before the last must succeed, or the row would be failing at the wrong step.
        ASSERT_NE(message().text(), kError) << "click " << i;
    }
    ASSERT_TRUE(plot());
    EXPECT_EQ(message().text(), kError);
    EXPECT_EQ(plotstep(), 0);
    EXPECT_EQ(hand().isVisible(), tc.handShown);
    EXPECT_EQ(marker().left(), tc.markerLeft);
    EXPECT_EQ(marker().top(), tc.markerTop);
    EXPECT_EQ(!frames.empty(), tc.moved);
    // A row that fails within pair 1 must leave no cross; LetterInX3 has drawn two by its fifth
    // click.
    if (tc.clicks <= 2) {
        EXPECT_EQ(countColour(kCrossRed), crossesBefore);
    }

    // The next click is the x half of pair 1.
    type("x1", "1");
    scale("10", "100");
    ASSERT_TRUE(plot());
    EXPECT_EQ(plotstep(), 1);
    EXPECT_EQ(message().text(), "We go along to   1 (x value)");
    EXPECT_EQ(hand().top(), 1125);
}

// Both scale maxima are checked on the first click, but a y value is not read until the y half, so
// EmptyY1 fails on click 2 with the marker left at 3180 + 264 = 3444. Positions must fit in 16
// bits: y = 2000 gives 2950 - 52800 = -49850, and y = -1200 gives 2950 + 31680 = 34630, both
// outside. CrossBeyond16Bits fails after its journey, hence the visible hand and the marker at
// rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotError,
    ::testing::Values(ErrorCase{"YMaxZero", "10", "0", "", "", 1, false, 3180, 2940, false},
                      ErrorCase{"YMaxEmpty", "10", "", "", "", 1, false, 3180, 2940, false},
                      ErrorCase{"XMaxNoNumber", "ten", "100", "", "", 1, false, 3180, 2940, false},
                      ErrorCase{"XMaxMinusZero", "-0", "100", "", "", 1, false, 3180, 2940, false},
                      ErrorCase{"LetterInX1", "10", "100", "x1", "a", 1, false, 3180, 2940, false},
                      ErrorCase{"LetterInX3", "10", "100", "x3", "a", 5, false, 3180, 2940, false},
                      ErrorCase{"EmptyY1", "10", "100", "y1", "", 2, false, 3444, 2940, false},
                      ErrorCase{"YBeyond16Bits", "10", "100", "y1", "2000", 2, false, 3444, 2940, false},
                      ErrorCase{"YBelow16Bits", "10", "100", "y1", "-1200", 2, false, 3444, 2940, false},
                      ErrorCase{"XBeyond16Bits", "10", "100", "x1", "1e6", 1, false, 3180, 2940, false},
                      ErrorCase{"XOnATinyScale", "0.001", "100", "", "", 1, false, 3180, 2940, false},
                      ErrorCase{"CrossBeyond16Bits", "10", "1", "y1", "-11.27", 2, true, 3180, 2940, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PointTable, CrossTooLowForSixteenBitsIsRefusedAfterTheJourney)
{
    scale("10", "1");
    type("y1", "-11.27");
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    // With y max 1 a unit is 2640 twips, so this is 32703. The corner fits in 16 bits, but the
    // cross's lower end, 97 further down, does not.
    const int markery = int(std::lround(2950 + 11.27 * 2640));
    EXPECT_LE(markery, 32767);
    EXPECT_GT(markery + 97, 32767);
    // The computed position is kept although the click fails, because the refusal comes only with
    // the cross.
    EXPECT_EQ(system.lessons.markery, markery);
    // It travelled all the way down, saw the y message, then went to rest.
    EXPECT_EQ(frames.back().top, markery);
    EXPECT_EQ(frames.front().message, kOffscreen);
    EXPECT_EQ(message().text(), kError);
    EXPECT_EQ(hand().left(), 1920);
    EXPECT_EQ(hand().top(), 1125);
    EXPECT_EQ(countColour(kCrossRed), 0);
}

TEST_F(PointTable, FailedComputationsKeepTheLastMarkerValues)
{
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    type("x2", "1e6");
    type("y2", "2000");
    ASSERT_TRUE(plot());
    EXPECT_EQ(system.lessons.markerx, 3190 + 264);
    EXPECT_EQ(system.lessons.markery, 2950 - 264);
    // The failure put the counter back to 0, so these clicks replay pair 1 and then fail on x2
    // again.
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    EXPECT_EQ(message().text(), kError);
    EXPECT_EQ(system.lessons.markery, 2950 - 264);
}

TEST_F(PointTable, HalfValuesRoundToEven)
{
    // 26.4 twips a unit at y max 100: 2950 - 26.4 * y ends in .5 for these.
    scale("10", "2640");
    type("y1", "-0.5");
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    EXPECT_EQ(system.lessons.markery, 2950);
    type("y2", "-1.5");
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    EXPECT_EQ(system.lessons.markery, 2952);
}

TEST_F(PointTable, ClearWipesTheCrossesAndStartsAgain)
{
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    // The third click leaves pair 2 half done, with one cross drawn and the marker out at x = 2.
    ASSERT_TRUE(plot());
    ASSERT_GT(countColour(kCrossRed), 0);
    const QString said = message().text();
    ASSERT_TRUE(desktop.click("Databox", "clear"));
    EXPECT_EQ(countColour(kCrossRed), 0);
    EXPECT_EQ(plotstep(), 0);
    EXPECT_FALSE(hand().isVisible());
    EXPECT_EQ(marker().left(), 3180 + 528) << "the marker stays on the x axis";
    EXPECT_EQ(message().text(), said);
    EXPECT_EQ(screen().pixel(3190 / 15, 364 / 15), kBlue) << "the tick marks stay";
    EXPECT_EQ(box("x2").text(), "2");
    ASSERT_TRUE(plot());
    EXPECT_EQ(message().text(), "We go along to   1 (x value)");
}

TEST_F(PointTable, LeavingMidPassResumesAtTheNextHalf)
{
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    ASSERT_TRUE(plot());
    ASSERT_TRUE(desktop.menu("Axes"));
    EXPECT_FALSE(marker().isVisible());
    EXPECT_FALSE(vandrel.showing("Databox"));
    // The counter outlives the change of lesson, which is why the next click is the y half of pair
    // 2.
    EXPECT_EQ(plotstep(), 3);
    ASSERT_TRUE(desktop.menu("Plotting"));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(marker().left(), 3180 + 528);
    EXPECT_EQ(marker().top(), 2940);
    EXPECT_EQ(countColour(kCrossRed), 0) << "the set-up clears the crosses";
    EXPECT_EQ(message().text(), "We go along to   2 (x value)") << "the last message stays";
    ASSERT_TRUE(plot());
    EXPECT_EQ(plotstep(), 4);
    EXPECT_EQ(message().text(), "Then up or down to   20  (y value)");
    // The y half starts from the computed point, 3718, not from the marker's resting left of 3708.
    expectJourney(frames, false, 3190 + 528, 2950, 2950 - 528);
}

TEST_F(PointTable, MessageLineHidesOnAClickAndReturnsWithTheNextPlot)
{
    ASSERT_TRUE(desktop.click("Vandrel", "plottext"));
    EXPECT_FALSE(message().isVisible());
    ASSERT_TRUE(plot());
    EXPECT_TRUE(message().isVisible());
    EXPECT_EQ(message().text(), "We go along to   1 (x value)");
    ASSERT_TRUE(desktop.click("Vandrel", "plottext"));
    ASSERT_TRUE(desktop.menu("Plotting"));
    EXPECT_TRUE(message().isVisible());
}

TEST_F(PointTable, TypedValuesGoIntoTheMessagesAsTyped)
{
    type("x1", " 2.50 ");
    ASSERT_TRUE(plot());
    // The box text goes in unchanged, spaces included, while the position uses its number: 3190 +
    // 660 = 3850.
    EXPECT_EQ(message().text(), "We go along to    2.50  (x value)");
    EXPECT_EQ(system.lessons.markerx, 3190 + 2.5 * 264);
    EXPECT_EQ(system.lessons.xbox, "x1");
}

TEST_F(PointTable, FarMovesStayShortOffTheWindow)
{
    // The furthest x the 16-bit range allows: most of the journey is unseen.
    type("x1", "112");
    ASSERT_TRUE(plot());
    // This is 32758; an x of 113 would give 33022, past the 16-bit limit.
    const double markerx = 3190 + 112 * 264;
    ASSERT_LE(markerx, 32767);
    EXPECT_EQ(marker().left(), int(markerx) - 10);
    EXPECT_EQ(message().text(), "We go along to   112 (x value)");
    size_t onWindow = 0;
    for (const Frame &f : frames)
        onWindow += f.left < vandrel.form().width();
    // One frame for each twip from 3180 up to the window's right edge.
    EXPECT_EQ(onWindow, size_t(vandrel.form().width() - 3180));
    // Beyond the edge the marker must skip ahead, not refresh at every twip up to its far target.
    EXPECT_LT(frames.size() - onWindow, 200u);
}

} // namespace
