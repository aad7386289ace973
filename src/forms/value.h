#pragma once

#include <QString>

namespace forms {

// A window-level state variable: unset, a number or a text. Unset reads as 0
// in arithmetic and as empty text. A text is read as a number only where
// arithmetic or a comparison needs it, and raises NumberError there when it
// is no number.
class Value {
public:
    enum class Kind { Unset, Number, Text };

    Value() = default;
    Value(double number) : m_kind(Kind::Number), m_number(number) {}
    Value(int number) : m_kind(Kind::Number), m_number(number) {}
    Value(const QString &text) : m_kind(Kind::Text), m_text(text) {}
    Value(const char *text) : m_kind(Kind::Text), m_text(QString::fromUtf8(text)) {}

    Kind kind() const { return m_kind; }
    bool isUnset() const { return m_kind == Kind::Unset; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }

    // The value as a number: unset is 0, a text is read by readNumber.
    double toNumber() const;
    // The value as text: unset is empty, a number is its number text.
    QString toText() const;

    // Comparison with a number, the text read as a number (NumberError if
    // it is none). An unset value compares as 0.
    bool equals(double number) const { return toNumber() == number; }

    bool operator==(const Value &other) const = default;

    // Two texts join; a text and a number add as numbers (so it fails when
    // the text is no number); an unset operand contributes nothing.
    friend Value operator+(const Value &a, const Value &b);

private:
    Kind m_kind = Kind::Unset;
    double m_number = 0;
    QString m_text;
};

} // namespace forms
