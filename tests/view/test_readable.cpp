// Every state a pupil can reach from the menus, walked on the real widgets:
// each shown text must be whole in its box at the size it is drawn, and no
// shown control may lie over a shown text but where the design puts it so.
// Texts drawn below 8 pt are reported.

#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/textlabel.h>
#include <view/textlayout.h>
#include <view/view.h>

#include "support/viewsession.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr QMargins kSideFrame(1, 20, 1, 1);

const char *const kForms[] = {"Vandrel", "Linear", "Inputquad", "scalebuttons", "Databox", "Textbox"};

// Where the design itself lays one shown control over another that carries
// text: the window, the controls lying in front and those behind them
// (patterns of names).
struct Overlap {
    const char *form, *front, *behind;
};
constexpr Overlap kDesignOverlaps[] = {
    // The entry windows build the equation from labels and boxes that
    // overlap inside a frame (Shape1).
    {"Linear", "Label3|plusminus|inputamult|inputcon|Shape1", "Label1|Label3|plusminus"},
    {"Inputquad", "Label5|plus1|inputasmult|inputcon|Shape1", "Label1|Label3|Label4|Label5|plus1|plus2"},
    // The top row of + buttons over the blank end of "Use buttons or type in values".
    {"Inputquad", "asmultplus|amultplus|conplus", "Label2"},
    // The scale boxes lie on their pale labels.
    {"scalebuttons", "Textx", "Labelx"},
    {"scalebuttons", "Texty", "Labely"},
    // The table's boxes share their borders, and the hand lies in front of them.
    {"Databox", "Title\\d|[xy]\\d+|Indicator", "Title\\d|[xy]\\d+"},
    // ymax over the axis letter y, and over the right edge of maxmintext2.
    {"Vandrel", "ymax", "y|maxmintext2"},
    // The trace readouts over their captions and over yneg.
    {"Vandrel", "Text1|Text2|yvaltext", "yvaltext|xvaltext|yneg"},
    // The n box and its triangles on the modulation screen: the up triangle
    // in front of the top of the n box.
    {"Vandrel", "Picture1|Picture2|Text3", "Text3|Text4"},
    {"Vandrel", "Simultaneous", "Plotfunction"},
    {"Vandrel", "window\\(0\\)", "window\\(1\\)"},
    // After a quadratic lesson the division text's box is 2500 twips high:
    // it reaches under ymin and the slider and over the end marker, as does
    // the label above it.
    {"Vandrel", "HScroll1|ymin", "Help3"},
    {"Vandrel", "Help3|Label1|ymin", "Nexttutorial"},
    // After the Divisions set-up maxmintext2 stands at the right (3480)
    // until the Axes set-up: a later Maximum / Minimum lesson shows it under
    // the largest-x text.
    {"Vandrel", "Maxmintext", "maxmintext2"},
};

bool designOverlap(const QString &form, const QString &front, const QString &behind)
{
    for (const Overlap &o : kDesignOverlaps) {
        const QRegularExpression fronts(QRegularExpression::anchoredPattern(QString::fromLatin1(o.front)));
        const QRegularExpression behinds(QRegularExpression::anchoredPattern(QString::fromLatin1(o.behind)));
        if (form == QLatin1String(o.form) && fronts.match(front).hasMatch() &&
            behinds.match(behind).hasMatch())
            return true;
    }
    return false;
}

