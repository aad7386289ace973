// A random pupil: long random sequences of everything a pupil can do in
// every window, with hostile texts typed into every box, mixed with whole
// lessons that reach the deep states (every step of the point table, pairs
// of simultaneous functions, the last step of every tutorial, the slider
// under good and bad scales). After each action the state must be sound, and
// what the pupil sees is checked against the formulas: the curve where the
// function puts it, the readouts at the slider's x, the marker's journey.

#include <app/system.h>
#include <lessons/presets.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "support/pupil.h"

using namespace forms;

namespace {

// Serves both as an entry of the catalogue built by allActions and as the order given to perform.
// Catalogue entries leave text and value at their defaults; randomAction fills them in on its own
// copy.
struct Action {
    enum Kind { Menu, Click, DoubleClick, Type, Scroll, Close } kind;
    QString window, control;
    // Stays -1 where the caller names a control without an index, as the menu, type and scroll
    // helpers do.
    int index = -1;
    QString text = QString(); // typed
    int value = 0;
};

// Every action the pupil could try, whether or not it is reachable now: the
// desktop ignores what the pupil cannot reach, as the real screen does.
std::vector<Action> allActions(Desktop &desktop)
{
    // Built from the window designs rather than from open windows, so the catalogue also holds
    // actions on windows that are not there yet. The control's kind decides what can be done to
    // it; kinds outside the switch yield no action.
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
                // A picture gets two entries, so a random pick tries single and double clicks
                // equally often.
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
        // The main window gets no Close action: perform expects it to be visible after whatever
        // was done.
        if (window != "Vandrel")
            actions.push_back({Action::Close, window, QString()});
    }
    return actions;
}

constexpr const char *kStartCaption = "Vandrel for GCSE Mathematics";
constexpr const char *kPointRefused = "We can't plot this value check the scale max and min are big enough";
constexpr QRgb kCrossColour = qRgb(10, 0, 0);
// Width and height of the marker as checkPointStep uses them to decide whether part of it overlaps
// the window.
constexpr int kMarkerSize = 135;

// The kinds the function menus give, by item; every other item with a
// handler starts from the polynomial, except the two that change nothing.
int kindAfterMenu(const QString &item, int kind)
{
    // The trig table is searched first because its rows carry their own kind. An item found
    // nowhere falls through to 0, the polynomial, so a new item that keeps the current function
    // has to be added to the test below.
    for (const lessons::TrigPreset &row : lessons::kTrigPresets)
        if (item == QLatin1String(row.item))
            return row.functype;
    if (item == "Helpoff" || item == "Intro")
        return kind;
    return 0;
}

bool isPresetCaption(const QString &caption)
{
    // Captions are decoded as UTF-8, unlike the item names, which are read as Latin-1.
    for (const auto &row : lessons::kLinearPresets)
        if (caption == QString::fromUtf8(row.caption))
            return true;
    for (const auto &row : lessons::kQuadraticPresets)
        if (caption == QString::fromUtf8(row.caption))
            return true;
    for (const auto &row : lessons::kTrigPresets)
        if (caption == QString::fromUtf8(row.caption))
            return true;
    return false;
}

// The function the pupil asked for, in double precision, written from the
// formulas of the lessons rather than taken from the engine.
double formula(int kind, double x, double a2, double a1, double c, double n)
{
    // x is in radians for the trigonometric kinds. Kind 0 with a2 = 1, a1 = 2, c = 3 at x = 2
    // gives 4 + 4 + 3 = 11. Arguments that a kind does not use are ignored, so callers may leave
    // them at 0.
    switch (kind) {
    case 0:
        return a2 * x * x + a1 * x + c;
    case 1:
        return std::sin(x);
    case 2:
        return std::cos(x);
    case 3:
        return std::sin(x) * std::sin(x);
    case 4: {
        double sum = 0;
        // Eleven terms, sin x + sin(2x)/2 up to sin(11x)/11; a different count would move the
        // expected curve.
        for (int k = 1; k <= 11; ++k)
            sum += std::sin(k * x) / k;
        return sum;
    }
    default:
        return std::sin(x) + std::sin(n * x);
    }
}

// Tallies of how deep a run got. runPupil compares them with minimum counts, so a run that merely
// bounced off hidden controls does not pass for a thorough one.
struct Figures {
    int actions = 0, reached = 0;
    // Indexed by step number 1 to 20, hence 21 places with place 0 unused.
    std::array<int, 21> pointSteps{}; // how often each step of the table was plotted
    int pointPasses = 0, pointRefusals = 0;
    int pairs = 0;                     // second curves of a simultaneous pair drawn
    // The order must match the walks table in tutorialWalk, whose index is used here directly.
    std::array<int, 3> tutorialEnds{}; // Axes, Maximum / Minimum, Divisions
    int curvesChecked = 0, slidesGood = 0, slidesBadScale = 0, slidesBadFunction = 0;
    double slowestMs = 0;
};

