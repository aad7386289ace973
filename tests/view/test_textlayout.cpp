/*
 * Checks the text layout twice over: first the layout functions alone, then the labels of the
 * running program that use them. The wrapping cases take their widths from measured strings rather
 * than pixel counts, so they follow the metrics of whatever font is in use. The fitting tests look
 * for the largest quarter-point size that fits and for the ellipsis once the smallest size is
 * reached. The last part drives the program through menus and clicks, then compares each label's
 * lines with the model's text.
 */
#include <view/formwindow.h>
#include <view/textlabel.h>
#include <view/textlayout.h>
#include <view/view.h>

#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include "support/viewsession.h"

using view::TextLabel;
using view::wrapLikeBox;

namespace {

// Text with '_' for a blank as it is shown.
QString shown(const char *text)
{
    // An underscore in an expected line can therefore stand only for a blank, not for itself. The
    // input texts do not pass through here and keep their ordinary blanks.
    return QString::fromUtf8(text).replace(u'_', view::kShownBlank);
}

// The 8 points are the starting size in most fitting tests, and some of them compare the result
// with 8 directly, so the two must change together.
QFont boxFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    return font;
}

// A text laid out at the width of a line it must just fit in (the line as
// shown, '_' for a blank), and the lines it must give.
struct Wrap {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *name;
    const char *text;
    // Only its measured width counts. With a proportional font a count of characters would not
    // give a width.
    const char *fitsJust;
    std::vector<const char *> lines;
};

class WrapLikeBox : public ::testing::TestWithParam<Wrap> {};

TEST_P(WrapLikeBox, PlacesWordsAndBlanksAsAnEditBoxDoes)
{
    const Wrap &c = GetParam();
    // The half pixel keeps rounding from pushing out the very line that must just fit, and is less
    // than the width of one more character. Measuring the shown form gives the blanks the width
    // they have in the finished line.
    const qreal width = QFontMetricsF(boxFont()).horizontalAdvance(shown(c.fitsJust)) + 0.5;
    QStringList expected;
    for (const char *line : c.lines)
        expected << shown(line);
    // Whole lists are compared, so an extra empty line fails just as a wrong break does.
    EXPECT_EQ(wrapLikeBox(QString::fromUtf8(c.text), boxFont(), width), expected);
}

