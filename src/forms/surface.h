#pragma once

#include "design.h"

#include <QImage>
#include <QRgb>
#include <optional>

namespace forms {

enum class LineStyle { Solid, Dash, Dot };

// The drawing surface of the main window: a persistent layer and the screen.
// Drawn with persistence on, a line goes to the persistent layer and shows on
// the screen; with it off, to the screen only, over what is there. A clear
// with persistence off puts the persistent layer back on the screen; with it
// on it empties both (to the background colour and picture). Repaints never
// remove anything: only a clear does.
//
// Coordinates are twips as doubles, 15 twips to a pixel at a device scale of
// 1; the images are in device pixels (width and height times the scale).
// Every coordinate must be finite and within +-(2^31 - 1) twips, otherwise
// the call raises DrawError and draws nothing. Inside that range each
// segment is clipped to the image (plus a margin) before QPainter sees it.
// No antialiasing: XOR pens are exact, and the same XOR figure drawn twice
// restores every pixel.
class Surface {
public:
    // The picture, when given, is drawn over the background colour.
    Surface(int widthTwips, int heightTwips, QRgb background, QRgb foreground, qreal deviceScale = 1.0,
            const PictureDesign *picture = nullptr);

    int widthTwips() const { return m_widthTwips; }
    int heightTwips() const { return m_heightTwips; }
    qreal deviceScale() const { return m_scale; }
    // Rebuilds both layers at another device scale (a high-resolution
    // screen); what is drawn is lost, as after a clear with persistence on.
    void setDeviceScale(qreal scale);

    // What the pupil sees, and the persistent layer beneath it.
    const QImage &screen() const { return m_screen; }
    const QImage &persistentLayer() const { return m_persistent; }
    // The screen pixel under a point given in twips.
    QRgb pixelAt(double xTwips, double yTwips) const;

    bool persistence() const { return m_persistence; }
    void setPersistence(bool on) { m_persistence = on; }

    // The pen. The width is in pixels; a line wider than one pixel is drawn
    // solid whatever the style.
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int pixels) { m_lineWidth = pixels < 1 ? 1 : pixels; }
    LineStyle lineStyle() const { return m_lineStyle; }
    void setLineStyle(LineStyle style) { m_lineStyle = style; }
    RasterMode rasterMode() const { return m_rasterMode; }
    void setRasterMode(RasterMode mode) { m_rasterMode = mode; }

    QRgb background() const { return m_background; }
    QRgb foreground() const { return m_foreground; }

    // A segment; without a colour it is drawn in the foreground colour.
    void line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour = std::nullopt);
    // An outline circle of radius r around (cx, cy), all in twips.
    void circle(double cx, double cy, double r, std::optional<QRgb> colour = std::nullopt);
    void clear();

    // Counts every change of the screen, so that a view repaints only when
    // something was drawn or cleared.
    quint64 generation() const { return m_generation; }

private:
    void paintBackground(QImage &image) const;

    int m_widthTwips, m_heightTwips;
    QRgb m_background, m_foreground;
    qreal m_scale;
    const PictureDesign *m_picture;
    QImage m_persistent;
    QImage m_screen;
    bool m_persistence = true;
    int m_lineWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    RasterMode m_rasterMode = RasterMode::CopyPen;
    quint64 m_generation = 0;
};

// The surface's screen with the window's visible line and shape controls
// drawn over it in inventory order, each with its own raster mode: what the
// canvas shows under the windowed controls. Labels are not drawn here.
QImage composeCanvas(const class Form &form);

} // namespace forms
