#include "vandrel.h"

#include <QPointF>
#include <cmath>
#include <optional>

using namespace forms;

namespace engine {

namespace {

constexpr double kMarkerRadius = 50;

// Puts the pen back to copy however the drawing ends.
class XorPen {
public:
    explicit XorPen(Surface &surface) : m_surface(surface) { m_surface.setRasterMode(RasterMode::XorPen); }
    ~XorPen() { m_surface.setRasterMode(RasterMode::CopyPen); }
    XorPen(const XorPen &) = delete;
    XorPen &operator=(const XorPen &) = delete;

private:
    Surface &m_surface;
};

// A marker that the surface cannot take (a point far beyond the window) is
// left out, at both of its XOR passes alike, so the pairs still cancel.
void marker(Surface &surface, std::optional<QPointF> centre)
{
    if (!centre)
        return;
    try {
        surface.circle(centre->x(), centre->y(), kMarkerRadius, kTraceColour);
    } catch (const DrawError &) {
    }
}

} // namespace

void Vandrel::installTrace()
{
    desktop().on("Vandrel", "HScroll1", Event::Change, [this] { HScroll1_Change(); });
}

// A step that cannot be computed (a scale that is no number or 0, a
// coefficient that is no number, a value beyond the double range) ends
// before anything is drawn, leaving the plot state and the marker as the
// last good step left them. A bad scale stops it before the readouts are
// written, so they still show that step's point; once the new x is written,
// the old y beside it would be a wrong reading and is emptied.
void Vandrel::HScroll1_Change()
{
    maxLabelsFromBoxes();

    Control &xvaltext = ctl("xvaltext");
    Control &yvaltext = ctl("yvaltext");
    double sx, sy;
    try {
        const Scale scale = scaleFromLabels();
        sx = scale.sx;
        sy = scale.sy;
    } catch (const NumberError &) {
        return;
    }

    double x, a2, a1, c, y;
    try {
        xvaltext.setText(numberText(ctl("HScroll1").value() / sx));
        x = readNumber(xvaltext.text());
        a2 = asmult.toNumber();
        a1 = amult.toNumber();
        c = con.toNumber();
        y = forms::finite((a2 * (x * x) + a1 * x) + c);
        yvaltext.setText(numberText(y));
    } catch (const NumberError &) {
        yvaltext.setText(QString());
        return;
    }

    const auto screenX = [=](double at) { return kOriginX + sx * at; };
    const auto screenY = [=](double at) { return kOriginY - (sy * a2 * at * at + sy * a1 * at + sy * c); };
    const double newX = screenX(x);
    const double newY = screenY(x);
    if (!std::isfinite(newX) || !std::isfinite(newY))
        return;

    lastx = xval;
    xval = Value(xvaltext.text());
    yval = y;
    screenx = newX;
    screeny = newY;

    // The previous point under the present scale and coefficients; where that
    // leaves the double range it gets no circle.
    std::optional<QPointF> previous;
    try {
        const double oldX = screenX(lastx.toNumber());
        const double oldY = screenY(lastx.toNumber());
        if (std::isfinite(oldX) && std::isfinite(oldY)) {
            previous = QPointF(oldX, oldY);
            lastscreenx = oldX;
            lastscreeny = oldY;
        }
    } catch (const NumberError &) {
    }

    XorPen pen(surface());
    marker(surface(), previous);
    marker(surface(), QPointF(newX, newY));
}

} // namespace engine
