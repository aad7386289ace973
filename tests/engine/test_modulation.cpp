/*
 * Steps nvalue with clicks and double-clicks on Picture1 and Picture2, then checks the number
 * kept, the text in Text3 and the drawing. The fixture starts from kind 5 with n at 1.01, and
 * press() turns a Press into the matching desktop event. The parameterised test replays a list of
 * presses against the same additions done here in double precision. The last two tests show that a
 * new n reaches the curve only with the next plot after plotfun.
 */
#include "support/session.h"

#include <string>
#include <vector>

using namespace forms;

namespace {

enum class Press { Up, UpTwice, Down, DownTwice };

class Modulation : public support::EngineSession {
protected:
    // The Modulation preset's screen: n = 1.01 and the four controls shown.
    void SetUp() override
    {
        vandrel.clearup();
        vandrel.functype = 5;
        vandrel.nvalue = 1.01;
        ctl("Vandrel", "Text3").setText(QStringLiteral("1.01"));
        for (const char *name : {"Picture1", "Picture2", "Text3", "Text4"})
            ctl("Vandrel", name).show();
    }
    bool press(Press p)
    {
        switch (p) {
        case Press::Up:
            return click("Vandrel", "Picture1");
        case Press::UpTwice:
            return desktop.doubleClick("Vandrel", "Picture1");
        case Press::Down:
            return click("Vandrel", "Picture2");
        case Press::DownTwice:
            return desktop.doubleClick("Vandrel", "Picture2");
        }
        // Reached only by a value outside the four enumerators; false then fails the caller's
        // ASSERT_TRUE.
        return false;
    }
};

struct StepCase {
    const char *name;
    std::vector<Press> presses;
    // Longer than presses where there are double-clicks, since each of those adds two entries,
    // 0.01 and then 0.1 with the sign of its direction.
    std::vector<double> steps; // the double-precision steps these add, in order
    const char *shown;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in StepCase's
// namespace.
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class ModulationSteps : public Modulation, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ModulationSteps, CarriesTheSumAndShowsItShort)
{
    const StepCase &c = GetParam();
    for (Press p : c.presses)
        ASSERT_TRUE(press(p));
    // Added one step at a time, in the order of the presses: every addition rounds, so one
    // subtraction of 0.1 need not give the same bits as ten of 0.01.
    double expected = 1.01;
    for (double step : c.steps)
        expected += step;
    EXPECT_EQ(vandrel.nvalue, Value(expected));
    EXPECT_EQ(label("Text3"), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ModulationSteps,
    ::testing::Values(
        StepCase{"ClickUp", {Press::Up}, {0.01}, "1.02"},
        // A double-click arrives as a click and then a double-click.
        StepCase{"DoubleClickUp", {Press::UpTwice}, {0.01, 0.1}, "1.12"},
        StepCase{"ClickAndDoubleClickDown", {Press::Down, Press::DownTwice}, {-0.01, -0.01, -0.1}, "0.89"},
        StepCase{"TenClicksDown", std::vector<Press>(10, Press::Down), std::vector<double>(10, -0.01),
                 "0.91"},
        // Past zero the carried rounding shows in the fifteenth digit.
        StepCase{"TenDoubleClicksDownPastZero",
                 {Press::DownTwice, Press::DownTwice, Press::DownTwice, Press::DownTwice, Press::DownTwice,
                  Press::DownTwice, Press::DownTwice, Press::DownTwice, Press::DownTwice, Press::DownTwice},
                 std::vector<double>{-0.01, -0.1, -0.01, -0.1, -0.01, -0.1, -0.01, -0.1, -0.01, -0.1,
                                     -0.01, -0.1, -0.01, -0.1, -0.01, -0.1, -0.01, -0.1, -0.01, -0.1},
                 "-0.0899999999999999"}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

TEST_F(Modulation, TenStepsDownLeaveNAHairBelow)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(press(Press::Down));
    EXPECT_LT(vandrel.nvalue.toNumber(), 0.91);
    EXPECT_GT(vandrel.nvalue.toNumber(), 0.91 - 1e-12);
}

TEST_F(Modulation, ChangingNDrawsNothing)
{
    vandrel.plotfun();
    ASSERT_TRUE(type("scalebuttons", "Textx", "360"));
    ASSERT_TRUE(type("scalebuttons", "Texty", "4"));
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    const QImage plotted = screen();
    // The two presses leave n at 1.01 + 0.01 + 0.1 - 0.01 = 1.11, so the unchanged screen is not
    // due to an unchanged n.
    ASSERT_TRUE(press(Press::UpTwice));
    ASSERT_TRUE(press(Press::Down));
    EXPECT_EQ(screen(), plotted);
    // The button stays disabled: seeing the new n needs new graph paper.
    EXPECT_FALSE(click("Vandrel", "Plotfunction"));
}

TEST_F(Modulation, NextPlotUsesTheNewNAndNotTheTypedText)
{
    ASSERT_TRUE(press(Press::DownTwice)); // n = 0.9
    ASSERT_TRUE(type("Vandrel", "Text3", "5"));
    vandrel.plotfun();
    ASSERT_TRUE(type("scalebuttons", "Textx", "10"));
    ASSERT_TRUE(type("scalebuttons", "Texty", "4"));
    ASSERT_TRUE(click("Vandrel", "Plotfunction"));
    const double n = (1.01 - 0.01) - 0.1;
    for (double x : {-5.0, -2.0, 2.0, 5.0}) {
        // At x = 2 the carried n gives y = 1.88, at about 1757 twips, and the typed 5 gives 0.37,
        // at about 2759, so the two curves are easy to tell apart.
        const double y = std::sin(x) + std::sin(n * x);
        EXPECT_TRUE(curveAt(3240 + 264 * x, 3000 - 660 * y, engine::kCurveColour)) << x;
        const double typed = std::sin(x) + std::sin(5 * x);
        EXPECT_FALSE(curveAt(3240 + 264 * x, 3000 - 660 * typed, engine::kCurveColour)) << x;
    }
}

} // namespace
