#pragma once

#include "design.h"

#include <QString>

namespace forms {

class Form;

// What changed on a control, so that the view updates only that.
enum class Change { Geometry, Visible, Enabled, Text, Value, Look };

// One control of a window, created from its design row. Every setter that
// changes a property notifies the desktop (and so the view); setting the
// text of a text box or the value of a scroll bar fires its Change event.
class Control {
public:
    Control(Form &form, const ControlDesign &design);

    Form &form() const { return *m_form; }
    const ControlDesign &design() const { return *m_design; }
    ControlKind kind() const { return m_design->kind; }
    QString name() const { return QString::fromLatin1(m_design->name); }
    int index() const { return m_design->index; }

    // Place and size in twips; a line's two ends are (left, top), (x2, y2).
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The text of a box, the caption of a label or button.
    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // Scroll bar value, kept within minimum..maximum.
    int value() const { return m_value; }
    void setValue(int value);

    // Looks that handlers may change at run time.
    std::optional<QRgb> backColor() const { return m_backColor; }
    std::optional<QRgb> foreColor() const { return m_foreColor; }
    void setBackColor(QRgb colour);
    void setForeColor(QRgb colour);

private:
    void changed(Change what);

    Form *m_form;
    const ControlDesign *m_design;
    int m_left, m_top, m_width, m_height, m_x2, m_y2;
    bool m_visible, m_enabled;
    QString m_text;
    int m_value;
    std::optional<QRgb> m_backColor, m_foreColor;
};

} // namespace forms
