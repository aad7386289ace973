/*
 * Runs the three tutorials (Axes, Maxmin, Divisions) through the whole program and checks what a
 * pupil ends up seeing. A menu entry sets up a screen, then clicks on pictures reveal further
 * pictures and fill text boxes, so most tests choose a menu, click in a fixed order and read
 * controls back. State carries over between screens: quadflag, helpflag, box positions and
 * controls that a set-up leaves alone, and several tests prepare one of these first. Tick marks
 * are checked as blue pixels on the drawing surface, at 15 twips to a pixel.
 */
#include "support/programsession.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <vector>

using forms::Control;

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);

// Adds shortcuts for the main window on top of the session. The one-name shown and click hide the
// session's versions that take a window name, so controls of other windows are reached through
// vandrel.ctl or desktop here.
class Tutorials : public support::ProgramSession {
protected:
    // Gives a reference to the live control, so a reference kept by a test shows the state after
    // later clicks too.
    Control &c(const char *name) { return vandrel.ctl(name); }
    bool shown(const char *name) { return c(name).isVisible(); }
    // Answers false when the click is refused, as it is for a hidden picture; several tests rely
    // on that to show that a step is not yet open.
    bool click(const char *name) { return desktop.click("Vandrel", name); }
    // Writes the flag alone. The Helpoff menu entry also hides boxes that are already open, so the
    // two are not interchangeable once a step has run.
    void helpOff() { vandrel.helpflag = 0; }
};

// Whether a control or window ends shown, hidden, or as it was before.
enum class After { Shown, Hidden, Kept };

// One control or window and its expected state after each set-up. window tells whether the name is
// looked up as a window or as a control of the main window.
struct Row {
    const char *name;
    bool window;
    After axes, maxmin, divisions;
};

// One-letter names keep the table readable; the columns run axes, maxmin, divisions.
constexpr After S = After::Shown, H = After::Hidden, U = After::Kept;

// The set-ups' screen, control by control.
const Row kSetUpTable[] = {
    {"Linear", true, H, H, H},      {"scalebuttons", true, H, H, S},
    {"xmax", false, H, H, S},       {"xmin", false, H, H, S},
    {"ymax", false, H, H, S},       {"ymin", false, H, H, S},
    {"Line1", false, S, S, S},      {"Line2", false, S, S, S},
    {"Line3", false, S, S, S},      {"Line4", false, S, S, S},
    {"Line5", false, S, S, S},      {"Line6", false, S, S, S},
    {"Line7", false, H, S, S},      {"Line8", false, H, S, S},
    {"Line9", false, H, S, S},      {"Line10", false, H, S, S},
    {"Pointer1", false, S, H, H},   {"Pointer2", false, S, H, H},
    {"Pointer3", false, H, H, H},   {"Pointer5", false, H, H, H},
    {"Pointer4", false, H, S, H},   {"Pointer6", false, H, H, S},
    {"xplus", false, U, H, U},      {"yplus", false, U, H, U},
    {"Zero", false, H, H, H},       {"xneg", false, H, U, H},
    {"yneg", false, H, U, H},       {"Nexttutorial", false, H, H, H},
    {"Label1", false, H, H, H},     {"help1", false, H, H, H},
    {"help2", false, H, H, H},      {"Help3", false, H, H, H},
    {"Maxmintext", false, H, H, H}, {"maxmintext2", false, H, H, S},
    {"Shape1", false, H, H, H},     {"plottext", false, H, H, H},
    {"x", false, H, H, H},          {"y", false, U, U, U},
};

// One run of a set-up from one of two opposite starting states.
struct SetUpCase {
    const char *menu;
    bool before; // every row shown (true) or hidden (false) beforehand
};

// Checks the whole table against one menu entry and one starting state.
class SetUpState : public Tutorials, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(SetUpState, MatchesTheTable)
{
    // Every row is forced to the same state first, so the result depends on the set-up and not on
    // how the program happens to start.
    const SetUpCase &tc = GetParam();
    for (const Row &row : kSetUpTable) {
        if (row.window)
            vandrel.window(row.name).setVisible(tc.before);
        else
            c(row.name).setVisible(tc.before);
    }
    ASSERT_TRUE(desktop.menu(tc.menu));

