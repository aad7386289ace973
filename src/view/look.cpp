#include "look.h"

#include <QPalette>
#include <QWidget>

namespace view {

int pixels(int twips)
{
    return qRound(twips / 15.0);
}

QRect pixelRect(int left, int top, int width, int height)
{
    // The far edge is rounded, not the width: left 20 and width 20 give x 1 and a far edge of 3,
    // just where a neighbour at 40 twips begins.
    const int x = pixels(left);
    const int y = pixels(top);
    return QRect(x, y, pixels(left + width) - x, pixels(top + height) - y);
}

QRect pixelRect(const forms::Control &control)
{
    return pixelRect(control.left(), control.top(), control.width(), control.height());
}

static QFont dejaVu(double pointSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // DejaVu Sans is broader than the design's font; its semi-condensed face
    // keeps the texts within the boxes they were laid out for.
    font.setStretch(QFont::SemiCondensed);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont windowFont(const forms::FormDesign &design)
{
    return dejaVu(design.font.pointSize > 0 ? design.font.pointSize : 8.0, design.font.bold);
}

QFont controlFont(const forms::Control &control, const QFont &windowFont)
{
    const forms::FontSpec &wanted = control.design().font;
    // Without a size of its own, a control can add bold to the window's font but not take it away.
    if (wanted.pointSize <= 0) {
        QFont font = windowFont;
        if (wanted.bold)
            font.setBold(true);
        return font;
    }
    return dejaVu(wanted.pointSize, wanted.bold);
}

void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    const QPalette &current = widget->palette();
    QPalette palette = current;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    // Qt leaves a widget alone when its palette is set to what it has, but
    // only after resolving it against the parent's, which costs more than
    // this comparison; every handler sets the colours of many controls.
    if (palette == current && palette.resolveMask() == current.resolveMask())
        return;
    widget->setPalette(palette);
}

} // namespace view
