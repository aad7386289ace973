/*
 * Drives the plotting program through its menu and main window and compares the captions,
 * coefficients, help boxes, labels and drawn pixels with tables written out by hand. The
 * parameterised suites take one table row per test, choose its menu item and hand the result to
 * the expect helpers of a common fixture. Later suites chain several menu items or clicks in one
 * session, since box edges, flags and labels can carry over from one choice to the next. The last
 * ones press the plot button and probe the drawing surface at points computed from the expected
 * function.
 */
#include "support/programsession.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace forms {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Value. It lets a failed EXPECT_EQ on a flag or coefficient show the kind as well as the
// content, which tells an unset value from the number 0.
void PrintTo(const Value &v, std::ostream *os)
{
    // There is no default branch, so a kind added later prints nothing until it gets a case here.
    switch (v.kind()) {
    case Value::Kind::Unset:
        *os << "unset";
        break;
    case Value::Kind::Number:
        *os << "number " << v.toNumber();
        break;
    case Value::Kind::Text:
        *os << "text \"" << v.toText().toStdString() << '"';
        break;
    }
}
} // namespace forms

namespace {

using forms::Value;

// The spelling, capitals included, must match the Box names in the tables: expectHelpBoxes
// compares the strings exactly, and "Help2" in a row would make the visible help2 count as
// unexpected.
constexpr const char *kHelpBoxes[] = {"Maxmintext", "maxmintext2", "help1", "help2", "Help3"};

// Where a help box must stand afterwards (twips).
struct Box {
    // Serves both as the key for looking the control up and as the string matched against
    // kHelpBoxes.
    const char *name;
    int left, top, width, height;
};

// The values the pupil must see after a preset, from the menu's designed
// behaviour; nothing here is read from the program's own tables.
struct LinearCase {
    // Goes to the menu as it stands and also becomes part of the test name, so it must be unique
    // within its table and hold only characters GoogleTest accepts in names.
    const char *item;
    // Coefficients of y = amult * x + con; the a2mc4 row has 2 and -4 for y = 2x - 4.
    double amult, con;
    Box box;
    const char *caption;
    const char *opening;
    bool whole; // the opening is the whole text
    std::vector<const char *> facts;
};

// The gradient decides the box: maxmintext2 up left for a rising line,
// Maxmintext at (3360, 3480) for a falling one.
// clang-format off
const LinearCase kLinearCases[] = {
    {"a1", 1, 0, {"maxmintext2", 120, 120, 2535, 2775}, "Plotting Function y = x ",
     "Plotting y = x   .Here for each value of x the value of y is the same.", false,
     {"maximum", "minimum", "diagonal", "bottom left", "origin", "top right"}},
    {"a2", 2, 0, {"maxmintext2", 120, 120, 2535, 1935}, "Plotting Function y = 2x ",
     "Plotting y = 2x   .Here for each value of x the value of y twice as big.", false,
     {"origin", "twice as steep", "gradient is 2"}},
    {"a3", 3, 0, {"maxmintext2", 120, 120, 2535, 1575}, "Plotting Function y = 3x ",
     "Plotting y = 3x   .Here the gradient is 3 and the graph is 3 times steeper than y = x.",
     false, {"origin", "x = 0", "3 x 0 = 0"}},
    {"a4", 4, 0, {"maxmintext2", 120, 120, 2535, 1575}, "Plotting Function y = 4x ",
     "Plotting y = 4x   .Here the gradient is 4 and the graph is 4 times steeper than y =  x.",
     false, {"origin", "x = 0", "4 x 0 = 0"}},
    {"am1", -1, 0, {"Maxmintext", 3360, 3480, 3375, 1575}, "Plotting Function y = -x ",
     "Plotting y = -x   .Here the gradient is -1 and the graph is the same as y = x but now "
     "starts at the top left because y has the opposite sign to x.",
     false, {"origin", "x = 0", "-x = 0"}},
    {"am2", -2, 0, {"Maxmintext", 3360, 3480, 3375, 1575}, "Plotting Function y = -2x ",
     "Plotting y = -2x   .Here the gradient is -2 and the graph is the same as y = 2x but now "
     "starts at the top left because y has the opposite sign to x.",
     false, {"origin", "x = 0", "-2x = 0"}},
    {"am3", -3, 0, {"Maxmintext", 3360, 3480, 3375, 615}, "Plotting Function y = -3x ",
     "Plotting y = -3x gives a steeper line with a negative gradient of -3  ", true, {}},
    {"am4", -4, 0, {"Maxmintext", 3360, 3480, 3375, 1095}, "Plotting Function y = -4x ",
     "Plotting y = -4x gives a steeper line with a negative gradient of -4.", false,
     {"-4 times"}},
    {"a1c1", 1, 1, {"maxmintext2", 120, 120, 2535, 2535}, "Plotting Function y = x + 1 ",
     "Plotting y = x + 1 gives  a line with a positive gradient of 1 the same as for y=x.", false,
     {"1 division", "origin", "x = 0, y = 1", "y axis at 1", "x axis at -1"}},
    {"a1c2", 1, 2, {"maxmintext2", 120, 120, 2535, 1535}, "Plotting Function y = x + 2 ",
     "Plotting y = x + 2 gives  a y= x line shifted up by 2.", false,
     {"x = 0, y = 2", "y axis at 2", "x axis at -2"}},
    {"a1c3", 1, 3, {"maxmintext2", 120, 120, 2535, 1935}, "Plotting Function y = x + 3",
     "Plotting y = x + 3.", false, {"steep", "x and y axes", "cheating"}},
    {"a2c1", 2, 1, {"maxmintext2", 120, 120, 2535, 855}, "Plotting Function y = 2x+1 ",
     "Plotting y = 2x + 1 gives  a line with a positive gradient of 2 and a vertical shift of 1.",
     true, {}},
    {"a2c4", 2, 4, {"maxmintext2", 120, 120, 2535, 855}, "Plotting Function y = 2x + 4",
     "Plotting y = 2x + 4 gives  a line with a positive gradient of 2 and a vertical shift of 4.",
     true, {}},
    {"a2mc4", 2, -4, {"maxmintext2", 120, 120, 2535, 855}, "Plotting Function y = 2x - 4",
     "Plotting y = 2x - 4 gives  a line with a positive gradient of 2 and a vertical shift of -4 "
     " downwards.",
     true, {}},
    {"ma1c1", -1, 1, {"Maxmintext", 3360, 3480, 3375, 855}, "Plotting Function y = -x + 1",
     "Plotting y = -x + 1 gives  a line with a negative gradient of -1 and a vertical shift of 1 "
     "upwards.",
     true, {}},
    {"ma2c1", -2, 1, {"Maxmintext", 3360, 3480, 3375, 855}, "Plotting Function y = -2x + 1 ",
     "Plotting y = -2x + 1 gives  a line with a negative gradient of -2 and a vertical shift of 1.",
     true, {}},
    {"ma2mc2", -2, -2, {"Maxmintext", 3360, 3480, 3375, 855}, "Plotting Function y = -2x - 2",
     "Plotting y = -2x - 2 gives", false,
     {"negative gradient of -2", "vertical shift of -2"}},
};

// Rows for y = asmult * x^2 + amult * x + con. The mas2a4m2c row, with -2, -4 and 2, stands for y
// = -2x^2 - 4x + 2.
struct QuadraticCase {
    const char *item;
    double asmult, amult, con;
    Box box; // as chosen first after start
    const char *caption;
    // Compared as a prefix in each row, as the quadratic test passes false for whole; the rest of
    // the text is covered by the facts.
    const char *opening;
    // Fragments that must each occur somewhere in the box's text. Their order in the row doesn't
    // matter, and the match is case-sensitive.
    std::vector<const char *> facts;
};

// The help2 sizes hold only when no other parabola preset ran earlier in the session. For example,
// asmc2 expects width 3135 here but 3375 once as1 has gone before it, which Help2CarriesOver
// checks.
const QuadraticCase kQuadraticCases[] = {
    {"as1", 1, 0, 0, {"help2", 3480, 3480, 3375, 1575}, "Plotting Function y = x^2",
     "Plotting y = x^2 gives  a curve called a parabola.",
     {"U shaped", "positive", "- x^2", "upside down", "origin", "0 x 0 = 0"}},
    {"as1m", -1, 0, 0, {"Maxmintext", 3360, 120, 3495, 2415}, "Plotting Function y = - x^2",
     "Plotting y = -x^2 gives  an upside down  parabola.",
     {"minus sign", "origin", "0 x 0 = 0", "two", "full cup", "empty cup"}},
    {"as1c2", 1, 0, 2, {"help2", 3480, 3480, 3375, 1575}, "Plotting Function y = x^2 + 2",
     "Plotting y = x^2 + 2 .", {"U shaped", "up by 2 divisions", "origin", "smallest y value is 2"}},
    // Places nothing: the designed width, and clearup's height for a parabola.
    {"asmc2", 1, 0, -2, {"help2", 3480, 3480, 3135, 2055}, "Plotting Function y = x^2 - 2",
     "Plotting y = x^2 - 2 .",
     {"U shaped", "down by 2 divisions", "2 points", "roots", "x^2 - 2 = 0", "1.414",
      "square root of 2"}},
    // Placed before clearup, so it keeps clearup's height.
    {"as2", 2, 0, 0, {"help2", 3480, 3480, 3135, 2055}, "Plotting Function y = 2x^2",
     "Plotting y = 2x^2 still gives  a basic  parabola but now it is thinner as its values of y "
     "quickly shoot up.",
     {"bigger or smaller", "y = 4x^2", "y = 0.5x^2", "buttons", "input box"}},
    {"as2a2", 1, 2, 0, {"Help3", 120, 3400, 2895, 2100}, "Plotting Function y = x^2 + 2x",
     "Plotting y = x^2 + 2x .",
     {"1 division", "left", "dy/dx", "ifferentiat", "2 solutions or roots", "x^2 = -2x", "x = 0",
      "x = -2"}},
    {"as2ma4", 1, -4, 0, {"Help3", 120, 3400, 2895, 2100}, "Plotting Function y = x^2 - 4x",
     "Plotting y = x^2 - 4x .",
     {"2 divisions", "right", "ifferentiat", "dy/dx = 2x - 4", "x = 2", "2 solutions or roots", "x^2 = 4x",
      "x = 0", "x = 4"}},
    {"as2a2c2", 1, 2, 2, {"Help3", 120, 3400, 2895, 1695}, "Plotting Function y = x^2 + 2x +2",
     "Plotting y = x^2 + 2x + 2 .",
     {"x term", "constant", "sketch", "+2x", "1 division", "left", "x^2", "y = 2", "x = 0"}},
    {"mas2a4m2c", -2, -4, 2, {"Maxmintext", 3360, 120, 3495, 2775},
     "Plotting Function y = -2x^2 - 4x + 2", "Plotting y = -2x^2 - 4x + 2 . To sketch this curve.",
     {"1)", "2)", "3)", "dy/dx = -4x - 4", "-4x = 4", "x = -1", "around -1", "y must equal 2",
      "trace slider", "zoom"}},
};

struct TrigCase {
    const char *item;
    int functype;
    // Expected contents of the two scale entry boxes, kept as strings because the text is compared
    // and not a parsed number: "1.80" would not match "1.8".
    const char *textx, *texty;
    const char *caption;
    // True for the row whose n controls (Picture1, Picture2, Text3, Text4) must be showing; for
    // the others they must be hidden.
    bool modulation;
};

// The scale texts differ between rows while the axis labels do not: NEW expects 1440 in Textx, yet
// the test still wants 360 on the xmax label.
const TrigCase kTrigCases[] = {
    {"sine", 1, "360", "1", "Plotting Function y = sin(x)", false},
    {"cosine", 2, "360", "1", "Plotting Function y = cos(x)", false},
    {"sinsq", 3, "360", "1", "Plotting Function y = (sin(x))^2", false},
    {"NEW", 4, "1440", "1.8", "Plotting Function y = sin(x)+1/2sin(2x)+1/3sin(3x).....", false},
    {"mod", 5, "360", "4", "Plotting Function y = sin(x)+sin(nx)  use the buttons to change n",
     true},
};
// clang-format on

// Failure messages name the case by its menu item.
void PrintTo(const LinearCase &c, std::ostream *os)
{
    *os << c.item;
}
void PrintTo(const QuadraticCase &c, std::ostream *os)
{
    *os << c.item;
}
void PrintTo(const TrigCase &c, std::ostream *os)
{
    *os << c.item;
}

// Common base of the suites below: short access to the controls plus the checks that more than one
// suite needs. GoogleTest builds a new fixture object for each test, and the expected values count
// on a program still in its start state when the test body begins.
class PresetTest : public support::ProgramSession {
protected:
    engine::Vandrel &v = vandrel;

