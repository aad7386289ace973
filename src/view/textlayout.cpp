/*
 * Breaks text into lines at a pixel width and finds the largest font, from the design's size
 * downwards, at which those lines fit. fittingFont lays the text out afresh for every size it
 * tries, through wrapLikeBox or ownLines, and measures the result with linesHeight and linesWidth.
 * A caller gets the same lines again by passing the returned font and the same width to
 * wrapLikeBox.
 */
#include "textlayout.h"

#include <QFontMetricsF>

namespace view {

namespace {

// Breaks a word that is wider than a whole line between characters, each
// piece as long as fits (at least one character, so that it ends).
void breakWord(const QString &word, const QFontMetricsF &metrics, qreal width, QStringList &lines,
               QString &line)
{
    qsizetype at = 0;
    while (at < word.size()) {
        qsizetype end = at + 1;
        while (end < word.size() && metrics.horizontalAdvance(word.mid(at, end + 1 - at)) <= width)
            ++end;
        const QString piece = word.mid(at, end - at);
        at = end;
        // The last piece stays open in line, so that the text after the word can follow it. With
        // characters 3 wide and a width of 10, seven of them give two finished lines of three and
        // leave one character in line.
        if (at < word.size())
            lines.append(piece);
        else
            line = piece;
    }
}

QString withoutTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == kShownBlank)
        --end;
    return line.left(end);
}

void wrapParagraph(const QString &text, const QFontMetricsF &metrics, qreal width, QStringList &lines)
{
    // Each word and run of blanks is measured once; the line's width is
    // their sum.
    const qreal blank = metrics.horizontalAdvance(kShownBlank);
    QString line;
    qreal used = 0;
    // A line that the wrapping started, rather than the text, takes no
    // blanks at its start.
    bool wrapped = false;
    qsizetype at = 0;
    auto endLine = [&] {
        lines.append(withoutTrailingBlanks(line));
        line.clear();
        used = 0;
        wrapped = true;
    };
    while (at < text.size()) {
        const bool blanks = text[at] == u' ';
        qsizetype end = at;
        while (end < text.size() && (text[end] == u' ') == blanks)
            ++end;
        const qsizetype length = end - at;
        if (blanks) {
            at = end;
            // Also skips blanks that follow a run which has just ended a line; wrapped stays set
            // for the rest of the paragraph.
            if (line.isEmpty() && wrapped)
                continue;
            const qreal advance = blank * qreal(length);
            if (used + advance <= width) {
                line += QString(length, kShownBlank);
                used += advance;
            } else {
                // At width 6 with every character 1 wide, "ab", five blanks and "cde" come here
                // with 2 + 5 > 6: "ab" is finished and "cde" starts the next line.
                endLine();
            }
            continue;
        }
        const QString word = text.mid(at, length);
        at = end;
        const qreal advance = metrics.horizontalAdvance(word);
        if (used + advance <= width) {
            line += word;
            used += advance;
            continue;
        }
        // Without this test, a too wide word at the start of a paragraph would leave an empty line
        // above it.
        if (!line.isEmpty())
            endLine();
        if (advance <= width) {
            line = word;
            used = advance;
        } else {
            breakWord(word, metrics, width, lines, line);
            used = metrics.horizontalAdvance(line);
        }
    }
    // Runs for an empty paragraph too, so an empty line in the text keeps its place.
    lines.append(withoutTrailingBlanks(line));
}

} // namespace

QStringList ownLines(const QString &text)
{
    QString plain = text;
    plain.remove(u'\r');
    plain.replace(u' ', kShownBlank);
    return plain.split(u'\n');
}

QStringList wrapLikeBox(const QString &text, const QFont &font, qreal width)
{
    QString plain = text;
    plain.remove(u'\r');
    const QStringList paragraphs = plain.split(u'\n');
    // With no width, breakWord would put every character on a line of its own.
    if (width <= 0)
        return ownLines(text);
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString &paragraph : paragraphs)
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

qreal linesHeight(int lines, const QFont &font)
{
    if (lines <= 0)
        return 0;
    const QFontMetricsF metrics(font);
    // The gap between lines counts only between them: three lines of height 14 and spacing 15 take
    // 14 + 2 * 15 = 44.
    return metrics.height() + (lines - 1) * metrics.lineSpacing();
}

qreal linesWidth(const QStringList &lines, const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QFont fittingFont(const QString &text, const QFont &designFont, const QSizeF &inner, bool wrap)
{
    QFont font = designFont;
    if (text.isEmpty() || inner.width() <= 0 || inner.height() <= 0)
        return font;
    // Sizes in quarter points, so that the steps add up exactly.
    int quarters = qRound(designFont.pointSizeF() * 4);
    // From 8 points the count runs from 32 down to 26, at most seven layouts. A design font
    // already at or below the smallest size is tried once and not reduced.
    const int smallest = qRound(kSmallestPointSize * 4);
    for (;;) {
        font.setPointSizeF(quarters / 4.0);
        const QStringList lines = wrap ? wrapLikeBox(text, font, inner.width()) : ownLines(text);
        // A single line is centred and may stand out above and below.
        const bool tallEnough = lines.size() <= 1 || linesHeight(int(lines.size()), font) <= inner.height();
        // Wrapped lines are already held to the width, so only unwrapped ones are measured across.
        const bool fits = tallEnough && (wrap || linesWidth(lines, font) <= inner.width());
        if (fits || quarters <= smallest)
            return font;
        --quarters;
    }
}

} // namespace view
