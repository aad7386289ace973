#include "raster.h"

#include "errors.h"
#include "form.h"

#include <numbers>
#include <vector>

namespace forms::raster {

void checkCoordinate(double v)
{
    if (!std::isfinite(v) || std::abs(v) > largestCoordinate)
        throw DrawError("drawing coordinate out of range");
}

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

} // namespace forms::raster
