#pragma once

#include <QString>

namespace forms {

// Reads a box's text as a number: blanks around it, an optional sign, digits
// with an optional point, an optional exponent. Anything else, an empty text
// and a number beyond the double range raise NumberError.
double readNumber(const QString &text);

// Writes a number as text: at most 15 significant digits, whole numbers
// without a point, no trailing zeros, a 0 before the point, a minus sign with
// no blank. Exponent form (1e+20, 1e-05) outside 1e-4 <= |v| < 1e15.
// Rounded toward zero where rounding to nearest would leave the double
// range, so that readNumber reads every text it writes. Raises NumberError
// for infinities and NaN.
QString numberText(double value);

} // namespace forms