    const QString menu = QString::fromLatin1(tc.menu);
    for (const Row &row : kSetUpTable) {
        // Any menu name other than Axes or Maxmin reads the divisions column, so a new tutorial
        // needs a branch here as well as a column.
        const After want = menu == "Axes" ? row.axes : menu == "Maxmin" ? row.maxmin : row.divisions;
        // Kept resolves to the starting state: xplus under Axes must end shown if it began shown
        // and hidden if it began hidden, while under Maxmin it must end hidden from both.
        const bool expected = want == After::Shown || (want == After::Kept && tc.before);
        const bool actual = row.window ? windowShown(row.name) : shown(row.name);
        // EXPECT rather than ASSERT, so one run reports each row that differs, by name.
        EXPECT_EQ(actual, expected) << row.name;
    }
    // The trace controls that clearup shows stay during the tutorials.
    for (const char *name : {"HScroll1", "Text1", "Text2", "xvaltext", "yvaltext"})
        EXPECT_TRUE(shown(name)) << name;
    // These windows are not in the table and get no starting state; a window that was never
    // created counts as not shown.
    for (const char *name : {"Databox", "Textbox", "Inputquad"})
        EXPECT_FALSE(windowShown(name)) << name;
}

// Each menu runs from both starting states. A Shown or Hidden entry could match by luck from one
// of them, and Kept can only be told from those two by trying both.
INSTANTIATE_TEST_SUITE_P(EachTutorial, SetUpState,
                         ::testing::Values(SetUpCase{"Axes", true}, SetUpCase{"Axes", false},
                                           SetUpCase{"Maxmin", true}, SetUpCase{"Maxmin", false},
                                           SetUpCase{"Divisions", true}, SetUpCase{"Divisions", false}),
                         [](const auto &info) {
                             // The suffix must be unique and made of letters, digits or
                             // underscores, as GoogleTest requires.
                             return std::string(info.param.menu) +
                                    (info.param.before ? "AfterAllShown" : "AfterAllHidden");
                         });

TEST_F(Tutorials, SetUpsLeaveCaptionScaleAndFunctionModelNeutral)
{
    // Start values that differ from the expected ones, so amult and Textx have to be reset, while
    // the caption has to survive.
    vandrel.setCaption("Plotting Function y = 2x+1 ");
    vandrel.amult = 2;
    vandrel.ctl("scalebuttons", "Textx").setText("100");
    // The values are set once, before the loop. Axes has to do the resetting; Maxmin and Divisions
    // then run on what it left and must still end with 10 and 0.
    for (const char *menu : {"Axes", "Maxmin", "Divisions"}) {
        ASSERT_TRUE(desktop.menu(menu));
        EXPECT_EQ(vandrel.form().caption(), "Plotting Function y = 2x+1 ") << menu;
        EXPECT_EQ(vandrel.ctl("scalebuttons", "Textx").text(), "10") << menu;
        EXPECT_EQ(vandrel.amult.toNumber(), 0) << menu;
    }
}

TEST_F(Tutorials, AxesSetsQuadflagAndThePlaceOfMaxmintext2)
{
    // Both start values are wrong for Axes on purpose: 1 must become 2 and 3480 must become 120.
    vandrel.quadflag = 1;
    c("maxmintext2").setLeft(3480);
    desktop.menu("Axes");
    EXPECT_EQ(vandrel.quadflag.toNumber(), 2);
    EXPECT_EQ(c("maxmintext2").left(), 120);
    // quadflag 2 is not 1: the tutorial geometry of the help boxes.
    EXPECT_EQ(c("Help3").top(), 3600);
    EXPECT_EQ(c("Help3").height(), 975);
    EXPECT_EQ(c("help2").height(), 1455);
}

TEST_F(Tutorials, DivisionsShowsTheScaleWindowText)
{
    ASSERT_TRUE(desktop.menu("Divisions"));
    // Taken after the set-up; the later checks on this reference read the current state of the
    // box.
    const Control &box = c("maxmintext2");
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.left(), 3480);
    EXPECT_EQ(box.top(), 120);
    EXPECT_EQ(box.width(), 2535);
    // Only the beginning, the end and key phrases are compared, so the wording between them may
    // change without breaking the test.
    EXPECT_TRUE(box.text().startsWith("Use the buttons in the scale settings window to alter the "
                                      "maximum and minimum values of the x and y axes."));
    EXPECT_TRUE(box.text().endsWith("!"));
    EXPECT_TRUE(box.text().contains("Maxima may differ"));
    EXPECT_TRUE(box.text().contains("as the maximum goes up the minimum goes down!"));

    // The left edge stays for the screens that follow.
    desktop.menu("Maxmin");
    // Maxmin leaves the left edge at 3480, whereas Axes moves it back to 120. The order in which
    // tutorials are chosen therefore decides where this box appears.
    EXPECT_EQ(c("maxmintext2").left(), 3480);
}

