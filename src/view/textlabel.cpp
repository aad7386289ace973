#include "textlabel.h"

#include "clickgate.h"
#include "textlayout.h"

#include <QPainter>
#include <QResizeEvent>

namespace view {

TextLabel::TextLabel(bool wrap, QWidget *parent) : QLabel(parent), m_wrap(wrap), m_designFont(font())
{
    setTextFormat(Qt::PlainText);
    // The lines are laid out here; Qt's word wrap would let a long run of
    // blanks hang at a line's end and put the next word beside it.
    setWordWrap(false);
    setIndent(0);
}

QRect TextLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

void TextLabel::setSourceText(const QString &text)
{
    if (text == m_source && m_laidOut)
        return;
    m_source = text;
    updateName();
    scheduleLayout();
}

void TextLabel::setWhatItShows(const QString &what)
{
    m_what = what;
    setAccessibleDescription(what);
    updateName();
}

void TextLabel::updateName()
{
    // The text exactly as shown, blanks and all.
    setAccessibleName(m_source.trimmed().isEmpty() && !m_what.isEmpty() ? m_what : m_source);
}

void TextLabel::setDesignFont(const QFont &font)
{
    m_designFont = font;
    scheduleLayout();
}

QStringList TextLabel::lines()
{
    relayout();
    return text().split(u'\n');
}

// A handler may set a text piece by piece: it is laid out once, when the
// event loop next runs or the label is painted or read.
void TextLabel::scheduleLayout()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &TextLabel::relayout, Qt::QueuedConnection);
}

void TextLabel::relayout()
{
    m_pending = false;
    const QRect inner = textRect();
    if (m_laidOut && m_laidOutText == m_source && m_laidOutFont == m_designFont && m_laidOutRect == inner)
        return;
    const QFont fitted = fittingFont(m_source, m_designFont, QSizeF(inner.size()), m_wrap);
    if (font() != fitted)
        setFont(fitted);
    const QStringList lines = m_wrap ? wrapLikeBox(m_source, fitted, inner.width()) : ownLines(m_source);
    setText(lines.join(u'\n'));
    m_laidOut = true;
    m_laidOutText = m_source;
    m_laidOutFont = m_designFont;
    m_laidOutRect = inner;
}

void TextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    scheduleLayout();
}

void TextLabel::paintEvent(QPaintEvent *event)
{
    relayout();
    QLabel::paintEvent(event);
    QPainter painter(this);
    paintKeyboardFocus(this, painter);
}

} // namespace view