    forms::Control &ctl(const char *name) { return v.ctl(name); }

    // A failed ASSERT in a helper leaves only the helper, not the test that called it. The test
    // then goes on with the old screen, so later failures may merely follow from this one; the
    // item name in the message shows where it began.
    void choose(const char *item) { ASSERT_TRUE(desktop.menu(QString::fromLatin1(item))) << item; }

    // The state in which the pupil can press the plot button at once. The walk tests call it with
    // help on and with help off, so the help setting must not affect these controls.
    void expectPlotReady()
    {
        EXPECT_TRUE(ctl("Plotfunction").isVisible());
        EXPECT_TRUE(ctl("Plotfunction").isEnabled());
        EXPECT_TRUE(ctl("Clear").isVisible());
        EXPECT_TRUE(v.showing("scalebuttons"));
        for (const char *label : {"xmax", "xmin", "ymax", "ymin", "x", "y"})
            EXPECT_TRUE(ctl(label).isVisible()) << label;
    }

    // Only `shownBox` may be showing among the five help boxes.
    void expectHelpBoxes(const char *shownBox)
    {
        // A null shownBox means that none of the boxes may show. The null test has to come first
        // in the condition, because it keeps the string comparison from running on a null pointer.
        for (const char *box : kHelpBoxes)
            EXPECT_EQ(ctl(box).isVisible(), shownBox && QString::fromLatin1(box) == shownBox) << box;
    }

