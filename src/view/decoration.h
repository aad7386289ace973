#pragma once

#include <QWidget>

namespace forms {
class Control;
}

namespace view {

// A line or shape control of a window without a drawing surface, drawn with
// the copy pen as a widget of its own, so that it stacks among the labels in
// inventory order. It takes no mouse input. (On the main window the canvas
// draws lines and shapes with their raster modes over the surface instead.)
class Decoration : public QWidget {
    Q_OBJECT
public:
    Decoration(const forms::Control &control, QWidget *parent = nullptr);
    // Follows the control's place, size and colours.
    void sync();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const forms::Control *m_control;
};

} // namespace view
