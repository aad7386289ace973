#include "surface.h"

#include "errors.h"
#include "form.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace forms {

namespace {

constexpr double twipsPerPixel = 15.0;
constexpr double largestCoordinate = 2147483647.0;
constexpr QRgb opaque = 0xff000000;
constexpr QRgb black = 0xff000000;

// Dash and dot patterns in pixels at a device scale of 1: on, then off. A
// dash long enough that the small trace marker reads as a ring with a gap.
constexpr int dashOn = 18, dashOff = 6;
constexpr int dotOn = 1, dotOff = 2;

void checkCoordinate(double v)
{
    if (!std::isfinite(v) || std::abs(v) > largestCoordinate)
        throw DrawError("drawing coordinate out of range");
}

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

// Liang-Barsky: clips the segment to the rectangle; false when nothing is left.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
                 double bottom)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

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

// Clips a segment in device pixels, any length, to the image and a margin in
// double precision, so that a far end point never reaches the rasteriser;
// the dash pattern runs from the segment's own start, not the clipped one.
bool clipToImage(double &x1, double &y1, double &x2, double &y2, int width, int height, const Pen &pen,
                 long long &phase)
{
    const double margin = 4 + pen.width;
    const double ox = x1, oy = y1;
    if (!clipSegment(x1, y1, x2, y2, -margin, -margin, width + margin, height + margin))
        return false;
    phase = 0;
    if (pen.on > 0) {
        const double skipped = std::floor(std::max(std::abs(x1 - ox), std::abs(y1 - oy)));
        phase = (long long)std::fmod(skipped, double(pen.on + pen.off));
    }
    return true;
}

// A segment in device pixels. Both end pixels are set, so consecutive
// segments join and a segment shorter than a pixel still sets its pixel.
// The blocks of one segment never overlap, so each pixel is touched once
// and an XOR segment drawn twice restores the image.
void drawSegment(QImage &image, double x1, double y1, double x2, double y2, const Pen &pen)
{
    long long phase = 0;
    if (!clipToImage(x1, y1, x2, y2, image.width(), image.height(), pen, phase))
        return;
    Pixels px(image);
    const int period = pen.on + pen.off;
    segmentBlocks(x1, y1, x2, y2, pen, phase, [&](int x0, int xn, int y0, int yn, int shift) {
        x0 = std::max(x0, 0);
        xn = std::min(xn, px.width() - 1);
        y0 = std::max(y0, 0);
        yn = std::min(yn, px.height() - 1);
        if (x0 > xn || y0 > yn)
            return;
        int at = shift >= 0 ? ((y0 - shift) % period + period) % period : 0;
        for (int y = y0; y <= yn; ++y) {
            if (shift < 0 || at < pen.on) {
                QRgb *row = px.row(y);
                for (int x = x0; x <= xn; ++x)
                    apply(row[x], pen.colour, pen.mode);
            }
            if (shift >= 0 && ++at == period)
                at = 0;
        }
    });
}

