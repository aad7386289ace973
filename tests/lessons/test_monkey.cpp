// A random pupil: long random sequences of everything a pupil can do in
// every window, with hostile texts typed into every box, and the invariants
// that must hold after each action.

#include <app/system.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <random>

#include "support/pupil.h"

using namespace forms;

namespace {

struct Action {
    enum Kind { Menu, Click, DoubleClick, Type, Scroll, Close } kind;
    QString window, control;
    int index = -1;
};

// Every action the pupil could try, whether or not it is reachable now: the
// desktop ignores what the pupil cannot reach, as the real screen does.
std::vector<Action> allActions(Desktop &desktop)
{
    std::vector<Action> actions;
    for (const FormDesign *design : desktop.designs()) {
        const QString window = QString::fromLatin1(design->name);
        for (const MenuDesign &item : design->menu)
            actions.push_back({Action::Menu, window, QString::fromLatin1(item.name)});
        for (const ControlDesign &c : design->controls) {
            const QString name = QString::fromLatin1(c.name);
            switch (c.kind) {
            case ControlKind::Button:
            case ControlKind::Label:
                actions.push_back({Action::Click, window, name, c.index});
                break;
            case ControlKind::Picture:
                actions.push_back({Action::Click, window, name, c.index});
                actions.push_back({Action::DoubleClick, window, name, c.index});
                break;
            case ControlKind::TextBox:
                actions.push_back({Action::Type, window, name, c.index});
                break;
            case ControlKind::ScrollBar:
                actions.push_back({Action::Scroll, window, name});
                break;
            default:
                break;
            }
        }
        if (window != "Vandrel")
            actions.push_back({Action::Close, window, QString()});
    }
    return actions;
}

bool captionAllowed(const QString &caption)
{
    return caption == "Vandrel for GCSE Mathematics" ||
           caption == "Error in input now using default settings" ||
           caption == "Cannot plot this function check your values" ||
           caption.startsWith("Plotting Function y = ") || caption.startsWith("plotting function y = ");
}

// CPU time of this thread, so that a loaded machine does not fail the bound.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void runPupil(unsigned seed, int count)
{
    SCOPED_TRACE("replay with VANDREL_MONKEY_SEED=" + std::to_string(seed));
    app::System system;
    Desktop &desktop = system.desktop;
    const std::vector<Action> actions = allActions(desktop);
    const QStringList texts = pupil::hostileTexts() << pupil::kLongText;
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };

    int reachedCount = 0;
    for (int step = 0; step < count; ++step) {
        const Action &a = actions[pick(int(actions.size()))];
        QString described = a.window + "." + a.control;
        const double started = threadMs();
        bool reached = false;
        switch (a.kind) {
        case Action::Menu:
            reached = desktop.menu(a.control);
            break;
        case Action::Click:
            reached = desktop.click(a.window, a.control, a.index);
            break;
        case Action::DoubleClick:
            reached = desktop.doubleClick(a.window, a.control, a.index);
            break;
        case Action::Type: {
            const QString &text = texts[pick(int(texts.size()))];
            reached = desktop.type(a.window, a.control, text, a.index);
            described += " <- " + text.left(20);
            break;
        }
        case Action::Scroll:
            reached = desktop.scroll(a.window, a.control, pick(5281) - 2640);
            break;
        case Action::Close:
            reached = desktop.existing(a.window) != nullptr;
            desktop.close(a.window);
            described = "close " + a.window;
            break;
        }
        reachedCount += reached ? 1 : 0;
        const double ms = threadMs() - started;
        const auto where = "seed " + std::to_string(seed) + ", action " + std::to_string(step) + ": " +
                           described.toStdString();

        ASSERT_TRUE(desktop.escapedErrors().isEmpty())
            << where << ": " << desktop.escapedErrors().join("; ").toStdString();
        const engine::Vandrel &v = system.vandrel;
        ASSERT_TRUE(v.functype >= 0 && v.functype <= 5) << where;
        ASSERT_TRUE(v.helpflag.isNumber() && (v.helpflag.toNumber() == 0 || v.helpflag.toNumber() == 1))
            << where;
        ASSERT_TRUE(system.lessons.plotstep >= 0 && system.lessons.plotstep <= 20) << where;
        ASSERT_EQ(v.form().menuItem("Helpoff").caption(), v.helpflag.toNumber() == 1 ? "Help off" : "Help on")
            << where;
        ASSERT_TRUE(captionAllowed(v.form().caption())) << where << ": " << v.form().caption().toStdString();
        ASSERT_TRUE(v.form().isVisible()) << where;
        // Sanitizer builds run several times slower; the bound is for a plain build.
        ASSERT_LT(ms, pupil::envInt("VANDREL_MONKEY_MS", 100) * pupil::envInt("VANDREL_MONKEY_SLOWDOWN", 1))
            << where;
    }
    // A pupil who mostly hits hidden controls tests nothing: most menu items
    // always reach a handler, and they open the windows the rest needs.
    EXPECT_GT(reachedCount, count / 5) << "seed " << seed;
    std::printf("seed %u: %d of %d actions reached a handler\n", seed, reachedCount, count);
}

class RandomPupil : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPupil, NothingEscapesAndTheStateStaysSound)
{
    runPupil(GetParam(), pupil::envInt("VANDREL_MONKEY_ACTIONS", 20000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPupil, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });

TEST(RandomPupil, ReplaysASeedFromTheEnvironment)
{
    const int seed = pupil::envInt("VANDREL_MONKEY_SEED", -1);
    if (seed < 0)
        GTEST_SKIP() << "set VANDREL_MONKEY_SEED to replay one seed";
    runPupil(unsigned(seed), pupil::envInt("VANDREL_MONKEY_ACTIONS", 1500));
}

} // namespace
