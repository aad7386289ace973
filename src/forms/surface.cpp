#include "surface.h"

#include "errors.h"
#include "form.h"

#include <algorithm>
#include <cmath>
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

// A segment already clipped to a few pixels around the image, so that every
// coordinate fits an int. Both end pixels are set, so consecutive segments
// join and a segment shorter than a pixel still sets its pixel. Each pixel is
// touched once, so an XOR segment drawn twice restores the image.
void rasterSegment(Pixels &px, double x1, double y1, double x2, double y2, const Pen &pen, long long phase)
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

    for (int k = -pen.lead; k < count + tail; ++k) {
        if (!dashOnAt(pen, phase + k))
            continue;
        const int c = a + k * step;
        const double uc = std::clamp(c + 0.5, uLo, uHi);
        const int row = int(std::floor(v1 + (uc - u1) * slope)) - pen.lead;
        for (int o = 0; o < pen.width; ++o) {
            if (xMajor)
                px.put(c, row + o, pen.colour, pen.mode);
            else
                px.put(row + o, c, pen.colour, pen.mode);
        }
    }
}

// A segment in device pixels, any length: clipped here in double precision,
// so that a far end point never reaches the rasteriser.
void drawSegment(QImage &image, double x1, double y1, double x2, double y2, const Pen &pen)
{
    const double margin = 4 + pen.width;
    const double ox = x1, oy = y1;
    if (!clipSegment(x1, y1, x2, y2, -margin, -margin, image.width() + margin, image.height() + margin))
        return;
    // The dash pattern runs from the segment's own start, not the clipped one.
    long long phase = 0;
    if (pen.on > 0) {
        const double skipped = std::floor(std::max(std::abs(x1 - ox), std::abs(y1 - oy)));
        phase = (long long)std::fmod(skipped, double(pen.on + pen.off));
    }
    Pixels px(image);
    rasterSegment(px, x1, y1, x2, y2, pen, phase);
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
    m_screen = m_persistent;
    ++m_generation;
}

void Surface::paintBackground(QImage &image) const
{
    image.fill(m_background);
    if (!m_picture)
        return;
    Pixels px(image);
    const auto scaled = [this](int pixels) { return int(std::lround(pixels * m_scale)); };
    const int pictureRight = std::min(scaled(m_picture->width), px.width());
    const int pictureBottom = std::min(scaled(m_picture->height), px.height());
    const auto fill = [&](int left, int top, int right, int bottom, QRgb colour) {
        for (int y = top; y < std::min(bottom, pictureBottom); ++y)
            for (int x = left; x < std::min(right, pictureRight); ++x)
                px.put(x, y, colour, RasterMode::CopyPen);
    };
    fill(0, 0, pictureRight, pictureBottom, m_picture->colour);
    for (const PictureRect &r : m_picture->rects)
        fill(scaled(r.left), scaled(r.top), scaled(r.left + r.width), scaled(r.top + r.height), r.colour);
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
    if (m_persistence)
        paintBackground(m_persistent);
    m_screen = m_persistent;
    ++m_generation;
}

QImage composeCanvas(const Form &form)
{
    const Surface *surface = form.surface();
    if (!surface)
        return {};
    QImage canvas = surface->screen().copy();
    const qreal scale = surface->deviceScale();
    const double f = scale / twipsPerPixel;
    for (const auto &control : form.controls()) {
        if (!control->isVisible())
            continue;
        const ControlDesign &design = control->design();
        if (control->kind() == ControlKind::Line) {
            const QRgb colour = control->foreColor().value_or(black);
            const Pen pen = devicePen(colour, design.rasterMode, design.lineWidth, LineStyle::Solid, scale);
            drawSegment(canvas, control->left() * f, control->top() * f, control->x2() * f, control->y2() * f,
                        pen);
        } else if (control->kind() == ControlKind::Shape) {
            drawShape(canvas, *control, scale);
        }
    }
    return canvas;
}

} // namespace forms