// The outline of a circle in device pixels. Only the part over the image is
// computed, so a huge circle costs no more than the image's perimeter.
void drawCircle(QImage &image, double cx, double cy, double r, const Pen &pen)
{
    const int w = image.width(), h = image.height();
    const double reach = r + pen.width;
    if (cx + reach < 0 || cy + reach < 0 || cx - reach > w || cy - reach > h)
        return;
    Pixels px(image);
    const auto inImage = [&](double x, double y) { return x >= 0 && y >= 0 && x < w && y < h; };
    // The dash pattern runs along the circle from its leftmost point.
    const auto dashedOut = [&](int x, int y) {
        if (pen.on == 0)
            return false;
        const double arc = (std::atan2(y + 0.5 - cy, x + 0.5 - cx) + std::numbers::pi) * r;
        return !dashOnAt(pen, (long long)std::fmod(arc, double(pen.on + pen.off)));
    };

    if (pen.width > 1) {
        // A ring: the pixels whose centres lie within half the width of the circle.
        const double inner = r - pen.width / 2.0, outer = r + pen.width / 2.0;
        const int x0 = int(std::max(0.0, std::floor(cx - outer))), x1 = int(std::min(w - 1.0, cx + outer));
        const int y0 = int(std::max(0.0, std::floor(cy - outer))), y1 = int(std::min(h - 1.0, cy + outer));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= inner && d < outer && !dashedOut(x, y))
                    px.put(x, y, pen.colour, pen.mode);
            }
        return;
    }

    std::vector<std::pair<int, int>> pixels;
    if (r < 1) {
        if (inImage(cx, cy))
            pixels.emplace_back(int(std::floor(cy)), int(std::floor(cx)));
    } else {
        // Top and bottom arcs one pixel per column, left and right arcs one
        // per row; they meet at 45 degrees, where a pixel may come twice.
        const double k = r / std::sqrt(2.0);
        const auto arcs = [&](double centre, double other, int limit, int otherLimit, bool columns) {
            const double lo = std::max(0.0, std::ceil(centre - k - 0.5));
            const double hi = std::min(limit - 1.0, std::floor(centre + k - 0.5));
            for (double i = lo; i <= hi; ++i) {
                const double d = i + 0.5 - centre;
                const double s = std::sqrt(std::max(0.0, (r - d) * (r + d)));
                for (double v : {std::floor(other - s), std::floor(other + s)}) {
                    if (v < 0 || v >= otherLimit)
                        continue;
                    if (columns)
                        pixels.emplace_back(int(v), int(i));
                    else
                        pixels.emplace_back(int(i), int(v));
                }
            }
        };
        arcs(cx, cy, w, h, true);
        arcs(cy, cx, h, w, false);
        std::sort(pixels.begin(), pixels.end());
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    }
    for (const auto &[y, x] : pixels)
        if (!dashedOut(x, y))
            px.put(x, y, pen.colour, pen.mode);
}

// Into the destination's own buffer when the sizes agree.
void copyPixels(const QImage &from, QImage &to)
{
    if (to.size() != from.size() || to.format() != from.format() ||
        to.bytesPerLine() != from.bytesPerLine()) {
        to = from.copy();
        return;
    }
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
}

int devicePixels(double twips, qreal scale)
{
    return std::max(1, int(std::lround(twips / twipsPerPixel * scale)));
}

qreal sanitisedScale(qreal scale)
{
    // A scale that cannot be a screen's falls back to 1; an absurd one would
    // allocate gigabytes.
    if (!std::isfinite(scale) || scale <= 0)
        return 1.0;
    return std::min<qreal>(scale, 8.0);
}

// The pen of a control or of the surface, in device pixels at the scale.
Pen devicePen(QRgb colour, RasterMode mode, int widthPixels, LineStyle style, qreal scale)
{
    widthPixels = std::clamp(widthPixels, 1, 1000);
    Pen pen{colour | opaque, mode};
    pen.width = std::max(1, int(std::lround(widthPixels * scale)));
    pen.lead = int(std::lround((widthPixels / 2) * scale));
    // A line wider than one pixel is drawn solid whatever the style.
    if (widthPixels <= 1 && style != LineStyle::Solid) {
        const bool dash = style == LineStyle::Dash;
        pen.on = std::max(1, int(std::lround((dash ? dashOn : dotOn) * scale)));
        pen.off = std::max(1, int(std::lround((dash ? dashOff : dotOff) * scale)));
    }
    return pen;
}

// A shape control: every pixel of it is touched once, border and fill
// together, so that a not-XOR shape inverts what lies under it exactly.
void drawShape(QImage &image, const Control &shape, qreal scale)
{
    const ControlDesign &design = shape.design();
    const double f = scale / twipsPerPixel;
    const double left = shape.left() * f, top = shape.top() * f;
    const double right = (double(shape.left()) + shape.width()) * f;
    const double bottom = (double(shape.top()) + shape.height()) * f;
    const int border =
        design.border == Border::None ? 0 : std::max(1, int(std::lround(design.lineWidth * scale)));
    const QRgb borderColour = shape.foreColor().value_or(black) | opaque;
    std::optional<QRgb> fill = design.fillColor;
    if (!fill && !design.transparent)
        fill = shape.backColor();

    const auto span = [](double lo, double hi, int limit) {
        return std::pair{int(std::clamp(std::floor(lo), 0.0, double(limit))),
                         int(std::clamp(std::floor(hi), 0.0, double(limit)))};
    };
    const auto [x0, x1] = span(left, right, image.width());
    const auto [y0, y1] = span(top, bottom, image.height());
    Pixels px(image);

    if (design.shape == ShapeKind::Rectangle) {
        const double bx0 = std::floor(left) + border, bx1 = std::floor(right) - border;
        const double by0 = std::floor(top) + border, by1 = std::floor(bottom) - border;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const bool onBorder = x < bx0 || x >= bx1 || y < by0 || y >= by1;
                if (onBorder)
                    px.put(x, y, borderColour, design.rasterMode);
                else if (fill)
                    px.put(x, y, *fill | opaque, design.rasterMode);
            }
        return;
    }
    // A circle: the largest that fits the shape's box, centred in it.
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double radius = std::min(right - left, bottom - top) / 2;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d > radius)
                continue;
            if (d > radius - border)
                px.put(x, y, borderColour, design.rasterMode);
            else if (fill)
                px.put(x, y, *fill | opaque, design.rasterMode);
        }
}

} // namespace