// Drives one whole program from a seeded generator. The lessons choose the actions, and they all
// pass through perform, which carries the action out, measures it and checks the result. Beside
// the program the class keeps its own record of function kind, table step and marker position, and
// the checks compare the two. The order of random picks is part of a seed's meaning: an added or
// removed pick changes every sequence after it.
class Pupil {
public:
    explicit Pupil(unsigned seed) : m_seed(seed), m_random(seed)
    {
        m_actions = allActions(m_system.desktop);
        m_texts = pupil::hostileTexts() << pupil::kLongText;
        // Each refresh of a marker movement shows one place of the marker.
        m_system.desktop.setRefreshHook([this] {
            const Control &marker = v().ctl("Shape1");
            m_frames.push_back({marker.left(), marker.top()});
        });
        // The two settings multiply: 100 ms and a slowdown of 5 allow 500 ms for an action.
        m_boundMs = pupil::envInt("VANDREL_MONKEY_MS", 100) * pupil::envInt("VANDREL_MONKEY_SLOWDOWN", 1);
    }

    void run(int count)
    {
        // Two in five times any action at all, else a whole lesson.
        while (m_figures.actions < count && !failed()) {
            // The bounds add up: 40 in 100 for a random action, then 15, 15, 12, 10 and 8 for the
            // lessons in order. The action count is looked at between rounds, so the last lesson
            // may run past it.
            const int r = pick(100);
            if (r < 40)
                randomAction();
            else if (r < 55)
                pointTablePass();
            else if (r < 70)
                plotAndSlide();
            else if (r < 82)
                simultaneousPair();
            else if (r < 92)
                tutorialWalk();
            else
                slideUnderABadScale();
        }
    }

    const Figures &figures() const { return m_figures; }

private:
    engine::Vandrel &v() { return m_system.vandrel; }
    Desktop &desktop() { return m_system.desktop; }
    // Gives 0 to n - 1, so n must be at least 1.
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    // Takes the array by reference to learn its length. With a braced list the array lives until
    // the end of the full expression, so the result has to be used there, as the fromLatin1 calls
    // do by copying it.
    template <typename T, std::size_t N> const T &pickOf(const T (&items)[N]) { return items[pick(int(N))]; }
    // The first failure ends the run, so that it is the one reported.
    bool failed() const { return ::testing::Test::HasFailure(); }

    void randomAction()
    {
        // A copy, so that the text and value set below do not stay in the catalogue.
        Action a = m_actions[pick(int(m_actions.size()))];
        if (a.kind == Action::Type)
            a.text = m_texts[pick(int(m_texts.size()))];
        // pick gives 0 to 5280, so the value runs from -2640 to 2640 with both ends included.
        if (a.kind == Action::Scroll)
            a.value = pick(5281) - 2640;
        perform(a);
    }

    bool menu(const char *item) { return perform({Action::Menu, "Vandrel", QString::fromLatin1(item)}); }
    bool click(const char *window, const char *control, int index = -1)
    {
        return perform({Action::Click, QString::fromLatin1(window), QString::fromLatin1(control), index});
    }
    bool type(const char *window, const QString &control, const QString &text)
    {
        return perform({Action::Type, QString::fromLatin1(window), control, -1, text});
    }
    // The index has to be written out as -1 to reach the fields for text and value behind it.
    bool scroll(int value) { return perform({Action::Scroll, "Vandrel", "HScroll1", -1, QString(), value}); }

    // Tutorials › Plotting points, numbers typed into some boxes, then Plot
    // until the table has gone round once.
    void pointTablePass()
    {
        // The menu item does not reset the table's step. If an earlier pass stopped after step 13,
        // this one starts at step 14 and ends after seven clicks.
        menu("Plotting");
        static const char *const xs[] = {"0", "1", "-1", "2.5", "-7.5", "10", "-10", "4", "11", "-12"};
        static const char *const ys[] = {"0", "10", "-10", "25", "-50", "100", "-100", "64", "110", "-120"};
        // The pick is made once, in the initialiser: none to three rounds, each filling the x and
        // y box of one of the ten points. The same point may come up twice; the later text then
        // stands.
        for (int i = pick(4); i > 0 && !failed(); --i) {
            const int k = 1 + pick(10);
            type("Databox", QStringLiteral("x%1").arg(k), QString::fromLatin1(pickOf(xs)));
            type("Databox", QStringLiteral("y%1").arg(k), QString::fromLatin1(pickOf(ys)));
        }
        if (pick(6) == 0)
            type("scalebuttons", "Textx", QString::fromLatin1(pickOf({"5", "20", "12"})));
        // Twenty clicks complete a round from step 0. The limit also ends the loop when a random
        // action in between closes the window or clears the table, so that the counter does not
        // get back to 0 in time.
        for (int clicks = 0; clicks < 21 && !failed(); ++clicks) {
            if (pick(25) == 0)
                randomAction();
            click("Databox", "Command1");
            // Zero means that the twentieth step was plotted, that a point was refused, or that
            // the click reached nothing while the counter stood at 0. In each case the pass is
            // over.
            if (m_plotstep == 0)
                break;
        }
    }

