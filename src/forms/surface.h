#pragma once

#include "design.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <memory>
#include <optional>
#include <vector>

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
// segment is clipped to the image (plus a margin) before it is rasterised.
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
    // Empties the screen, and with persistence on the persistent layer too,
    // in place: the layers' buffers are reused, never allocated afresh.
    void clear();

    // Counts every change of the screen, so that a view repaints only when
    // something was drawn or cleared.
    quint64 generation() const { return m_generation; }

private:
    friend class LineBatch;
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
    // The pixels a LineBatch run covers, reused from run to run.
    std::vector<quint64> m_batchMask;
};

// Segments drawn one after the other exactly as Surface::line draws them,
// with the same checks (a refused coordinate raises DrawError and queues
// nothing), each with the pen and persistence the surface has when it is
// given. A run of segments with one copy pen is painted when the pen
// changes, at flush() or when the batch goes out of scope, each changed
// pixel once, so that a curve of thousands of near full-height segments
// costs the pixels it changes; copy pens are idempotent, so the pixels are
// those of the plain loop. XOR pens are drawn segment by segment at once.
// Nothing else may draw on the surface while a run is pending.
class LineBatch {
public:
    explicit LineBatch(Surface &surface);
    ~LineBatch();
    LineBatch(const LineBatch &) = delete;
    LineBatch &operator=(const LineBatch &) = delete;

    void line(double x1, double y1, double x2, double y2, std::optional<QRgb> colour = std::nullopt);
    void flush();

private:
    struct Run;
    Surface &m_surface;
    std::unique_ptr<Run> m_run;
};

// The surface's screen with the window's visible line and shape controls
// drawn over it in inventory order, each with its own raster mode: what the
// canvas shows under the windowed controls. Labels are not drawn here.
QImage composeCanvas(const class Form &form);
// The same into an image kept by the caller, reused while its size and
// format fit, so that a repaint allocates nothing. Only the pixels inside
// rect (device pixels; all when empty) are brought up to date.
void composeCanvas(const class Form &form, QImage &into, const QRect &rect = QRect());

} // namespace forms
