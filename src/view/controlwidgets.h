#pragma once

#include "controlfactory.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

class QWidget;

namespace forms {
class Control;
class Form;
enum class Change;
} // namespace forms

namespace view {

class Canvas;

// The widgets of one window's controls, made from their design rows
// (makeControlWidget, controlfactory.h) and kept mirroring the controls'
// properties: place, shown and enabled state, text, value, colours, what a
// screen reader reads; a control wholly covered by another drops out of
// reach. Stacked as designed: labels (and decorations) below boxes,
// buttons, pictures and the scroll bar, and among these the one earlier in
// the inventory in front.
class ControlWidgets : public QObject {
    Q_OBJECT
public:
    // The widgets are children of the canvas; busy tells whether a handler
    // is running; announce has a screen reader read out a control's text.
    ControlWidgets(forms::Form &form, Canvas *canvas, const QFont &windowFont, std::function<bool()> busy,
                   std::function<void(const void *, const QString &)> announce = {});

    // The widget of a control, nullptr for lines and shapes on the surface.
    QWidget *widget(const QString &control, int index = -1) const;
    const QHash<const forms::Control *, QWidget *> &widgets() const { return m_widgets; }
    void sync(forms::Control &control, forms::Change what);
    // The form is being discarded: forget it, hide the widgets, send nothing.
    void detach();

private:
    WidgetHooks hooks();
    void replaceWidget(forms::Control &control);
    void stack();
    void applyAll(forms::Control &control);
    void applyGeometry(forms::Control &control);
    void applyEnabled(forms::Control &control);
    void applyText(forms::Control &control);
    void applyValue(forms::Control &control);
    void applyLook(forms::Control &control);
    bool onSurface(const forms::Control &control) const;
    void updateCovered();
    void applyDescription(const forms::Control &control);
    void announce(const forms::Control &control);

    forms::Form *m_form;
    Canvas *m_canvas;
    QFont m_windowFont;
    std::function<bool()> m_busy;
    std::function<void(const void *, const QString &)> m_announce;
    QSet<const forms::Control *> m_covered;
    QHash<const forms::Control *, QWidget *> m_widgets;
};

} // namespace view
