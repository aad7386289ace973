/*
 * Drives a Desktop built from two constant form designs and checks what a program running on it
 * would notice. The fixture registers both designs but shows only Main, so input aimed at Side is
 * refused until a test shows it. Tests attach handlers by form, control and event name, feed in
 * clicks, typing, scrolling and menu choices, then compare the collected calls, the control values
 * or the log of an observer. Closing, errors thrown by handlers and repeated writes of the same
 * value are covered as well.
 */
#include <forms/desktop.h>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// One row a control, as in the design tables.
// clang-format off
constexpr ControlDesign kMainControls[] = {
    {.kind = ControlKind::Button, .name = "Go", .left = 100, .top = 200, .width = 300, .height = 150, .text = "Go", .visible = true},
    {.kind = ControlKind::Button, .name = "Hidden", .text = "Hidden"},
    {.kind = ControlKind::Button, .name = "Off", .visible = true, .enabled = false},
    {.kind = ControlKind::TextBox, .name = "box", .index = 0, .text = "a", .visible = true},
    {.kind = ControlKind::TextBox, .name = "box", .index = 1, .text = "b", .visible = true},
    {.kind = ControlKind::Picture, .name = "Pic", .visible = true},
    {.kind = ControlKind::ScrollBar, .name = "Bar", .visible = true, .minimum = -10, .maximum = 10},
    {.kind = ControlKind::Label, .name = "Note", .text = "n", .visible = true},
};
// The number is the nesting depth, and an entry belongs to the nearest earlier entry one level up.
// Leaf (2) hangs under Sub at index 1, while Other (1) goes back to File at index 0, so moving a
// row changes the tree.
constexpr MenuDesign kMenu[] = {
    {"File", "File", 0},
    {"Sub", "Sub", 1},
    {"Leaf", "Leaf", 2},
    {"Other", "Other", 1},
    {"Help", "Help", 0},
};
const FormDesign kMain{.name = "Main", .caption = "Main caption", .left = 0, .top = 0, .width = 1500, .height = 1500,
                       .controls = kMainControls, .menu = kMenu};

constexpr ControlDesign kSideControls[] = {
    {.kind = ControlKind::TextBox, .name = "value", .text = "1", .visible = true},
};
const FormDesign kSide{.name = "Side", .caption = "Side", .left = 0, .top = 0, .width = 900, .height = 900,
                       .controls = kSideControls};
// clang-format on

struct Recorder : DesktopObserver {
    // Kept in order of arrival. Two tests compare the whole list, so one notification too many
    // fails them just as a missing one does.
    QStringList log;
    void formCreated(Form &f) override { log << "created " + f.name(); }
    void formDiscarded(Form &f) override { log << "discarded " + f.name(); }
    void formChanged(Form &f) override { log << "form " + f.name(); }
    void controlChanged(Control &c, Change) override { log << "control " + c.name(); }
    // Logs the caption, not the name, so a renamed entry shows its new text; the notice therefore
    // has to come after the caption is stored.
    void menuChanged(MenuItem &m) override { log << "menu " + m.caption(); }
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop.addDesign(kMain);
        desktop.addDesign(kSide);
        desktop.form("Main").show();
    }
    Desktop desktop;
    QStringList calls;
    void record(const char *what) { calls << QString::fromLatin1(what); }
};

TEST_F(DesktopTest, RoutesEventsByWindowAndControlName)
{
    desktop.on("Main", "Go", Event::Click, [this] { record("Go click"); });
    desktop.onMenu("Leaf", [this] { record("Leaf menu"); });
    EXPECT_TRUE(desktop.click("Main", "Go"));
    EXPECT_TRUE(desktop.menu("Leaf"));
    // The result tells whether the input found a target; an unknown menu name gives false and no
    // exception.
    EXPECT_FALSE(desktop.menu("Nowhere"));
    EXPECT_EQ(calls, QStringList({"Go click", "Leaf menu"}));
}

TEST_F(DesktopTest, HiddenOrDisabledControlsAndHiddenWindowsCannotBeReached)
{
    desktop.on("Main", "Hidden", Event::Click, [this] { record("hidden"); });
    desktop.on("Main", "Off", Event::Click, [this] { record("off"); });
    desktop.on("Side", "value", Event::Change, [this] { record("side"); });
    EXPECT_FALSE(desktop.click("Main", "Hidden"));
    EXPECT_FALSE(desktop.click("Main", "Off"));
    EXPECT_FALSE(desktop.type("Side", "value", "2"));
    // Note is visible, so it is its kind, a label, that refuses typed text.
    EXPECT_FALSE(desktop.type("Main", "Note", "label text"));
    EXPECT_TRUE(calls.isEmpty());
    // Reading a control needs no visible window, and the refused typing has left the designed text
    // in place.
    EXPECT_EQ(desktop.form("Side").control("value").text(), "1");
}

TEST_F(DesktopTest, DoubleClickArrivesAsClickThenDoubleClick)
{
    desktop.on("Main", "Pic", Event::Click, [this] { record("click"); });
    desktop.on("Main", "Pic", Event::DoubleClick, [this] { record("double"); });
    desktop.doubleClick("Main", "Pic");
    EXPECT_EQ(calls, QStringList({"click", "double"}));
}