    // Looks at position and size only, not at visibility, so it can also check a box that stays
    // hidden because help is off.
    void expectPlace(const Box &box)
    {
        const forms::Control &c = ctl(box.name);
        EXPECT_EQ(c.left(), box.left) << box.name;
        EXPECT_EQ(c.top(), box.top) << box.name;
        EXPECT_EQ(c.width(), box.width) << box.name;
        EXPECT_EQ(c.height(), box.height) << box.name;
    }

    // With whole set, the text must equal the opening exactly, trailing spaces included; otherwise
    // it must begin with it. The facts are checked in both cases, though rows with whole set leave
    // the list empty, as equality already covers everything.
    void expectText(const char *box, const char *opening, bool whole, const std::vector<const char *> &facts)
    {
        const QString text = ctl(box).text();
        if (whole)
            EXPECT_EQ(text, QString::fromUtf8(opening));
        else
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(opening))) << text.toStdString();
        // The multi-line boxes wrap; a line break would break the wrapping.
        EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')));
        for (const char *fact : facts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(fact)))
                << "missing \"" << fact << "\" in: " << text.toStdString();
    }

    // Has to run before the preset is chosen, as the walk tests expect the preset itself to leave
    // its box hidden. Without a call to this, they expect help to be on.
    void switchHelpOff()
    {
        choose("Helpoff");
        // Confirms that the menu item really changed the flag; otherwise a missing box and a wrong
        // flag would be hard to tell apart in the failures that follow.
        ASSERT_EQ(v.helpflag, Value(0.0));
    }
};

