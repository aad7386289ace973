/*
 * Runs the click-through tutorials: a menu item applies its row of the set-up table, and the
 * pointers then shown lead on by revealing the next control. For the axes, Pointer1 and Pointer2
 * bring out yplus and xplus, xplus brings out Pointer3, and that one ends with Nexttutorial; for
 * the maxima the path is Pointer4, then Pointer5; for the divisions it is Pointer6 alone. Progress
 * is kept in the visibility of the controls, not in a variable, and several steps reuse the box
 * Help3 with a text of their own.
 */
#include "lessons.h"
#include "tickmarks.h"

#include <initializer_list>
#include <optional>

using namespace forms;

namespace lessons {

namespace {

// Explanation texts of the tutorial steps. The multi-piece ones are built
// into their box piece by piece (see setPieces).
constexpr const char *kYAxisText[] = {
    "This is called ", "the y axis. ",       "We look at it ",     "to plot ",      "y values ",
    "in our data. ",   "y is positive (+) ", "above the x axis, ", "negative (-) ", "below.",
};
constexpr const char *kXAxisText[] = {
    "This is called ", "the x axis. ",  "We look at it ",     "to plot ",
    "the x values ",   "in our data. ", "x is positive (+) ", "to the right of ",
    "the y axis, ",    "negative (-) ", "to the left.",
};
constexpr const char *kOriginText[] = {
    "This is called the origin where ",
    "x and y are both zero, written (0,0). ",
    "Left of it x is negative (-), ",
    "below it y is negative (-).",
};
constexpr const char *kYUpText = "This shows y increasing upwards";
constexpr const char *kXRightText = "This shows x increasing to the right";
constexpr const char *kLargestXText =
    "This is the largest value of x that can be easily plotted on the x axis. "
    "The largest x value in your results has to be less than this for the graph to work. "
    "You may need to change this value to see the section of the graph you want more clearly.";
constexpr const char *kLargestYText =
    "This is the largest value of y that can be easily plotted on the y axis. "
    "Your largest y value must be less than this for the graph to work. "
    "You may need to change it to see the part of the graph you want more clearly.";
constexpr const char *kScaleWindowText =
    "Use the buttons in the scale settings window to alter the maximum and minimum values "
    "of the x and y axes. Maxima may differ, in set steps to keep it simple. Notice: as the "
    "maximum goes up the minimum goes down!";
// The tick marks of this tutorial match the text: they are 264 twips apart, a tenth of the 2640
// twips that the point table gives to a maximum.
constexpr const char *kDivisionText =
    "Whatever the maximum value on the x or y scale each division will be worth one tenth "
    "of this. If x max is 10, each is worth +1 or -1 unit.";

// The first piece replaces what the box holds, so a repeated step leaves the
// same text; each further piece is appended to what the box holds.
template <std::size_t N> void setPieces(Control &box, const char *const (&pieces)[N])
{
    box.setText(QString::fromLatin1(pieces[0]));
    for (std::size_t i = 1; i < N; ++i)
        box.setText(box.text() + QString::fromLatin1(pieces[i]));
}

// What every tutorial screen hides besides the rows that differ.
void hideCommon(engine::Vandrel &v)
{
    // None of these names may stand in a row's shown list, because runSetUp calls this after
    // showing the row's controls and would hide them again.
    v.setShown({"Pointer3", "Pointer5", "Zero", "Nexttutorial", "Label1", "Shape1", "plottext", "x"}, false);
    v.setShown({"help1", "help2", "Help3", "Maxmintext", "maxmintext2"}, false);
}

// The three tutorial screens of the Tutorials menu, one row each.
struct TutorialSetUp {
    const char *item;
    // Set before clearup, which sizes the help boxes by it.
    std::optional<double> quadflag;
    // False hides them as well, so a set-up does not depend on what the last one left.
    bool scale;    // the scale window and the axis labels
    bool endMarks; // Line7 to Line10
    // The pointers and signs of this tutorial, hidden first.
    std::initializer_list<const char *> hidden, shown;
    bool tickMarks;
    // maxmintext2: its left edge, and the text it shows while help is on.
    std::optional<int> boxLeft;
    // Null leaves the box hidden with whatever text it has; Axes moves the box to 120 without
    // showing it.
    const char *boxText;
};

// clang-format off
constexpr TutorialSetUp kTutorialSetUps[] = {
    {"Axes", 2, false, false, {"Pointer4", "Pointer6", "xneg", "yneg"}, {"Pointer1", "Pointer2"},
     false, 120, nullptr},
    {"Maxmin", std::nullopt, false, true, {"Pointer1", "Pointer2", "Pointer6", "xplus", "yplus"},
     {"Pointer4"}, false, std::nullopt, nullptr},
    {"Divisions", std::nullopt, true, true, {"Pointer1", "Pointer2", "Pointer4", "xneg", "yneg"},
     {"Pointer6"}, true, 3480, kScaleWindowText},
};
// clang-format on

void runSetUp(engine::Vandrel &v, const TutorialSetUp &row)
{
    // A row without a value leaves the flag as it finds it: Axes sets 2, the other two set
    // nothing.
    if (row.quadflag)
        v.quadflag = *row.quadflag;
    v.clearup();
    v.window("Linear").hide();
    v.surface().clear();

    v.window("scalebuttons").setVisible(row.scale);
    v.setShown(engine::kAxisLabels, row.scale);
    v.setShown(engine::kAxisLines, true);
    v.setShown(engine::kEndMarks, row.endMarks);
    v.setShown(row.hidden, false);
    v.setShown(row.shown, true);
    // Has to run before the box is handled below, since it also hides maxmintext2, which Divisions
    // shows again when help is on.
    hideCommon(v);

    if (row.tickMarks)
        drawPersistentTickMarks(v);

    Control &box = v.ctl("maxmintext2");
    if (row.boxText && v.helpflag.equals(1))
        box.show();
    if (row.boxLeft)
        box.setLeft(*row.boxLeft);
    // Filled even with help off, as in the preset lessons: helpflag decides only about showing.
    if (row.boxText)
        box.setText(QString::fromLatin1(row.boxText));
}

} // namespace

void Lessons::installTutorials()
{
    Desktop &d = m_v->desktop();
    // Each handler keeps a reference to its row, which holds because the table is static, and a
    // bare this, so the Lessons object must stay in place while the desktop can raise events.
    for (const TutorialSetUp &row : kTutorialSetUps)
        d.onMenu(QString::fromLatin1(row.item), [this, &row] { runSetUp(*m_v, row); });
    d.on("Vandrel", "Pointer1", Event::Click, [this] { Pointer1_Click(); });
    d.on("Vandrel", "Pointer2", Event::Click, [this] { Pointer2_Click(); });
    d.on("Vandrel", "Pointer3", Event::Click, [this] { Pointer3_Click(); });
    d.on("Vandrel", "Pointer4", Event::Click, [this] { Pointer4_Click(); });
    d.on("Vandrel", "Pointer5", Event::Click, [this] { Pointer5_Click(); });
    d.on("Vandrel", "Pointer6", Event::Click, [this] { Pointer6_Click(); });
    d.on("Vandrel", "yplus", Event::Click, [this] { yplus_Click(); });
    d.on("Vandrel", "xplus", Event::Click, [this] { xplus_Click(); });
}

void Lessons::Pointer1_Click()
{
    engine::Vandrel &v = *m_v;
    Control &box = v.ctl("help1");
    if (v.helpflag.equals(1))
        box.show();
    v.ctl("y").show();
    setPieces(box, kYAxisText);
    v.ctl("yplus").show();
}

void Lessons::Pointer2_Click()
{
    engine::Vandrel &v = *m_v;
    Control &box = v.ctl("help2");
    box.show();
    v.ctl("x").show();
    setPieces(box, kXAxisText);
    v.ctl("xplus").show();
}

void Lessons::yplus_Click()
{
    // Help3 is used at three places: top 120 for y, 2400 for x and 3720 for the origin. Each of
    // those steps therefore sets top, left and height itself, since the clicks may come in
    // different orders.
    Control &box = m_v->ctl("Help3");
    box.setTop(120);
    box.setLeft(3360);
    box.show();
    box.setText(QString::fromLatin1(kYUpText));
    box.setHeight(285);
}

void Lessons::xplus_Click()
{
    engine::Vandrel &v = *m_v;
    Control &box = v.ctl("Help3");
    box.setTop(2400);
    box.setLeft(3360);
    box.show();
    box.setText(QString::fromLatin1(kXRightText));
    box.setHeight(285);
    // The origin comes last, once both directions have been seen.
    if (v.ctl("xplus").isVisible() && v.ctl("yplus").isVisible())
        v.ctl("Pointer3").show();
}

void Lessons::Pointer3_Click()
{
    engine::Vandrel &v = *m_v;
    Control &box = v.ctl("Help3");
    box.setLeft(240);
    box.setTop(3720);
    box.setHeight(975);
    // The box is not shown here, since xplus_Click showed it when it brought out Pointer3. If the
    // help switch has hidden it since, the text goes into the hidden box.
    setPieces(box, kOriginText);
    v.ctl("Nexttutorial").show();
}

void Lessons::Pointer4_Click()
{
    engine::Vandrel &v = *m_v;
    // Pointer5 comes out whether help is on or off, so the tutorial can go on without its text.
    v.ctl("Pointer5").show();
    Control &box = v.ctl("Maxmintext");
    if (v.helpflag.equals(1))
        box.show();
    box.setText(QString::fromLatin1(kLargestXText));
}

void Lessons::Pointer5_Click()
{
    engine::Vandrel &v = *m_v;
    v.setShown({"Zero", "xneg", "Line9", "yneg", "Line10"}, true);
    Control &box = v.ctl("maxmintext2");
    box.show();
    box.setText(QString::fromLatin1(kLargestYText));
    // hideCommon hid these two at the set-up; showing them closes the tutorial's last step.
    v.setShown({"Label1", "Nexttutorial"}, true);
}

void Lessons::Pointer6_Click()
{
    engine::Vandrel &v = *m_v;
    Control &box = v.ctl("Help3");
    box.setText(QString::fromLatin1(kDivisionText));
    box.show();
    // This tutorial has one step, so the click that explains also offers Nexttutorial.
    v.setShown({"Label1", "Nexttutorial"}, true);
}

} // namespace lessons