    // A preset or an entry window, Plot function, then the slider along it.
    void plotAndSlide()
    {
        // Three cases in five take a ready preset from its table, the other two type coefficients
        // into an entry window.
        switch (pick(5)) {
        case 0:
            menu(pickOf(lessons::kLinearPresets).item);
            break;
        case 1:
            menu(pickOf(lessons::kQuadraticPresets).item);
            break;
        case 2:
            menu(pickOf(lessons::kTrigPresets).item);
            break;
        case 3:
            menu("Singl");
            typeCoefficients("Linear");
            break;
        default:
            menu("quad1");
            typeCoefficients("Inputquad");
            break;
        }
        if (pick(3) == 0)
            typeScale();
        click("Vandrel", "Plotfunction");
        // One to eight moves; checkReadouts follows each one that reaches the slider.
        for (int i = 1 + pick(8); i > 0 && !failed(); --i)
            scroll(pick(5281) - 2640);
    }

    void simultaneousPair()
    {
        // The menu item and the entry window go together: simult2 with Inputquad, simult with
        // Linear.
        const bool quadratic = pick(3) == 0;
        menu(quadratic ? "simult2" : "simult");
        const char *window = quadratic ? "Inputquad" : "Linear";
        if (pick(3) == 0)
            typeScale();
        // Two rounds, since the pair needs the button twice. perform counts a pair when
        // simultstate is 1 after a click that reported no failure.
        for (int curve = 0; curve < 2 && !failed(); ++curve) {
            typeCoefficients(window);
            click("Vandrel", "Simultaneous");
        }
        for (int i = pick(4); i > 0 && !failed(); --i)
            scroll(pick(5281) - 2640);
    }

    // One tutorial from its menu item to its last step.
    void tutorialWalk()
    {
        // A menu item and the pictures to click after it, in the order in which the tutorial goes
        // on.
        struct Walk {
            const char *item;
            std::vector<const char *> pointers;
        };
        static const Walk walks[] = {{"Axes", {"Pointer1", "Pointer2", "yplus", "xplus", "Pointer3"}},
                                     {"Maxmin", {"Pointer4", "Pointer5"}},
                                     {"Divisions", {"Pointer6"}}};
        const int which = pick(3);
        const Walk &walk = walks[which];
        menu(walk.item);
        for (const char *pointer : walk.pointers) {
            // One step in twenty is preceded by a random action, which may lead out of the
            // tutorial. The later clicks may then reach nothing, which is no failure; the walk
            // just does not count as finished.
            if (pick(20) == 0)
                randomAction();
            click("Vandrel", pointer);
        }
        // The end is recognised by what is on the screen, not by the number of clicks made.
        if (!failed() && v().ctl("Nexttutorial").isVisible()) {
            ++m_figures.tutorialEnds[which];
            // Axes ends on the origin; the other two name the next tutorial.
            if (which != 0) {
                EXPECT_TRUE(v().ctl("Label1").isVisible()) << where();
            }
        }
    }

    void slideUnderABadScale()
    {
        menu(pick(2) ? "Singl" : pickOf(lessons::kLinearPresets).item);
        // Moved once before the scale is spoilt, so that the readouts may already hold values that
        // the later moves must leave alone.
        scroll(pick(5281) - 2640);
        // Some of these are not numbers. "0" is one, but makes 2640 / X infinite, which
        // checkReadouts treats as a bad scale too.
        type("scalebuttons", pick(2) ? "Textx" : "Texty",
             QString::fromLatin1(pickOf({"", "abc", "0", "-", "1e-400"})));
        for (int i = 1 + pick(4); i > 0 && !failed(); --i)
            scroll(pick(5281) - 2640);
    }

