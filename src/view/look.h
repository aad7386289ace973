#pragma once

#include <forms/control.h>
#include <forms/design.h>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QWidget;

namespace view {

// Twips to pixels at 15 twips a pixel (96 dpi), rounded to the nearest pixel.
int pixels(int twips);
// A control's place and size in pixels; right and bottom edges are rounded
// on their own, so that controls that touch in twips touch on the screen.
QRect pixelRect(int left, int top, int width, int height);
QRect pixelRect(const forms::Control &control);

// DejaVu Sans by family name (semi-condensed): the design's sans serif has
// no copy here. A point size of 0 takes the window's font, 8 pt when the window has none.
QFont windowFont(const forms::FormDesign &design);
QFont controlFont(const forms::Control &control, const QFont &windowFont);

// Colours of a control's palette in every colour group, so that a disabled
// control keeps its colours instead of being dimmed.
void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

} // namespace view
