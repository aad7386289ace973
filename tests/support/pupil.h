#pragma once

// Shared by the random pupils: what they type, and how a run is lengthened
// or replayed from the environment.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pupil {

// Texts a pupil may type into any box, hostile ones first; the
// 10,000-character text is kLongText, which each pupil uses as it sees fit.
inline QStringList hostileTexts()
{
    // clang-format off
    return {"", " ", "abc", "-", ".", "+", "1e400", "-1e400", "1e-400", "0", "-0", "1,5", " 5 ",
            "0x10", "1e", "--1", QString(400, u'9'), QStringLiteral("\u00e9\u00fc\u4e2d\u0663"),
            "1", "2", "-3", "10", "100", "0.5", "-2.5", "360", "1000", "0.001", "5", "-5", "20",
            "1e15", "-11.27", "2000", "11"};
    // clang-format on
}

inline const QString kLongText = QString(10000, u'7');

inline int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace pupil