TEST_F(Tutorials, DivisionsWithHelpOffPlacesAndFillsButHidesTheBox)
{
    helpOff();
    desktop.menu("Divisions");
    // The flag governs visibility only; the place and the text are written regardless, as the next
    // two checks show.
    EXPECT_FALSE(shown("maxmintext2"));
    EXPECT_EQ(c("maxmintext2").left(), 3480);
    EXPECT_TRUE(c("maxmintext2").text().startsWith("Use the buttons in the scale settings window"));
}

TEST_F(Tutorials, DivisionsKeepsTheAxisLabelTextsItFinds)
{
    // NEW runs first so that the labels hold texts unlike the tutorial's scale. Afterwards xmax
    // still reads 360 while Textx reads 10: the set-up resets the scale but does not rewrite the
    // labels.
    ASSERT_TRUE(desktop.menu("NEW"));
    ASSERT_TRUE(desktop.menu("Divisions"));
    EXPECT_EQ(c("xmax").text(), "360");
    EXPECT_EQ(c("xmin").text(), "-360");
    EXPECT_EQ(c("ymin").text(), "-1");
    EXPECT_EQ(c("ymax").text(), "10");
    EXPECT_EQ(vandrel.ctl("scalebuttons", "Textx").text(), "10");
    EXPECT_EQ(vandrel.ctl("scalebuttons", "Texty").text(), "10");
    EXPECT_EQ(c("x").text(), "x");
}

// The marks found along one row or column of pixels: runs of blue pixels.
int blueRuns(const QImage &image, bool alongRow, int fixed)
{
    // A run is counted at its first blue pixel, so a mark several pixels thick counts once: blue,
    // blue, white, blue gives 2.
    int runs = 0;
    bool inRun = false;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QRgb p = alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        // Compares the colour channels and ignores alpha, unlike blueNear, which compares the
        // whole pixel value.
        const bool blue = qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 255;
        if (blue && !inRun)
            ++runs;
        // Remembering the previous pixel is what ends a run; a mark touching the far edge has
        // already been counted.
        inRun = blue;
    }
    return runs;
}

// Tells whether a blue pixel lies in the 3 by 3 block around a point given in twips. The point
// must lie at least one pixel inside the image, since no bounds are checked.
bool blueNear(const QImage &image, double xTwips, double yTwips)
{
    // The division cuts off the fraction: 864 twips is 57.6 pixels and becomes 57. The one-pixel
    // margin absorbs the case where the drawing rounds the other way.
    const int px = int(xTwips / 15), py = int(yTwips / 15);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(px + dx, py + dy) == kBlue)
                return true;
    return false;
}

TEST_F(Tutorials, DivisionsDrawsTheTickMarksOnThePersistentLayer)
{
    ASSERT_TRUE(desktop.menu("Divisions"));
    const forms::Surface &s = vandrel.surface();
    // Persistence must be off again after the set-up although the marks are on the persistent
    // layer; otherwise later drawing would become permanent as well.
    EXPECT_FALSE(s.persistence());
    const QImage &layer = s.persistentLayer();

    // 21 marks across the x axis, one every 264 twips from 600.
    EXPECT_EQ(blueRuns(layer, true, 3050 / 15), 21);
    // The exact count above rules out extra marks on this pixel row; the loop checks that the 21
    // are in the right places, the last at 600 + 20 * 264 = 5880.
    for (int x = 600; x <= 5880; x += 264)
        EXPECT_TRUE(blueNear(layer, x, 3050)) << x;
    // 22 across the y axis from 100, the last at 100 + 21 * 264.
    EXPECT_EQ(blueRuns(layer, false, 3190 / 15), 22);
    for (int y = 100; y <= 100 + 21 * 264; y += 264)
        EXPECT_TRUE(blueNear(layer, 3190, y)) << y;
    // One step further, at 5908, there must be no mark, which fixes the end of the loop.
    EXPECT_FALSE(blueNear(layer, 3190, 100 + 22 * 264));
    // Nothing else: no frame and no grid on a first screen.
    EXPECT_FALSE(blueNear(layer, 600, 1000));

    // The loops counted with the main window's counters.
    EXPECT_EQ(vandrel.yval.toNumber(), 5880 + 264);
    // Each counter ends one step past its last mark, here 5908 after a last mark at 5644. The
    // marks across the x axis were counted with yval, where the check above expects 6144.
    EXPECT_EQ(vandrel.tickpos.toNumber(), 100 + 22 * 264);

    // A scale button clears with persistence off: the marks stay.
    ASSERT_TRUE(desktop.click("scalebuttons", "yscaleup"));
    // From here on the screen is read instead of the layer, because the point is what the pupil
    // sees after the clear.
    EXPECT_EQ(blueRuns(s.screen(), false, 3190 / 15), 22);
    EXPECT_EQ(blueRuns(s.screen(), true, 3050 / 15), 21);
}