// Builds names such as a2c1_HelpOn from the row's item and the help state. The suffix is needed
// because Combine uses each row twice, and GoogleTest rejects duplicate names within a suite. A
// new Case type needs an item member to work here.
template <class Case> std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, bool>> &info)
{
    return std::string(std::get<0>(info.param).item) + (std::get<1>(info.param) ? "_HelpOn" : "_HelpOff");
}

// The parameter pairs a table row with the help state: true leaves help on, false switches it off
// first.
class LinearPresetWalk : public PresetTest,
                         public ::testing::WithParamInterface<std::tuple<LinearCase, bool>> {};

TEST_P(LinearPresetWalk, SetsLineCaptionBoxAndPlotControls)
{
    // The names bind to the stored parameter by reference, so the row with its vector of facts is
    // not copied.
    const auto &[c, helpOn] = GetParam();
    if (!helpOn)
        switchHelpOff();
    choose(c.item);

    EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(v.functype, 0);
    EXPECT_EQ(v.amult, Value(c.amult));
    EXPECT_EQ(v.con, Value(c.con));
    EXPECT_EQ(v.asmult, Value(0.0));
    EXPECT_EQ(v.linearflag, Value(1.0));
    // Holds because no parabola was chosen in this session. A line preset does not clear the flag:
    // after as1 it stays 1, as LinearAfterQuadraticKeepsQuadflagAndItsOwnHeight shows.
    EXPECT_TRUE(v.quadflag.isUnset());

    // Place and text are checked with help off too: the preset must fill and position its box even
    // when it doesn't show it.
    expectPlace(c.box);
    expectText(c.box.name, c.opening, c.whole, c.facts);
    expectHelpBoxes(helpOn ? c.box.name : nullptr);
    expectPlotReady();
    // The trace serves the line.
    EXPECT_TRUE(ctl("HScroll1").isVisible());
    EXPECT_EQ(ctl("x").text(), QStringLiteral("x"));
}

// Combine crosses the 17 rows with both help states, which gives 34 tests; a new row adds two.
INSTANTIATE_TEST_SUITE_P(EveryRow, LinearPresetWalk,
                         ::testing::Combine(::testing::ValuesIn(kLinearCases), ::testing::Bool()),
                         caseName<LinearCase>);

class QuadraticPresetWalk : public PresetTest,
                            public ::testing::WithParamInterface<std::tuple<QuadraticCase, bool>> {};

