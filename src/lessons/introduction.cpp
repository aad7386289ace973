/*
 * Fills the Text1 box of the Textbox window when the menu item Intro is clicked. The text is kept
 * as a list of pieces; the handler replaces the box's old text with the first and appends the rest
 * in order, so clicking again ends in the same text.
 */
#include "lessons.h"

#include <QString>

using namespace forms;

namespace lessons {

namespace {

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The introduction as its pieces. The box wraps them at its width; the runs
// of spaces fill out lines so that each numbered item begins a line.
QStringList introductionPieces()
{
    // The handler joins the pieces with nothing between them, so the gaps have to be in the pieces
    // themselves. Item 7, for example, ends without a space, and the 15 spaces opening the next
    // piece separate it from its formula.
    return {
        spaces(3) + "VANDRELING for GCSE" + spaces(59),
        "This program was developed ",
        " to show how simple functions ",
        "can be plotted on a graph.  ",
        "This is one of the skills   ",
        "needed at higher levels of the ",
        "GCSE mathematics syllabus.   ",
        "Help texts are available ",
        "with tutorials to explain the ",
        "following aspects of curves:- ",
        spaces(36),
        "1) how scales are constructed ",
        spaces(54),
        "2) plotting a point on a graph ",
        spaces(56),
        "3) simple functions of the form ",
        spaces(10) + "y=nx" + spaces(35),
        spaces(2) + "4) simple functions of the form ",
        spaces(10) + "y=nx + c" + spaces(31),
        "5) simple quadratics" + spaces(27),
        "y=ax^2" + spaces(33),
        "6) quadratics of the form" + spaces(9),
        spaces(10) + "y=ax^2 + bx" + spaces(26),
        "7) full quadratic equations",
        spaces(15) + "y=ax^2 + bx + c" + spaces(19),
        spaces(53) + "the concepts of roots and" + spaces(3),
        spaces(7) + "solutions." + spaces(38),
        "8)" + spaces(4) + "simultaneous equations" + spaces(5) + "graphical methods." + spaces(2),
    };
}

} // namespace

void Lessons::installIntroduction()
{
    m_v->desktop().onMenu("Intro", [this] { Intro_Click(); });
}

void Lessons::Intro_Click()
{
    engine::Vandrel &v = *m_v;
    v.window("Textbox").show();
    Control &box = v.ctl("Textbox", "Text1");
    const QStringList pieces = introductionPieces();
    // front() needs a list that is not empty, which the fixed list above ensures. The loop
    // therefore starts at 1.
    box.setText(pieces.front());
    for (qsizetype i = 1; i < pieces.size(); ++i)
        box.setText(box.text() + pieces[i]);
}

} // namespace lessons
