#include "numbertext.h"

#include "errors.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

    const std::string ascii = text.mid(begin, end - begin).toStdString();
    errno = 0;
    char *stop = nullptr;
    const double v = std::strtod(ascii.c_str(), &stop);
    if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0))
        throw NumberError("overflow");
    // A number too small for a double reads as zero.
    return v;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        throw NumberError("overflow");
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return QString::fromLatin1(buffer);
}

} // namespace forms