// Follows the line test, but the flags differ: a parabola preset must write 0 to linearflag,
// whereas a line preset leaves quadflag as it was.
TEST_P(QuadraticPresetWalk, SetsCurveCaptionBoxAndPlotControls)
{
    const auto &[c, helpOn] = GetParam();
    if (!helpOn)
        switchHelpOff();
    choose(c.item);

    EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(v.functype, 0);
    EXPECT_EQ(v.asmult, Value(c.asmult));
    EXPECT_EQ(v.amult, Value(c.amult));
    EXPECT_EQ(v.con, Value(c.con));
    EXPECT_EQ(v.quadflag, Value(1.0));
    EXPECT_EQ(v.linearflag, Value(0.0));

    expectPlace(c.box);
    expectText(c.box.name, c.opening, false, c.facts);
    expectHelpBoxes(helpOn ? c.box.name : nullptr);
    expectPlotReady();
    EXPECT_TRUE(ctl("HScroll1").isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryRow, QuadraticPresetWalk,
                         ::testing::Combine(::testing::ValuesIn(kQuadraticCases), ::testing::Bool()),
                         caseName<QuadraticCase>);

class TrigPresetWalk : public PresetTest, public ::testing::WithParamInterface<std::tuple<TrigCase, bool>> {};

// Expects the trace controls to be hidden and the labels to be in degrees, and no help box in
// either help state, so these rows carry no box or text to compare.
TEST_P(TrigPresetWalk, SetsKindScaleDegreeLabelsAndHidesTrace)
{
    const auto &[c, helpOn] = GetParam();
    if (!helpOn)
        switchHelpOff();
    // As the Maximum / Minimum tutorial leaves it.
    ctl("yneg").show();
    // yneg was shown just before so that the check below proves the preset hides it; had it been
    // hidden from the start, that check would pass without any action by the preset. Line and
    // parabola presets leave yneg showing.
    choose(c.item);

    EXPECT_EQ(caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(v.functype, c.functype);
    // These boxes belong to the scalebuttons window, so the lookup names the window as well; ctl
    // reaches the main window's controls.
    EXPECT_EQ(v.ctl("scalebuttons", "Textx").text(), QString::fromLatin1(c.textx));
    EXPECT_EQ(v.ctl("scalebuttons", "Texty").text(), QString::fromLatin1(c.texty));
    // The labels read degrees whatever the scale window holds.
    EXPECT_EQ(ctl("xmax").text(), QStringLiteral("360"));
    EXPECT_EQ(ctl("xmin").text(), QStringLiteral("-360"));
    EXPECT_EQ(ctl("ymax").text(), QStringLiteral("1"));
    EXPECT_EQ(ctl("ymin").text(), QStringLiteral("-1"));
    EXPECT_EQ(ctl("x").text(), QStringLiteral("degrees"));

    for (const char *name : {"HScroll1", "xvaltext", "yvaltext", "Text2", "Text1", "yneg"})
        EXPECT_FALSE(ctl(name).isVisible()) << name;
    for (const char *name : {"Picture1", "Picture2", "Text3", "Text4"})
        EXPECT_EQ(ctl(name).isVisible(), c.modulation) << name;
    // The number and its text box are checked together, so the n shown to the pupil and the n held
    // by the program can't drift apart unnoticed.
    if (c.modulation) {
        EXPECT_EQ(v.nvalue, Value(1.01));
        EXPECT_EQ(ctl("Text3").text(), QStringLiteral("1.01"));
    } else {
        EXPECT_EQ(v.nvalue, Value(1.0));
    }

    // Null even when help is on, unlike the line and parabola tests.
    expectHelpBoxes(nullptr);
    expectPlotReady();
}

INSTANTIATE_TEST_SUITE_P(EveryRow, TrigPresetWalk,
                         ::testing::Combine(::testing::ValuesIn(kTrigCases), ::testing::Bool()),
                         caseName<TrigCase>);

// help2's width is the last one given to it, its height clearup's 2055 for
// the two presets that set none.
struct Help2Case {
    const char *name;
    // Chosen in this order within one session; only the state after the last item is checked.
    std::vector<const char *> items;
    int width, height;
};

void PrintTo(const Help2Case &c, std::ostream *os)
{
    *os << c.name;
}

class Help2CarriesOver : public PresetTest, public ::testing::WithParamInterface<Help2Case> {};

// Left and top stay at 3480 in each sequence, so only width and height come from the row. Help is
// never switched off here, which is why the box must be visible at the end.
TEST_P(Help2CarriesOver, KeepsLastWidthAndClearupHeight)
{
    for (const char *item : GetParam().items)
        choose(item);
    expectPlace({"help2", 3480, 3480, GetParam().width, GetParam().height});
    EXPECT_TRUE(ctl("help2").isVisible());
}

// In ShiftedDownAfterWideThenThin, as1 sets the width to 3375, as2 sets it to 3135, and asmc2 sets
// none, so 3135 remains. Without as2 in between, the same asmc2 ends at 3375.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Help2CarriesOver,
    ::testing::Values(Help2Case{"ThinAfterWide", {"as1", "as2"}, 3135, 2055},
                      Help2Case{"WideAfterThin", {"as2", "as1"}, 3375, 1575},
                      Help2Case{"ShiftedDownAfterWide", {"as1", "asmc2"}, 3375, 2055},
                      Help2Case{"ShiftedDownAfterShiftedUp", {"as1c2", "asmc2"}, 3375, 2055},
                      Help2Case{"ShiftedDownAfterWideThenThin", {"as1", "as2", "asmc2"}, 3135, 2055},
                      Help2Case{"ThinAfterShiftedDown", {"asmc2", "as2"}, 3135, 2055}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the tutorials move these boxes sideways; the presets keep the edge
// that the last tutorial step gave them.
struct Step {
    bool menu; // a menu item, else a click on a control of the main window
    const char *name;
};

struct LeftEdgeCase {
    const char *name;
    // Steps run before the presets; an empty list checks the box at its designed edge.
    std::vector<Step> tutorial;
    const char *box;
    int left, top;
    // Chosen one after another without going back to the tutorial, so the edge must also survive
    // the presets earlier in the list.
    std::vector<const char *> presets;
};

void PrintTo(const LeftEdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Both step lists must stay above kLeftEdgeCases, which copies them: objects in one source file
// are initialised in the order of their definitions, so a table placed first would copy vectors
// not yet built.
const std::vector<Step> kToYArrow = {{true, "Axes"}, {false, "Pointer1"}, {false, "yplus"}};
// Goes on from the steps of kToYArrow. The further clicks matter for the result: Help3 is expected
// at left 3360 after the shorter list and at 240 after this one.
const std::vector<Step> kToOrigin = {{true, "Axes"},      {false, "Pointer1"}, {false, "yplus"},
                                     {false, "Pointer2"}, {false, "xplus"},    {false, "Pointer3"}};

// clang-format off
const LeftEdgeCase kLeftEdgeCases[] = {
    {"Help3AsDesigned", {}, "Help3", 120, 3400, {"as2a2", "as2ma4", "as2a2c2"}},
    {"Help3AfterArrow", kToYArrow, "Help3", 3360, 3400, {"as2a2", "as2ma4", "as2a2c2"}},
    {"Help3AfterOrigin", kToOrigin, "Help3", 240, 3400, {"as2a2", "as2ma4", "as2a2c2"}},
    {"maxmintext2AfterDivisions", {{true, "Divisions"}}, "maxmintext2", 3480, 120, {"a1", "a2c1", "a1c3"}},
    {"maxmintext2AfterDivisionsThenAxes", {{true, "Divisions"}, {true, "Axes"}}, "maxmintext2", 120, 120,
     {"a1", "a2c1"}},
};
// clang-format on

class LeftEdgeCarriesOver : public PresetTest, public ::testing::WithParamInterface<LeftEdgeCase> {};

TEST_P(LeftEdgeCarriesOver, PresetsKeepTheLeftEdge)
{
    const LeftEdgeCase &c = GetParam();
    for (const Step &step : c.tutorial) {
        // Menu steps go through choose, while clicks are asserted in the test body itself, so a
        // failed click ends the test and a failed menu step does not.
        if (step.menu)
            choose(step.name);
        else
            ASSERT_TRUE(desktop.click("Vandrel", step.name)) << step.name;
    }
    for (const char *item : c.presets) {
        choose(item);
        EXPECT_EQ(ctl(c.box).left(), c.left) << item;
        EXPECT_EQ(ctl(c.box).top(), c.top) << item;
        EXPECT_TRUE(ctl(c.box).isVisible()) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, LeftEdgeCarriesOver, ::testing::ValuesIn(kLeftEdgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Fixture for the one-off scenarios that need no table. It adds nothing to PresetTest but gives
// these tests a suite name of their own.
class PresetScreens : public PresetTest {};

// clearup sizes Maxmintext for a parabola, but the line sets its own height.
TEST_F(PresetScreens, LinearAfterQuadraticKeepsQuadflagAndItsOwnHeight)
{
    choose("as1");
    choose("am2");
    // Both flags end at 1, so quadflag alone doesn't tell that a parabola is current. What removes
    // the curve is asmult, which the line preset must set back to 0.
    EXPECT_EQ(v.quadflag, Value(1.0));
    EXPECT_EQ(v.linearflag, Value(1.0));
    EXPECT_EQ(v.asmult, Value(0.0));
    EXPECT_EQ(ctl("Maxmintext").height(), 1575);
    EXPECT_EQ(ctl("Maxmintext").top(), 3480);
}

TEST_F(PresetScreens, LinearAfterTrigKeepsDegreeLabelsUntilPlot)
{
    // mod is used because it hides the trace controls and also shows the n controls, so a single
    // switch to a line tests both being put back.
    choose("mod");
    choose("a2c1");
    EXPECT_EQ(ctl("xmax").text(), QStringLiteral("360"));
    EXPECT_EQ(ctl("xmin").text(), QStringLiteral("-360"));
    EXPECT_EQ(ctl("ymin").text(), QStringLiteral("-1"));
    // Of the four limit labels, this is the one the line preset has already changed; the other
    // three still read as the sine left them until the plot button is pressed.
    EXPECT_EQ(ctl("ymax").text(), QStringLiteral("10"));
    EXPECT_EQ(v.functype, 0);
    EXPECT_EQ(ctl("x").text(), QStringLiteral("x"));
    for (const char *name : {"HScroll1", "xvaltext", "yvaltext", "Text2", "Text1"})
        EXPECT_TRUE(ctl(name).isVisible()) << name;
    for (const char *name : {"Picture1", "Picture2", "Text3", "Text4"})
        EXPECT_FALSE(ctl(name).isVisible()) << name;

    // Plotting brings the labels into line with the scale of 10 in both directions.
    ASSERT_TRUE(desktop.click("Vandrel", "Plotfunction"));
    EXPECT_EQ(ctl("xmax").text(), QStringLiteral("10"));
    EXPECT_EQ(ctl("xmin").text(), QStringLiteral("-10"));
    EXPECT_EQ(ctl("ymax").text(), QStringLiteral("10"));
    EXPECT_EQ(ctl("ymin").text(), QStringLiteral("-10"));
}

// Neither a preset nor clearup hides what the tutorials leave shown, and the
// arrows' steps still work on the preset's screen.
TEST_F(PresetScreens, TutorialArrowsAndMinimumStayOnPresetScreens)
{
    choose("Maxmin");
    for (const char *name : {"Pointer4", "Pointer5"})
        ASSERT_TRUE(desktop.click("Vandrel", name)) << name;
    choose("Axes");
    for (const char *name : {"Pointer1", "Pointer2"})
        ASSERT_TRUE(desktop.click("Vandrel", name)) << name;
    ctl("yneg").show(); // Axes hides it; Maximum / Minimum showed it
    // One line and one parabola, chosen in turn in the same session, so the arrows must survive
    // both kinds of preset.
    for (const char *item : {"a2c1", "as1"}) {
        choose(item);
        for (const char *name : {"yneg", "xplus", "yplus"})
            EXPECT_TRUE(ctl(name).isVisible()) << item << " " << name;
        EXPECT_FALSE(ctl("xneg").isVisible()) << item;
    }

    ASSERT_TRUE(desktop.click("Vandrel", "xplus"));
    // The arrow's step moves Help3 to its own place, although as1 was the last screen chosen.
    EXPECT_EQ(ctl("Help3").left(), 3360);
    EXPECT_EQ(ctl("Help3").top(), 2400);
    EXPECT_TRUE(ctl("Help3").isVisible());
    EXPECT_EQ(ctl("Help3").text(), QStringLiteral("This shows x increasing to the right"));
    ASSERT_TRUE(ctl("Pointer3").isVisible());
    ASSERT_TRUE(desktop.click("Vandrel", "Pointer3"));
    EXPECT_TRUE(ctl("Help3").text().startsWith(QStringLiteral("This is called the origin where ")));
    EXPECT_TRUE(ctl("Nexttutorial").isVisible());
    // The tutorial steps change the help text but not the caption, which still names the last
    // preset, as1.
    EXPECT_EQ(caption(), QStringLiteral("Plotting Function y = x^2"));
}

TEST_F(PresetScreens, SineAfterModulationHidesTheNControls)
{
    choose("mod");
    choose("sine");
    // mod sets this to 1.01, so the check shows that sine resets it and doesn't just hide the
    // controls.
    EXPECT_EQ(v.nvalue, Value(1.0));
    for (const char *name : {"Picture1", "Picture2", "Text3", "Text4"})
        EXPECT_FALSE(ctl(name).isVisible()) << name;
    EXPECT_EQ(caption(), QStringLiteral("Plotting Function y = sin(x)"));
}

// Screen point of a function value under a scale (x max, y max), in twips.
struct Scale {
    double xmax, ymax;
    // The origin lies at (3240, 3000) and each half axis is 2640 twips long. With a scale of 10, x
    // = 2 lands at 3240 + 528 = 3768.
    double screenX(double x) const { return 3240 + x * 2640 / xmax; }
    // Subtracts because screen y grows downwards. With a scale of 10, y = 5 lands at 3000 - 1320 =
    // 1680.
    double screenY(double y) const { return 3000 - y * 2640 / ymax; }
};

// 360 divided by this is about 3.1416, and that quotient is the xmax the sine rows use, so their x
// values can go straight into std::sin.
constexpr double kDegreeDivisor = 114.5915590262;

// An exact match on the three colour channels, with alpha left out. A blended or slightly
// different red doesn't count, so a change of the curve's colour must be made here too.
bool isCurve(QRgb pixel)
{
    return qRed(pixel) == 250 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// The curve is one pixel wide; allow the pixel's neighbours for rounding.
bool curveNear(const forms::Surface &s, double xTwips, double yTwips)
{
    // Steps of 15 twips are one pixel, so this scans a block of 3 by 3 pixels around the point.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (isCurve(s.pixelAt(xTwips + 15 * dx, yTwips + 15 * dy)))
                return true;
    return false;
}

struct PlotCase {
    const char *item;
    Scale scale;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    double (*f)(double);
    std::vector<double> xs; // in the units the curve is computed in
};

// clang-format off
const PlotCase kPlotCases[] = {
    {"a2c1", {10, 10}, [](double x) { return 2 * x + 1; }, {-4, -1, 0.5, 2, 4.2}},
    {"mas2a4m2c", {10, 10}, [](double x) { return -2 * x * x - 4 * x + 2; },
     {-3, -2, -1, 0, 0.5, 1}},
    {"sine", {360 / kDegreeDivisor, 1}, [](double x) { return std::sin(x); },
     {-2.5, -1.2, -0.4, 0.3, 1.0, 2.2}},
};
// clang-format on

void PrintTo(const PlotCase &c, std::ostream *os)
{
    *os << c.item;
}

class PlotAfterPreset : public PresetTest, public ::testing::WithParamInterface<PlotCase> {};

// Probes the curve at single points instead of comparing whole images, so other things drawn on
// the surface don't matter unless they have the curve's colour.
TEST_P(PlotAfterPreset, DrawsThePresetsFunction)
{
    const PlotCase &c = GetParam();
    choose(c.item);
    const QString presetCaption = caption();
    ASSERT_TRUE(desktop.click("Vandrel", "Plotfunction"));
    const forms::Surface &s = v.surface();
    for (double x : c.xs) {
        const double sx = c.scale.screenX(x), sy = c.scale.screenY(c.f(x));
        EXPECT_TRUE(curveNear(s, sx, sy)) << "x = " << x << " at (" << sx / 15 << ", " << sy / 15 << ") px";
        // Well away from the curve at the same x.
        const double away = sy + (sy < 3000 ? 600 : -600);
        // The offset of 600 twips is 40 pixels and points towards the horizontal axis, which keeps
        // the probe inside the plot. For a2c1 at x = 2, the curve is at 1680 and the probe at
        // 2280. This catches a surface filled with the curve's colour, which the check above would
        // accept.
        EXPECT_FALSE(curveNear(s, sx, away)) << "x = " << x;
    }
    EXPECT_EQ(caption(), presetCaption);
    // The button stays disabled after a plot until something such as a new preset enables it
    // again.
    EXPECT_FALSE(ctl("Plotfunction").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(OneRowOfEachFamily, PlotAfterPreset, ::testing::ValuesIn(kPlotCases),
                         [](const auto &info) { return std::string(info.param.item); });

TEST_F(PresetScreens, PresetAfterPlotWipesCurveAndEnablesPlot)
{
    choose("a2c1");
    ASSERT_TRUE(desktop.click("Vandrel", "Plotfunction"));
    const Scale scale{10, 10};
    // Makes sure there is a curve at (2, 5), since 2 * 2 + 1 = 5. Without this, the check after
    // as1 would also pass if nothing had ever been drawn.
    ASSERT_TRUE(curveNear(v.surface(), scale.screenX(2), scale.screenY(5)));
    choose("as1");
    EXPECT_FALSE(curveNear(v.surface(), scale.screenX(2), scale.screenY(5)));
    EXPECT_TRUE(ctl("Plotfunction").isVisible());
    EXPECT_TRUE(ctl("Plotfunction").isEnabled());
}

// A preset chosen while an entry window shows hides it and plots its own
// function, not the one in the entry boxes.
struct EntryCase {
    const char *entryItem;
    const char *window;
    // Pairs of entry box name and the text typed into it.
    std::vector<std::pair<const char *, const char *>> typed;
    const char *preset;
    Scale scale;
    // f is what the preset must draw; typedF is the function the entry boxes describe, which must
    // not appear. Both are mapped with the same scale.
    double (*f)(double);
    double (*typedF)(double);
};

// typedF is written out by hand, so it must be changed together with the typed texts: -3 and 5 go
// with -3x + 5. A mismatch would make the test look for the wrong curve and pass unnoticed.
const EntryCase kEntryCases[] = {
    {"Singl",
     "Linear",
     {{"inputamult", "-3"}, {"inputcon", "5"}},
     "a2c1",
     {10, 10},
     [](double x) { return 2 * x + 1; },
     [](double x) { return -3 * x + 5; }},
    {"quad1",
     "Inputquad",
     {{"inputasmult", "-1"}, {"inputamult", "3"}, {"inputcon", "4"}},
     "as2a2c2",
     {10, 10},
     [](double x) { return x * x + 2 * x + 2; },
     [](double x) { return -x * x + 3 * x + 4; }},
    {"Singl",
     "Linear",
     {{"inputamult", "1"}, {"inputcon", "0"}},
     "sine",
     {360 / kDegreeDivisor, 1},
     [](double x) { return std::sin(x); },
     [](double x) { return x; }},
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.window << " then " << c.preset;
}

class PresetOverEntryWindow : public PresetTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PresetOverEntryWindow, HidesItAndPlotsThePresetsOwnFunction)
{
    const EntryCase &c = GetParam();
    choose(c.entryItem);
    // The window must be open first, or the later check that the preset hid it would prove
    // nothing.
    ASSERT_TRUE(v.showing(c.window));
    for (const auto &[box, text] : c.typed)
        ASSERT_TRUE(desktop.type(c.window, box, text)) << box;

    choose(c.preset);
    EXPECT_FALSE(v.showing(c.window));
    const QString presetCaption = caption();
    ASSERT_TRUE(desktop.click("Vandrel", "Plotfunction"));
    EXPECT_EQ(caption(), presetCaption);

    const forms::Surface &s = v.surface();
    // These values fit both scales in use, which end at 10 and at about 3.14.
    for (double x : {-2.2, -1.1, 0.9, 2.0}) {
        const double screenX = c.scale.screenX(x);
        const double own = c.scale.screenY(c.f(x)), typed = c.scale.screenY(c.typedF(x));
        EXPECT_TRUE(curveNear(s, screenX, own)) << "x = " << x;
        // Skips points where the typed curve would be off the surface or within 300 twips, 20
        // pixels, of the preset's own. In the first row at x = 0.9 the values are 2.8 and 2.3,
        // only 132 twips apart, so that point is left out; at x = 2 they are 5 and -1, 1584 twips
        // apart, and it is checked.
        if (typed > 0 && typed < s.heightTwips() && std::abs(typed - own) > 300) {
            EXPECT_FALSE(curveNear(s, screenX, typed)) << "typed function at x = " << x;
        }
    }
    // The entry window's boxes keep what was typed for the next time.
    for (const auto &[box, text] : c.typed)
        EXPECT_EQ(v.ctl(c.window, box).text(), QString::fromLatin1(text)) << box;
}

INSTANTIATE_TEST_SUITE_P(Entries, PresetOverEntryWindow, ::testing::ValuesIn(kEntryCases),
                         [](const auto &info) {
                             // Window and preset together give names such as Linear_a2c1. The
                             // window alone would not do, as Linear occurs in two rows.
                             return std::string(info.param.window) + "_" + info.param.preset;
                         });

} // namespace