    void typeCoefficients(const char *window)
    {
        static const char *const good[] = {"1", "2", "-3", "0.5", "0", "-1", "4", "10", "-0.25"};
        static const char *const any[] = {"1", "-2", "", "abc", "1e308", "-", "3"};
        const bool quadratic = QLatin1String(window) == QLatin1String("Inputquad");
        // Linear has no use for inputasmult, so that box is left out there.
        for (const char *box : {"inputamult", "inputcon", "inputasmult"}) {
            if (!quadratic && QLatin1String(box) == QLatin1String("inputasmult"))
                continue;
            // Half of the boxes keep what they hold. Of the texts typed, five in six come from the
            // good list and one in six from the list with empty, wordy and huge entries.
            if (pick(2))
                type(window, QString::fromLatin1(box),
                     QString::fromLatin1(pick(6) ? pickOf(good) : pickOf(any)));
        }
    }

    void typeScale()
    {
        // Includes a negative scale, which turns the direction of the axis round, and a fraction.
        static const char *const scales[] = {"10", "20", "5", "1", "100", "360", "0.5", "1000", "-10"};
        type("scalebuttons", "Textx", QString::fromLatin1(pickOf(scales)));
        type("scalebuttons", "Texty", QString::fromLatin1(pickOf(scales)));
    }

    std::string where() const
    {
        // The action number counts from 1 inside the checks, because perform raises the count
        // before it runs them.
        return "seed " + std::to_string(m_seed) + ", action " + std::to_string(m_figures.actions) + ": " +
               m_described.toStdString();
    }

    // One action with every check that follows it.
    bool perform(const Action &a)
    {
        // Once something has failed nothing more is done, so a lesson under way runs out without
        // disturbing the state that was reported.
        if (failed())
            return false;
        m_described = a.window + "." + a.control;
        // Cut to 20 characters, because the typed texts can be very long.
        if (a.kind == Action::Type)
            m_described += " <- " + a.text.left(20);
        if (a.kind == Action::Scroll)
            m_described += " = " + QString::number(a.value);
        // Taken before the action: the checks need the old step, scale, slider position and
        // readouts, which the action may change.
        const Before before = snapshot();
        // Emptied here so that the frames belong to this action alone.
        m_frames.clear();
        const auto started = std::chrono::steady_clock::now();
        bool reached = false;
        switch (a.kind) {
        case Action::Menu:
            reached = desktop().menu(a.control);
            break;
        case Action::Click:
            reached = desktop().click(a.window, a.control, a.index);
            break;
        case Action::DoubleClick:
            reached = desktop().doubleClick(a.window, a.control, a.index);
            break;
        case Action::Type:
            reached = desktop().type(a.window, a.control, a.text, a.index);
            break;
        case Action::Scroll:
            reached = desktop().scroll(a.window, a.control, a.value);
            break;
        case Action::Close:
            // Whether the window exists must be asked before the close, since afterwards the
            // answer may differ.
            reached = desktop().existing(a.window) != nullptr;
            desktop().close(a.window);
            m_described = "close " + a.window;
            break;
        }
        // Read before the checks, so that their own cost is not counted against the action.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        ++m_figures.actions;
        m_figures.slowestMs = std::max(m_figures.slowestMs, ms);
        m_figures.reached += reached ? 1 : 0;

        // Wall time with no pace: the point table's longest journey and a
        // plot of 5280 segments take a few milliseconds. Sanitizer builds
        // run several times slower, hence VANDREL_MONKEY_SLOWDOWN.
        EXPECT_LT(ms, m_boundMs) << where();
        EXPECT_TRUE(desktop().escapedErrors().isEmpty())
            << where() << ": " << desktop().escapedErrors().join("; ").toStdString();
        desktop().clearEscapedErrors();

        // An item that was not reached leaves the kind alone, and the engine's functype has to
        // agree with that.
        if (reached && a.kind == Action::Menu)
            m_kind = kindAfterMenu(a.control, m_kind);
        EXPECT_EQ(v().functype, m_kind) << where();
        EXPECT_TRUE(v().helpflag.isNumber() && (v().helpflag.toNumber() == 0 || v().helpflag.toNumber() == 1))
            << where();
        EXPECT_EQ(v().form().menuItem("Helpoff").caption(),
                  v().helpflag.toNumber() == 1 ? "Help off" : "Help on")
            << where();
        EXPECT_TRUE(v().form().isVisible()) << where();
        checkCaption(before.caption);

        // These branches bring m_plotstep up to date and must come before the comparison with the
        // program's counter below.
        if (reached && a.kind == Action::Click && a.window == "Databox" && a.control == "Command1")
            checkPointStep(before);
        else if (reached && a.kind == Action::Click && a.window == "Databox" && a.control == "clear")
            m_plotstep = 0;
        EXPECT_EQ(m_system.lessons.plotstep, m_plotstep) << where();
        if (a.kind != Action::Click || a.window != "Databox" || a.control != "Command1") {
            EXPECT_TRUE(m_frames.empty()) << where() << ": only the marker's journeys refresh the display";
        }

        // Either button may have drawn a curve; the flag tells checkCurve which function and
        // colour to look for.
        if (reached && a.kind == Action::Click && a.window == "Vandrel" &&
            (a.control == "Plotfunction" || a.control == "Simultaneous"))
            checkCurve(a.control == "Simultaneous");
        // simultstate is 1 after the second curve, so the first curve of a pair is not counted.
        if (reached && a.control == "Simultaneous" && v().simultstate.equals(1) &&
            v().form().caption() != engine::kErrorCannotPlot)
            ++m_figures.pairs;
        if (reached && a.kind == Action::Scroll)
            checkReadouts(before);
        return reached;
    }

