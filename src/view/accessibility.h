#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace view {

// What a screen reader announces for a control that shows no text of its
// own to be read out: a box by the label beside it, a picture by what it
// does. Empty for controls that speak for themselves (buttons by their
// caption, labels and read-only boxes by their text).
QString accessibleNameOf(const QString &form, const QString &control, int index = -1);

// Whether a click on the picture does something.
bool isPressable(const QString &form, const QString &control);

// Pictures are announced as buttons that can be pressed (or, for the
// pointing hand of the point table, as a graphic).
QAccessibleInterface *pictureAccessibility(const QString &className, QObject *object);

} // namespace view
