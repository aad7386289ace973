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
// negative. The exponent may have any number of digits (leading zeros
// included); beyond 10^15 it saturates, far past both ends of the range.
bool readsAsTiny(const std::string &ascii)
{
    constexpr long kSaturated = 1'000'000'000'000'000;
    long exponent = 0;
    const auto e = ascii.find_first_of("eE");
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negative = ascii[i] == '-';
        if (ascii[i] == '-' || ascii[i] == '+')
            ++i;
        for (; i < ascii.size() && exponent < kSaturated; ++i)
            exponent = exponent * 10 + (ascii[i] - '0');
        if (negative)
            exponent = -exponent;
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

// The text one unit less in the 15th significant digit of a text that
// to_chars rounded away from zero: "1.79769313486232e+308" becomes
// "1.79769313486231e+308".
std::string towardZero(const std::string &text)
{
    const auto e = text.find('e');
    const std::string sign = text[0] == '-' ? "-" : "";
    std::string digits;
    for (char c : text.substr(sign.size(), e - sign.size()))
        if (c != '.')
            digits += c;
    digits.resize(15, '0');
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '0') {
            --digits[i];
            break;
        }
        digits[i] = '9';
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string result = sign + digits.substr(0, 1);
    if (digits.size() > 1)
        result += '.' + digits.substr(1);
    return result + text.substr(e);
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
    std::string text(buffer, last);
    // Rounded to 15 digits, the largest doubles give a text beyond the range,
    // which readNumber would refuse: those are written rounded toward zero.
    if (std::fabs(value) > 1e308) {
        double back = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), back).ec ==
            std::errc::result_out_of_range)
            text = towardZero(text);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace forms
