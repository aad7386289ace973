#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace view {

// Pictures are announced as buttons that can be pressed, or as graphics
// where their design says a click does nothing.
QAccessibleInterface *pictureAccessibility(const QString &className, QObject *object);

} // namespace view