// In the first case "ab", four blanks and "cd" fill the width, so "ef" moves down and the blank
// before it goes. In the second, twenty blanks run past the end and vanish with the break. Ten
// letters m at a width of four give 4 + 4 + 2, and "xx" does not share its line with them. "ab y
// =" would fit, yet the formula moves down as a unit. The last case has three blanks after the
// sign, which no longer hold "b" to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLikeBox,
    ::testing::Values(
        Wrap{"BlanksThatFitStayInTheLine", "ab    cd ef", "ab____cd", {"ab____cd", "ef"}},
        Wrap{"BlanksThatDoNotFitEndTheLineAndGo", "ab                    cd", "ab_____cd", {"ab", "cd"}},
        Wrap{"AWordThatDoesNotFitStartsTheNextLine", "ab cd  ef gh", "ab_cd__ef", {"ab_cd__ef", "gh"}},
        Wrap{"TheTextsOwnLeadingBlanksStay", "   ab cd", "___ab", {"___ab", "cd"}},
        Wrap{"BlanksAfterItsOwnLineBreakStay", "ab\r\n  cd", "ab__cd", {"ab", "__cd"}},
        Wrap{"ALongWordIsBrokenBetweenCharacters", "xx mmmmmmmmmm", "mmmm", {"xx", "mmmm", "mmmm", "mm"}},
        Wrap{"TrailingBlanksAreNotShown", "ab   ", "ab______", {"ab"}},
        Wrap{"EmptyTextIsOneEmptyLine", "", "ab", {""}},
        Wrap{"AFormulaMovesToTheNextLineWhole", "ab y = 2x + 1", "y_=_2x_+_1", {"ab", "y_=_2x_+_1"}},
        Wrap{"AnEquationKeepsItsSidesTogether",
             "roots of x^2 - 2 = 0",
             "x^2_-_2_=_0",
             {"roots_of", "x^2_-_2_=_0"}},
        Wrap{"TimesBetweenNumbersHolds", "so 3 x 0 = 0", "3_x_0_=_0", {"so", "3_x_0_=_0"}},
        Wrap{"ALoneFullStopStaysWithItsWord", "ab cd .", "ab_cd", {"ab", "cd_."}},
        Wrap{"AFormulaLongerThanALineBreaksAtItsBlanks", "y = 2x + 1", "y_=_2x", {"y_=_2x", "+_1"}},
        Wrap{"ALongRunOfBlanksHoldsNothing", "xx a =   b", "a_=___b", {"xx_a_=", "b"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FittingFont, ShrinksInQuarterPointsUntilTheLinesFit)
{
    QFont design = boxFont();
    design.setPointSizeF(12);
    // Long enough to need several lines, so a smaller font changes both the number of lines and
    // their height.
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    const QSizeF inner(120, 40);
    const QFont fitted = view::fittingFont(text, design, inner, true);
    // Repeats the check with the public functions, wrapping anew for every font, because a quarter
    // point can move a word to another line.
    auto fits = [&](const QFont &font) {
        const QStringList lines = wrapLikeBox(text, font, inner.width());
        return view::linesHeight(int(lines.size()), font) <= inner.height();
    };
    EXPECT_TRUE(fits(fitted));
    // Without this the test would also pass for a text that needed no shrinking.
    EXPECT_LT(fitted.pointSizeF(), 12);
    // A multiple of a quarter becomes a whole number when multiplied by 4, as 7.25 * 4 = 29.
    EXPECT_DOUBLE_EQ(fitted.pointSizeF() * 4, std::round(fitted.pointSizeF() * 4));
    // The largest size that fits: a quarter point more does not.
    QFont larger = fitted;
    larger.setPointSizeF(fitted.pointSizeF() + 0.25);
    EXPECT_FALSE(fits(larger));
}

TEST(FittingFont, StopsAtTheSmallestSizeAndEndsWhatFitsInAnEllipsis)
{
    const QString text = QStringLiteral("-1.79769313486232e+308");
    const QRectF inner(0, 0, 40, 14);
    // The braces hold the box, the part of it that is shown, the alignment and whether to wrap.
    // The first two are equal here, so nothing is cut off by a window.
    const view::FittedText fitted = view::fitText(text, boxFont(), {inner, inner, Qt::AlignLeft, false});
    EXPECT_DOUBLE_EQ(fitted.font.pointSizeF(), view::kSmallestPointSize);
    EXPECT_FALSE(fitted.whole);
    ASSERT_EQ(fitted.lines.size(), 1);
    EXPECT_TRUE(fitted.lines[0].endsWith(view::kEllipsis)) << fitted.lines[0].toStdString();
    // Chopping one character removes the ellipsis, which relies on it being a single character.
    // What is left must be an unchanged beginning of the number.
    EXPECT_TRUE(text.startsWith(fitted.lines[0].chopped(1)));
    // The ellipsis counts towards the width, so room has to be made for it as well.
    EXPECT_LE(QFontMetricsF(fitted.font).horizontalAdvance(fitted.lines[0]), inner.width());
}

TEST(FittingFont, ALongNumberIsDrawnSmallerDownToTheFloor)
{
    // Axis labels as the program draws them, inside their borders: ymin is
    // 495 twips (33 px) wide, xmin 615 (41 px).
    QFont font = boxFont();
    // The narrower letters are part of the starting font, and the widths below are measured with
    // them.
    font.setStretch(QFont::SemiCondensed);
    // The inner widths are the label widths less 6 px: 33 - 6 = 27 and 41 - 6 = 35.
    const struct {
        const char *number;
        QRectF inner;
    } cases[] = {
        {"-1000", QRectF(0, 0, 27, 13)}, {"-0.001", QRectF(0, 0, 27, 13)}, {"-1e-301", QRectF(0, 0, 35, 13)}};
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.number);
        // Makes sure the number is too wide at 8 points, so that the fit below can only come from
        // shrinking.
        ASSERT_GT(QFontMetricsF(font).horizontalAdvance(text), c.inner.width()) << c.number;
        const view::FittedText fitted = view::fitText(text, font, {c.inner, c.inner, Qt::AlignLeft, false});
        EXPECT_TRUE(fitted.whole) << c.number;
        EXPECT_EQ(fitted.lines, QStringList{text});
        EXPECT_GE(fitted.font.pointSizeF(), view::kSmallestPointSize) << c.number;
        EXPECT_LE(QFontMetricsF(fitted.font).horizontalAdvance(text), c.inner.width()) << c.number;
    }
}

