/*
 * Converts a variable by its kind when asked, leaving number parsing and formatting to readNumber
 * and numberText, whose NumberError reaches the caller.
 */
#include "value.h"

#include "numbertext.h"

namespace forms {

double Value::toNumber() const
{
    switch (m_kind) {
    case Kind::Unset:
        return 0;
    case Kind::Number:
        return m_number;
    case Kind::Text:
        return readNumber(m_text);
    }
    return 0;
}

QString Value::toText() const
{
    switch (m_kind) {
    case Kind::Unset:
        return QString();
    case Kind::Number:
        return numberText(m_number);
    case Kind::Text:
        return m_text;
    }
    return QString();
}

Value operator+(const Value &a, const Value &b)
{
    // Tested before any conversion, so unset plus "abc" stays the text "abc" instead of raising
    // NumberError.
    if (a.isUnset())
        return b;
    if (b.isUnset())
        return a;
    if (a.isText() && b.isText())
        return Value(a.m_text + b.m_text);
    // Mixed kinds: "2.5" + 1 gives the number 3.5.
    return Value(a.toNumber() + b.toNumber());
}

} // namespace forms
