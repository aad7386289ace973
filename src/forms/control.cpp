/*
 * Holds the run-time state of a control, copied from its design row and changed through setters
 * that share one pattern: compare, store, notify. A setter given the present value returns early,
 * which also ends loops of handlers that write to each other's controls. The new value is stored
 * before the notice goes out, because a Change handler may run inside the setter and read it back.
 */
#include "control.h"

#include "desktop.h"
#include "form.h"

#include <algorithm>

namespace forms {

// The design row is kept by pointer, not copied, so the design table must outlive the control.
Control::Control(Form &form, const ControlDesign &design)
    : m_form(&form), m_design(&design), m_left(design.left), m_top(design.top), m_width(design.width),
      m_height(design.height), m_x2(design.x2), m_y2(design.y2), m_visible(design.visible),
      m_enabled(design.enabled), m_text(QString::fromUtf8(design.text)), m_value(design.value),
      m_backColor(design.backColor), m_foreColor(design.foreColor)
{
}

void Control::changed(Change what)
{
    m_form->desktop().notifyControl(*this, what);
}

void Control::setLeft(int twips)
{
    move(twips, m_top);
}

void Control::setTop(int twips)
{
    move(m_left, twips);
}

void Control::move(int left, int top)
{
    if (left == m_left && top == m_top)
        return;
    // A line moves as a whole.
    m_x2 += left - m_left;
    m_y2 += top - m_top;
    // Overwritten after the shift above, which needs the old place: a line from 100 to 400 moved
    // to 150 ends at 450.
    m_left = left;
    m_top = top;
    changed(Change::Geometry);
}

void Control::setWidth(int twips)
{
    // Clamped before the comparison, so -5 on a control of width 0 counts as no change.
    twips = std::max(0, twips);
    if (twips == m_width)
        return;
    m_width = twips;
    changed(Change::Geometry);
}

void Control::setHeight(int twips)
{
    twips = std::max(0, twips);
    if (twips == m_height)
        return;
    m_height = twips;
    changed(Change::Geometry);
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed(Change::Visible);
}

void Control::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    changed(Change::Enabled);
}

void Control::setText(const QString &text)
{
    // Writing the text a box already holds is no change and fires nothing.
    if (text == m_text)
        return;
    m_text = text;
    changed(Change::Text);
}

void Control::setValue(int value)
{
    // With a range of 0 to 100, 130 becomes 100. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not permit.
    value = std::clamp(value, m_design->minimum, std::max(m_design->minimum, m_design->maximum));
    if (value == m_value)
        return;
    m_value = value;
    changed(Change::Value);
}

void Control::setBackColor(QRgb colour)
{
    // An unset colour differs from every QRgb, so the first assignment is reported even if it
    // equals the platform's default.
    if (m_backColor == colour)
        return;
    m_backColor = colour;
    changed(Change::Look);
}

void Control::setForeColor(QRgb colour)
{
    if (m_foreColor == colour)
        return;
    m_foreColor = colour;
    changed(Change::Look);
}

} // namespace forms
