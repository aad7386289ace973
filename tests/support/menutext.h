#pragma once

#include <QAction>
#include <QString>

// What the pupil reads on a menu entry: the text without its access key.
inline QString shownText(const QAction *action)
{
    const QString text = action->text();
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}
