#pragma once

// The drawing surface's rasteriser, inside the forms layer: lines, circles
// and shapes in device pixels on RGB32 images, with the raster modes, dash
// patterns and clipping of the surface (surface.h). Not for other layers.

#include "design.h"
#include "surface.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace forms {

class Control;

namespace raster {

constexpr double twipsPerPixel = 15.0;
constexpr double largestCoordinate = 2147483647.0;
constexpr QRgb opaque = 0xff000000;
constexpr QRgb black = 0xff000000;

// Dash and dot patterns in pixels at a device scale of 1: on, then off. A
// dash long enough that the small trace marker reads as a ring with a gap.
constexpr int dashOn = 18, dashOff = 6;
constexpr int dotOn = 1, dotOff = 2;

// The pen in device pixels. QPainter is not used for lines and circles: one
// QPainter per segment costs more than a microsecond, and a plot draws
// thousands of segments, each shorter than a pixel.
struct Pen {
    QRgb colour;
    RasterMode mode;
    int width = 1; // device pixels
    int lead = 0;  // device pixels of the width before the line's own pixel
    int on = 0;    // dash pattern; 0: solid
    int off = 0;
};

inline void apply(QRgb &dst, QRgb src, RasterMode mode)
{
    switch (mode) {
    case RasterMode::CopyPen:
        dst = src | opaque;
        break;
    case RasterMode::Black:
        dst = black;
        break;
    case RasterMode::XorPen:
        dst = (src ^ dst) | opaque;
        break;
    case RasterMode::NotXorPen:
        dst = ~(src ^ dst) | opaque;
        break;
    }
}

// Direct access to the pixels of an RGB32 image; detaches a shared image.
class Pixels {
public:
    explicit Pixels(QImage &image)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
          m_height(image.height())
    {
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QRgb *row(int y) { return reinterpret_cast<QRgb *>(m_bits + y * m_stride); }
    void put(int x, int y, QRgb colour, RasterMode mode)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        apply(reinterpret_cast<QRgb *>(m_bits + y * m_stride)[x], colour, mode);
    }

private:
    uchar *m_bits;
    qsizetype m_stride;
    int m_width, m_height;
};

inline bool dashOnAt(const Pen &pen, long long step)
{
    if (pen.on == 0)
        return true;
    const long long period = pen.on + pen.off;
    return ((step % period) + period) % period < pen.on;
}

// The pixels of a segment already clipped to a few pixels around the image
// (so that every coordinate fits an int), as blocks. Along the major axis
// step k sets the pixel at minorAt(k) and the pen's width beside it; a block
// is a run of consecutive steps with the same minor coordinate, found by
// galloping and bisection over that expression, which is monotone in k
// (every operation in it is), so that a near full-height segment costs a
// few evaluations per column it crosses rather than one per pixel. out(x0, x1, y0, y1,
// shift) receives each block as a rectangle of pixels, bounds included:
// solid with a shift of -1, else dashed down its columns from the shift.
template <class Emit>
void segmentBlocks(double x1, double y1, double x2, double y2, const Pen &pen, long long phase, Emit &&out)
{
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    const double u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    const double u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    const int a = int(std::floor(u1)), b = int(std::floor(u2));
    const int step = b >= a ? 1 : -1;
    const int count = std::abs(b - a) + 1;
    const double slope = u2 != u1 ? (v2 - v1) / (u2 - u1) : 0.0;
    const double uLo = std::min(u1, u2), uHi = std::max(u1, u2);
    const int tail = pen.width - 1 - pen.lead;
    const auto minorAt = [&](int k) {
        const int c = a + k * step;
        const double uc = std::clamp(c + 0.5, uLo, uHi);
        return int(std::floor(v1 + (uc - u1) * slope)) - pen.lead;
    };
    const auto block = [&](int kFirst, int kLast, int minor, int shift) {
        const int c1 = a + kFirst * step, c2 = a + kLast * step;
        const int lo = std::min(c1, c2), hi = std::max(c1, c2);
        if (xMajor)
            out(lo, hi, minor, minor + pen.width - 1, shift);
        else
            out(minor, minor + pen.width - 1, lo, hi, shift);
    };
    const long long period = pen.on + pen.off;
    const int last = count + tail - 1;
    for (int k = -pen.lead; k <= last;) {
        const int minor = minorAt(k);
        // Where the line leaves this row (column), as a first guess; the
        // exact end is then found by evaluating the expression itself.
        int guess = last;
        if (slope != 0) {
            const double edge = minor + pen.lead + ((slope > 0) == (step > 0) ? 1.0 : 0.0);
            const double kEdge = (u1 + (edge - v1) / slope - 0.5 - a) * step;
            if (kEdge < double(last))
                guess = std::max(k, int(std::floor(kEdge)));
        }
        int end = k, beyond = last + 1;
        if (minorAt(guess) == minor) {
            end = guess;
            int jump = 1;
            while (end + jump <= last && minorAt(end + jump) == minor) {
                end += jump;
                jump *= 2;
            }
            beyond = std::min(end + jump, last + 1);
        } else {
            beyond = guess;
            int jump = 1;
            while (beyond - jump > k && minorAt(beyond - jump) != minor) {
                beyond -= jump;
                jump *= 2;
            }
            end = std::max(beyond - jump, k);
        }
        while (beyond - end > 1) {
            const int mid = end + (beyond - end) / 2;
            if (minorAt(mid) == minor)
                end = mid;
            else
                beyond = mid;
        }
        if (pen.on == 0) {
            block(k, end, minor, -1);
        } else if (!xMajor) {
            // Down a column the pattern repeats along the rows: on where
            // (row - shift) mod period < on.
            const long long from = step > 0 ? (long long)a - phase : (long long)a + phase - pen.on + 1;
            block(k, end, minor, int((from % period + period) % period));
        } else {
            // Where the pattern stands at k, then advanced without dividing.
            long long at = ((phase + k) % period + period) % period;
            for (int j = k; j <= end;) {
                if (at < pen.on) {
                    const int stop = int(std::min<long long>(end, j + (pen.on - 1 - at)));
                    block(j, stop, minor, -1);
                    at += stop + 1 - j;
                    j = stop + 1;
                } else {
                    j += int(period - at);
                    at = 0;
                }
            }
        }
        k = end + 1;
    }
}

// DrawError for a coordinate that is not finite or beyond +-(2^31 - 1) twips.
void checkCoordinate(double v);

// Liang-Barsky: clips the segment to the rectangle; false when nothing is left.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
                 double bottom);

