/*
 * Clicks the Helpoff menu item in a running program and checks the help flag, the item's caption
 * and the five help boxes afterwards. The session supplies the desktop that takes the clicks and
 * the engine whose state is read back. The tests bring the screen into a known state with a preset
 * or by showing boxes directly, toggle, then compare. Flag and caption go together: 1 with "Help
 * off", 0 with "Help on".
 */
#include "support/programsession.h"

#include <gtest/gtest.h>

namespace {

using forms::Value;

constexpr const char *kHelpBoxes[] = {"Maxmintext", "maxmintext2", "help1", "help2", "Help3"};

class HelpSwitch : public support::ProgramSession {
protected:
    engine::Vandrel &v = vandrel;

    QString itemCaption() { return v.form().menuItem(QStringLiteral("Helpoff")).caption(); }
    // A failed ASSERT_TRUE returns from this helper alone; the test that called it runs on.
    void toggle() { ASSERT_TRUE(desktop.menu(QStringLiteral("Helpoff"))); }
    void choose(const char *item) { ASSERT_TRUE(desktop.menu(QString::fromLatin1(item))); }
    int boxesShown()
    {
        // isVisible adds 0 or 1 per box, so a result of 1 means a single box of the five is up.
        int shown = 0;
        for (const char *box : kHelpBoxes)
            shown += v.ctl(box).isVisible();
        return shown;
    }
};

TEST_F(HelpSwitch, StartsWithHelpOn)
{
    EXPECT_EQ(v.helpflag, Value(1.0));
    // The caption names what the next click will do, not the present state.
    EXPECT_EQ(itemCaption(), QStringLiteral("Help off"));
}

// Also the boxes that tutorial steps show whatever the flag.
TEST_F(HelpSwitch, SwitchingOffHidesAllFiveBoxes)
{
    for (const char *box : kHelpBoxes)
        v.ctl(box).show();
    toggle();
    EXPECT_EQ(v.helpflag, Value(0.0));
    EXPECT_EQ(itemCaption(), QStringLiteral("Help on"));
    for (const char *box : kHelpBoxes)
        EXPECT_FALSE(v.ctl(box).isVisible()) << box;
}

TEST_F(HelpSwitch, SwitchingOffHidesThePresetsBoxAndKeepsItsText)
{
    choose("a1c1");
    ASSERT_TRUE(v.ctl("maxmintext2").isVisible());
    // Taken before the click, so the later comparison shows that hiding leaves the contents alone.
    const QString text = v.ctl("maxmintext2").text();
    toggle();
    EXPECT_FALSE(v.ctl("maxmintext2").isVisible());
    EXPECT_EQ(v.ctl("maxmintext2").text(), text);
    EXPECT_EQ(v.ctl("maxmintext2").height(), 2535);
    // The rest of the preset's screen stays.
    EXPECT_TRUE(v.ctl("Plotfunction").isVisible());
    EXPECT_EQ(v.form().caption(), QStringLiteral("Plotting Function y = x + 1 "));
}

TEST_F(HelpSwitch, SwitchingOnShowsNothing)
{
    toggle();
    choose("as1m"); // placed and filled, left hidden
    ASSERT_FALSE(v.ctl("Maxmintext").text().isEmpty());
    toggle();
    EXPECT_EQ(v.helpflag, Value(1.0));
    EXPECT_EQ(itemCaption(), QStringLiteral("Help off"));
    EXPECT_EQ(boxesShown(), 0);
}

TEST_F(HelpSwitch, NextPresetAfterSwitchingOnShowsItsBox)
{
    toggle();
    choose("as2a2");
    EXPECT_EQ(boxesShown(), 0);
    toggle();
    choose("as2a2c2");
    EXPECT_TRUE(v.ctl("Help3").isVisible());
    // A count of 1 with Help3 visible proves that the other four stayed hidden.
    EXPECT_EQ(boxesShown(), 1);
}

TEST_F(HelpSwitch, TwoClicksBringHelpBackWithAllBoxesHidden)
{
    choose("am1");
    ASSERT_EQ(boxesShown(), 1);
    toggle();
    toggle();
    EXPECT_EQ(v.helpflag, Value(1.0));
    EXPECT_EQ(itemCaption(), QStringLiteral("Help off"));
    EXPECT_EQ(boxesShown(), 0);
}

// The setting holds across lessons: clearup does not reset it.
TEST_F(HelpSwitch, StaysOffAcrossPresetsUntilTheNextClick)
{
    toggle();
    for (const char *item : {"a2", "sine", "as1", "ma2mc2", "mod", "mas2a4m2c"}) {
        choose(item);
        EXPECT_EQ(v.helpflag, Value(0.0)) << item;
        EXPECT_EQ(itemCaption(), QStringLiteral("Help on")) << item;
        EXPECT_EQ(boxesShown(), 0) << item;
    }
}

TEST_F(HelpSwitch, ClickWithNoBoxShowingChangesOnlyFlagAndCaption)
{
    choose("a2c4");
    // Hidden directly while the flag is still 1, so the click that turns help off finds no box to
    // hide.
    v.ctl("maxmintext2").hide();
    const QString caption = v.form().caption();
    const QString text = v.ctl("maxmintext2").text();
    toggle();
    EXPECT_EQ(v.form().caption(), caption);
    EXPECT_EQ(v.ctl("maxmintext2").text(), text);
    EXPECT_EQ(v.ctl("maxmintext2").top(), 120);
    EXPECT_EQ(v.ctl("maxmintext2").height(), 855);
    EXPECT_TRUE(v.ctl("Plotfunction").isEnabled());
    EXPECT_EQ(v.amult, Value(2.0));
    EXPECT_EQ(v.con, Value(4.0));
}

} // namespace