    // What the checks need from the moment before the action. The scale texts are kept because the
    // marker's journey is worked out from the scale that held when Plot was clicked.
    struct Before {
        QString caption, xText, yText, textx, texty;
        int plotstep, slider;
    };
    Before snapshot()
    {
        return {v().form().caption(),
                v().ctl("xvaltext").text(),
                v().ctl("yvaltext").text(),
                v().ctl("scalebuttons", "Textx").text(),
                v().ctl("scalebuttons", "Texty").text(),
                m_system.lessons.plotstep,
                v().ctl("HScroll1").value()};
    }

    // The caption is one of the texts the handlers write: a fixed message, a
    // preset's, or an equation joined from the entry boxes as they are now.
    void checkCaption(const QString &before)
    {
        const QString caption = v().form().caption();
        // An unchanged caption passes, so an action that writes none needs no case of its own.
        if (caption == before || caption == kStartCaption || caption == engine::kErrorDefaults ||
            caption == engine::kErrorCannotPlot || isPresetCaption(caption))
            return;
        const QString p = QStringLiteral("plotting function y = ");
        QStringList equations;
        // Three ways to finish an equation: without constant, with " + " and the constant, or with
        // the constant joined straight on. For "2x" and the texts "4" and "-3" that allows "2x +
        // 4" and "2x-3".
        const auto endings = [](const QString &start, const QString &con) {
            return QStringList{start, start + " + " + con, start + con};
        };
        // The window may not exist, and then it adds no equations to the list.
        if (Form *linear = desktop().existing("Linear")) {
            const QString a1 = linear->control("inputamult").text(), c = linear->control("inputcon").text();
            equations << endings(p + a1 + "x", c);
        }
        if (Form *quad = desktop().existing("Inputquad")) {
            const QString a2 = quad->control("inputasmult").text(), a1 = quad->control("inputamult").text(),
                          c = quad->control("inputcon").text();
            // Two spacings are accepted, "x^2 + 3x " with a blank at the end and "x^2 +3x"
            // without; the comparison is exact to the blank.
            equations << endings(p + a2 + "x^2 + " + a1 + "x ", c) << endings(p + a2 + "x^2 +" + a1 + "x", c);
        }
        EXPECT_TRUE(equations.contains(caption)) << where() << ": caption " << caption.toStdString();
    }

