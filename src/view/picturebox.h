#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>

namespace view {

// A picture control: its image (SVG or bitmap, from the resources) scaled to
// fit the control and centred on the background colour; no background is
// drawn when the control has none. A missing file shows the background only.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString &picture, QWidget *parent = nullptr);

    void setBackground(std::optional<QColor> colour);
    void setFramed(bool framed);
    bool hasImage() const { return m_valid; }
    // Whether a click on it does something: it is announced as a button.
    void setButton(bool button) { m_button = button; }
    bool isButton() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap rendered(const QSize &size, qreal scale);

    QString m_picture;
    bool m_valid = false;
    std::optional<QColor> m_background;
    bool m_framed = false;
    bool m_button = true;
    QPixmap m_cache;
};

} // namespace view