QStringList words(QString text)
{
    text.replace(view::kShownBlank, u' ');
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

QString plain(QString text)
{
    return text.replace(view::kShownBlank, u' ');
}

// Left and right edge of a line's ink as a label draws it: blanks at the
// end take no room in the alignment, blanks at the start are no ink.
std::pair<qreal, qreal> ink(const QString &line, const QFontMetricsF &metrics, const QRect &box,
                            Qt::Alignment align)
{
    QString trimmed = plain(line);
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    const qreal width = metrics.horizontalAdvance(trimmed);
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x += (box.width() - width) / 2;
    else if (align & Qt::AlignRight)
        x = box.left() + box.width() - width;
    qsizetype lead = 0;
    while (lead < trimmed.size() && trimmed[lead] == u' ')
        ++lead;
    return {x + metrics.horizontalAdvance(trimmed.left(lead)), x + width};
}

class Readable : public support::ViewSession {
protected:
    Readable()
    {
        makeView();
        view->show();
    }
    ~Readable() override
    {
        for (const auto &[text, states] : small) {
            std::cout << "[ below 8 pt ] " << text << " in " << states.size() << " state(s), first "
                      << *states.begin() << '\n';
        }
    }

    void drawnAt(const std::string &state, const QString &form, QWidget *w, qreal points)
    {
        if (points < 8)
            small[form.toStdString() + '.' + w->objectName().toStdString() + " at " +
                  QString::number(points).toStdString() + " pt"]
                .insert(state);
    }

    void checkLabel(const std::string &state, const QString &form, view::TextLabel *label)
    {
        const QStringList lines = label->lines();
        const QFontMetricsF metrics(label->font());
        const std::string where = state + ": " + form.toStdString() + '.' + label->objectName().toStdString();
        drawnAt(state, form, label, label->font().pointSizeF());
        // Every word, none cut, none left off, no ellipsis.
        EXPECT_EQ(words(lines.join(u' ')), words(label->sourceText()))
            << where << " shows\n"
            << plain(lines.join(u'\n')).toStdString();
        const QRect box = label->textRect();
        if (lines.size() > 1) {
            EXPECT_LE(metrics.height() + qreal(lines.size() - 1) * metrics.lineSpacing(), box.height())
                << where << ": the last line is cut";
        }
        // A formula is not broken at its operators.
        for (qsizetype i = 0; label->wraps() && i + 1 < lines.size(); ++i) {
            const QStringList here = words(lines[i]), next = words(lines[i + 1]);
            if (here.isEmpty() || next.isEmpty())
                continue;
            static const QRegularExpression operatorWord(QStringLiteral("[=+-]"));
            const bool broken = operatorWord.match(here.back()).hasMatch() && here.back().size() == 1;
            EXPECT_FALSE(broken || next.front().startsWith(u'='))
                << where << ": a formula broken after \"" << plain(lines[i]).toStdString() << '"';
        }
        const QRect window = label->parentWidget()->rect().translated(-label->pos());
        if (lines.size() > 1 || box.bottom() > window.bottom()) {
            EXPECT_LE(box.top() + metrics.height() + qreal(lines.size() - 1) * metrics.lineSpacing(),
                      window.top() + window.height())
                << where << ": the last line is below the window's edge";
        }
        const Qt::Alignment align = label->alignment() & Qt::AlignHorizontal_Mask;
        for (const QString &line : lines) {
            if (plain(line).trimmed().isEmpty())
                continue;
            const auto [left, right] = ink(line, metrics, box, align);
            EXPECT_GE(left, std::max(box.left(), window.left()))
                << where << ": \"" << plain(line).toStdString() << '"';
            EXPECT_LE(right, std::min(box.left() + box.width(), window.left() + window.width()))
                << where << ": \"" << plain(line).toStdString() << '"';
        }
    }

    void checkOneLine(const std::string &state, const QString &form, QWidget *w, const QString &shown,
                      int room)
    {
        if (shown.isEmpty())
            return;
        drawnAt(state, form, w, w->font().pointSizeF());
        EXPECT_LE(QFontMetricsF(w->font()).horizontalAdvance(shown), room)
            << state << ": " << form.toStdString() << '.' << w->objectName().toStdString() << " \""
            << shown.toStdString() << '"';
    }

    bool carriesText(QWidget *w)
    {
        if (auto *label = qobject_cast<view::TextLabel *>(w))
            return !plain(label->sourceText()).trimmed().isEmpty();
        if (auto *box = qobject_cast<QLineEdit *>(w))
            return !box->text().isEmpty();
        if (auto *box = qobject_cast<QPlainTextEdit *>(w))
            return !box->toPlainText().isEmpty();
        if (auto *button = qobject_cast<QPushButton *>(w))
            return !button->text().isEmpty();
        return false;
    }

    void check(const std::string &state)
    {
        ASSERT_TRUE(desktop.escapedErrors().isEmpty()) << state;
        view::FormWindow *main = view->window(QStringLiteral("Vandrel"));
        const QRect mainArea(main->mapToGlobal(QPoint(0, 0)), main->size());
        for (const char *name : kForms) {
            const QString form = QString::fromLatin1(name);
            view::FormWindow *w = view->window(form);
            if (!w || !w->isVisible())
                continue;
            // A side window leaves the menu bar and the graph uncovered.
            if (w != main) {
                EXPECT_FALSE(w->frameGeometry().intersects(mainArea))
                    << state << ": " << name << " over the main window";
            }
            // The room a window manager's frame takes from a side window of
            // its designed outer size (openbox: a title bar and thin borders).
            if (w != main) {
                const forms::FormDesign &design = desktop.form(name).design();
                w->canvas()->resize(QSize(design.width, design.height).shrunkBy(kSideFrame * 15) / 15);
            }
            std::vector<QWidget *> shown;
            for (QObject *child : w->canvas()->children())
                if (auto *c = qobject_cast<QWidget *>(child); c && c->isVisibleTo(w))
                    shown.push_back(c);
            for (size_t i = 0; i < shown.size(); ++i) {
                QWidget *c = shown[i];
                if (!carriesText(c))
                    continue;
                if (auto *label = qobject_cast<view::TextLabel *>(c)) {
                    checkLabel(state, form, label);
                } else if (auto *box = qobject_cast<QLineEdit *>(c)) {
                    const int frame =
                        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
                    const int right = std::min(box->width(), w->canvas()->width() - box->x());
                    checkOneLine(state, form, box, box->text(), right - 2 * frame - 4);
                } else if (auto *button = qobject_cast<QPushButton *>(c)) {
                    checkOneLine(state, form, button, button->text(), button->width() - 4);
                }
                // Later children lie in front.
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    QWidget *front = shown[j];
                    if (front->geometry().intersects(c->geometry()) &&
                        !designOverlap(form, front->objectName(), c->objectName()))
                        ADD_FAILURE() << state << ": " << name << '.' << front->objectName().toStdString()
                                      << " lies over " << c->objectName().toStdString();
                }
            }
        }
    }

    std::map<std::string, std::set<std::string>> small;
};