    // One click on the point table's Plot: the step counter goes round the
    // twenty steps, and the marker travels one twip per shown frame to where
    // the box's number puts it.
    void checkPointStep(const Before &before)
    {
        const QString message = v().ctl("plottext").text();
        // A refused point sends the counter back to 0 and is not entered as a step.
        if (message == kPointRefused) {
            m_plotstep = 0;
            ++m_figures.pointRefusals;
            return;
        }
        const int n = before.plotstep + 1;
        // Steps 1 to 19 stay as they are, and step 20 gives 0, so that the next click starts the
        // table again.
        m_plotstep = n % 20;
        ++m_figures.pointSteps[n];
        if (n == 20)
            ++m_figures.pointPasses;
        Form &table = desktop().form("Databox");
        const Form &main = v().form();
        // True when some part of the marker overlaps the window: left = -134 still shows one twip,
        // left = -135 none.
        const auto shown = [&](int left, int top) {
            return left + kMarkerSize > 0 && left < main.width() && top + kMarkerSize > 0 &&
                   top < main.height();
        };
        ASSERT_FALSE(m_frames.empty()) << where() << ": the marker moved unseen";
        const auto [first, last] = std::pair(m_frames.front(), m_frames.back());
        int endLeft = 0, endTop = 0;
        // Odd steps move along x and use box (n + 1) / 2, even steps move along y and use box n /
        // 2. Steps 1 and 2 thus belong to the first point, steps 19 and 20 to the tenth.
        if (n % 2 == 1) {
            const double x = readNumber(table.control(QStringLiteral("x%1").arg((n + 1) / 2)).text());
            // Kept in a member because the even step that follows starts from it. With x = 2.5 and
            // scale 10 a unit is 264 twips, so the position is 3190 + 660 = 3850 and the marker's
            // left edge ends at 3840.
            m_markerx = 3190 + x * (2640 / readNumber(before.textx));
            const double end = m_markerx - 10;
            // Rounds towards the start at 3180 from both sides. With scale 7, x = 1 gives 3557.14
            // and ends at 3557, while x = -1 gives 2802.86 and ends at 2803: 377 steps either way.
            endLeft = int(m_markerx < 3190 ? std::ceil(end) : std::floor(end));
            endTop = 2940;
            EXPECT_EQ(first, std::pair(3180, 2940)) << where();
        } else {
            const double y = readNumber(table.control(QStringLiteral("y%1").arg(n / 2)).text());
            endLeft = int(std::lround(m_markerx));
            // Screen y grows downwards, hence the minus. y = 25 under scale 100 is 660 twips up,
            // from 2950 to 2290.
            endTop = int(std::nearbyint(2950 - y * (2640 / readNumber(before.texty))));
            EXPECT_EQ(first, std::pair(endLeft, 2950)) << where();
            EXPECT_EQ(std::pair(v().ctl("Shape1").left(), v().ctl("Shape1").top()), std::pair(3180, 2940))
                << where() << ": the marker is back at the origin";
            // The point's cross, where it lies on the surface.
            const double cx = m_markerx + 43, cy = endTop + 58;
            // A point beyond these bounds gets no pixel check, since its cross may lie outside the
            // surface.
            if (cx > 15 && cy > 15 && cx < 6900 && cy < 6800) {
                bool crossed = false;
                // Looks at 25 places 15 twips apart, up to 30 twips off the expected centre, so
                // that rounding to pixels does not matter. The mask drops the alpha byte.
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        crossed |= (v().surface().pixelAt(cx + 15 * dx, cy + 15 * dy) & 0xffffff) ==
                                   (kCrossColour & 0xffffff);
                EXPECT_TRUE(crossed) << where() << ": no cross at (" << cx << ", " << cy << ")";
            }
        }
        EXPECT_EQ(last, std::pair(endLeft, endTop)) << where();
        // One twip a step along the journey.
        const int dl = n % 2 == 1 ? (endLeft > first.first) - (endLeft < first.first) : 0;
        const int dt = n % 2 == 1 ? 0 : (endTop > first.second) - (endTop < first.second);
        for (std::size_t i = 1; i < m_frames.size(); ++i) {
            const auto [l0, t0] = m_frames[i - 1];
            const auto [l1, t1] = m_frames[i];
            // Twips gained in the direction of travel; going left from 3180 to 3179 gives 1. A
            // value of 0 or less means the marker stood still or turned back. When start and end
            // are the same place, one frame is allowed and a second would fail here.
            const int steps = dl != 0 ? (l1 - l0) * dl : (t1 - t0) * dt;
            ASSERT_TRUE(steps > 0 && (dl != 0 ? t1 == t0 : l1 == l0))
                << where() << ": frame " << i << " at " << l1 << ", " << t1;
            // Where the marker is on the window every place is shown; off
            // it, every 256th at least.
            if ((shown(l0, t0) && shown(l0 + dl, t0 + dt)) || (shown(l1, t1) && shown(l1 - dl, t1 - dt)))
                ASSERT_EQ(steps, 1) << where() << ": a place on the window not shown before frame " << i;
            else
                ASSERT_LE(steps, 256) << where() << ": frame " << i;
        }
    }

