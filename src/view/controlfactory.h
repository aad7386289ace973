#pragma once

#include <functional>

class QObject;
class QWidget;

namespace forms {
class Control;
class Desktop;
} // namespace forms

namespace view {

// What the widget of a control needs from the owner of a window's widgets.
struct WidgetHooks {
    // The widget's connections live as long as it.
    QObject *context = nullptr;
    // The desktop, nullptr once the window's form is discarded.
    std::function<forms::Desktop *()> desktop;
    // Whether a handler is running (the pupil's presses wait meanwhile).
    std::function<bool()> busy;
    // After the desktop had the text the pupil changed or the slider's new
    // value: the widget shows the model's again.
    std::function<void(forms::Control &)> typed;
    std::function<void(forms::Control &)> scrolled;
};

// The widget that shows a control, a child of parent: a line edit or a
// plain text edit for a box the pupil can type into, a TextLabel for a label
// or a disabled box, a button, a PictureBox, a scroll bar whose keys point
// the way they move, a Decoration for a line or shape, or nullptr for a
// line or shape that the drawing surface paints (onSurface). The pupil's
// typing, clicks, double-clicks and scrolling go to the desktop by window
// and control name; a control that acts takes the focus by Tab only.
QWidget *makeControlWidget(forms::Control &control, bool onSurface, QWidget *parent,
                           const WidgetHooks &hooks);

} // namespace view
