#include <forms/errors.h>
#include <forms/surface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using forms::LineBatch;
using forms::LineStyle;
using forms::RasterMode;
using forms::Surface;

namespace {

constexpr QRgb white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb curveRed = 0xfffa0000;
constexpr QRgb green = 0xff008000;
constexpr int windowWidth = 6960;
constexpr int windowHeight = 6825;

struct Segment {
    double x1, y1, x2, y2;
};

// A curve the way the plot loops walk it: 5,280 steps across the axis of
// 2 x 2640 twips around (3240, 3000), each point joined to the one before.
std::vector<Segment> curve(const std::function<double(double)> &f, double xmax, double ymax)
{
    const double sx = 2640 / xmax, sy = 2640 / ymax, step = 2 * xmax / 5280;
    std::vector<Segment> segments;
    double lastX = 3240 - sx * xmax, lastY = 3000 - sy * f(-xmax);
    for (double x = -xmax; x <= xmax; x += step) {
        const double screenX = 3240 + sx * x, screenY = 3000 - sy * f(x);
        segments.push_back({lastX, lastY, screenX, screenY});
        lastX = screenX;
        lastY = screenY;
    }
    return segments;
}

// Curves that cover what the plots meet: a smooth sine (segments shorter
// than a pixel), sines whose every step spans more than half a period (near
// full-height segments, back and forth in one column), a series at a huge
// scale, a steep parabola leaving the window far up, a curve with a tiny y
// scale whose points lie far outside, and straight lines in every direction.
const std::vector<std::vector<Segment>> &curves()
{
    static const std::vector<std::vector<Segment>> all = [] {
        std::vector<std::vector<Segment>> c;
        const auto sine = [](double x) { return std::sin(x); };
        const auto sawtooth = [](double x) {
            double sum = 0;
            for (int k = 1; k <= 11; ++k)
                sum += std::sin(k * x) / k;
            return sum;
        };
        c.push_back(curve(sine, 360 / 114.5915590262, 1));
        c.push_back(curve(sine, 1e6 / 114.5915590262, 1));
        c.push_back(curve([](double x) { return std::cos(x); }, 1e6, 1.3));
        c.push_back(curve(sawtooth, 1e300 / 114.5915590262, 1.8));
        c.push_back(curve([](double x) { return x * x + 2 * x + 2; }, 10, 10));
        c.push_back(curve(sine, 1e6, 1e-5));
        c.push_back({{600, 360, 5880, 5640},
                     {5880, 360, 600, 5640},
                     {3240, 100, 3240, 6800},
                     {3240, 6800, 3240, 100},
                     {100, 3000, 6900, 3000},
                     {6900, 3001, 100, 3001},
                     {-2147483647.0, 2000, 2147483647.0, 2500},
                     {1000, 1000, 1000.4, 1000.2},
                     {2000, -1e9, 2010, 1e9}});
        return c;
    }();
    return all;
}

// The rasteriser as the surface had it before it drew segments by runs:
// one step at a time along the major axis, the pen set up per segment. The
// pictures of Surface::line and LineBatch must stay these, pixel for pixel.
namespace reference {

struct Pen {
    QRgb colour;
    RasterMode mode;
    int width = 1, lead = 0, on = 0, off = 0;
};

Pen devicePen(QRgb colour, RasterMode mode, int widthPixels, LineStyle style, double scale)
{
    Pen pen{colour | 0xff000000, mode};
    pen.width = std::max(1, int(std::lround(widthPixels * scale)));
    pen.lead = int(std::lround((widthPixels / 2) * scale));
    if (widthPixels <= 1 && style != LineStyle::Solid) {
        const bool dash = style == LineStyle::Dash;
        pen.on = std::max(1, int(std::lround((dash ? 18 : 1) * scale)));
        pen.off = std::max(1, int(std::lround((dash ? 6 : 2) * scale)));
    }
    return pen;
}

struct Pixels {
    uchar *bits;
    qsizetype stride;
    int width, height;
};

void put(const Pixels &image, int x, int y, const Pen &pen)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    QRgb &dst = reinterpret_cast<QRgb *>(image.bits + y * image.stride)[x];
    switch (pen.mode) {
    case RasterMode::CopyPen:
        dst = pen.colour | 0xff000000;
        break;
    case RasterMode::Black:
        dst = 0xff000000;
        break;
    case RasterMode::XorPen:
        dst = (pen.colour ^ dst) | 0xff000000;
        break;
    case RasterMode::NotXorPen:
        dst = ~(pen.colour ^ dst) | 0xff000000;
        break;
    }
}

bool clip(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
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

bool dashOn(const Pen &pen, long long step)
{
    if (pen.on == 0)
        return true;
    const long long period = pen.on + pen.off;
    return ((step % period) + period) % period < pen.on;
}

// One segment in device pixels.
void segment(QImage &target, double x1, double y1, double x2, double y2, const Pen &pen)
{
    const Pixels image{target.bits(), target.bytesPerLine(), target.width(), target.height()};
    const double margin = 4 + pen.width;
    const double ox = x1, oy = y1;
    if (!clip(x1, y1, x2, y2, -margin, -margin, image.width + margin, image.height + margin))
        return;
    long long phase = 0;
    if (pen.on > 0) {
        const double skipped = std::floor(std::max(std::abs(x1 - ox), std::abs(y1 - oy)));
        phase = (long long)std::fmod(skipped, double(pen.on + pen.off));
    }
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
        if (!dashOn(pen, phase + k))
            continue;
        const int c = a + k * step;
        const double uc = std::clamp(c + 0.5, uLo, uHi);
        const int row = int(std::floor(v1 + (uc - u1) * slope)) - pen.lead;
        for (int o = 0; o < pen.width; ++o) {
            if (xMajor)
                put(image, c, row + o, pen);
            else
                put(image, row + o, c, pen);
        }
    }
}

// Both layers of a surface, drawn as Surface::line draws.
struct Layers {
    QImage screen, persistent;
    explicit Layers(const Surface &s) : screen(s.screen().copy()), persistent(s.persistentLayer().copy()) {}
    void line(const Surface &s, const Segment &g, QRgb colour)
    {
        const Pen pen = devicePen(colour, s.rasterMode(), s.lineWidth(), s.lineStyle(), s.deviceScale());
        const double f = s.deviceScale() / 15.0;
        if (s.persistence())
            segment(persistent, g.x1 * f, g.y1 * f, g.x2 * f, g.y2 * f, pen);
        segment(screen, g.x1 * f, g.y1 * f, g.x2 * f, g.y2 * f, pen);
    }
};

} // namespace reference