    // After a Plot function or Simultaneous that reports no failure, curve
    // pixels lie where the formula puts the function inside the frame.
    void checkCurve(bool simultaneous)
    {
        if (v().form().caption() == engine::kErrorCannotPlot)
            return;
        double X, Y;
        // readNumber reports text that is no number with an exception. A plot that succeeded must
        // have read both scales, so that is a failure here and not a case to skip.
        try {
            X = readNumber(v().ctl("scalebuttons", "Textx").text());
            Y = readNumber(v().ctl("scalebuttons", "Texty").text());
        } catch (const NumberError &) {
            ADD_FAILURE() << where() << ": a plot that did not fail left a scale that is no number";
            return;
        }
        // Simultaneous draws the polynomial whatever function was chosen before.
        const int kind = simultaneous ? 0 : m_kind;
        // Turns the scale into the radians that formula expects: 360 becomes about 3.14159. Kind 5
        // is left out and uses the scale as it was typed.
        if (kind >= 1 && kind <= 4)
            X /= 114.5915590262;
        double a2 = 0, a1 = 0, c = 0, n = 0;
        try {
            if (kind == 0) {
                // Taken from the engine and not from the entry boxes, so presets and typed
                // functions are checked in the same way.
                a2 = v().asmult.toNumber();
                a1 = v().amult.toNumber();
                c = v().con.toNumber();
            }
            if (kind == 5)
                n = v().nvalue.toNumber();
        } catch (const NumberError &) {
            ADD_FAILURE() << where() << ": a plot that did not fail left a coefficient that is no number";
            return;
        }
        const QRgb colour =
            simultaneous && v().simultstate.equals(1) ? engine::kSecondCurveColour : engine::kCurveColour;
        int inside = 0;
        // 23 places inside the range, both ends left out. With X = 10 they run from -9.17 through
        // 0 at i = 12 to 9.17.
        for (int i = 1; i < 24; ++i) {
            const double x = -X + 2 * X * (i / 24.0);
            // The origin lies at 3240, 3000. Dividing by X cancels the scale, so for a finite
            // scale other than 0 the places run from 820 to 5660 twips; y decides which of them
            // are tested.
            const double sxTwips = 3240 + x * (2640 / X);
            const double syTwips = 3000 - formula(kind, x, a2, a1, c, n) * (2640 / Y);
            // Written as a negation so that a NaN, for which the comparisons are false, is skipped
            // as well. The bounds lie 60 twips inside the scale's ends at 600 and 5880 across, 360
            // and 5640 down, more than the 30 twips searched around a place.
            if (!(sxTwips > 660 && sxTwips < 5820 && syTwips > 420 && syTwips < 5580))
                continue;
            ++inside;
            bool found = false;
            for (int dx = -2; dx <= 2 && !found; ++dx)
                for (int dy = -2; dy <= 2 && !found; ++dy)
                    found = (v().surface().pixelAt(sxTwips + 15 * dx, syTwips + 15 * dy) & 0xffffff) ==
                            (colour & 0xffffff);
            EXPECT_TRUE(found) << where() << ": no curve at x = " << x << " (" << sxTwips << ", " << syTwips
                               << " twips)";
        }
        // A curve that lies wholly outside the frame had nothing to compare and is not counted.
        if (inside > 0)
            ++m_figures.curvesChecked;
    }

    // The readouts after a move of the slider: x where the slider stands
    // under the scale, y the polynomial there; a bad scale leaves both.
    void checkReadouts(const Before &before)
    {
        const QString xText = v().ctl("xvaltext").text(), yText = v().ctl("yvaltext").text();
        // A slider left where it stood makes no change.
        if (v().ctl("HScroll1").value() == before.slider) {
            EXPECT_EQ(xText, before.xText) << where();
            EXPECT_EQ(yText, before.yText) << where();
            return;
        }
        double X, Y;
        try {
            X = readNumber(v().ctl("scalebuttons", "Textx").text());
            Y = readNumber(v().ctl("scalebuttons", "Texty").text());
            // A scale of 0 is a number but cannot be used; throwing here sends it the same way as
            // a text that is none.
            if (!std::isfinite(2640 / X) || !std::isfinite(2640 / Y))
                throw NumberError("scale");
        } catch (const NumberError &) {
            ++m_figures.slidesBadScale;
            EXPECT_EQ(xText, before.xText) << where();
            EXPECT_EQ(yText, before.yText) << where();
            return;
        }
        // The slider's full travel of 2640 stands for the whole scale: position 1320 under scale
        // 10 reads 5.
        const double expectedX = v().ctl("HScroll1").value() * X / 2640;
        double x;
        try {
            x = readNumber(xText);
        } catch (const NumberError &) {
            ADD_FAILURE() << where() << ": x readout " << xText.toStdString();
            return;
        }
        // The tolerance shrinks with the value, so at slider position 0 the readout has to be
        // exactly 0.
        EXPECT_NEAR(x, expectedX, 1e-13 * std::fabs(expectedX)) << where();
        double a2, a1, c;
        try {
            a2 = v().asmult.toNumber();
            a1 = v().amult.toNumber();
            c = v().con.toNumber();
        } catch (const NumberError &) {
            ++m_figures.slidesBadFunction;
            // A coefficient that is no number empties the y readout, while x has still been
            // updated and checked above.
            EXPECT_EQ(yText, QString()) << where();
            return;
        }
        // Worked out from the x that the pupil reads, not from expectedX. The polynomial is used
        // even after a trigonometric preset.
        const double y = a2 * x * x + a1 * x + c;
        // Numbers can still overflow: a2 = 1e308 at x = 10 is infinite, and the y readout then has
        // to be empty.
        if (!std::isfinite(y) || !std::isfinite(a2 * x * x)) {
            ++m_figures.slidesBadFunction;
            EXPECT_EQ(yText, QString()) << where();
            return;
        }
        ++m_figures.slidesGood;
        try {
            // Based on the size of the terms, because they may cancel. x² - 3x + 2 at x = 2 gives
            // 0, but from 4, -6 and 2, so 1.2e-12 is allowed; a tolerance relative to y would be
            // 0.
            const double tolerance = 1e-13 * (std::fabs(a2 * x * x) + std::fabs(a1 * x) + std::fabs(c));
            EXPECT_NEAR(readNumber(yText), y, tolerance) << where() << ": x = " << x;
        } catch (const NumberError &) {
            ADD_FAILURE() << where() << ": y readout " << yText.toStdString();
        }
    }

