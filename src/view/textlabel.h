#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace view {

// A label, or a box the pupil cannot type into, showing its text in lines
// laid out like an edit box's (see wrapLikeBox) or on its own lines when it
// does not wrap, at the design font made smaller where the text would not
// be whole otherwise within the box and the part of it that the window
// shows (see fitText). Runs of blanks are kept. Its accessible name is the
// text, or while there is none, what it shows.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(bool wrap, QWidget *parent = nullptr);

    void setSourceText(const QString &text);
    const QString &sourceText() const { return m_source; }
    // What the text is, for a screen reader: its description, and its
    // name while the text is empty.
    void setWhatItShows(const QString &what);
    void setDesignFont(const QFont &font);
    const QFont &designFont() const { return m_designFont; }
    bool wraps() const { return m_wrap; }
    // The lines as shown, one per entry, laid out for the current text.
    QStringList lines();
    // Where the lines go, in the widget's pixels, and the part of that
    // which lies inside the parent.
    QRect textRect() const;
    QRect shownTextRect() const;
    // Whether the lines hold the whole text, or were cut to fit.
    bool isWhole()
    {
        relayout();
        return m_whole;
    }
    // Lays the text out again for the current size, frame and margin,
    // unless nothing has changed since the last time.
    void relayout();
    void scheduleLayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateName();

    bool m_wrap;
    QString m_source;
    QString m_what;
    QFont m_designFont;
    QString m_laidOutText;
    QFont m_laidOutFont;
    QRect m_laidOutRect;
    QRect m_laidOutShown;
    Qt::Alignment m_laidOutAlignment;
    bool m_whole = true;
    bool m_laidOut = false;
    bool m_pending = false;
};

} // namespace view
