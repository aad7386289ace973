#include "support/session.h"

#include <string>

using namespace forms;

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);

class GraphPaper : public support::EngineSession {
protected:
    QRgb at(int column, int row) { return surface().screen().pixel(column, row) | 0xff000000; }
    static int px(double twips) { return int(twips / 15); }

    // The longest run of one colour along a row or a column of pixels.
    int longestRun(QRgb colour, int fixed, int from, int to, bool alongRow)
    {
        int longest = 0, run = 0;
        for (int i = from; i <= to; ++i) {
            const bool hit = alongRow ? at(i, fixed) == colour : at(fixed, i) == colour;
            run = hit ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    // The first place along an edge of the frame where fewer than two of the
    // three pixels across it are the frame's colour or the grid's, which
    // covers it in dots; -1 when there is none. The corners are left out.
    int firstGap(int fixed, int from, int to, bool alongRow)
    {
        for (int i = from + 1; i < to; ++i) {
            int covered = 0;
            for (int d = -1; d <= 1; ++d) {
                const QRgb p = alongRow ? at(i, fixed + d) : at(fixed + d, i);
                covered += p == kBlue || p == engine::kGridColour;
            }
            if (covered < 2)
                return i;
        }
        return -1;
    }
    int count(QRgb colour, const QRect &area) { return pixelsOf(colour, area); }
};

TEST_F(GraphPaper, DottedRedGridEveryDivision)
{
    vandrel.plotfun();
    for (int i = 0; i < 21; ++i) {
        const double x = 600 + 264 * i, y = 360 + 264 * i;
        // Dots, not dashes: a run of at most two pixels where a line crosses.
        EXPECT_GT(count(engine::kGridColour, QRect(px(x) - 1, px(400), 3, px(5600) - px(400))), 50) << x;
        EXPECT_LE(longestRun(engine::kGridColour, px(x), px(400), px(5600), false), 2) << x;
        EXPECT_GT(count(engine::kGridColour, QRect(px(640), px(y) - 1, px(5840) - px(640), 3)), 50) << y;
        EXPECT_LE(longestRun(engine::kGridColour, px(y), px(640), px(5840), true), 2) << y;
    }
    // Nothing of the grid halfway between two lines, away from the crossings.
    EXPECT_EQ(count(engine::kGridColour, QRect(px(600 + 132) - 1, px(360 + 132) - 1, 3, 3)), 0);
    // Nor outside the frame.
    EXPECT_EQ(count(engine::kGridColour, QRect(0, 0, px(600) - 2, 455)), 0);
    EXPECT_EQ(count(engine::kGridColour, QRect(0, px(5640) + 2, 464, 455)), 0);
}

TEST_F(GraphPaper, FrameIsUnbrokenInTheForegroundColour)
{
    vandrel.plotfun();
    // Two pixels wide and solid all along.
    EXPECT_EQ(firstGap(px(360), px(600), px(5880), true), -1);
    EXPECT_EQ(firstGap(px(5640), px(600), px(5880), true), -1);
    EXPECT_EQ(firstGap(px(600), px(360), px(5640), false), -1);
    EXPECT_EQ(firstGap(px(5880), px(360), px(5640), false), -1);
}

TEST_F(GraphPaper, TickMarksBelowTheXAxisAndLeftOfTheYAxis)
{
    vandrel.plotfun();
    for (int i = 1; i < 20; ++i) {
        const double x = 600 + 264 * i, y = 360 + 264 * i;
        EXPECT_GT(count(kBlue, QRect(px(x) - 1, px(3000), 3, px(3100) - px(3000) + 1)), 2) << x;
        // The mark hangs 100 below the axis and no further.
        EXPECT_EQ(count(kBlue, QRect(px(x) - 1, px(3100) + 2, 3, px(3264) - px(3100) - 4)), 0) << x;
        EXPECT_GT(count(kBlue, QRect(px(3140), px(y) - 1, px(3240) - px(3140) + 1, 3)), 2) << y;
        if (i != 10) {
            // Nothing but the grid to the right of the axis, nor above it.
            EXPECT_EQ(count(kBlue, QRect(px(3240) + 2, px(y) - 1, px(3500) - px(3240) - 4, 3)), 0) << y;
            EXPECT_EQ(count(kBlue, QRect(px(x) - 1, px(2800), 3, px(3000) - px(2800) - 2)), 0) << x;
        }
    }
}

TEST_F(GraphPaper, LeavesDashedCopyPenAndPersistenceOff)
{
    surface().setRasterMode(RasterMode::XorPen);
    vandrel.plotfun();
    EXPECT_EQ(surface().lineStyle(), LineStyle::Dash);
    EXPECT_EQ(surface().lineWidth(), 1);
    EXPECT_EQ(surface().rasterMode(), RasterMode::CopyPen);
    EXPECT_FALSE(surface().persistence());
    EXPECT_EQ(vandrel.yval, Value(5880 + 264));
    EXPECT_EQ(vandrel.tickpos, Value(5640 + 264));
}

TEST_F(GraphPaper, SurvivesAClearThatRemovesTheCurve)
{
    // Persistence off already, as a tutorial's tick drawing leaves it: the
    // paper must go to the persistent layer all the same.
    surface().setPersistence(false);
    vandrel.functype = 1;
    vandrel.plotfun();
    const QImage paper = screen();
    ASSERT_TRUE(type("scalebuttons", "Textx", "360"));
    ASSERT_TRUE(type("scalebuttons", "Texty", "1"));
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    ASSERT_GT(pixelsOf(engine::kCurveColour), 300);

    ASSERT_TRUE(type("scalebuttons", "Textx", "20"));
    EXPECT_EQ(pixelsOf(engine::kCurveColour), 0);
    EXPECT_EQ(screen(), paper);
}

TEST_F(GraphPaper, ClearUsesThePersistenceInForce)
{
    // Drawn with the start persistence (on), as nothing in the program does
    // before the first graph paper: the first clear empties both layers.
    surface().line(100, 6000, 6000, 6000, qRgb(0, 128, 0));
    vandrel.plotfun();
    EXPECT_EQ(pixelsOf(qRgb(0, 128, 0)), 0);

    // A tutorial's tick drawing switches persistence on and off again: the
    // next graph paper keeps what it drew.
    surface().setPersistence(true);
    surface().line(100, 6000, 6000, 6000, qRgb(0, 128, 0));
    surface().setPersistence(false);
    vandrel.plotfun();
    EXPECT_GT(pixelsOf(qRgb(0, 128, 0)), 200);
}

TEST_F(GraphPaper, LaterGraphPaperLooksLikeTheFirst)
{
    vandrel.plotfun();
    const QImage first = screen();
    vandrel.plotfun();
    EXPECT_EQ(screen(), first);

    // On an emptied surface with the dashed pen the first call left behind,
    // the frame still comes out solid and everything else the same.
    ASSERT_EQ(surface().lineStyle(), LineStyle::Dash);
    surface().setPersistence(true);
    surface().clear();
    surface().setPersistence(false);
    vandrel.plotfun();
    EXPECT_EQ(screen(), first);
}

TEST_F(GraphPaper, CopiesTheShowingEntryWindowsBoxesAsTexts)
{
    vandrel.clearup();
    vandrel.window("Linear").show();
    ASSERT_TRUE(type("Linear", "inputamult", "2"));
    ASSERT_TRUE(type("Linear", "inputcon", "-3"));
    vandrel.plotfun();
    EXPECT_EQ(vandrel.amult, Value("2"));
    EXPECT_EQ(vandrel.con, Value("-3"));
    EXPECT_EQ(vandrel.asmult, Value(0));

    // Nothing is read as a number here; with both windows showing the
    // quadratic's boxes are the ones that stay.
    vandrel.window("Inputquad").show();
    ASSERT_TRUE(type("Inputquad", "inputasmult", "abc"));
    ASSERT_TRUE(type("Inputquad", "inputamult", ""));
    ASSERT_TRUE(type("Inputquad", "inputcon", "7"));
    vandrel.plotfun();
    EXPECT_EQ(vandrel.asmult, Value("abc"));
    EXPECT_EQ(vandrel.amult, Value(""));
    EXPECT_EQ(vandrel.con, Value("7"));
}

TEST_F(GraphPaper, ShowsThePlottingControlsAndHidesTheLessonOnes)
{
    vandrel.clearup();
    const char *lessonControls[] = {"Shape1",   "Label1",   "Nexttutorial", "Zero",     "xneg",    "Pointer1",
                                    "Pointer2", "Pointer3", "Pointer4",     "Pointer5", "Pointer6"};
    for (const char *name : lessonControls)
        ctl("Vandrel", name).show();
    vandrel.plotfun();

    for (const char *name : lessonControls)
        EXPECT_FALSE(shown("Vandrel", name)) << name;
    for (const char *name : {"Clear", "x", "y", "xmax", "xmin", "ymax", "ymin", "Line1", "Line2", "Line3",
                             "Line4", "Line5", "Line6", "Line7", "Line8", "Line9", "Line10"})
        EXPECT_TRUE(shown("Vandrel", name)) << name;
    EXPECT_TRUE(windowShown("scalebuttons"));
    // Their texts are not written here.
    EXPECT_EQ(label("xmax"), QStringLiteral("10"));
    EXPECT_EQ(label("x"), QStringLiteral("x"));
}

struct ButtonCase {
    const char *name;
    bool linear, inputquad;
    short kind;
    Value quadflag, linearflag;
    bool shownBefore;
    bool shownAfter;
};

void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlotButton : public GraphPaper, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PlotButton, ShownWhenAFunctionIsReadyAndAlwaysEnabled)
{
    const ButtonCase &c = GetParam();
    vandrel.clearup();
    if (c.linear)
        vandrel.window("Linear").show();
    if (c.inputquad)
        vandrel.window("Inputquad").show();
    vandrel.functype = c.kind;
    vandrel.quadflag = c.quadflag;
    vandrel.linearflag = c.linearflag;
    Control &button = ctl("Vandrel", "Plotfunction");
    button.setVisible(c.shownBefore);
    button.setEnabled(false); // as a plot leaves it

    vandrel.plotfun();
    EXPECT_EQ(button.isVisible(), c.shownAfter);
    EXPECT_TRUE(button.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Tests, PlotButton,
    ::testing::Values(ButtonCase{"LinearShowing", true, false, 0, {}, 0, false, true},
                      ButtonCase{"InputquadShowing", false, true, 0, {}, 0, false, true},
                      ButtonCase{"Sine", false, false, 1, {}, 0, false, true},
                      ButtonCase{"Cosine", false, false, 2, {}, 0, false, true},
                      ButtonCase{"SineSquared", false, false, 3, {}, 0, false, true},
                      ButtonCase{"Sawtooth", false, false, 4, {}, 0, false, true},
                      ButtonCase{"Modulation", false, false, 5, {}, 0, false, true},
                      ButtonCase{"QuadraticPreset", false, false, 0, 1, 0, false, true},
                      ButtonCase{"LinearPreset", false, false, 0, {}, 1, false, true},
                      ButtonCase{"AfterAxesTutorial", false, false, 0, 2, 0, false, false},
                      ButtonCase{"NothingReady", false, false, 0, {}, 0, false, false},
                      ButtonCase{"NothingReadyButShown", false, false, 0, {}, 0, true, true}),
    [](const ::testing::TestParamInfo<ButtonCase> &info) { return std::string(info.param.name); });

} // namespace