const char *const kPresets[] = {"a1",      "a2",        "a3",   "a4",     "am1",   "am2",   "am3",   "am4",
                                "a1c1",    "a1c2",      "a1c3", "a2c1",   "a2c4",  "a2mc4", "ma1c1", "ma2c1",
                                "ma2mc2",  "as1",       "as1m", "as1c2",  "asmc2", "as2",   "as2a2", "as2ma4",
                                "as2a2c2", "mas2a4m2c", "sine", "cosine", "sinsq", "NEW",   "mod"};

TEST_F(Readable, EveryPresetWithHelpOnAndOffPlottedAndTraced)
{
    check("start");
    for (const bool help : {true, false}) {
        for (const char *item : kPresets) {
            const std::string state = std::string(item) + (help ? " help on" : " help off");
            ASSERT_TRUE(menu(item)) << item;
            check(state);
            click("Vandrel", "Plotfunction");
            check(state + " plotted");
            for (int value : {2640, -2640}) {
                desktop.scroll(QStringLiteral("Vandrel"), QStringLiteral("HScroll1"), value);
                check(state + " traced to " + std::to_string(value));
            }
        }
        menu("Helpoff");
    }
}

TEST_F(Readable, EveryTutorialStep)
{
    const struct {
        const char *setUp;
        std::vector<const char *> steps;
    } tutorials[] = {{"Axes", {"Pointer1", "Pointer2", "yplus", "xplus", "Pointer3"}},
                     {"Maxmin", {"Pointer4", "Pointer5"}},
                     {"Divisions", {"Pointer6"}}};
    // After a preset, the boxes stand where it left them; after the
    // Divisions set-up maxmintext2 stands at the right until the Axes set-up.
    for (const bool divisionsFirst : {false, true}) {
        for (const char *before : {"", "a1", "as1m"}) {
            for (size_t i = 0; i < std::size(tutorials); ++i) {
                const auto &t = tutorials[divisionsFirst ? std::size(tutorials) - 1 - i : i];
                if (*before)
                    menu(before);
                ASSERT_TRUE(menu(t.setUp));
                std::string state =
                    std::string(t.setUp) + " after " + before + (divisionsFirst ? ", Divisions first" : "");
                check(state);
                for (const char *step : t.steps) {
                    ASSERT_TRUE(click("Vandrel", step)) << step;
                    state += std::string(" ") + step;
                    check(state);
                }
            }
        }
    }
}

