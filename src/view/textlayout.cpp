#include "textlayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <cmath>
#include <vector>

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

bool isBlank(QChar ch)
{
    return ch == kShownBlank || ch == u' ';
}

QString withoutTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    return line.left(end);
}

bool isOperator(const QString &word)
{
    static const QString operators = QStringLiteral("=+-*/<>");
    for (QChar ch : word)
        if (!operators.contains(ch))
            return false;
    return !word.isEmpty();
}

bool isNumber(const QString &word)
{
    qsizetype at = word.startsWith(u'-') || word.startsWith(u'+') ? 1 : 0;
    bool digits = false;
    for (; at < word.size(); ++at) {
        if (word[at].isDigit())
            digits = true;
        else if (word[at] != u'.')
            return false;
    }
    return digits;
}

bool isStop(const QString &word)
{
    static const QString stops = QStringLiteral(".,;:!?");
    for (QChar ch : word)
        if (!stops.contains(ch))
            return false;
    return true;
}

// A word of a paragraph, or a run of blanks.
struct Piece {
    QString text;
    bool blanks;
    qreal advance;
};

// Whether the single blank (or two) at pieces[i] holds the words on either
// side together: the parts of a formula, and a full stop standing apart.
bool holdsTogether(const std::vector<Piece> &pieces, size_t i)
{
    if (!pieces[i].blanks || pieces[i].text.size() > 2 || i == 0 || i + 1 >= pieces.size())
        return false;
    const QString &before = pieces[i - 1].text;
    const QString &after = pieces[i + 1].text;
    if (isOperator(before) || before.endsWith(u'=') || isOperator(after) || after.startsWith(u'=') ||
        isStop(after))
        return true;
    // "3 x 0": x for times between two numbers.
    const auto word = [&](size_t at) { return at < pieces.size() ? pieces[at].text : QString(); };
    if (after == u"x" && isNumber(before) && isNumber(word(i + 3)))
        return true;
    return before == u"x" && isNumber(after) && i >= 3 && isNumber(word(i - 3));
}

void wrapParagraph(const QString &text, const QFontMetricsF &metrics, qreal width, QStringList &lines,
                   bool &broken)
{
    // Each word and run of blanks is measured once; the line's width is
    // their sum.
    const qreal blank = metrics.horizontalAdvance(kShownBlank);
    std::vector<Piece> pieces;
    for (qsizetype at = 0; at < text.size();) {
        const bool blanks = text[at] == u' ';
        qsizetype end = at;
        while (end < text.size() && (text[end] == u' ') == blanks)
            ++end;
        const QString piece = text.mid(at, end - at);
        pieces.push_back(
            {piece, blanks, blanks ? blank * qreal(piece.size()) : metrics.horizontalAdvance(piece)});
        at = end;
    }

    QString line;
    qreal used = 0;
    // A line that the wrapping started, rather than the text, takes no
    // blanks at its start.
    bool wrapped = false;
    auto endLine = [&] {
        lines.append(withoutTrailingBlanks(line));
        line.clear();
        used = 0;
        wrapped = true;
    };
    auto append = [&](const Piece &piece) {
        line += piece.blanks ? QString(piece.text.size(), kShownBlank) : piece.text;
        used += piece.advance;
    };
    auto placeBlanks = [&](const Piece &piece) {
        if (line.isEmpty() && wrapped)
            return;
        if (used + piece.advance <= width)
            append(piece);
        else
            endLine();
    };
    auto placeWord = [&](const Piece &piece) {
        if (used + piece.advance <= width) {
            append(piece);
            return;
        }
        if (!line.isEmpty())
            endLine();
        if (piece.advance <= width) {
            append(piece);
        } else {
            broken = true;
            breakWord(piece.text, metrics, width, lines, line);
            used = metrics.horizontalAdvance(line);
        }
    };
    for (size_t at = 0; at < pieces.size();) {
        if (pieces[at].blanks) {
            placeBlanks(pieces[at++]);
            continue;
        }
        // A word and the words that its blanks hold to it.
        size_t end = at + 1;
        qreal advance = pieces[at].advance;
        while (end + 1 < pieces.size() && holdsTogether(pieces, end)) {
            advance += pieces[end].advance + pieces[end + 1].advance;
            end += 2;
        }
        if (end == at + 1) {
            placeWord(pieces[at]);
        } else if (advance <= width) {
            if (used + advance > width && !line.isEmpty())
                endLine();
            for (size_t i = at; i < end; ++i)
                append(pieces[i]);
        } else {
            for (size_t i = at; i < end; ++i)
                pieces[i].blanks ? placeBlanks(pieces[i]) : placeWord(pieces[i]);
        }
        at = end;
    }
    lines.append(withoutTrailingBlanks(line));
}

