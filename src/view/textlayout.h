#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace view {

// Blanks are shown as three-per-em spaces: the condensed face's own blank is
// narrower than the design's, and the texts push items onto new lines with
// runs of blanks measured in the design's.
constexpr QChar kShownBlank = QChar(0x2004);

// Lays a text out in lines the way an edit box wraps it: words and runs of
// blanks are placed greedily at the given width in pixels. A run of blanks
// that does not fit in what is left of a line ends the line and is dropped,
// so that the next word starts the next line at its left edge; blanks are
// kept at the start of a line only where the text itself starts one (at its
// beginning or after a line break of its own). A formula is not broken at
// the single blanks around its operators ("y = 2x + 1", "x^2 - 2 = 0",
// "3 x 0") nor before a lone full stop: it moves to the next line whole,
// unless it is longer than a line by itself. A word longer than a line is
// broken between characters (brokenWord is then set). Lines lose their
// trailing blanks; their blanks are kShownBlank.
QStringList wrapLikeBox(const QString &text, const QFont &font, qreal width, bool *brokenWord = nullptr);

// The lines as shown without wrapping: the text's own line breaks only,
// blanks as kShownBlank.
QStringList ownLines(const QString &text);

// Height in pixels that lines of the font take when drawn one below the
// other.
qreal linesHeight(int lines, const QFont &font);

// Where a text is drawn, in pixels: the box's inner rectangle, the part of
// it that its window shows (a box may stand partly outside its window), the
// alignment of the lines (across: Qt::AlignLeft, AlignHCenter or
// AlignRight; down: AlignTop, AlignVCenter or AlignBottom) and whether the
// lines wrap like a box's.
struct TextPlace {
    QRectF inner;
    QRectF shown;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = true;
};

// The design font made smaller in quarter points until the text is whole:
// every line within the shown part of the box from left to right, no word
// broken, and all lines within the shown part from top to bottom (a single
// line may stand out above and below its box, though not beyond the
// window's edge). Not below kSmallestPointSize:
// a text that is not whole even then is cut at the end of what fits, and
// its last shown line ends in an ellipsis, so that it is seen to be cut.
constexpr qreal kSmallestPointSize = 6;
constexpr QChar kEllipsis = QChar(0x2026);
struct FittedText {
    QFont font;
    QStringList lines;
    bool whole = true;
};
FittedText fitText(const QString &text, const QFont &designFont, const TextPlace &place);

// The font of fitText for a box that its window shows whole, lines aligned
// left.
QFont fittingFont(const QString &text, const QFont &designFont, const QSizeF &inner, bool wrap);

// Left and right edge of a line's ink (its blanks at either end aside) as
// drawn at the alignment across the inner rectangle.
std::pair<qreal, qreal> lineInk(const QString &line, const QFont &font, const QRectF &inner,
                                Qt::Alignment alignment);

} // namespace view