TEST(FittingFont, WrappedTextCutAtTheFloorEndsItsLastLineInAnEllipsis)
{
    // Three hundred characters cannot fit 60 x 30 px even at the smallest size, so lines have to
    // be dropped.
    const QString text = QString(QStringLiteral("word ")).repeated(60);
    const QRectF inner(0, 0, 60, 30);
    const view::FittedText fitted = view::fitText(text, boxFont(), {inner, inner, Qt::AlignLeft, true});
    EXPECT_FALSE(fitted.whole);
    // Two lines or more show that the text was wrapped, and make the call of back() below valid.
    ASSERT_GE(fitted.lines.size(), 2);
    EXPECT_LE(view::linesHeight(int(fitted.lines.size()), fitted.font), inner.height());
    EXPECT_TRUE(fitted.lines.back().endsWith(view::kEllipsis));
}

// A box that stands partly outside its window: its lines must lie within
// the part that is shown, wherever they are aligned.
struct Cut {
    const char *name;
    Qt::Alignment alignment;
    // Given in the same coordinates as the inner rectangle, not relative to the window.
    QRectF shown;
};

class PartlyShownBox : public ::testing::TestWithParam<Cut> {};

TEST_P(PartlyShownBox, DrawsTheTextSmallerUntilItsInkIsInside)
{
    const Cut &c = GetParam();
    // The leading blank stays in the line and shifts it, while the trailing ones are dropped and
    // must not count as text reaching outside.
    const QString text = QStringLiteral(" Use buttons or type in values      ");
    const QRectF inner(0, 0, 209, 25);
    // The same box without a cut stays at 8 points, which proves that the cut alone makes the
    // second text smaller.
    const view::FittedText whole = view::fitText(text, boxFont(), {inner, inner, c.alignment, true});
    const view::FittedText fitted = view::fitText(text, boxFont(), {inner, c.shown, c.alignment, true});
    EXPECT_DOUBLE_EQ(whole.font.pointSizeF(), 8);
    EXPECT_TRUE(fitted.whole);
    EXPECT_LT(fitted.font.pointSizeF(), 8);
    ASSERT_EQ(fitted.lines.size(), 1);
    // The edges are worked out from the whole box, since the alignment refers to it and not to the
    // shown part.
    const auto [left, right] = view::lineInk(fitted.lines[0], fitted.font, inner, c.alignment);
    EXPECT_GE(left, c.shown.left());
    EXPECT_LE(right, c.shown.right());
    // The largest such size: a quarter point more reaches outside.
    QFont larger = fitted.font;
    larger.setPointSizeF(larger.pointSizeF() + 0.25);
    const auto [wideLeft, wideRight] = view::lineInk(fitted.lines[0], larger, inner, c.alignment);
    // Either side is enough, because the alignment decides which edge is reached first.
    EXPECT_TRUE(wideLeft < c.shown.left() || wideRight > c.shown.right());
}