TEST_F(DesktopTest, EveryTextChangeFiresTheChangeHandlerOnce)
{
    // Attached to the name without an index, although box is an array of two; the index is given
    // when typing or looking up the control.
    desktop.on("Main", "box", Event::Change, [this] { record("change"); });
    desktop.type("Main", "box", "typed", 0);
    // A handler's write is a change too; writing the same text is none.
    desktop.on("Main", "Go", Event::Click, [this] {
        desktop.form("Main").control("box", 0).setText("written");
        desktop.form("Main").control("box", 0).setText("written");
    });
    desktop.click("Main", "Go");
    EXPECT_EQ(calls, QStringList({"change", "change"}));
    EXPECT_EQ(desktop.form("Main").control("box", 0).text(), "written");
    EXPECT_EQ(desktop.form("Main").control("box", 1).text(), "b");
}

TEST_F(DesktopTest, ScrollBarValueIsClampedAndReported)
{
    // 99 lies outside the bar's range of -10 to 10, so a handler that did not run cannot pass for
    // a reported value.
    int seen = 99;
    desktop.on("Main", "Bar", Event::Change, [&] { seen = desktop.form("Main")["Bar"].value(); });
    desktop.scroll("Main", "Bar", 7);
    EXPECT_EQ(seen, 7);
    // 500 is cut to the designed maximum of 10 before the handler reads the value.
    desktop.scroll("Main", "Bar", 500);
    EXPECT_EQ(seen, 10);
}

TEST_F(DesktopTest, EscapedErrorsAreRecordedAndTheProgramGoesOn)
{
    desktop.on("Main", "Go", Event::Click, [] { throw NumberError("not a number"); });
    desktop.onMenu("Leaf", [] { throw std::out_of_range("bad name"); });
    desktop.click("Main", "Go");
    desktop.menu("Leaf");
    // Both calls return normally although their handlers throw, and each leaves one entry, in the
    // order of the events.
    ASSERT_EQ(desktop.escapedErrors().size(), 2);
    EXPECT_TRUE(desktop.escapedErrors()[0].startsWith("Go_Click"));
    // Leaving a handler by an exception must also end the dispatching state.
    EXPECT_FALSE(desktop.isDispatching());
}

TEST_F(DesktopTest, ClosedWindowComesBackHiddenAsDesigned)
{
    Recorder recorder;
    desktop.setObserver(&recorder);
    Form &side = desktop.form("Side");
    side.show();
    desktop.type("Side", "value", "42");
    desktop.close("Side");
    // existing only looks, whereas form builds a closed window anew, so this check has to come
    // before the next call of form. The reference side is dead from here on.
    EXPECT_EQ(desktop.existing("Side"), nullptr);
    Form &again = desktop.form("Side");
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.control("value").text(), "1");
    EXPECT_TRUE(recorder.log.contains("discarded Side"));
    EXPECT_TRUE(recorder.log.contains("created Side"));
    // The recorder is local and the desktop outlives the test body, so the pointer is taken back
    // before the recorder goes.
    desktop.setObserver(nullptr);
}

TEST_F(DesktopTest, CloseDuringAHandlerWaitsUntilItReturns)
{
    desktop.form("Side").show();
    bool stillThere = false;
    desktop.on("Main", "Go", Event::Click, [&] {
        desktop.close("Side");
        // During the handler the close is only pending: Side can still be found and written to,
        // and it is gone once click has returned.
        stillThere = desktop.existing("Side") != nullptr;
        desktop.form("Side").control("value").setText("7");
    });
    desktop.click("Main", "Go");
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(desktop.existing("Side"), nullptr);
}

TEST_F(DesktopTest, MenuTreeKeepsDesignOrderAndParents)
{
    const auto &menu = desktop.form("Main").menu();
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[1]->parent(), 0);
    EXPECT_EQ(menu[2]->parent(), 1);
    EXPECT_EQ(menu[3]->parent(), 0);
    // -1 marks a top-level entry; other values are indices into the same list.
    EXPECT_EQ(menu[4]->parent(), -1);
    EXPECT_TRUE(menu[0]->hasSubmenu());
    EXPECT_FALSE(menu[2]->hasSubmenu());
    Recorder recorder;
    desktop.setObserver(&recorder);
    desktop.form("Main").menuItem("Help").setCaption("Help on");
    EXPECT_EQ(recorder.log, QStringList({"menu Help on"}));
    desktop.setObserver(nullptr);
}

TEST_F(DesktopTest, ChangesNotifyTheViewOnlyWhenSomethingChanged)
{
    Recorder recorder;
    desktop.setObserver(&recorder);
    Control &go = desktop.form("Main")["Go"];
    go.show();
    go.move(100, 200);
    go.setLeft(110);
    desktop.form("Main").setCaption("Main caption");
    desktop.form("Main").setCaption("New");
    // Go already stands visible at 100, 200 and the form already has its first caption, so of the
    // five calls only setLeft(110) and setCaption("New") report anything.
    EXPECT_EQ(recorder.log, QStringList({"control Go", "form Main"}));
    EXPECT_EQ(go.left(), 110);
    EXPECT_EQ(go.top(), 200);
    desktop.setObserver(nullptr);
}

} // namespace
