#include "numbertext.h"

#include "errors.h"

#include <charconv>
#include <cmath>
#include <string>

namespace forms {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether an out-of-range decimal text is tiny rather than huge: its
// exponent, taken with the position of its first significant digit, is
// negative.
bool readsAsTiny(const std::string &ascii)
{
    long exponent = 0;
    const auto e = ascii.find_first_of("eE");
    if (e != std::string::npos) {
        const std::string digits = ascii.substr(e + 1);
        // Exponents too long for a long are huge in either direction.
        if (digits.size() > 12)
            return digits[0] == '-';
        exponent = std::stol(digits);
    }
    const std::string mantissa = ascii.substr(0, e);
    const auto point = mantissa.find('.');
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return true;
    const long intDigits = long(point == std::string::npos ? mantissa.size() : point);
    const long position = long(first) < intDigits ? intDigits - long(first) : -(long(first) - intDigits - 1);
    return exponent + position <= 0;
}

} // namespace

double readNumber(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    // Checked by hand so that only plain decimal notation is accepted:
    // strtod would also take hex, "inf", "nan" and locale-specific forms.
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < end && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < end && text[i] == u'.') {
        ++i;
        while (i < end && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        throw NumberError("not a number");
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < end && isDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            throw NumberError("not a number");
    }
    if (i != end)
        throw NumberError("not a number");

    // from_chars ignores the locale (Qt sets the user's at start, and a
    // decimal comma there must not change what "2.5" means) and takes no
    // leading plus sign.
    std::string ascii = text.mid(begin, end - begin).toStdString();
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double v = 0;
    const auto [stop, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (stop != ascii.data() + ascii.size())
        throw NumberError("not a number");
    if (error == std::errc::result_out_of_range) {
        // A number too small for a double reads as zero; one too large is none.
        if (readsAsTiny(ascii))
            return 0;
        throw NumberError("overflow");
    }
    if (error != std::errc() || !std::isfinite(v))
        throw NumberError("not a number");
    return v;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        throw NumberError("overflow");
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    char buffer[40];
    // The same form as printf's %.15g, without the locale.
    const auto [last, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc())
        throw NumberError("overflow");
    return QString::fromLatin1(buffer, last - buffer);
}

} // namespace forms
