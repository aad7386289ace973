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
    // The part of the box that the window shows changes with the window.
    if (parent)
        parent->installEventFilter(this);
}

bool TextLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        scheduleLayout();
    return QLabel::eventFilter(watched, event);
}

QRect TextLabel::shownTextRect() const
{
    const QRect inner = textRect();
    if (!parentWidget())
        return inner;
    return inner.intersected(parentWidget()->rect().translated(-pos()));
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
    const QRect shown = shownTextRect();
    const Qt::Alignment across = alignment();
    if (m_laidOut && m_laidOutText == m_source && m_laidOutFont == m_designFont && m_laidOutRect == inner &&
        m_laidOutShown == shown && m_laidOutAlignment == across)
        return;
    const FittedText fitted = fitText(m_source, m_designFont, {QRectF(inner), QRectF(shown), across, m_wrap});
    if (font() != fitted.font)
        setFont(fitted.font);
    // Only what is drawn is cut: the accessible name keeps the whole text.
    setText(fitted.lines.join(u'\n'));
    m_whole = fitted.whole;
    m_laidOut = true;
    m_laidOutText = m_source;
    m_laidOutFont = m_designFont;
    m_laidOutRect = inner;
    m_laidOutShown = shown;
    m_laidOutAlignment = across;
}

void TextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    scheduleLayout();
}

void TextLabel::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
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
