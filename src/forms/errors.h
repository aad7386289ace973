#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The errors a handler can meet. Handlers catch them where their behaviour
// says so; the desktop's dispatcher catches whatever escapes.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not read as a number, or arithmetic that leaves the
// double range (a division by zero included).
class NumberError : public Error {
public:
    using Error::Error;
};

// A drawing coordinate that the surface does not accept.
class DrawError : public Error {
public:
    using Error::Error;
};

// A value outside the range of a 16-bit signed integer.
class OverflowError : public Error {
public:
    using Error::Error;
};

// Throws NumberError when v is infinite or not a number; returns v otherwise.
double finite(double v, const char *what = "overflow");

// Converts to a 16-bit signed integer, rounding half to even; OverflowError
// when the result does not fit.
short toInt16(double v);

} // namespace forms