Surface::Surface(int widthTwips, int heightTwips, QRgb background, QRgb foreground, qreal deviceScale,
                 const PictureDesign *picture)
    : m_widthTwips(widthTwips), m_heightTwips(heightTwips), m_background(background | opaque),
      m_foreground(foreground | opaque), m_scale(sanitisedScale(deviceScale)), m_picture(picture)
{
    setDeviceScale(m_scale);
    m_generation = 0;
}

void Surface::setDeviceScale(qreal scale)
{
    m_scale = sanitisedScale(scale);
    m_persistent = QImage(devicePixels(m_widthTwips, m_scale), devicePixels(m_heightTwips, m_scale),
                          QImage::Format_RGB32);
    paintBackground(m_persistent);
    // Two buffers from the start: a shared one would be copied afresh by the
    // first drawing on either layer.
    m_screen = QImage(m_persistent.size(), QImage::Format_RGB32);
    paintBackground(m_screen);
    ++m_generation;
}

void Surface::paintBackground(QImage &image) const
{
    // Row by row into the image's own buffer: each pixel written once.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int w = image.width(), h = image.height();
    const auto scaled = [this](int pixels) { return int(std::lround(pixels * m_scale)); };
    const auto fill = [&](int y, int x0, int x1, QRgb colour) {
        if (x1 > x0)
            std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + x0, x1 - x0, colour | opaque);
    };
    const int pictureRight = m_picture ? std::min(scaled(m_picture->width), w) : 0;
    const int pictureBottom = m_picture ? std::min(scaled(m_picture->height), h) : 0;
    for (int y = 0; y < h; ++y) {
        if (y >= pictureBottom) {
            fill(y, 0, w, m_background);
            continue;
        }
        fill(y, 0, pictureRight, m_picture->colour);
        fill(y, pictureRight, w, m_background);
        for (const PictureRect &r : m_picture->rects)
            if (y >= scaled(r.top) && y < std::min(scaled(r.top + r.height), pictureBottom))
                fill(y, std::max(0, scaled(r.left)), std::min(scaled(r.left + r.width), pictureRight),
                     r.colour);
    }
}

QRgb Surface::pixelAt(double xTwips, double yTwips) const
{
    const double x = std::floor(xTwips / twipsPerPixel * m_scale);
    const double y = std::floor(yTwips / twipsPerPixel * m_scale);
    if (!(x >= 0 && y >= 0 && x < m_screen.width() && y < m_screen.height()))
        return 0;
    return m_screen.pixel(int(x), int(y));
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour)
{
    for (double v : {x1, y1, x2, y2})
        checkCoordinate(v);
    const Pen pen = devicePen(colour.value_or(m_foreground), m_rasterMode, m_lineWidth, m_lineStyle, m_scale);
    const double f = m_scale / twipsPerPixel;
    if (m_persistence)
        drawSegment(m_persistent, x1 * f, y1 * f, x2 * f, y2 * f, pen);
    drawSegment(m_screen, x1 * f, y1 * f, x2 * f, y2 * f, pen);
    ++m_generation;
}

void Surface::circle(double cx, double cy, double r, std::optional<QRgb> colour)
{
    for (double v : {cx, cy, r})
        checkCoordinate(v);
    const Pen pen = devicePen(colour.value_or(m_foreground), m_rasterMode, m_lineWidth, m_lineStyle, m_scale);
    const double f = m_scale / twipsPerPixel;
    if (m_persistence)
        drawCircle(m_persistent, cx * f, cy * f, std::abs(r) * f, pen);
    drawCircle(m_screen, cx * f, cy * f, std::abs(r) * f, pen);
    ++m_generation;
}

