/*
 * Keeps a window's drawing in two pixel layers of equal size, one persistent and one shown, and
 * builds the final canvas from the shown one. Drawing calls check their twip coordinates, scale
 * them to device pixels and hand them to the rasteriser, once for each layer the persistence flag
 * selects. Clearing repaints or restores those layers. Composition then copies the shown layer
 * into a separate image and draws the visible line and shape controls there, so the controls never
 * become part of either layer.
 */
#include "surface.h"

#include "raster.h"

#include "errors.h"
#include "form.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace forms {

using namespace raster;

// The picture is kept as a pointer and read again at each background repaint, so it must outlive
// the surface.
Surface::Surface(int widthTwips, int heightTwips, QRgb background, QRgb foreground, qreal deviceScale,
                 const PictureDesign *picture)
    : m_widthTwips(widthTwips), m_heightTwips(heightTwips), m_background(background | opaque),
      m_foreground(foreground | opaque), m_scale(sanitisedScale(deviceScale)), m_picture(picture)
{
    // Allocates and paints both layers, which needs the sizes, colours and picture set above. It
    // also counts a change, hence the reset to 0 after it.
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
    // Edges are rounded, not widths, so adjoining rectangles share an edge at any scale: at 1.5,
    // left 1 and width 1 cover pixels 2 up to 3, and a neighbour with left 2 starts at 3.
    const auto scaled = [this](int pixels) { return int(std::lround(pixels * m_scale)); };
    const auto fill = [&](int y, int x0, int x1, QRgb colour) {
        if (x1 > x0)
            std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + x0, x1 - x0, colour | opaque);
    };
    // Without a picture the bottom is 0, so every row takes the plain branch below and the null
    // pointer is never read.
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
    // Floor rather than a cast: at scale 1, -7.5 twips is -0.5 pixels, which a cast would turn
    // into pixel 0 but floor makes -1, outside.
    const double x = std::floor(xTwips / twipsPerPixel * m_scale);
    const double y = std::floor(yTwips / twipsPerPixel * m_scale);
    // Written as a negated test so that NaN also fails it. The result 0 has no alpha, unlike
    // opaque black.
    if (!(x >= 0 && y >= 0 && x < m_screen.width() && y < m_screen.height()))
        return 0;
    return m_screen.pixel(int(x), int(y));
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour)
{
    // All four are checked before either layer is touched, so a refused call changes nothing.
    for (double v : {x1, y1, x2, y2})
        checkCoordinate(v);
    const Pen pen = devicePen(colour.value_or(m_foreground), m_rasterMode, m_lineWidth, m_lineStyle, m_scale);
    const double f = m_scale / twipsPerPixel;
    // Each layer is drawn on separately, because the screen may hold figures the persistent layer
    // lacks and an XOR result depends on what lies beneath.
    if (m_persistence)
        drawSegment(m_persistent, x1 * f, y1 * f, x2 * f, y2 * f, pen);
    drawSegment(m_screen, x1 * f, y1 * f, x2 * f, y2 * f, pen);
    ++m_generation;
}

void Surface::circle(double cx, double cy, double r, std::optional<QRgb> colour)
{
    // The radius is checked like a coordinate; a negative one is drawn by its absolute value.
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
        // Copies pixels instead of assigning the image, which would leave both layers sharing one
        // buffer.
        copyPixels(m_persistent, m_screen);
    }
    ++m_generation;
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
    // The screen is copied in first at each call; otherwise an XOR control would be drawn over its
    // own earlier result and vanish.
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