// The widest a line may be where it starts (left), is centred or ends
// (right) for its ink to stay within the shown part of the box.
qreal roomFor(const TextPlace &place)
{
    const QRectF &inner = place.inner;
    const qreal left = std::max(inner.left(), place.shown.left());
    const qreal right = std::min(inner.right(), place.shown.right());
    if (place.alignment & Qt::AlignHCenter) {
        const qreal centre = inner.center().x();
        return std::max<qreal>(0, 2 * std::min(centre - left, right - centre));
    }
    if (place.alignment & Qt::AlignRight)
        return std::max<qreal>(0, inner.right() - left);
    return std::max<qreal>(0, right - inner.left());
}

// Top and bottom of the lines as drawn at the vertical alignment.
std::pair<qreal, qreal> linesSpan(int lines, const QFont &font, const TextPlace &place)
{
    const qreal height = linesHeight(lines, font);
    const QRectF &inner = place.inner;
    if (place.alignment & Qt::AlignVCenter)
        return {inner.center().y() - height / 2, inner.center().y() + height / 2};
    if (place.alignment & Qt::AlignBottom)
        return {inner.bottom() - height, inner.bottom()};
    return {inner.top(), inner.top() + height};
}

bool isWhole(const QStringList &lines, const QFont &font, const TextPlace &place)
{
    // A single line may stand out above and below its box, but not beyond
    // an edge of the window that cuts the box.
    const auto [top, bottom] = linesSpan(int(lines.size()), font, place);
    const bool single = lines.size() <= 1;
    const bool cutAbove = place.shown.top() > place.inner.top();
    const bool cutBelow = place.shown.bottom() < place.inner.bottom();
    if ((!single || cutAbove) && top < place.shown.top())
        return false;
    if ((!single || cutBelow) && bottom > place.shown.bottom())
        return false;
    for (const QString &line : lines) {
        if (withoutTrailingBlanks(line).isEmpty())
            continue;
        const auto [left, right] = lineInk(line, font, place.inner, place.alignment);
        if (left < place.shown.left() || right > place.shown.right())
            return false;
    }
    return true;
}

// What is shown of a text that is not whole at the smallest size: the lines
// that the box has room for, each cut to the shown width, and an ellipsis
// at the end of the last.
QStringList cutToFit(QStringList lines, const QFont &font, const TextPlace &place)
{
    const QFontMetricsF metrics(font);
    // Lines drawn from the top have the room down to the window's edge.
    const qreal height = place.alignment & (Qt::AlignVCenter | Qt::AlignBottom)
                             ? place.inner.height()
                             : std::min(place.inner.bottom(), place.shown.bottom()) - place.inner.top();
    const int room = 1 + std::max(0, int(std::floor((height - metrics.height()) / metrics.lineSpacing())));
    const bool dropped = lines.size() > room;
    if (dropped)
        lines = lines.mid(0, room);
    const qreal width = roomFor(place);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        const QString line =
            withoutTrailingBlanks(lines[i]) + (last && dropped ? QString(kEllipsis) : QString());
        if (metrics.horizontalAdvance(line) > width || (last && dropped))
            lines[i] = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines;
}

} // namespace

QStringList ownLines(const QString &text)
{
    QString plain = text;
    plain.remove(u'\r');
    plain.replace(u' ', kShownBlank);
    return plain.split(u'\n');
}

