/*
 * Opens the introduction from the Intro menu item and checks the text it builds in the Textbox
 * window blank for blank, since the layout is made of runs of spaces without line breaks. One test
 * covers the heading and the purpose paragraph, the next the list of topics that ends the text.
 * The other two check what surrounds it: a repeated choice gives the same text, even after the
 * window was hidden or closed, and the main window's lesson stays untouched.
 */
#include "support/programsession.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

class Introduction : public support::ProgramSession {
protected:
    QString text() { return vandrel.ctl("Textbox", "Text1").text(); }
};

TEST_F(Introduction, ShowsTheHeadingAndPurposeInTheTextbox)
{
    ASSERT_FALSE(vandrel.showing("Textbox"));
    ASSERT_TRUE(desktop.menu("Intro"));
    EXPECT_TRUE(vandrel.showing("Textbox"));
    const QString t = text();
    EXPECT_TRUE(t.startsWith(blanks(3) + "VANDRELING for GCSE" + blanks(59) + "This"));
    EXPECT_FALSE(t.contains('\n'));
    EXPECT_FALSE(t.contains('\r'));
    for (const char *word :
         {"developed", "plotted on a graph.  ", "GCSE mathematics syllabus", "tutorials", "curves:- "})
        EXPECT_TRUE(t.contains(word)) << word;

    // Words one blank apart. The wider gaps: after "developed" (one blank
    // ending one part, one starting the next), after "graph." and after
    // "skills" and "syllabus.", then the 37 blanks before the list.
    const qsizetype from = 3 + QString("VANDRELING for GCSE").size() + 59;
    // Cut from the start of "This" up to "1)", so the blanks in front of the list form the last
    // run.
    const QString paragraph = t.mid(from, t.indexOf("1)") - from);
    QList<qsizetype> gaps;
    for (qsizetype i = 0; i < paragraph.size();) {
        // j runs to the end of the blanks that start at i. In "a  b", i = 1 gives j = 3: a gap of
        // 2 is noted and the scan goes on at 3. On a letter j stays at i and the scan moves on by
        // one.
        qsizetype j = i;
        while (j < paragraph.size() && paragraph[j] == ' ')
            ++j;
        if (j - i > 1)
            gaps << j - i;
        i = j > i ? j : i + 1;
    }
    EXPECT_EQ(gaps, (QList<qsizetype>{2, 2, 3, 3, 37})) << paragraph.toStdString();
    EXPECT_FALSE(paragraph.startsWith(' '));
}

TEST_F(Introduction, ListsTheEightTopicsWithTheirRunsOfSpaces)
{
    ASSERT_TRUE(desktop.menu("Intro"));
    // From the end of the purpose paragraph's last piece (one space) on.
    const QString list = blanks(1 + 36) + "1) how scales are constructed" + blanks(1 + 54) +
                         "2) plotting a point on a graph" + blanks(1 + 56) +
                         "3) simple functions of the form" + blanks(1 + 10) + "y=nx" + blanks(35 + 2) +
                         "4) simple functions of the form" + blanks(1 + 10) + "y=nx + c" + blanks(31) +
                         "5) simple quadratics" + blanks(27) + "y=ax^2" + blanks(33) +
                         "6) quadratics of the form" + blanks(9 + 10) + "y=ax^2 + bx" + blanks(26) +
                         "7) full quadratic equations" + blanks(15) + "y=ax^2 + bx + c" + blanks(19 + 53) +
                         "the concepts of roots and" + blanks(3 + 7) + "solutions." + blanks(38) + "8)" +
                         blanks(4) + "simultaneous equations" + blanks(5) + "graphical methods." + blanks(2);
    const QString t = text();
    ASSERT_TRUE(t.endsWith(list)) << t.toStdString();
    EXPECT_TRUE(t.chopped(list.size()).endsWith(":-")) << "the paragraph ends with its colon";
    // With "1)" absent from the text in front, the list stands there once.
    EXPECT_EQ(t.chopped(list.size()).count("1)"), 0);
}

TEST_F(Introduction, AgainRebuildsTheSameText)
{
    desktop.menu("Intro");
    const QString first = text();
    desktop.menu("Intro");
    // Equal text also shows that the second choice replaces the first text instead of adding to
    // it.
    EXPECT_EQ(text(), first);

    // Hidden by the next lesson, back with the same text.
    desktop.menu("Axes");
    EXPECT_FALSE(vandrel.showing("Textbox"));
    desktop.menu("Intro");
    EXPECT_TRUE(vandrel.showing("Textbox"));
    EXPECT_EQ(text(), first);

    // Closed by the pupil: the window comes back as designed, then filled.
    desktop.close("Textbox");
    desktop.menu("Intro");
    EXPECT_TRUE(vandrel.showing("Textbox"));
    EXPECT_EQ(text(), first);
}

TEST_F(Introduction, LeavesTheMainWindowAsItWas)
{
    desktop.menu("Plotting");
    desktop.click("Databox", "Command1");
    // A caption set directly, so that a rewrite by Intro would show.
    vandrel.setCaption("Plotting Function y = 2x+1 ");
    // A deep copy: it keeps the pixels as they were before Intro, whatever is drawn afterwards.
    const QImage screen = vandrel.surface().screen().copy();
    const int step = system.lessons.plotstep;
    const QString message = vandrel.ctl("plottext").text();

    ASSERT_TRUE(desktop.menu("Intro"));
    EXPECT_EQ(vandrel.form().caption(), "Plotting Function y = 2x+1 ");
    EXPECT_EQ(vandrel.surface().screen(), screen);
    EXPECT_EQ(system.lessons.plotstep, step);
    EXPECT_EQ(vandrel.ctl("plottext").text(), message);
    EXPECT_TRUE(vandrel.showing("Databox"));
    EXPECT_TRUE(vandrel.showing("scalebuttons"));
    EXPECT_TRUE(vandrel.ctl("Shape1").isVisible());
}

} // namespace
