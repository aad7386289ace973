#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace view {

// A label, or a box the pupil cannot type into, showing its text in lines
// laid out like an edit box's (see wrapLikeBox) or on its own lines when it
// does not wrap, at the design font made smaller where the text would not
// fit otherwise. Runs of blanks are kept. Its accessible name is the text,
// or while there is none, what it shows.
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
    // Where the lines go, in the widget's pixels.
    QRect textRect() const;
    // Lays the text out again for the current size, frame and margin,
    // unless nothing has changed since the last time.
    void relayout();
    void scheduleLayout();

protected:
    void resizeEvent(QResizeEvent *event) override;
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
    bool m_laidOut = false;
    bool m_pending = false;
};

} // namespace view