TEST_F(Readable, ThePointTableBeforeAndAfterAPassAndAfterEachError)
{
    ASSERT_TRUE(menu("Plotting"));
    check("Plotting");
    for (int i = 1; i <= 20; ++i) {
        click("Databox", "Command1");
        check("Plotting, Plot " + std::to_string(i));
    }
    const struct {
        const char *xmax, *ymax, *box, *value;
        int clicks;
    } errors[] = {{"10", "0", "", "", 1},        {"10", "", "", "", 1},       {"ten", "100", "", "", 1},
                  {"10", "100", "x1", "a", 1},   {"10", "100", "y1", "", 2},  {"10", "100", "y1", "2000", 2},
                  {"10", "100", "x1", "1e6", 1}, {"0.001", "100", "", "", 1}, {"10", "1", "y1", "-11.27", 2}};
    for (const auto &e : errors) {
        ASSERT_TRUE(menu("Plotting"));
        // The table keeps what was typed: the first pair as designed again.
        desktop.type(QStringLiteral("Databox"), QStringLiteral("x1"), QStringLiteral("1"));
        desktop.type(QStringLiteral("Databox"), QStringLiteral("y1"), QStringLiteral("10"));
        desktop.type(QStringLiteral("scalebuttons"), QStringLiteral("Textx"), QString::fromLatin1(e.xmax));
        desktop.type(QStringLiteral("scalebuttons"), QStringLiteral("Texty"), QString::fromLatin1(e.ymax));
        if (*e.box)
            desktop.type(QStringLiteral("Databox"), QString::fromLatin1(e.box), QString::fromLatin1(e.value));
        for (int i = 0; i < e.clicks; ++i)
            click("Databox", "Command1");
        const std::string state =
            std::string("Plotting error x max ") + e.xmax + " y max " + e.ymax + ' ' + e.box + '=' + e.value;
        ASSERT_EQ(text("Vandrel", "plottext"),
                  "We can't plot this value check the scale max and min are big enough")
            << state;
        check(state);
        click("Vandrel", "plottext");
        check(state + ", message hidden");
        click("Databox", "clear");
        check(state + ", cleared");
    }
}

TEST_F(Readable, TheIntroduction)
{
    ASSERT_TRUE(menu("Intro"));
    check("Introduction");
}

TEST_F(Readable, BothSimultaneousEquationsAndTheEntryWindows)
{
    for (const char *item : {"Singl", "quad1"}) {
        ASSERT_TRUE(menu(item));
        check(item);
        click("Vandrel", "Plotfunction");
        check(std::string(item) + " plotted");
    }
    for (const char *item : {"simult", "simult2"}) {
        ASSERT_TRUE(menu(item));
        check(item);
        for (int i = 1; i <= 2; ++i) {
            click("Vandrel", "Simultaneous");
            check(std::string(item) + " equation " + std::to_string(i));
        }
    }
}

TEST_F(Readable, TheModulationScreen)
{
    ASSERT_TRUE(menu("mod"));
    click("Vandrel", "Plotfunction");
    check("Modulation");
    for (const char *picture : {"Picture1", "Picture2"}) {
        for (int i = 0; i < 12; ++i)
            click("Vandrel", picture);
        check(std::string("Modulation after ") + picture);
    }
}

