#pragma once

#include <QImage>
#include <QWidget>

namespace forms {
class Form;
}

namespace view {

// The client area of a window below its menu bar and the parent of its
// controls' widgets. On a window with a drawing surface it paints the
// surface's screen with the line and shape controls over it; elsewhere the
// window's background colour. The surface is drawn at the screen's device
// pixel ratio, taken when the canvas is made and while nothing is drawn.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(forms::Form &form, QWidget *parent = nullptr);

    // Schedules a repaint when the surface changed since the last paint.
    // Returns whether it did.
    bool updateIfChanged();
    // The form is going away; paint the background only from now on.
    void detach() { m_form = nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void syncDeviceScale();

    forms::Form *m_form;
    QImage m_composed;
    quint64 m_rescaled = 0;
    quint64 m_painted = ~quint64(0);
};

} // namespace view
