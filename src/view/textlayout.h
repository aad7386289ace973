#pragma once

#include <QFont>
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
// beginning or after a line break of its own). A word longer than a line is
// broken between characters. Lines lose their trailing blanks; their
// blanks are kShownBlank.
QStringList wrapLikeBox(const QString &text, const QFont &font, qreal width);

// The lines as shown without wrapping: the text's own line breaks only,
// blanks as kShownBlank.
QStringList ownLines(const QString &text);

// Height in pixels that lines of the font take when drawn one below the
// other, and the width of the widest.
qreal linesHeight(int lines, const QFont &font);
qreal linesWidth(const QStringList &lines, const QFont &font);

// The design font, made smaller in quarter points until the text fits the
// given inner size (laid out like a box when wrap is set, else on its own
// lines), but not below kSmallestPointSize: then the rest is cut off. A
// single line need only fit across.
constexpr qreal kSmallestPointSize = 6.5;
QFont fittingFont(const QString &text, const QFont &designFont, const QSizeF &inner, bool wrap);

} // namespace view