TEST_F(Readable, AxisLabelsAfterScaleTrianglesToBothEndsOfTheirRange)
{
    ASSERT_TRUE(menu("a2c1"));
    desktop.form("scalebuttons").show();
    for (const char *triangle : {"xscaleup", "xscaledown", "yscaleup", "yscaledown"}) {
        for (int i = 0; i < 10; ++i)
            click("scalebuttons", triangle);
        check(std::string("after ") + triangle + " to the end");
        click("Vandrel", "Plotfunction");
        check(std::string("after ") + triangle + " to the end, plotted");
    }
}

TEST_F(Readable, TheMenusShowTheMenuBarsFont)
{
    QMenuBar *bar = view->window(QStringLiteral("Vandrel"))->menuBar();
    ASSERT_NE(bar, nullptr);
    QCoreApplication::processEvents();
    const QList<QMenu *> menus = bar->findChildren<QMenu *>();
    ASSERT_FALSE(menus.isEmpty());
    for (QMenu *m : menus) {
        EXPECT_EQ(m->font().family(), bar->font().family()) << m->title().toStdString();
        EXPECT_DOUBLE_EQ(m->font().pointSizeF(), bar->font().pointSizeF()) << m->title().toStdString();
        EXPECT_EQ(m->font().stretch(), bar->font().stretch()) << m->title().toStdString();
    }
}

} // namespace

// The Linear window's equation, "y = [1] x + [1]", on the screen: the
// slope's digit stands clear of the "=" and on the line of the x.
TEST_F(Readable, TheLinearEquationStandsOnOneLineWithRoomAfterTheEquals)
{
    ASSERT_TRUE(menu("Singl"));
    view::FormWindow *w = view->window(QStringLiteral("Linear"));
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    const QImage image = w->canvas()->grab().toImage();
    // Inside the frame (Shape1, 1200 to 1815 twips down); the slope's box
    // starts at 720 twips (48 px), the x (Label3) at 1000 (66.7 px).
    const int top = 82, bottom = 118;
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    auto inkIn = [&](int left, int right, int &first, int &last, int &lowest) {
        first = -1, last = -1, lowest = -1;
        for (int x = left; x < right; ++x)
            for (int y = top; y <= bottom; ++y)
                if (dark(x, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    lowest = std::max(lowest, y);
                }
    };
    int equalsFirst, equalsLast, equalsLowest, digitFirst, digitLast, digitLowest, xFirst, xLast, xLowest;
    inkIn(30, 48, equalsFirst, equalsLast, equalsLowest);
    inkIn(48, 67, digitFirst, digitLast, digitLowest);
    inkIn(67, 89, xFirst, xLast, xLowest);
    ASSERT_GE(equalsLast, 0);
    ASSERT_GE(digitFirst, 0);
    ASSERT_GE(xFirst, 0);
    EXPECT_GE(digitFirst - equalsLast, 4)
        << "the = ends at " << equalsLast << ", the digit starts at " << digitFirst;
    EXPECT_LE(std::abs(digitLowest - xLowest), 1)
        << "the digit ends at row " << digitLowest << ", the x at " << xLowest;
}

// A number too long for its axis label even at the smallest size ends in
// an ellipsis on the screen; a screen reader still reads all of it.
TEST_F(Readable, ANumberTooLongForItsLabelEndsInAnEllipsisButKeepsItsName)
{
    const QString number = QStringLiteral("-1.79769313486232e+308");
    ASSERT_TRUE(menu("a2c1"));
    ASSERT_TRUE(desktop.type(QStringLiteral("scalebuttons"), QStringLiteral("Textx"), number));
    ASSERT_TRUE(click("Vandrel", "Clear"));
    ASSERT_EQ(text("Vandrel", "xmax"), number);
    auto *label = qobject_cast<view::TextLabel *>(
        view->window(QStringLiteral("Vandrel"))->widget(QStringLiteral("xmax")));
    ASSERT_NE(label, nullptr);
    const QStringList lines = label->lines();
    EXPECT_FALSE(label->isWhole());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), view::kSmallestPointSize);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(view::kEllipsis)) << lines[0].toStdString();
    EXPECT_TRUE(number.startsWith(lines[0].chopped(1)));
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(lines[0]), label->textRect().width());
    EXPECT_EQ(label->accessibleName(), number);
}
