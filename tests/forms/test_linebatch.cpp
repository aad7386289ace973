#include <forms/errors.h>
#include <forms/surface.h>

#include <gtest/gtest.h>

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

struct Pen {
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

class LineBatchPixels : public ::testing::TestWithParam<Pen> {};

// Every curve drawn both ways, with persistence off (as the plots draw) and
// on, and every pixel of both layers compared.
TEST_P(LineBatchPixels, SameAsOneLineAtATime)
{
    const Pen &pen = GetParam();
    for (bool persistence : {false, true}) {
        for (size_t i = 0; i < curves().size(); ++i) {
            Surface plain = preparedSurface(pen.scale), batched = preparedSurface(pen.scale);
            for (Surface *s : {&plain, &batched}) {
                s->setPersistence(persistence);
                s->setLineWidth(pen.width);
                s->setLineStyle(pen.style);
                s->setRasterMode(pen.mode);
            }
            for (const Segment &g : curves()[i])
                plain.line(g.x1, g.y1, g.x2, g.y2, curveRed);
            {
                LineBatch batch(batched);
                for (const Segment &g : curves()[i])
                    batch.line(g.x1, g.y1, g.x2, g.y2, curveRed);
            }
            SCOPED_TRACE("curve " + std::to_string(i) + (persistence ? ", persistence on" : ""));
            EXPECT_EQ(differentPixels(batched.screen(), plain.screen()), 0);
            EXPECT_EQ(differentPixels(batched.persistentLayer(), plain.persistentLayer()), 0);
            EXPECT_EQ(batched.generation(), plain.generation());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Surface, LineBatchPixels,
                         ::testing::Values(Pen{"DashAsThePlotsDraw", 1, LineStyle::Dash, RasterMode::CopyPen,
                                               1},
                                           Pen{"Solid", 1, LineStyle::Solid, RasterMode::CopyPen, 1},
                                           Pen{"Dot", 1, LineStyle::Dot, RasterMode::CopyPen, 1},
                                           Pen{"WideSolid", 3, LineStyle::Solid, RasterMode::CopyPen, 1},
                                           Pen{"BlackMode", 2, LineStyle::Dash, RasterMode::Black, 1},
                                           Pen{"Xor", 1, LineStyle::Solid, RasterMode::XorPen, 1},
                                           Pen{"NotXorDashed", 1, LineStyle::Dash, RasterMode::NotXorPen, 1},
                                           Pen{"DashAtScale2", 1, LineStyle::Dash, RasterMode::CopyPen, 2},
                                           Pen{"DotAtScale1_5", 1, LineStyle::Dot, RasterMode::CopyPen, 1.5},
                                           Pen{"WideAtScale4", 2, LineStyle::Solid, RasterMode::CopyPen, 4},
                                           Pen{"DashAtScale4", 1, LineStyle::Dash, RasterMode::CopyPen, 4}),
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

} // namespace