void Surface::clear()
{
    if (m_persistence) {
        paintBackground(m_persistent);
        paintBackground(m_screen);
    } else {
        copyPixels(m_persistent, m_screen);
    }
    ++m_generation;
}

struct LineBatch::Run {
    // The surface's pen and persistence as the run's segments were given.
    QRgb colour = 0;
    RasterMode mode = RasterMode::CopyPen;
    int lineWidth = 0;
    LineStyle style = LineStyle::Solid;
    bool persistence = false;
    bool active = false;
    Pen pen{0, RasterMode::CopyPen};
    QRgb value = 0;
    // The layers drawn on, and the pixels the run covers so far: a bit per
    // pixel, column by column, kept by the surface so that its buffer is
    // reused; all bits are clear outside a run.
    int layers = 0;
    QImage *images[2] = {};
    qsizetype stride = 0;
    int width = 0, height = 0;
    quint64 *mask = nullptr;
    int words = 0; // per column
    int firstColumn = INT_MAX, lastColumn = INT_MIN;

    // The dash pattern as words: bit i of pattern[r] is on where
    // (r + i) mod period < on.
    std::vector<quint64> pattern;
    int period = 0;

    void setPattern()
    {
        period = pen.on + pen.off;
        pattern.assign(pen.on > 0 ? period : 0, 0);
        for (int r = 0; r < int(pattern.size()); ++r)
            for (int i = 0; i < 64; ++i)
                if ((r + i) % period < pen.on)
                    pattern[r] |= quint64(1) << i;
    }

    void add(int x0, int x1, int y0, int y1, int shift)
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        y0 = std::max(y0, 0);
        y1 = std::min(y1, height - 1);
        if (x0 > x1 || y0 > y1)
            return;
        firstColumn = std::min(firstColumn, x0);
        lastColumn = std::max(lastColumn, x1);
        const int w0 = y0 >> 6, w1 = y1 >> 6;
        const quint64 head = ~quint64(0) << (y0 & 63);
        const quint64 tail = ~quint64(0) >> (63 - (y1 & 63));
        if (shift >= 0) {
            const int first = int(((qsizetype(w0) * 64 - shift) % period + period) % period);
            const int advance = 64 % period;
            for (int x = x0; x <= x1; ++x) {
                quint64 *column = mask + qsizetype(x) * words;
                int r = first;
                for (int w = w0; w <= w1; ++w) {
                    quint64 bits = pattern[r];
                    if (w == w0)
                        bits &= head;
                    if (w == w1)
                        bits &= tail;
                    column[w] |= bits;
                    r += advance;
                    if (r >= period)
                        r -= period;
                }
            }
            return;
        }
        for (int x = x0; x <= x1; ++x) {
            quint64 *column = mask + qsizetype(x) * words;
            if (w0 == w1) {
                column[w0] |= head & tail;
                continue;
            }
            column[w0] |= head;
            for (int w = w0 + 1; w < w1; ++w)
                column[w] = ~quint64(0);
            column[w1] |= tail;
        }
    }

    // Each covered pixel once, by runs of rows; clears the bits again.
    void finish()
    {
        // Taken now, so that a layer shared since the run began is copied
        // before it is written, as any drawing would.
        uchar *bits[2] = {};
        for (int i = 0; i < layers; ++i)
            bits[i] = images[i]->bits();
        for (int x = firstColumn; x <= lastColumn; ++x) {
            quint64 *column = mask + qsizetype(x) * words;
            for (int w = 0; w < words; ++w) {
                quint64 m = column[w];
                column[w] = 0;
                while (m) {
                    const int start = std::countr_zero(m);
                    const int length = std::countr_one(m >> start);
                    m = length + start >= 64 ? 0 : m & (~quint64(0) << (start + length));
                    const int y0 = w * 64 + start;
                    for (int i = 0; i < layers; ++i)
                        for (int y = y0; y < y0 + length; ++y)
                            reinterpret_cast<QRgb *>(bits[i] + y * stride)[x] = value;
                }
            }
        }
        firstColumn = INT_MAX;
        lastColumn = INT_MIN;
        active = false;
    }
};

