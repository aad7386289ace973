/*
 * Holds the data for three families of menu items as constant tables. At start-up installPresets
 * walks each table and registers one handler per row; the handler keeps a reference to its row,
 * which works because the tables live for the whole run. On a click the row's numbers go into the
 * engine's variables, plotfun draws, and the texts go to the window. Rows are filled by position,
 * so the order of a struct's fields must match the order of the values in its table.
 */
#pragma once

// The ready-made functions of the Linear Functions, Quadratic and Trig
// menus, one row per menu item in menu order. One routine runs every row of
// a family (presets.cpp). Places and sizes are twips; the explanation texts
// hold no line breaks, since the multi-line help boxes wrap them.

#include <optional>

namespace lessons {

// What a preset gives its help box; a missing value leaves the box's own.
// The left edge is never set: the tutorials own it.
struct BoxPlace {
    // In the tables these stand as top, height, width: {120, 2775, 2535} is a box 2775 high and
    // 2535 wide. An empty {} as in row asmc2 changes nothing, so that box keeps what it had,
    // including anything clearup gave it.
    std::optional<int> top, height, width;
};

// A straight line y = amult * x + con, with the help text that goes with it. Row a2mc4 holds 2 and
// -4 and so plots y = 2x - 4.
struct LinearPreset {
    // The name the handler is registered under, so it has to match the menu item exactly. It is
    // not shown to the learner.
    const char *item;
    // Both are doubles side by side, so swapping them compiles without complaint: 1, 3 is y = x +
    // 3, while 3, 1 would be y = 3x + 1.
    double amult, con;
    // Looked up by name when the item is clicked. Rows with a positive gradient use maxmintext2 at
    // top 120, those with a negative gradient Maxmintext at top 3480.
    const char *box;
    BoxPlace place;
    // Typed by hand and not built from the numbers, so a change to amult or con must be repeated
    // here and in the explanation.
    const char *caption;
    // Long texts are split into adjacent literals, which the compiler joins with nothing between
    // them; the space at a break has to be inside one of the two.
    const char *explanation;
};

// BeforeClearup: the box is placed before clearup sizes it, so that the
// height clearup gives it for a parabola stays.
enum class Placing { AfterClearup, BeforeClearup };

// A curve y = asmult * x^2 + amult * x + con. Row mas2a4m2c holds -2, -4, 2 and so plots y = -2x^2
// - 4x + 2.
struct QuadraticPreset {
    const char *item;
    // The x^2 factor comes first, so amult is the second number here but the first in a
    // LinearPreset. A row copied from one table to the other needs its numbers rearranged.
    double asmult, amult, con;
    const char *box;
    // Values given here and placed after clearup override what clearup set; placed before it, they
    // stand only as far as clearup leaves them alone.
    BoxPlace place;
    // Row as2 is the one using BeforeClearup. It gives a top of 3480 and a width of 3135 and
    // leaves the height empty.
    Placing placing;
    const char *caption;
    const char *explanation;
};

// A trigonometric curve chosen by number instead of by factors. There is no help box or
// explanation in these rows, so the help switch plays no part in running them.
struct TrigPreset {
    const char *item;
    // Copied to the engine after clearup and before plotfun, so that the plot is drawn for this
    // kind of function.
    short functype;
    // Kept as text because they are written straight into the scale window's text boxes. Both are
    // strings, so their order matters: x first, then y.
    const char *textx, *texty; // the scale window's x max and y max
    const char *caption;
    // Modulation only: n, shown with its triangle buttons.
    std::optional<double> nvalue;
};

// clang-format off
inline constexpr LinearPreset kLinearPresets[] = {
    {"a1", 1, 0, "maxmintext2", {120, 2775, 2535}, "Plotting Function y = x ",
     "Plotting y = x   .Here for each value of x the value of y is the same. If both axes have "
     "the same maximum and minimum, you see a diagonal straight line across the screen from "
     "the bottom left, through the origin, to the top right."},
    {"a2", 2, 0, "maxmintext2", {120, 1935, 2535}, "Plotting Function y = 2x ",
     "Plotting y = 2x   .Here for each value of x the value of y twice as big. It is still a "
     "diagonal line through the origin, but twice as steep as y = x: the gradient is 2."},
    {"a3", 3, 0, "maxmintext2", {120, 1575, 2535}, "Plotting Function y = 3x ",
     "Plotting y = 3x   .Here the gradient is 3 and the graph is 3 times steeper than y = x. "
     "It still goes through the origin: if x = 0, 3 x 0 = 0."},
    {"a4", 4, 0, "maxmintext2", {120, 1575, 2535}, "Plotting Function y = 4x ",
     "Plotting y = 4x   .Here the gradient is 4 and the graph is 4 times steeper than y =  x. "
     "It still goes through the origin: if x = 0, 4 x 0 = 0."},
    {"am1", -1, 0, "Maxmintext", {3480, 1575, 3375}, "Plotting Function y = -x ",
     "Plotting y = -x   .Here the gradient is -1 and the graph is the same as y = x but now "
     "starts at the top left because y has the opposite sign to x. It still goes through the "
     "origin, because if x = 0 then -x = 0."},
    {"am2", -2, 0, "Maxmintext", {3480, 1575, 3375}, "Plotting Function y = -2x ",
     "Plotting y = -2x   .Here the gradient is -2 and the graph is the same as y = 2x but "
     "now starts at the top left because y has the opposite sign to x. It still goes through "
     "the origin, because if x = 0 then -2x = 0."},
    {"am3", -3, 0, "Maxmintext", {3480, 615, 3375}, "Plotting Function y = -3x ",
     "Plotting y = -3x gives a steeper line with a negative gradient of -3  "},
    {"am4", -4, 0, "Maxmintext", {3480, 1095, 3375}, "Plotting Function y = -4x ",
     "Plotting y = -4x gives a steeper line with a negative gradient of -4. This means that "
     "every y value is -4 times its x value."},
    {"a1c1", 1, 1, "maxmintext2", {120, 2535, 2535}, "Plotting Function y = x + 1 ",
     "Plotting y = x + 1 gives  a line with a positive gradient of 1 the same as for y=x. The "
     "line is shifted 1 division up, so it cannot go through the origin: when x = 0, y = 1. It "
     "crosses the y axis at 1 and, in the same way, the x axis at -1."},
    {"a1c2", 1, 2, "maxmintext2", {120, 1535, 2535}, "Plotting Function y = x + 2 ",
     "Plotting y = x + 2 gives  a y= x line shifted up by 2. When x = 0, y = 2: it crosses the "
     "y axis at 2, and likewise the x axis at -2."},
    {"a1c3", 1, 3, "maxmintext2", {120, 1935, 2535}, "Plotting Function y = x + 3",
     "Plotting y = x + 3. Work out how steep the line will be and where it will cross the x "
     "and y axes. Then, without cheating, plot the function to see if you were right."},
    {"a2c1", 2, 1, "maxmintext2", {120, 855, 2535}, "Plotting Function y = 2x+1 ",
     "Plotting y = 2x + 1 gives  a line with a positive gradient of 2 and a vertical shift of 1."},
    {"a2c4", 2, 4, "maxmintext2", {120, 855, 2535}, "Plotting Function y = 2x + 4",
     "Plotting y = 2x + 4 gives  a line with a positive gradient of 2 and a vertical shift of 4."},
    {"a2mc4", 2, -4, "maxmintext2", {120, 855, 2535}, "Plotting Function y = 2x - 4",
     "Plotting y = 2x - 4 gives  a line with a positive gradient of 2 and a vertical shift of "
     "-4  downwards."},
    {"ma1c1", -1, 1, "Maxmintext", {3480, 855, 3375}, "Plotting Function y = -x + 1",
     "Plotting y = -x + 1 gives  a line with a negative gradient of -1 and a vertical shift of "
     "1 upwards."},
    {"ma2c1", -2, 1, "Maxmintext", {3480, 855, 3375}, "Plotting Function y = -2x + 1 ",
     "Plotting y = -2x + 1 gives  a line with a negative gradient of -2 and a vertical shift "
     "of 1."},
    {"ma2mc2", -2, -2, "Maxmintext", {3480, 855, 3375}, "Plotting Function y = -2x - 2",
     "Plotting y = -2x - 2 gives  a line with a negative gradient of -2 and a vertical shift "
     "of -2."},
};

// The menu names are no guide to the factors: as2a2 has an asmult of 1. To check a row against its
// explanation, work out the centre as -amult / (2 * asmult). For as2ma4 that is 4 / 2 = 2, and for
// mas2a4m2c it is 4 / -4 = -1, as their texts say.
inline constexpr QuadraticPreset kQuadraticPresets[] = {
    {"as1", 1, 0, 0, "help2", {3480, 1575, 3375}, Placing::AfterClearup,
     "Plotting Function y = x^2",
     "Plotting y = x^2 gives  a curve called a parabola. It is U shaped when the x^2 term is "
     "positive; y = - x^2 is the same upside down. It passes through the origin since "
     "0 x 0 = 0."},
    {"as1m", -1, 0, 0, "Maxmintext", {120, 2415, 3495}, Placing::AfterClearup,
     "Plotting Function y = - x^2",
     "Plotting y = -x^2 gives  an upside down  parabola. The minus sign on x^2 turns the curve "
     "upside down. It passes through the origin since 0 x 0 = 0. The x^2 and - x^2 curves "
     "have only two shapes: the + curve is like a cup, plus means a full cup; the - x^2 curve "
     "is like an empty cup."},
    {"as1c2", 1, 0, 2, "help2", {3480, 1575, 3375}, Placing::AfterClearup,
     "Plotting Function y = x^2 + 2",
     "Plotting y = x^2 + 2 . The curve is U shaped like y = x^2 but shifted up by 2 divisions. "
     "It cannot pass through the origin, as its smallest y value is 2."},
    {"asmc2", 1, 0, -2, "help2", {}, Placing::AfterClearup, "Plotting Function y = x^2 - 2",
     "Plotting y = x^2 - 2 . U shaped like y = x^2 but shifted down by 2 divisions. It crosses "
     "the x axis at 2 points, called roots: the solutions of the quadratic x^2 - 2 = 0. The "
     "roots lie at + and - 1.414, the square root of 2."},
    {"as2", 2, 0, 0, "help2", {3480, std::nullopt, 3135}, Placing::BeforeClearup,
     "Plotting Function y = 2x^2",
     "Plotting y = 2x^2 still gives  a basic  parabola but now it is thinner as its values of "
     "y quickly shoot up. Try bigger or smaller numbers, such as y = 4x^2 or y = 0.5x^2: "
     "enter your own equation with the buttons or type it into the input box."},
    {"as2a2", 1, 2, 0, "Help3", {3400, 2100, 2895}, Placing::AfterClearup,
     "Plotting Function y = x^2 + 2x",
     "Plotting y = x^2 + 2x . Here the y = x^2 curve is shifted 1 division to the left. "
     "Differentiating finds where dy/dx is zero, which is where the curve is centred. It "
     "crosses the x axis, so it has 2 solutions or roots: with y = 0, x^2 = -2x, which is "
     "only true when x = 0 or x = -2. These are the roots."},
    {"as2ma4", 1, -4, 0, "Help3", {3400, 2100, 2895}, Placing::AfterClearup,
     "Plotting Function y = x^2 - 4x",
     "Plotting y = x^2 - 4x . Here the y = x^2 curve is shifted 2 divisions to the right. "
     "Differentiating y = x^2 - 4x gives dy/dx = 2x - 4, which is zero when x = 2, so the "
     "curve is centred on x = 2. It crosses the x axis, so it has 2 solutions or roots: with "
     "y = 0, x^2 = 4x, which is only true when x = 0 or x = 4. These are the roots."},
    {"as2a2c2", 1, 2, 2, "Help3", {3400, 1695, 2895}, Placing::AfterClearup,
     "Plotting Function y = x^2 + 2x +2",
     "Plotting y = x^2 + 2x + 2 . The curve is shifted both by the x term and by the "
     "constant term. To sketch it, think of the +2x term moving its centre 1 division to the "
     "left. Its shape is still that of x^2, and it must pass through y = 2, because at x = 0 "
     "both x^2 and 2x are zero."},
    {"mas2a4m2c", -2, -4, 2, "Maxmintext", {120, 2775, 3495}, Placing::AfterClearup,
     "Plotting Function y = -2x^2 - 4x + 2",
     "Plotting y = -2x^2 - 4x + 2 . To sketch this curve. 1) Its shape is like x^2 but "
     "upside down. 2) dy/dx = -4x - 4, and -4x = 4 when x = -1, so the curve is centred around "
     "-1. 3) When x = 0, y must equal 2, because the -2x^2 term and the -4x term are both "
     "zero. Find the roots with the trace slider below the graph; zooming in gives a more "
     "accurate answer."},
};

// Only the last row carries an n. Each click on mod writes 1.01 into the engine again, so an n
// changed with the buttons is lost when the item is chosen anew. Its y max of 4 leaves room to
// spare, since two sines add up to at most 2.
inline constexpr TrigPreset kTrigPresets[] = {
    {"sine", 1, "360", "1", "Plotting Function y = sin(x)", std::nullopt},
    {"cosine", 2, "360", "1", "Plotting Function y = cos(x)", std::nullopt},
    {"sinsq", 3, "360", "1", "Plotting Function y = (sin(x))^2", std::nullopt},
    {"NEW", 4, "1440", "1.8", "Plotting Function y = sin(x)+1/2sin(2x)+1/3sin(3x).....",
     std::nullopt},
    {"mod", 5, "360", "4", "Plotting Function y = sin(x)+sin(nx)  use the buttons to change n",
     1.01},
};
// clang-format on

} // namespace lessons