QStringList wrapLikeBox(const QString &text, const QFont &font, qreal width, bool *brokenWord)
{
    QString plain = text;
    plain.remove(u'\r');
    const QStringList paragraphs = plain.split(u'\n');
    if (brokenWord)
        *brokenWord = false;
    if (width <= 0)
        return ownLines(text);
    const QFontMetricsF metrics(font);
    QStringList lines;
    bool broken = false;
    for (const QString &paragraph : paragraphs)
        wrapParagraph(paragraph, metrics, width, lines, broken);
    if (brokenWord)
        *brokenWord = broken;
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

std::pair<qreal, qreal> lineInk(const QString &line, const QFont &font, const QRectF &inner,
                                Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const QString ink = withoutTrailingBlanks(line);
    qsizetype lead = 0;
    while (lead < ink.size() && isBlank(ink[lead]))
        ++lead;
    // Blanks at a line's end take no room in its alignment.
    const qreal width = metrics.horizontalAdvance(ink);
    qreal x = inner.left();
    if (alignment & Qt::AlignHCenter)
        x += (inner.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x = inner.right() - width;
    return {x + metrics.horizontalAdvance(ink.left(lead)), x + width};
}

namespace {

FittedText fitAnew(const QString &text, const QFont &designFont, const TextPlace &place)
{
    FittedText fitted{designFont, {}, true};
    const qreal width = place.inner.width();
    auto layOut = [&](const QFont &font, bool &broken) {
        broken = false;
        return place.wrap ? wrapLikeBox(text, font, width, &broken) : ownLines(text);
    };
    bool broken = false;
    if (text.isEmpty() || width <= 0 || place.inner.height() <= 0) {
        fitted.lines = layOut(designFont, broken);
        return fitted;
    }
    // Sizes in quarter points, so that the steps add up exactly.
    int quarters = qRound(designFont.pointSizeF() * 4);
    const int smallest = qRound(kSmallestPointSize * 4);
    for (;;) {
        fitted.font.setPointSizeF(quarters / 4.0);
        fitted.lines = layOut(fitted.font, broken);
        if (!broken && isWhole(fitted.lines, fitted.font, place))
            return fitted;
        if (quarters <= smallest)
            break;
        --quarters;
    }
    fitted.whole = false;
    fitted.lines = cutToFit(fitted.lines, fitted.font, place);
    return fitted;
}

// A fitting already made, and what it was made for: the metrics follow
// the screen's resolution as well as the font.
struct KeptFit {
    QFont designFont;
    TextPlace place;
    qreal dpi;
    FittedText fitted;
};

bool samePlace(const TextPlace &a, const TextPlace &b)
{
    return a.inner == b.inner && a.shown == b.shown && a.alignment == b.alignment && a.wrap == b.wrap;
}

} // namespace

// The same texts come back at the same boxes (a lesson's texts each time
// it is chosen, a window created again), and fitting tries a font engine
// per size: each fitting is kept and given again. It depends on nothing
// but its arguments and the fonts installed.
FittedText fitText(const QString &text, const QFont &designFont, const TextPlace &place)
{
    constexpr qsizetype kKeptTexts = 1024;
    constexpr size_t kKeptPerText = 16;
    static QHash<QString, std::vector<KeptFit>> kept;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 0;
    std::vector<KeptFit> &fits = kept[text];
    for (const KeptFit &fit : fits)
        if (fit.dpi == dpi && samePlace(fit.place, place) && fit.designFont == designFont &&
            fit.designFont.resolveMask() == designFont.resolveMask())
            return fit.fitted;
    FittedText fitted = fitAnew(text, designFont, place);
    if (kept.size() > kKeptTexts) {
        kept.clear();
        kept[text].push_back({designFont, place, dpi, fitted});
    } else {
        if (fits.size() >= kKeptPerText)
            fits.clear();
        fits.push_back({designFont, place, dpi, fitted});
    }
    return fitted;
}

QFont fittingFont(const QString &text, const QFont &designFont, const QSizeF &inner, bool wrap)
{
    const QRectF box(QPointF(0, 0), inner);
    return fitText(text, designFont, {box, box, Qt::AlignLeft, wrap}).font;
}

} // namespace view
