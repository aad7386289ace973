/*
 * Drives the entry windows through the session's menu, type and click calls and compares the text,
 * labels and coefficients that result. The table-driven part runs one test body over rows of
 * steps, each giving the box's text and one sign label's state after the step. The steps of a row
 * build on each other, starting from boxes that hold 1 in a newly opened window. The tests after
 * the tables check what the two menu commands reset, what they leave alone, and when the
 * coefficients in the boxes reach vandrel.
 */
#include "support/session.h"

#include <vector>

namespace {

using forms::Value;

enum class Act { Type, Click };
enum class Sign { Shown, Hidden };

// Both expectations are checked after typing as well as after a click, so a Type row also states
// that the sign label has not moved yet.
struct EntryStep {
    Act act;
    const char *what; // the text typed, or the button clicked
    const char *box;  // the box's text afterwards
    Sign sign;        // the watched sign label afterwards
};

struct EntryCase {
    const char *name;
    const char *window; // "Linear" (opened by "Single") or "Inputquad" ("single")
    const char *box;
    const char *watched; // a sign label that must follow the rule, or stay as it is
    std::vector<EntryStep> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

class EntryButtons : public support::EngineSession, public ::testing::WithParamInterface<EntryCase> {};

// Opens the case's window, then plays its steps in order within one session. Steps that cannot be
// carried out end the test, since later rows count from their result; wrong text or a wrong sign
// is only recorded, so one run reports each mismatch.
TEST_P(EntryButtons, BoxAndSignAfterEachStep)
{
    const EntryCase &c = GetParam();
    // Any window name but "Linear" takes the quadratic command, so a misspelt name is caught by
    // the next assertion.
    ASSERT_TRUE(menu(QLatin1String(c.window) == QLatin1String("Linear") ? "Singl" : "quad1"));
    ASSERT_TRUE(windowShown(c.window));
    int n = 0;
    for (const EntryStep &step : c.steps) {
        // The trace lives for one pass of the loop, so a failure names only its own step, counted
        // from 1.
        SCOPED_TRACE(testing::Message() << "step " << ++n << ": " << step.what);
        if (step.act == Act::Type) {
            ASSERT_TRUE(type(c.window, c.box, step.what));
        } else {
            ASSERT_TRUE(click(c.window, step.what));
        }
        // Compared as strings, not numbers: "1.50" and " -3 " must stand exactly as typed until a
        // button rewrites them.
        EXPECT_EQ(text(c.window, c.box), QString::fromUtf8(step.box));
        EXPECT_EQ(shown(c.window, c.watched), step.sign == Sign::Shown);
    }
    EXPECT_EQ(caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
}

constexpr Act T = Act::Type, C = Act::Click;
constexpr Sign S = Sign::Shown, H = Sign::Hidden;

// The sign shows for zero and above and hides below zero, but only a click applies this. From 1,
// conminus gives 0 (shown), then -1 (hidden), and conplus brings 0 and the sign back. A typed -3
// leaves the sign showing until conplus makes it -2. The last two cases watch a label that must
// stay although another coefficient falls below zero.
INSTANTIATE_TEST_SUITE_P(
    SignLabels, EntryButtons,
    ::testing::Values(
        EntryCase{"LinearConstantThroughZero",
                  "Linear",
                  "inputcon",
                  "plusminus",
                  {{C, "conminus", "0", S}, {C, "conminus", "-1", H}, {C, "conplus", "0", S}}},
        EntryCase{"QuadraticSlopeFromMinusTwo",
                  "Inputquad",
                  "inputamult",
                  "plus1",
                  {{T, "-2", "-2", S}, {C, "amultplus", "-1", H}, {C, "amultplus", "0", S}}},
        EntryCase{"QuadraticConstantDown",
                  "Inputquad",
                  "inputcon",
                  "plus2",
                  {{C, "conminus", "0", S}, {C, "conminus", "-1", H}, {C, "conminus", "-2", H}}},
        EntryCase{"TypedNegativeKeepsTheSignUntilAClick",
                  "Linear",
                  "inputcon",
                  "plusminus",
                  {{T, "-3", "-3", S}, {C, "conplus", "-2", H}}},
        EntryCase{"LinearSlopeBelowZeroLeavesTheSign",
                  "Linear",
                  "inputamult",
                  "plusminus",
                  {{C, "amultminus", "0", S}, {C, "amultminus", "-1", S}, {C, "amultminus", "-2", S}}},
        EntryCase{"SquareTermBelowZeroLeavesTheSigns",
                  "Inputquad",
                  "inputasmult",
                  "plus1",
                  {{C, "asmultminus", "0", S}, {C, "asmultminus", "-1", S}}}),
    [](const auto &info) { return std::string(info.param.name); });

// These pin how a number is read and written back. In double arithmetic 1.1 - 1 is about
// 0.10000000000000009; fifteen significant digits give the expected 0.1, while sixteen would give
// 0.1000000000000001. The last case needs all fifteen digits, without an exponent.
INSTANTIATE_TEST_SUITE_P(
    NumberText, EntryButtons,
    ::testing::Values(
        EntryCase{"TenthPlusOneAndBack",
                  "Linear",
                  "inputamult",
                  "plusminus",
                  {{T, "0.1", "0.1", S}, {C, "amultplus", "1.1", S}, {C, "amultminus", "0.1", S}}},
        EntryCase{"TwoAndAHalfDown",
                  "Linear",
                  "inputcon",
                  "plusminus",
                  {{T, "2.5", "2.5", S}, {C, "conminus", "1.5", S}}},
        EntryCase{"TrailingZeroDropped",
                  "Inputquad",
                  "inputasmult",
                  "plus1",
                  {{T, "1.50", "1.50", S}, {C, "asmultplus", "2.5", S}}},
        EntryCase{"BlanksAroundAreIgnored",
                  "Linear",
                  "inputcon",
                  "plusminus",
                  {{T, " -3 ", " -3 ", S}, {C, "conplus", "-2", H}}},
        EntryCase{"ExponentIsRead",
                  "Inputquad",
                  "inputamult",
                  "plus1",
                  {{T, "1e2", "1e2", S}, {C, "amultminus", "99", S}}},
        EntryCase{"FifteenDigitsKept",
                  "Inputquad",
                  "inputcon",
                  "plus2",
                  {{T, "-123456789012345", "-123456789012345", S}, {C, "conplus", "-123456789012344", H}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Where the text gives no usable number, either button puts 1 in the box rather than counting from
// it, and the sign keeps its state. After "abc" the sign stays hidden beside a 1; the next click
// reads that 1, makes it 2 and shows the sign.
INSTANTIATE_TEST_SUITE_P(NoReadableNumber, EntryButtons,
                         ::testing::Values(EntryCase{"LettersBecomeOneAndTheHiddenSignStays",
                                                     "Linear",
                                                     "inputcon",
                                                     "plusminus",
                                                     {{C, "conminus", "0", S},
                                                      {C, "conminus", "-1", H},
                                                      {T, "abc", "abc", H},
                                                      {C, "conplus", "1", H},
                                                      {C, "conplus", "2", S}}},
                                           EntryCase{"EmptyBoxBecomesOne",
                                                     "Inputquad",
                                                     "inputcon",
                                                     "plus2",
                                                     {{T, "", "", S}, {C, "conminus", "1", S}}},
                                           EntryCase{"LoneSignAndLonePoint",
                                                     "Linear",
                                                     "inputamult",
                                                     "plusminus",
                                                     {{T, "-", "-", S},
                                                      {C, "amultplus", "1", S},
                                                      {T, ".", ".", S},
                                                      {C, "amultminus", "1", S}}},
                                           EntryCase{"BeyondDoubleRangeKeepsTheHiddenSign",
                                                     "Inputquad",
                                                     "inputamult",
                                                     "plus1",
                                                     {{C, "amultminus", "0", S},
                                                      {C, "amultminus", "-1", H},
                                                      {T, "-1e999", "-1e999", H},
                                                      {C, "amultminus", "1", H}}}),
                         [](const auto &info) { return std::string(info.param.name); });

// A fixture class of its own keeps these plain tests in a separate suite from the parameterised
// ones.
class EntrySession : public support::EngineSession {};

TEST_F(EntrySession, SingleOpensLinearReadyToPlot)
{
    ASSERT_TRUE(menu("Singl"));
    EXPECT_TRUE(windowShown("Linear"));
    EXPECT_FALSE(windowShown("Inputquad"));
    EXPECT_TRUE(windowShown("scalebuttons"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_TRUE(shown("Vandrel", "Plotfunction"));
    EXPECT_TRUE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_EQ(caption(), QStringLiteral("Vandrel for GCSE Mathematics"));
    // The window was showing when the graph paper took the coefficients.
    EXPECT_EQ(vandrel.amult, Value("1"));
    EXPECT_EQ(vandrel.con, Value("1"));
    // Compared as a number, so only the value zero is pinned, not the form it is held in.
    EXPECT_EQ(vandrel.asmult.toNumber(), 0);
}

TEST_F(EntrySession, LowerCaseSingleOpensInputquadReadyToPlot)
{
    // Linear is opened first so that its being hidden below is the work of the second command.
    ASSERT_TRUE(menu("Singl"));
    ASSERT_TRUE(menu("quad1"));
    EXPECT_TRUE(windowShown("Inputquad"));
    EXPECT_FALSE(windowShown("Linear"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
    EXPECT_TRUE(shown("Vandrel", "Plotfunction"));
    EXPECT_TRUE(ctl("Vandrel", "Plotfunction").isEnabled());
    EXPECT_EQ(vandrel.asmult, Value("1"));
    EXPECT_EQ(vandrel.amult, Value("1"));
    EXPECT_EQ(vandrel.con, Value("1"));
}

TEST_F(EntrySession, EntryCommandPutsTheYScaleBackToTen)
{
    ASSERT_TRUE(menu("Singl"));
    ASSERT_TRUE(type("scalebuttons", "Texty", "20"));
    ASSERT_TRUE(click("scalebuttons", "yscaleup"));
    // Proves that the scale really left 10; otherwise the final checks would pass without any
    // reset.
    ASSERT_EQ(label("ymax"), QStringLiteral("200"));
    ASSERT_TRUE(menu("quad1"));
    EXPECT_EQ(text("scalebuttons", "Texty"), QStringLiteral("10"));
    EXPECT_EQ(label("ymax"), QStringLiteral("10"));
}

// The boxes go to 2 and 0 while vandrel keeps 1 and 1 and the picture stays the same: a button
// alone does not hand coefficients on.
TEST_F(EntrySession, ButtonsChangeOnlyTheirBox)
{
    ASSERT_TRUE(menu("Singl"));
    const QImage before = screen();
    ASSERT_TRUE(click("Linear", "amultplus"));
    ASSERT_TRUE(click("Linear", "conminus"));
    EXPECT_EQ(text("Linear", "inputamult"), QStringLiteral("2"));
    EXPECT_EQ(text("Linear", "inputcon"), QStringLiteral("0"));
    EXPECT_EQ(vandrel.amult, Value("1"));
    EXPECT_EQ(vandrel.con, Value("1"));
    EXPECT_EQ(screen(), before);
}

// Switching windows only hides Linear, so 3 and -1 survive with the hidden sign, and the second
// menu command passes them to vandrel.
TEST_F(EntrySession, BoxesKeepTheirValuesWhileHidden)
{
    ASSERT_TRUE(menu("Singl"));
    ASSERT_TRUE(type("Linear", "inputamult", "3"));
    ASSERT_TRUE(click("Linear", "conminus"));
    ASSERT_TRUE(click("Linear", "conminus"));
    ASSERT_TRUE(menu("quad1"));
    ASSERT_FALSE(windowShown("Linear"));
    ASSERT_TRUE(menu("Singl"));
    EXPECT_EQ(text("Linear", "inputamult"), QStringLiteral("3"));
    EXPECT_EQ(text("Linear", "inputcon"), QStringLiteral("-1"));
    EXPECT_FALSE(shown("Linear", "plusminus"));
    EXPECT_EQ(vandrel.amult, Value("3"));
    EXPECT_EQ(vandrel.con, Value("-1"));
}

// Unlike hiding, closing loses the entries: the reopened window has 1 in both boxes and its sign
// showing.
TEST_F(EntrySession, ClosedWindowComesBackAsDesigned)
{
    ASSERT_TRUE(menu("quad1"));
    ASSERT_TRUE(type("Inputquad", "inputasmult", "4"));
    ASSERT_TRUE(click("Inputquad", "amultminus"));
    ASSERT_TRUE(click("Inputquad", "amultminus"));
    // Two clicks take 1 to -1, so the sign has something to recover from.
    ASSERT_FALSE(shown("Inputquad", "plus1"));
    desktop.close("Inputquad");
    ASSERT_TRUE(menu("quad1"));
    EXPECT_EQ(text("Inputquad", "inputasmult"), QStringLiteral("1"));
    EXPECT_EQ(text("Inputquad", "inputamult"), QStringLiteral("1"));
    EXPECT_TRUE(shown("Inputquad", "plus1"));
}

} // namespace