LineBatch::LineBatch(Surface &surface) : m_surface(surface), m_run(std::make_unique<Run>()) {}

LineBatch::~LineBatch()
{
    flush();
}

void LineBatch::flush()
{
    if (m_run->active)
        m_run->finish();
}

void LineBatch::line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour)
{
    for (double v : {x1, y1, x2, y2})
        checkCoordinate(v);
    Surface &s = m_surface;
    Run &run = *m_run;
    const QRgb penColour = colour.value_or(s.m_foreground) | opaque;
    if (!run.active || run.colour != penColour || run.mode != s.m_rasterMode ||
        run.lineWidth != s.m_lineWidth || run.style != s.m_lineStyle || run.persistence != s.m_persistence) {
        flush();
        run.colour = penColour;
        run.mode = s.m_rasterMode;
        run.lineWidth = s.m_lineWidth;
        run.style = s.m_lineStyle;
        run.persistence = s.m_persistence;
        run.pen = devicePen(penColour, run.mode, run.lineWidth, run.style, s.m_scale);
        run.value = run.mode == RasterMode::Black ? black : run.pen.colour;
        run.setPattern();
        run.layers = 0;
        if (run.persistence)
            run.images[run.layers++] = &s.m_persistent;
        run.images[run.layers++] = &s.m_screen;
        run.stride = s.m_screen.bytesPerLine();
        run.width = s.m_screen.width();
        run.height = s.m_screen.height();
        run.words = (run.height + 63) / 64;
        const size_t maskWords = size_t(run.width) * size_t(run.words);
        if (s.m_batchMask.size() < maskWords)
            s.m_batchMask.resize(maskWords);
        run.mask = s.m_batchMask.data();
        run.active = true;
    }
    ++s.m_generation;
    const double f = s.m_scale / twipsPerPixel;
    x1 *= f;
    y1 *= f;
    x2 *= f;
    y2 *= f;
    const Pen &pen = run.pen;
    if (run.mode == RasterMode::XorPen || run.mode == RasterMode::NotXorPen) {
        // Not idempotent: every segment as it comes.
        if (run.persistence)
            drawSegment(s.m_persistent, x1, y1, x2, y2, pen);
        drawSegment(s.m_screen, x1, y1, x2, y2, pen);
        return;
    }
    long long phase = 0;
    if (!clipToImage(x1, y1, x2, y2, run.width, run.height, pen, phase))
        return;
    segmentBlocks(x1, y1, x2, y2, pen, phase,
                  [&run](int x0, int x1, int y0, int y1, int shift) { run.add(x0, x1, y0, y1, shift); });
}

QImage composeCanvas(const Form &form)
{
    QImage canvas;
    composeCanvas(form, canvas);
    return canvas;
}

void composeCanvas(const Form &form, QImage &into, const QRect &rect)
{
    const Surface *surface = form.surface();
    if (!surface) {
        into = QImage();
        return;
    }
    const QImage &screen = surface->screen();
    if (into.size() != screen.size() || into.format() != screen.format())
        into = QImage(screen.size(), screen.format());
    // Pixels outside the rect keep whatever they held: the controls drawn
    // over them below touch only pixels that nobody shows.
    const QRect area = rect.isEmpty() ? screen.rect() : rect & screen.rect();
    if (area.isEmpty())
        return;
    uchar *bits = into.bits();
    const qsizetype stride = into.bytesPerLine();
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(bits + y * stride + qsizetype(area.left()) * 4,
                    screen.constBits() + y * screen.bytesPerLine() + qsizetype(area.left()) * 4, rowBytes);
    const qreal scale = surface->deviceScale();
    const double f = scale / twipsPerPixel;
    for (const auto &control : form.controls()) {
        if (!control->isVisible())
            continue;
        const ControlDesign &design = control->design();
        if (control->kind() == ControlKind::Line) {
            const QRgb colour = control->foreColor().value_or(black);
            const Pen pen = devicePen(colour, design.rasterMode, design.lineWidth, LineStyle::Solid, scale);
            drawSegment(into, control->left() * f, control->top() * f, control->x2() * f, control->y2() * f,
                        pen);
        } else if (control->kind() == ControlKind::Shape) {
            drawShape(into, *control, scale);
        }
    }
}

} // namespace forms