    unsigned m_seed;
    std::mt19937 m_random;
    app::System m_system;
    std::vector<Action> m_actions;
    QStringList m_texts;
    // Left and top of the marker at each refresh during the current action.
    std::vector<std::pair<int, int>> m_frames;
    double m_boundMs;
    Figures m_figures;
    QString m_described;
    // The test's own record, changed by the rules in perform and checkPointStep and not copied
    // from the program; copying would make the comparisons empty.
    int m_kind = 0, m_plotstep = 0;
    // Starts at the origin and carries the x position from an odd table step to the even one after
    // it.
    double m_markerx = 3190;
};

void runPupil(unsigned seed, int count)
{
    // Adds the seed to each failure reported in this scope, including those from the checks inside
    // Pupil.
    SCOPED_TRACE("replay with VANDREL_MONKEY_SEED=" + std::to_string(seed));
    Pupil pupil(seed);
    pupil.run(count);
    const Figures &f = pupil.figures();
    // A pupil who mostly hits hidden controls, or never gets deep into a
    // lesson, tests little: every seed reaches each deep state many times.
    EXPECT_GT(f.reached, count / 2) << "seed " << seed;
    // Short runs may miss a deep state by chance, and a failed run stopped early, so the minimums
    // are left out for both. With 20000 actions they ask for more than 100 whole passes, 40 ends
    // of each tutorial and 400 good slides.
    if (count >= 5000 && !::testing::Test::HasFailure()) {
        EXPECT_GT(f.pointPasses, count / 200) << "seed " << seed;
        EXPECT_GT(f.pairs, count / 200) << "seed " << seed;
        for (int ends : f.tutorialEnds)
            EXPECT_GT(ends, count / 500) << "seed " << seed;
        EXPECT_GT(f.curvesChecked, count / 100) << "seed " << seed;
        EXPECT_GT(f.slidesGood, count / 50) << "seed " << seed;
        EXPECT_GT(f.slidesBadScale, count / 200) << "seed " << seed;
        EXPECT_GT(f.slidesBadFunction, count / 200) << "seed " << seed;
    }
    // Printed for failed runs too, where the figures show how far the run got.
    std::printf("seed %u: %d actions, %d reached a handler; point table steps", seed, f.actions, f.reached);
    for (int n = 1; n <= 20; ++n)
        std::printf(" %d", f.pointSteps[n]);
    std::printf(" (%d whole passes, %d refusals); %d simultaneous pairs; tutorial ends %d/%d/%d; %d curves "
                "checked; slider: %d good, %d bad scale, %d bad function; slowest action %.1f ms\n",
                f.pointPasses, f.pointRefusals, f.pairs, f.tutorialEnds[0], f.tutorialEnds[1],
                f.tutorialEnds[2], f.curvesChecked, f.slidesGood, f.slidesBadScale, f.slidesBadFunction,
                f.slowestMs);
}

// The parameter is the seed, so each seed runs and is reported as a test of its own.
class RandomPupil : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPupil, NothingEscapesAndWhatThePupilSeesFollowsTheFormulas)
{
    runPupil(GetParam(), pupil::envInt("VANDREL_MONKEY_ACTIONS", 20000));
}

// The names given here end the test's name, as in "/seed3", and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPupil, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });

// A plain test without parameter. Its suite is RandomPupil, while the one above runs as
// Seeds/RandomPupil, so a filter has to name the one that is meant.
TEST(RandomPupil, ReplaysASeedFromTheEnvironment)
{
    const int seed = pupil::envInt("VANDREL_MONKEY_SEED", -1);
    // Seed 0 can be replayed; a negative number, the default among them, skips the test.
    if (seed < 0)
        GTEST_SKIP() << "set VANDREL_MONKEY_SEED to replay one seed";
    // The default of 1500 lies below the 5000 at which runPupil checks the minimums. To reach a
    // failure found later in a long run, VANDREL_MONKEY_ACTIONS has to be raised as well.
    runPupil(unsigned(seed), pupil::envInt("VANDREL_MONKEY_ACTIONS", 1500));
}

} // namespace