struct PenCase {
    const char *name;
    int width;
    LineStyle style;
    RasterMode mode;
    double scale;
};

// A surface with something on both layers, different on each, so that a
// pen that depends on what lies beneath shows it.
Surface preparedSurface(double scale)
{
    Surface s(windowWidth, windowHeight, white, blue, scale);
    s.setLineWidth(2);
    for (int y = 360; y <= 5640; y += 264)
        s.line(600, y, 5880, y, green);
    s.setPersistence(false);
    s.line(600, 600, 5880, 5400, curveRed);
    s.setPersistence(true);
    return s;
}

long long differentPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    if (a == b)
        return 0;
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class LineBatchPixels : public ::testing::TestWithParam<PenCase> {};

// Every curve drawn by the reference, by Surface::line and by a LineBatch,
// with persistence off (as the plots draw) and on, and every pixel of both
// layers compared.
TEST_P(LineBatchPixels, SameAsOneLineAtATime)
{
    const PenCase &pen = GetParam();
    for (bool persistence : {false, true}) {
        for (size_t i = 0; i < curves().size(); ++i) {
            Surface plain = preparedSurface(pen.scale), batched = preparedSurface(pen.scale);
            for (Surface *s : {&plain, &batched}) {
                s->setPersistence(persistence);
                s->setLineWidth(pen.width);
                s->setLineStyle(pen.style);
                s->setRasterMode(pen.mode);
            }
            reference::Layers expected(plain);
            for (const Segment &g : curves()[i]) {
                expected.line(plain, g, curveRed);
                plain.line(g.x1, g.y1, g.x2, g.y2, curveRed);
            }
            {
                LineBatch batch(batched);
                for (const Segment &g : curves()[i])
                    batch.line(g.x1, g.y1, g.x2, g.y2, curveRed);
            }
            SCOPED_TRACE("curve " + std::to_string(i) + (persistence ? ", persistence on" : ""));
            EXPECT_EQ(differentPixels(plain.screen(), expected.screen), 0);
            EXPECT_EQ(differentPixels(plain.persistentLayer(), expected.persistent), 0);
            EXPECT_EQ(differentPixels(batched.screen(), expected.screen), 0);
            EXPECT_EQ(differentPixels(batched.persistentLayer(), expected.persistent), 0);
            EXPECT_EQ(batched.generation(), plain.generation());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surface, LineBatchPixels,
    ::testing::Values(PenCase{"DashAsThePlotsDraw", 1, LineStyle::Dash, RasterMode::CopyPen, 1},
                      PenCase{"Solid", 1, LineStyle::Solid, RasterMode::CopyPen, 1},
                      PenCase{"Dot", 1, LineStyle::Dot, RasterMode::CopyPen, 1},
                      PenCase{"WideSolid", 3, LineStyle::Solid, RasterMode::CopyPen, 1},
                      PenCase{"BlackMode", 2, LineStyle::Dash, RasterMode::Black, 1},
                      PenCase{"Xor", 1, LineStyle::Solid, RasterMode::XorPen, 1},
                      PenCase{"NotXorDashed", 1, LineStyle::Dash, RasterMode::NotXorPen, 1},
                      PenCase{"DashAtScale2", 1, LineStyle::Dash, RasterMode::CopyPen, 2},
                      PenCase{"DotAtScale1_5", 1, LineStyle::Dot, RasterMode::CopyPen, 1.5},
                      PenCase{"WideAtScale4", 2, LineStyle::Solid, RasterMode::CopyPen, 4},
                      PenCase{"DashAtScale4", 1, LineStyle::Dash, RasterMode::CopyPen, 4}),
    [](const auto &info) { return std::string(info.param.name); });

// A batch follows every change of the pen, the colour and the persistence
// between its segments, in order, as the plain loop would.
TEST(LineBatch, FollowsThePenAsItChanges)
{
    Surface plain = preparedSurface(1), batched = preparedSurface(1);
    const auto &segments = curves()[1];
    const auto setPen = [](Surface &s, size_t i) {
        s.setPersistence(i % 7 < 3);
        s.setLineStyle(i % 5 == 0 ? LineStyle::Solid : LineStyle::Dash);
        s.setLineWidth(i % 11 == 0 ? 2 : 1);
        s.setRasterMode(i % 13 == 0 ? RasterMode::XorPen : RasterMode::CopyPen);
    };
    for (size_t i = 0; i < segments.size(); ++i) {
        setPen(plain, i);
        const Segment &g = segments[i];
        plain.line(g.x1, g.y1, g.x2, g.y2, i % 3 ? curveRed : green);
    }
    {
        LineBatch batch(batched);
        for (size_t i = 0; i < segments.size(); ++i) {
            setPen(batched, i);
            const Segment &g = segments[i];
            batch.line(g.x1, g.y1, g.x2, g.y2, i % 3 ? std::optional<QRgb>(curveRed) : green);
        }
    }
    EXPECT_EQ(differentPixels(batched.screen(), plain.screen()), 0);
    EXPECT_EQ(differentPixels(batched.persistentLayer(), plain.persistentLayer()), 0);
}

// A refused coordinate raises DrawError at its own segment; the segments
// before it are drawn, as the plain loop draws them before it fails.
TEST(LineBatch, RefusedCoordinateThrowsThereAndKeepsWhatCameBefore)
{
    const auto &segments = curves()[1];
    const size_t failing = 1000;
    for (double bad : {2147483648.0, -1e300, std::nan("")}) {
        Surface plain = preparedSurface(1), batched = preparedSurface(1);
        for (Surface *s : {&plain, &batched}) {
            s->setPersistence(false);
            s->setLineStyle(LineStyle::Dash);
        }
        size_t reached = 0;
        try {
            LineBatch batch(batched);
            for (; reached < segments.size(); ++reached) {
                const Segment &g = segments[reached];
                batch.line(g.x1, reached == failing ? bad : g.y1, g.x2, g.y2, curveRed);
            }
        } catch (const forms::DrawError &) {
        }
        EXPECT_EQ(reached, failing);
        for (size_t i = 0; i < failing; ++i)
            plain.line(segments[i].x1, segments[i].y1, segments[i].x2, segments[i].y2, curveRed);
        EXPECT_THROW(plain.line(0, bad, 0, 0, curveRed), forms::DrawError);
        EXPECT_EQ(differentPixels(batched.screen(), plain.screen()), 0);
        EXPECT_EQ(batched.generation(), plain.generation());
    }
}

// A copy of the screen taken while a run is pending is the picture of that
// moment: the batch paints the surface's own layer, not the copy.
TEST(LineBatch, ACopyTakenWhileARunIsPendingKeepsItsPixels)
{
    Surface surface = preparedSurface(1);
    surface.setPersistence(false);
    QImage copy;
    {
        LineBatch batch(surface);
        for (const Segment &g : curves()[1])
            batch.line(g.x1, g.y1, g.x2, g.y2, curveRed);
        copy = surface.screen();
    }
    EXPECT_EQ(differentPixels(copy, preparedSurface(1).screen()), 0);
    EXPECT_GT(differentPixels(surface.screen(), copy), 0);
}

} // namespace