// Clips a segment in device pixels, any length, to the image and a margin in
// double precision, so that a far end point never reaches the rasteriser;
// the dash pattern runs from the segment's own start, not the clipped one.
bool clipToImage(double &x1, double &y1, double &x2, double &y2, int width, int height, const Pen &pen,
                 long long &phase);

// A segment in device pixels. Both end pixels are set, so consecutive
// segments join and a segment shorter than a pixel still sets its pixel.
// The blocks of one segment never overlap, so each pixel is touched once
// and an XOR segment drawn twice restores the image.
void drawSegment(QImage &image, double x1, double y1, double x2, double y2, const Pen &pen);

// The outline of a circle in device pixels. Only the part over the image is
// computed, so a huge circle costs no more than the image's perimeter.
void drawCircle(QImage &image, double cx, double cy, double r, const Pen &pen);

// Into the destination's own buffer when the sizes agree.
void copyPixels(const QImage &from, QImage &to);

// A length in twips in device pixels at the scale, at least one.
int devicePixels(double twips, qreal scale);
// A device scale that a screen can have, 1 for one it cannot.
qreal sanitisedScale(qreal scale);

// The pen of a control or of the surface, in device pixels at the scale.
Pen devicePen(QRgb colour, RasterMode mode, int widthPixels, LineStyle style, qreal scale);

// A shape control: every pixel of it is touched once, border and fill
// together, so that a not-XOR shape inverts what lies under it exactly.
void drawShape(QImage &image, const Control &shape, qreal scale);

} // namespace raster

} // namespace forms