// The centred case is the tightest for its shown width: the middle of the box is at 104.5, which
// leaves 170 - 104.5 = 65.5 px to the right of it. The right-aligned part runs from 70 to 70 + 139
// = 209, the box's own right edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartlyShownBox,
    ::testing::Values(Cut{"LeftAlignedCutAtTheRight", Qt::AlignLeft, QRectF(0, 0, 140, 25)},
                      Cut{"CentredCutAtTheRight", Qt::AlignHCenter, QRectF(0, 0, 170, 25)},
                      Cut{"RightAlignedCutAtTheLeft", Qt::AlignRight, QRectF(70, 0, 139, 25)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FittingFont, ASingleLineNeedOnlyFitAcross)
{
    // Four pixels are lower than an 8-point line, but without wrapping the height is ignored and
    // the size stays.
    const QFont fitted = view::fittingFont(QStringLiteral("5"), boxFont(), QSizeF(40, 4), false);
    EXPECT_DOUBLE_EQ(fitted.pointSizeF(), 8);
}

TEST(FittingFont, LinesFromTheTopEndAboveTheWindowsEdgeThatCutsTheBox)
{
    // The scale window's note, 1815 x 735 twips inside its border, under a
    // title bar that leaves 28 of its 45 pixels inside the window.
    const QString text =
        QStringLiteral("  Use the buttons to    change the values or type in new ones directly");
    // 1815 / 15 = 121 and 735 / 15 = 49, and 2 px of border on each side leave 117 x 45.
    const QRectF inner(0, 0, 117, 45);
    const QRectF shown(0, 0, 117, 28);
    const Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop;
    const view::FittedText whole = view::fitText(text, boxFont(), {inner, inner, align, true});
    const view::FittedText fitted = view::fitText(text, boxFont(), {inner, shown, align, true});
    ASSERT_TRUE(whole.whole);
    // The text must fit the box and yet be taller than the 28 visible pixels, or the cut would
    // have nothing to change.
    ASSERT_GT(view::linesHeight(int(whole.lines.size()), whole.font), shown.height());
    EXPECT_TRUE(fitted.whole);
    EXPECT_LT(fitted.font.pointSizeF(), whole.font.pointSizeF());
    EXPECT_LE(view::linesHeight(int(fitted.lines.size()), fitted.font), shown.height());
}

// The whole program in its view, not shown: widgets keep their design sizes.
class ProgramText : public support::ViewSession {
protected:
    ProgramText() { makeView(); }

    TextLabel *label(const char *form, const char *control)
    {
        // Asking for the form creates it if need be, and only then does the view have a window for
        // it. The result is null for a missing window or a widget of another kind, so callers
        // check it.
        desktop.form(form);
        view::FormWindow *w = view->window(QString::fromLatin1(form));
        return w ? qobject_cast<TextLabel *>(w->widget(QString::fromLatin1(control))) : nullptr;
    }
    QString modelText(const char *form, const char *control)
    {
        return desktop.form(form).control(QString::fromLatin1(control)).text();
    }
};

// Words of a text in order, blanks aside: what a layout must neither lose
// nor reorder.
QString words(const QString &text)
{
    // Line breaks and shown blanks count as whitespace too, so "ab  cd" and "ab", "cd" on two
    // lines both give "abcd". A long word broken between characters compares equal as well.
    return text.simplified().remove(u' ');
}

TEST_F(ProgramText, EveryNumberedItemOfTheIntroductionBeginsALine)
{
    desktop.menu(QStringLiteral("Intro"));
    TextLabel *box = label("Textbox", "Text1");
    ASSERT_NE(box, nullptr);
    const QString text = modelText("Textbox", "Text1");
    // The last item must be in the text, or the loop below would look for items that were not
    // there.
    ASSERT_TRUE(text.contains(QStringLiteral("8)")));

    // Wrapped at the design size, so the comparison with the box at the end also shows that the
    // box did not have to shrink its font.
    const QStringList lines = wrapLikeBox(text, box->designFont(), box->textRect().width());
    for (int n = 1; n <= 8; ++n) {
        const QString item = QString::number(n) + u')';
        // Each item must begin exactly one line and stand in the middle of none.
        int starts = 0, inside = 0;
        for (const QString &line : lines) {
            if (line.startsWith(item))
                ++starts;
            else if (line.contains(item))
                ++inside;
        }
        EXPECT_EQ(starts, 1) << "item " << item.toStdString() << " in\n" << lines.join(u'\n').toStdString();
        EXPECT_EQ(inside, 0) << "item " << item.toStdString();
    }
    // The heading keeps the blanks the text begins with.
    EXPECT_TRUE(lines.front().startsWith(QString(3, view::kShownBlank) + QStringLiteral("VANDRELING")));
    EXPECT_EQ(words(lines.join(u' ')), words(text));
    // And the box shows these very lines.
    EXPECT_EQ(box->lines(), lines);
}

// A pupil's actions that put a text in a box (a menu item, then clicks), the box, its size in pixels
// (from the design's twips) and a part of the text to expect there.
struct Shown {
    const char *name;
    const char *menu;
    // Control names separated by blanks, clicked in that order after the menu item. Null leaves
    // the step out, here as for the menu.
    const char *click;
    const char *control;
    QSize size;
    // Guards against checking some other text that happens to fit.
    const char *part;
};

class TextShown : public ProgramText, public ::testing::WithParamInterface<Shown> {};

TEST_P(TextShown, IsWhollyVisibleInItsBox)
{
    const Shown &c = GetParam();
    if (c.menu)
        desktop.menu(QString::fromLatin1(c.menu));
    if (c.click)
        for (const QString &control : QString::fromLatin1(c.click).split(u' '))
            desktop.click(QStringLiteral("Vandrel"), control);
    TextLabel *box = label("Vandrel", c.control);
    ASSERT_NE(box, nullptr);
    const QString text = modelText("Vandrel", c.control);
    ASSERT_TRUE(text.contains(QString::fromLatin1(c.part))) << text.toStdString();
    // The size is fixed by the design, so the text may not be made to fit by a larger box.
    ASSERT_EQ(box->size(), c.size);

    const QStringList lines = box->lines();
    // An ellipsis or a dropped line would show up here as a difference.
    EXPECT_EQ(words(lines.join(u' ')), words(text));
    const QFontMetricsF metrics(box->font());
    const QRect inner = box->textRect();
    // The last line needs only its own height, so three lines take one height and two line
    // spacings.
    EXPECT_LE(metrics.height() + (lines.size() - 1) * metrics.lineSpacing(), inner.height());
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), inner.width()) << line.toStdString();
    EXPECT_LE(box->font().pointSizeF(), box->designFont().pointSizeF());
    EXPECT_GE(box->font().pointSizeF(), view::kSmallestPointSize);
}

// The pixel sizes are twips divided by 15, as 2535 / 15 = 169 and 855 / 15 = 57. The last case
// needs two clicks, first on Pointer2 and then on xplus, before its text appears.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TextShown,
    ::testing::Values(
        // 2535 x 855 twips.
        Shown{"PresetHelp", "a2c1", nullptr, "maxmintext2", QSize(169, 57), "vertical shift of 1."},
        // 2895 x 285 twips, one line.
        Shown{"SmallestXLabel", nullptr, nullptr, "xneg", QSize(193, 19),
              "Largest negative x value ( minimum )"},
        // 3015 x 285 twips once the arrow is clicked.
        // A label of 6735 x 495 twips: its last words too.
        Shown{"PointTableCaption", "Plotting", nullptr, "plottext", QSize(449, 33), "CLICK TO HIDE ME"},
        Shown{"XIncreasesHint", "Axes", "Pointer2 xplus", "Help3", QSize(201, 19),
              "x increasing to the right"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