TEST_F(Tutorials, AxesAndMaxminDrawNothing)
{
    for (const char *menu : {"Axes", "Maxmin"}) {
        desktop.menu(menu);
        const QImage &screen = vandrel.surface().screen();
        // The same pixel column and row on which Divisions has its 22 and 21 marks.
        EXPECT_EQ(blueRuns(screen, false, 3190 / 15), 0) << menu;
        EXPECT_EQ(blueRuns(screen, true, 3050 / 15), 0) << menu;
    }
}

// The Axes steps.

TEST_F(Tutorials, AxesYFirstRevealsEachArrowAndEndsAtTheOrigin)
{
    desktop.menu("Axes");
    // On a first run both are hidden, so the clicks are refused: the pupil has to start with
    // Pointer1 or Pointer2.
    EXPECT_FALSE(click("yplus"));
    EXPECT_FALSE(click("Pointer3"));

    ASSERT_TRUE(click("Pointer1"));
    EXPECT_TRUE(shown("help1"));
    EXPECT_TRUE(shown("y"));
    EXPECT_TRUE(shown("yplus"));
    // Pointer1 opens the y side only; xplus waits for Pointer2.
    EXPECT_FALSE(shown("xplus"));
    const Control &h1 = c("help1");
    EXPECT_EQ(h1.left(), 840);
    EXPECT_EQ(h1.top(), 120);
    EXPECT_EQ(h1.width(), 1575);
    EXPECT_EQ(h1.height(), 2295);
    EXPECT_TRUE(h1.text().startsWith("This is called "));
    for (const char *fact : {"y axis", "positive (+)", "negative (-)", "above", "below"})
        EXPECT_TRUE(h1.text().contains(fact, Qt::CaseInsensitive)) << fact;

    ASSERT_TRUE(click("yplus"));
    // Help3 is shared by yplus, xplus and Pointer3. The same reference is read again after each of
    // them, and each step replaces its text and place.
    const Control &h3 = c("Help3");
    EXPECT_TRUE(h3.isVisible());
    EXPECT_EQ(h3.text(), "This shows y increasing upwards");
    EXPECT_EQ(h3.left(), 3360);
    EXPECT_EQ(h3.top(), 120);
    EXPECT_EQ(h3.height(), 285);
    EXPECT_EQ(h3.width(), 3015);
    // yplus does not reveal the origin step; that falls to xplus below.
    EXPECT_FALSE(shown("Pointer3"));

    ASSERT_TRUE(click("Pointer2"));
    const Control &h2 = c("help2");
    EXPECT_TRUE(h2.isVisible());
    EXPECT_TRUE(shown("x"));
    EXPECT_EQ(c("x").text(), "x");
    EXPECT_TRUE(shown("xplus"));
    EXPECT_EQ(h2.left(), 3480);
    EXPECT_EQ(h2.top(), 3480);
    EXPECT_EQ(h2.height(), 1455);
    EXPECT_TRUE(h2.text().startsWith("This is called "));
    for (const char *fact : {"x axis", "positive (+)", "negative (-)", "right", "left"})
        EXPECT_TRUE(h2.text().contains(fact, Qt::CaseInsensitive)) << fact;

    ASSERT_TRUE(click("xplus"));
    EXPECT_EQ(h3.text(), "This shows x increasing to the right");
    EXPECT_EQ(h3.left(), 3360);
    EXPECT_EQ(h3.top(), 2400);
    EXPECT_EQ(h3.height(), 285);
    EXPECT_TRUE(shown("Pointer3"));
    // Nexttutorial appears only with the last step, Pointer3.
    EXPECT_FALSE(shown("Nexttutorial"));

    ASSERT_TRUE(click("Pointer3"));
    EXPECT_EQ(h3.left(), 240);
    EXPECT_EQ(h3.top(), 3720);
    EXPECT_EQ(h3.height(), 975);
    EXPECT_EQ(h3.width(), 3015);
    EXPECT_TRUE(h3.isVisible());
    EXPECT_TRUE(h3.text().startsWith("This is called the origin where "));
    for (const char *fact : {"(0,0)", "zero", "left", "below", "negative (-)"})
        EXPECT_TRUE(h3.text().contains(fact, Qt::CaseInsensitive)) << fact;
    EXPECT_TRUE(shown("Nexttutorial"));
    EXPECT_FALSE(shown("Label1"));
    // No step hides a picture.
    for (const char *name : {"Pointer1", "Pointer2", "Pointer3", "xplus", "yplus"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(Tutorials, AxesXFirstNeedsASecondClickOfXplus)
{
    desktop.menu("Axes");
    click("Pointer2");
    ASSERT_TRUE(click("xplus"));
    // xplus opens the origin step only when yplus is already shown, and here it is still hidden.
    EXPECT_FALSE(shown("Pointer3"));
    click("Pointer1");
    ASSERT_TRUE(click("yplus"));
    // A click on yplus does not open the step either, although both arrows are now visible, so
    // xplus has to be clicked again.
    EXPECT_FALSE(shown("Pointer3"));
    EXPECT_EQ(c("Help3").top(), 120);
    ASSERT_TRUE(click("xplus"));
    EXPECT_TRUE(shown("Pointer3"));
}

TEST_F(Tutorials, AxesAgainShowsBothArrowsAndXplusRevealsTheOriginAtOnce)
{
    desktop.menu("Axes");
    click("Pointer1");
    click("Pointer2");
    desktop.menu("Axes");
    // Axes leaves the arrows as it finds them, so those revealed in the first round are still
    // there, while Pointer3 is hidden again.
    EXPECT_TRUE(shown("xplus"));
    EXPECT_TRUE(shown("yplus"));
    EXPECT_FALSE(shown("Pointer3"));
    // No arrow has been clicked before this line. The origin opens at once because yplus is
    // visible, not because it was used.
    ASSERT_TRUE(click("xplus"));
    EXPECT_TRUE(shown("Pointer3"));
}

TEST_F(Tutorials, ArrowsStayClickableOnTheDivisionsScreen)
{
    desktop.menu("Axes");
    click("Pointer1");
    click("Pointer2");
    // Divisions hides Pointer1 and Pointer2 but keeps both arrows, so this part of the Axes lesson
    // can go on from here.
    desktop.menu("Divisions");
    ASSERT_TRUE(click("xplus"));
    EXPECT_EQ(c("Help3").left(), 3360);
    EXPECT_EQ(c("Help3").top(), 2400);
    EXPECT_TRUE(shown("Help3"));
    ASSERT_TRUE(click("Pointer3"));
    EXPECT_TRUE(shown("Nexttutorial"));
    EXPECT_TRUE(c("Help3").text().startsWith("This is called the origin where "));
}

// A repeated click leaves the same text, not a doubled one.
struct RepeatCase {
    const char *menu;
    // Clicked in order, the last being the step under test; the list must not be empty, as the
    // test calls back() on it.
    std::vector<const char *> clicks;
    const char *box;
};

// Runs a path of clicks, then repeats its last click and compares the text of the box.
class RepeatedStep : public Tutorials, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedStep, LeavesTheSameText)
{
    const RepeatCase &tc = GetParam();
    desktop.menu(tc.menu);
    for (const char *name : tc.clicks)
        ASSERT_TRUE(click(name)) << name;
    const QString once = c(tc.box).text();
    // If no click wrote anything, the texts would be equal as well. Requiring a text other than
    // Text1 proves that the step did write.
    EXPECT_NE(once, "Text1");
    // Repeating the click also needs the picture to be still visible, so a step that hid its own
    // picture would fail here.
    ASSERT_TRUE(click(tc.clicks.back()));
    ASSERT_TRUE(click(tc.clicks.back()));
    EXPECT_EQ(c(tc.box).text(), once);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, RepeatedStep,
    ::testing::Values(RepeatCase{"Axes", {"Pointer1"}, "help1"}, RepeatCase{"Axes", {"Pointer2"}, "help2"},
                      RepeatCase{"Axes", {"Pointer1", "yplus"}, "Help3"},
                      RepeatCase{"Axes", {"Pointer2", "xplus"}, "Help3"},
                      RepeatCase{"Axes", {"Pointer1", "Pointer2", "xplus", "Pointer3"}, "Help3"},
                      RepeatCase{"Maxmin", {"Pointer4"}, "Maxmintext"},
                      RepeatCase{"Maxmin", {"Pointer4", "Pointer5"}, "maxmintext2"},
                      RepeatCase{"Divisions", {"Pointer6"}, "Help3"}),
    [](const auto &info) { return std::string(info.param.clicks.back()) + "Into" + info.param.box; });

// Which steps show their box only while help is on.
struct HelpCase {
    const char *menu;
    std::vector<const char *> clicks;
    const char *box;
    // True for boxes that the step shows whatever the flag says, false for those it shows only
    // while help is on.
    bool shownWithHelpOff;
};

class StepWithHelpOff : public Tutorials, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(StepWithHelpOff, ShowsOnlyTheBoxesThatIgnoreHelp)
{
    const HelpCase &tc = GetParam();
    // Switched off before the menu entry, so the set-up runs without help as well as the steps.
    helpOff();
    desktop.menu(tc.menu);
    for (const char *name : tc.clicks)
        ASSERT_TRUE(click(name)) << name;
    EXPECT_EQ(shown(tc.box), tc.shownWithHelpOff);
    // The text is written either way.
    EXPECT_NE(c(tc.box).text(), "Text1");
}

// The steps differ: Pointer1 and Pointer4 respect the flag, while Pointer2, yplus, xplus, Pointer5
// and Pointer6 show their box regardless.
INSTANTIATE_TEST_SUITE_P(EachStep, StepWithHelpOff,
                         ::testing::Values(HelpCase{"Axes", {"Pointer1"}, "help1", false},
                                           HelpCase{"Axes", {"Pointer2"}, "help2", true},
                                           HelpCase{"Axes", {"Pointer1", "yplus"}, "Help3", true},
                                           HelpCase{"Axes", {"Pointer2", "xplus"}, "Help3", true},
                                           HelpCase{"Maxmin", {"Pointer4"}, "Maxmintext", false},
                                           HelpCase{"Maxmin", {"Pointer4", "Pointer5"}, "maxmintext2", true},
                                           HelpCase{"Divisions", {"Pointer6"}, "Help3", true}),
                         [](const auto &info) {
                             return std::string(info.param.clicks.back()) + "Into" + info.param.box +
                                    (info.param.shownWithHelpOff ? "Shown" : "Hidden");
                         });

TEST_F(Tutorials, HelpOffStillRevealsTheNextPictures)
{
    helpOff();
    desktop.menu("Axes");
    click("Pointer1");
    // Hiding the box must not block the lesson: the pictures needed for the next step appear all
    // the same.
    EXPECT_TRUE(shown("yplus"));
    EXPECT_TRUE(shown("y"));
    EXPECT_TRUE(c("help1").text().startsWith("This is called "));
    desktop.menu("Maxmin");
    click("Pointer4");
    EXPECT_TRUE(shown("Pointer5"));
    EXPECT_TRUE(c("Maxmintext").text().startsWith("This is the largest value of x"));
}

TEST_F(Tutorials, HelpSwitchedOffBeforeTheOriginStepLeavesItsTextUnseen)
{
    desktop.menu("Axes");
    click("Pointer1");
    click("Pointer2");
    click("xplus");
    ASSERT_TRUE(shown("Help3"));
    // Uses the menu entry instead of helpOff because the boxes are already open and have to be
    // closed too.
    ASSERT_TRUE(desktop.menu("Helpoff"));
    ASSERT_TRUE(vandrel.helpflag.equals(0));
    EXPECT_FALSE(shown("Help3"));
    EXPECT_FALSE(shown("help1"));
    EXPECT_FALSE(shown("help2"));

    // With help off this step rewrites Help3 but leaves it hidden, unlike xplus, which shows the
    // same box regardless. Nexttutorial appears either way, so the pupil can go on.
    ASSERT_TRUE(click("Pointer3"));
    EXPECT_FALSE(shown("Help3"));
    EXPECT_TRUE(c("Help3").text().startsWith("This is called the origin where "));
    EXPECT_TRUE(shown("Nexttutorial"));
}

TEST_F(Tutorials, MaxminStepsExplainBothMaximaAndShowTheMinima)
{
    desktop.menu("Maxmin");
    // Pointer5 stays closed until Pointer4 has been clicked, which gives the steps their order.
    EXPECT_FALSE(click("Pointer5"));
    ASSERT_TRUE(click("Pointer4"));
    EXPECT_TRUE(shown("Pointer5"));
    const Control &mx = c("Maxmintext");
    EXPECT_TRUE(mx.isVisible());
    EXPECT_EQ(mx.left(), 3360);
    EXPECT_EQ(mx.top(), 120);
    EXPECT_EQ(mx.width(), 3495);
    EXPECT_EQ(mx.height(), 2175);
    EXPECT_TRUE(
        mx.text().startsWith("This is the largest value of x that can be easily plotted on the x axis."));
    EXPECT_TRUE(mx.text().contains("less than"));
    EXPECT_FALSE(shown("Nexttutorial"));

    ASSERT_TRUE(click("Pointer5"));
    // Includes Maxmintext and both pointers: the second step adds to the screen and takes nothing
    // of the first away.
    for (const char *name : {"Zero", "xneg", "yneg", "Line9", "Line10", "maxmintext2", "Label1",
                             "Nexttutorial", "Maxmintext", "Pointer4", "Pointer5"})
        EXPECT_TRUE(shown(name)) << name;
    const Control &my = c("maxmintext2");
    EXPECT_EQ(my.left(), 120);
    EXPECT_EQ(my.top(), 120);
    EXPECT_EQ(my.width(), 2535);
    EXPECT_EQ(my.height(), 855);
    EXPECT_TRUE(
        my.text().startsWith("This is the largest value of y that can be easily plotted on the y axis."));
    EXPECT_TRUE(my.text().contains("less than"));
    // Guards against the text about x turning up in the box about y.
    EXPECT_FALSE(my.text().contains(" x "));
    EXPECT_EQ(c("Zero").text(), "  0");
    EXPECT_EQ(c("xneg").text(), "Largest negative x value ( minimum )");
}

TEST_F(Tutorials, MaxminAfterAQuadraticLessonUsesTheTallerBox)
{
    // With quadflag at 1 the box is 2775 high instead of the 2175 of the test above.
    vandrel.quadflag = 1;
    desktop.menu("Maxmin");
    click("Pointer4");
    EXPECT_EQ(c("Maxmintext").height(), 2775);
}

// The Maximum / Minimum steps show their boxes where the last preset that
// used them put them; only clearup's height for Maxmintext is new.
struct StepBoxCase {
    const char *name;
    const char *preset; // nullptr: none since start
    const char *click, *box;
    int left, top, width, height;
};

class StepBoxAfterPreset : public Tutorials, public ::testing::WithParamInterface<StepBoxCase> {};

TEST_P(StepBoxAfterPreset, KeepsThePresetsPlace)
{
    const StepBoxCase &tc = GetParam();
    if (tc.preset) {
        ASSERT_TRUE(desktop.menu(tc.preset));
    }
    ASSERT_TRUE(desktop.menu("Maxmin"));
    // Clicked in both kinds of case, because Pointer5 is hidden until then; a Pointer5 case simply
    // goes one click further.
    ASSERT_TRUE(click("Pointer4"));
    if (QString::fromLatin1(tc.click) == "Pointer5") {
        ASSERT_TRUE(click("Pointer5"));
    }
    const Control &box = c(tc.box);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.left(), tc.left);
    EXPECT_EQ(box.top(), tc.top);
    EXPECT_EQ(box.width(), tc.width);
    EXPECT_EQ(box.height(), tc.height);
}

// Read each case against the AsDesigned one for the same box. After am1, Maxmintext keeps the
// preset's top of 3480 and width of 3375 but has the height 2175; after Divisions, maxmintext2
// keeps left 3480 instead of 120.
INSTANTIATE_TEST_SUITE_P(
    Presets, StepBoxAfterPreset,
    ::testing::Values(
        StepBoxCase{"LargestXAsDesigned", nullptr, "Pointer4", "Maxmintext", 3360, 120, 3495, 2175},
        StepBoxCase{"LargestXAfterFallingLine", "am1", "Pointer4", "Maxmintext", 3360, 3480, 3375, 2175},
        StepBoxCase{"LargestXAfterInvertedParabola", "as1m", "Pointer4", "Maxmintext", 3360, 120, 3495, 2775},
        StepBoxCase{"LargestYAsDesigned", nullptr, "Pointer5", "maxmintext2", 120, 120, 2535, 855},
        StepBoxCase{"LargestYAfterRisingLine", "a1", "Pointer5", "maxmintext2", 120, 120, 2535, 2775},
        StepBoxCase{"LargestYAfterDivisions", "Divisions", "Pointer5", "maxmintext2", 3480, 120, 2535, 855}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Tutorials, MaxminAgainShowsTheMinimaButNotZero)
{
    desktop.menu("Maxmin");
    click("Pointer4");
    click("Pointer5");
    desktop.menu("Maxmin");
    // Maxmin leaves xneg and yneg as they are but hides Zero and Pointer5, so a second visit
    // starts with the minima already on screen.
    EXPECT_TRUE(shown("xneg"));
    EXPECT_TRUE(shown("yneg"));
    EXPECT_FALSE(shown("Zero"));
    EXPECT_FALSE(shown("Pointer5"));
    // After the tutorial yneg stays under later screens.
    desktop.menu("Plotting");
    desktop.menu("Maxmin");
    EXPECT_FALSE(shown("yneg"));
}

TEST_F(Tutorials, DivisionsStepExplainsOneDivision)
{
    desktop.menu("Divisions");
    ASSERT_TRUE(click("Pointer6"));
    const Control &h3 = c("Help3");
    EXPECT_TRUE(h3.isVisible());
    EXPECT_EQ(h3.left(), 120);
    EXPECT_EQ(h3.top(), 3600);
    EXPECT_EQ(h3.height(), 975);
    EXPECT_EQ(h3.width(), 3015);
    EXPECT_TRUE(h3.text().startsWith("Whatever the maximum value on the x or y scale each "
                                     "division will be worth one tenth of this."));
    for (const char *fact : {"10", "+1", "-1"})
        EXPECT_TRUE(h3.text().contains(fact, Qt::CaseInsensitive)) << fact;
    // Divisions has a single step, so Nexttutorial comes with this first click.
    EXPECT_TRUE(shown("Label1"));
    EXPECT_TRUE(shown("Nexttutorial"));
    EXPECT_TRUE(shown("Pointer6"));
}

TEST_F(Tutorials, Help3KeepsTheLeftEdgeOfTheLastAxesStep)
{
    desktop.menu("Axes");
    click("Pointer1");
    click("Pointer2");
    click("xplus");
    click("Pointer3");
    // Set after the Axes steps, since choosing Axes writes 2 into the flag and would undo it.
    vandrel.quadflag = 1;
    desktop.menu("Divisions");
    click("Pointer6");
    // 240 comes from the origin step: neither Divisions nor Pointer6 writes the left edge. Top and
    // height do follow quadflag, giving 3400 and 2500 instead of 3600 and 975.
    EXPECT_EQ(c("Help3").left(), 240);
    EXPECT_EQ(c("Help3").top(), 3400);
    EXPECT_EQ(c("Help3").height(), 2500);
}

TEST_F(Tutorials, DivisionsAgainDrawsTheSameMarks)
{
    desktop.menu("Divisions");
    // A copy of its own, so that later drawing cannot change the image it is compared with.
    const QImage first = vandrel.surface().screen().copy();
    desktop.menu("Axes");
    desktop.menu("Divisions");
    EXPECT_EQ(vandrel.surface().screen(), first);
}

TEST_F(Tutorials, GraphPaperStaysUnderATutorial)
{
    // Puts the graph paper on the surface first; the set-up clears the screen but must leave the
    // persistent layer alone.
    vandrel.plotfun();
    desktop.menu("Axes");
    // The frame's left edge at 600 is on the persistent layer.
    EXPECT_TRUE(blueNear(vandrel.surface().screen(), 600, 1000));
}

} // namespace
