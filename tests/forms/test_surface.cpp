/*
 * Draws lines and circles on a forms::Surface and checks the resulting pixels. Coordinates go in
 * as twips, 15 to a pixel at device scale 1, while the images are read in pixels, so most expected
 * positions are the twips divided by 15. A surface holds two images, the screen and the persistent
 * layer; the persistence setting decides which of them a drawing reaches and what a clear leaves
 * behind. Many tests share the white page of the SurfaceTest fixture, and others build a surface
 * of their own with another background, scale or no picture. Results are compared with lists of
 * pixels, with whole images or with what QPainter does.
 */
#include <forms/errors.h>
#include <forms/surface.h>

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>
#include <vector>

using forms::LineStyle;
using forms::PictureDesign;
using forms::PictureRect;
using forms::RasterMode;
using forms::Surface;

namespace {

// The top byte is the alpha. Pixels of an RGB32 image read back as opaque, so colours compared
// with them need ff there.
constexpr QRgb white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb red = 0xffff0000;
constexpr QRgb curveRed = 0xfffa0000;
constexpr QRgb markerYellow = 0xffffff80;

// The main window's client area: 464 x 455 pixels.
constexpr int windowWidth = 6960;
// In twips: 464 times 15 is 6960 and 455 times 15 is 6825.
constexpr int windowHeight = 6825;

struct Pixel {
    int x, y;
    bool operator==(const Pixel &) const = default;
};

// Goes row by row from the top and from left to right within a row. Tests that compare whole lists
// depend on this order and build their expected pixels in it.
std::vector<Pixel> pixelsOf(const QImage &image, QRgb colour)
{
    std::vector<Pixel> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.push_back({x, y});
    return found;
}

// Walks the size of the first image, so the second must be at least as large.
std::vector<Pixel> differences(const QImage &a, const QImage &b)
{
    std::vector<Pixel> found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found.push_back({x, y});
    return found;
}

// The main window's background picture: white, with a grey-to-black strip
// in the top 22 rows of its three rightmost columns.
constexpr PictureRect kStrip[] = {{463, 0, 1, 22, qRgb(191, 191, 191)},
                                  {464, 0, 1, 22, qRgb(127, 127, 127)},
                                  {465, 0, 1, 22, qRgb(0, 0, 0)}};
// The picture is two columns wider than the window and 17 rows shorter, so the window cuts it on
// the right and shows plain background below it.
constexpr PictureDesign kPicture{466, 438, qRgb(255, 255, 255), kStrip};

class SurfaceTest : public ::testing::Test {
protected:
    // Lines and circles drawn without a colour of their own come out in the blue given here. The
    // surface gets a pointer to the picture, which as a constant at namespace scope outlives it.
    Surface surface{windowWidth, windowHeight, white, blue, 1.0, &kPicture};
    // The empty page as a fresh surface shows it.
    const QImage blank = Surface(windowWidth, windowHeight, white, blue, 1.0, &kPicture).screen();
};

TEST_F(SurfaceTest, ImagesAreRgb32InPixelsOfTheWindow)
{
    EXPECT_EQ(surface.screen().size(), QSize(464, 455));
    EXPECT_EQ(surface.persistentLayer().size(), QSize(464, 455));
    EXPECT_EQ(surface.screen().format(), QImage::Format_RGB32);
    EXPECT_TRUE(surface.persistence());
    EXPECT_EQ(surface.rasterMode(), RasterMode::CopyPen);
    EXPECT_EQ(surface.lineStyle(), LineStyle::Solid);
    EXPECT_EQ(surface.lineWidth(), 1);
}

// Background picture: 466 x 438 white pixels with a grey-to-black strip in the
// top 22 rows of its three rightmost columns. The surface is made wider and
// taller than the picture, on a dark background, so that every edge shows.
struct BackgroundCase {
    const char *name;
    int x, y;
    QRgb expected;
};

class BackgroundPicture : public ::testing::TestWithParam<BackgroundCase> {};

constexpr QRgb darkBackground = 0xff102030;

TEST_P(BackgroundPicture, SurvivesClearsInBothStates)
{
    const BackgroundCase &c = GetParam();
    // 480 by 450 pixels, which leaves 14 columns and 12 rows of dark background beyond the
    // picture.
    Surface s(480 * 15, 450 * 15, darkBackground, blue, 1.0, &kPicture);
    EXPECT_EQ(s.screen().pixel(c.x, c.y), c.expected) << "fresh";
    // The diagonal starts in the corner pixel that the first case reads, so there the clear has to
    // put the picture back and not merely leave it alone.
    s.line(0, 0, 7200, 6750, red);
    s.clear();
    EXPECT_EQ(s.screen().pixel(c.x, c.y), c.expected) << "cleared with persistence on";
    EXPECT_EQ(s.persistentLayer().pixel(c.x, c.y), c.expected);
    s.setPersistence(false);
    // With persistence off this line reaches the screen only, and the clear has to bring the
    // picture back from the persistent layer.
    s.line(0, 0, 7200, 6750, red);
    s.clear();
    EXPECT_EQ(s.screen().pixel(c.x, c.y), c.expected) << "cleared with persistence off";
}

INSTANTIATE_TEST_SUITE_P(Surface, BackgroundPicture,
                         ::testing::Values(BackgroundCase{"TopLeftIsWhite", 0, 0, white},
                                           BackgroundCase{"LastWhiteColumnBeforeStrip", 462, 0, white},
                                           BackgroundCase{"StripLightGrey", 463, 0, 0xffbfbfbf},
                                           BackgroundCase{"StripMidGrey", 464, 10, 0xff7f7f7f},
                                           BackgroundCase{"StripBlackLastRow", 465, 21, 0xff000000},
                                           BackgroundCase{"BelowStripWhite", 465, 22, white},
                                           BackgroundCase{"RightOfPictureBackground", 466, 0, darkBackground},
                                           BackgroundCase{"BottomRowOfPictureWhite", 100, 437, white},
                                           BackgroundCase{"BelowPictureBackground", 100, 438,
                                                          darkBackground}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, StripIsClippedToTheWindowWidth)
{
    // Column 463 is the last one of the window and the first one of the strip; the two darker
    // columns lie beyond the edge.
    EXPECT_EQ(surface.screen().pixel(463, 0), 0xffbfbfbf);
    EXPECT_EQ(surface.screen().pixel(463, 22), white);
}

TEST_F(SurfaceTest, PersistenceOnDrawsOnBothLayers)
{
    // Covers pixel columns 40 to 392 in row 24, since 360 / 15 is 24; the test reads column 100 as
    // a sample.
    surface.line(600, 360, 5880, 360);
    EXPECT_EQ(surface.screen().pixel(100, 24), blue);
    EXPECT_EQ(surface.persistentLayer().pixel(100, 24), blue);
}

TEST_F(SurfaceTest, PersistenceOffDrawsOnTheScreenOnly)
{
    surface.setPersistence(false);
    surface.line(600, 360, 5880, 360);
    EXPECT_EQ(surface.screen().pixel(100, 24), blue);
    EXPECT_EQ(surface.persistentLayer(), blank);
}

TEST_F(SurfaceTest, ClearWithPersistenceOffKeepsOnlyThePersistentLayer)
{
    surface.line(600, 360, 5880, 360); // graph paper
    surface.setPersistence(false);
    surface.line(600, 1500, 5880, 1500, curveRed); // a curve
    ASSERT_EQ(surface.screen().pixel(100, 100), curveRed);
    // Taken before the clear, so that the layer is compared with its earlier state and not with
    // itself.
    const QImage paper = surface.persistentLayer();

    surface.clear();
    // The clear copies the layer over the screen: the line in row 24 is in both, while the curve
    // in row 100 was on the screen only and disappears.
    EXPECT_EQ(surface.screen(), paper);
    EXPECT_EQ(surface.persistentLayer(), paper);
    EXPECT_EQ(surface.screen().pixel(100, 24), blue);
    EXPECT_EQ(surface.screen().pixel(100, 100), white);

    // The layer survives a second clear and a new curve after it.
    surface.line(600, 1500, 5880, 1500, curveRed);
    surface.clear();
    EXPECT_EQ(surface.screen(), paper);
}

TEST_F(SurfaceTest, ClearWithPersistenceOnEmptiesBoth)
{
    surface.line(600, 360, 5880, 360);
    surface.setPersistence(false);
    surface.line(600, 1500, 5880, 1500, curveRed);
    // What counts is the setting at the time of the clear, not the one under which the lines were
    // drawn. With persistence on again, both the line of the layer and the transient curve go.
    surface.setPersistence(true);
    surface.clear();
    EXPECT_EQ(surface.screen(), blank);
    EXPECT_EQ(surface.persistentLayer(), blank);
}

TEST_F(SurfaceTest, TransientDrawingGoesOverThePersistentLayer)
{
    surface.line(3240, 360, 3240, 5640, red);
    surface.setPersistence(false);
    surface.setRasterMode(RasterMode::XorPen);
    surface.line(600, 3000, 5880, 3000, markerYellow);
    // Where the XOR line crosses the red line it reads red XOR yellow.
    EXPECT_EQ(surface.screen().pixel(216, 200), (red ^ markerYellow) | 0xff000000);
    EXPECT_EQ(surface.screen().pixel(100, 200), 0xff00007f);
}

// The counter has to grow even when no pixel changes, as for the line far outside the window. How
// much it grows by is left open.
TEST_F(SurfaceTest, GenerationCountsEveryDrawAndClear)
{
    quint64 last = surface.generation();
    const auto advanced = [&] {
        const bool more = surface.generation() > last;
        // Moves the mark on, so the next check sees only the calls made after this one.
        last = surface.generation();
        return more;
    };
    surface.line(0, 0, 10, 10);
    EXPECT_TRUE(advanced()) << "line";
    surface.line(-1e9, -1e9, -1e9, -2e9);
    EXPECT_TRUE(advanced()) << "line outside the window";
    surface.circle(3240, 3000, 50);
    EXPECT_TRUE(advanced()) << "circle";
    surface.clear();
    EXPECT_TRUE(advanced()) << "clear";
    surface.setPersistence(false);
    surface.clear();
    EXPECT_TRUE(advanced()) << "clear with persistence off";
    surface.setDeviceScale(2);
    EXPECT_TRUE(advanced()) << "device scale";
}

// The trace marker: RGB(255, 255, 128) with the XOR pen shows RGB(0, 0, 127)
// on white, and drawing it twice restores every pixel.
TEST_F(SurfaceTest, XorMarkerReadsDarkBlueOnWhiteAndStaysOpaque)
{
    surface.setRasterMode(RasterMode::XorPen);
    surface.line(600, 1500, 5880, 1500, markerYellow);
    EXPECT_EQ(surface.screen().pixel(200, 100), qRgb(0, 0, 127));
    // A plain XOR of two opaque colours would leave the alpha at 0, so the surface has to keep it
    // at ff.
    EXPECT_EQ(qAlpha(surface.screen().pixel(200, 100)), 0xff);

    surface.circle(3240, 3000, 50, markerYellow);
    const auto marker = pixelsOf(surface.screen(), qRgb(0, 0, 127));
    EXPECT_GT(marker.size(), 12u);
}

// Prepares a page with lines of several colours, because XOR must restore what lies under the
// marker whatever it is. The order in SetUp matters: the paper is drawn with persistence on, the
// curve with it off, and the image is saved last. The tests start with the XOR pen, a width of 1
// and the dash style.
class XorTwice : public SurfaceTest {
protected:
    void SetUp() override
    {
        // Graph paper and a curve under the marker, as when tracing.
        surface.setLineWidth(2);
        surface.line(600, 360, 5880, 360);
        surface.line(600, 360, 600, 5640);
        surface.setLineWidth(1);
        surface.setLineStyle(LineStyle::Dot);
        // Twenty-one red lines, 264 twips apart, from 600 to 5880.
        for (int x = 600; x <= 5880; x += 264)
            surface.line(x, 360, x, 5640, red);
        surface.setPersistence(false);
        surface.setLineStyle(LineStyle::Dash);
        // A straight curve in steps of one twip, falling by half a twip each. It passes through
        // (3240, 3000) and (3504, 2868), which the tests use as centres of markers lying on it.
        for (int i = 0; i < 5280; ++i) {
            const double x0 = 600 + i, x1 = 601 + i;
            surface.line(x0, 3000 - (x0 - 3240) / 2, x1, 3000 - (x1 - 3240) / 2, curveRed);
        }
        surface.setRasterMode(RasterMode::XorPen);
        before = surface.screen();
    }
    QImage before;
};

// Two equal XORs cancel only if both drawings choose the same pixels and neither touches a pixel
// twice. A pixel hit twice within one circle would already be back to its old colour, leaving a
// hole in the marker.
TEST_F(XorTwice, CircleRestoresEveryPixel)
{
    // On the paper, on the curve, across the window's edges, far outside.
    const double centres[][2] = {{3240, 3000}, {3504, 2868},  {600, 360}, {0, 0},
                                 {6960, 6825}, {3240, -3600}, {3240, 20}};
    for (const auto &c : centres) {
        surface.circle(c[0], c[1], 50, markerYellow);
        surface.circle(c[0], c[1], 50, markerYellow);
        EXPECT_TRUE(differences(surface.screen(), before).empty()) << c[0] << ", " << c[1];
    }
}

// Moves the marker as tracing does: erase at the old place by drawing again, then draw at the new
// one. Coming back to the first centre must give the same image as the first drawing.
TEST_F(XorTwice, MovingMarkerLeavesOnlyTheLastOne)
{
    surface.circle(3240, 3000, 50, markerYellow);
    const QImage one = surface.screen();
    surface.circle(3240, 3000, 50, markerYellow);
    surface.circle(3504, 2868, 50, markerYellow);
    surface.circle(3504, 2868, 50, markerYellow);
    surface.circle(3240, 3000, 50, markerYellow);
    EXPECT_EQ(surface.screen(), one);
}

TEST_F(XorTwice, LinesOfEveryWidthAndStyleRestoreEveryPixel)
{
    for (int width : {1, 2, 3})
        for (LineStyle style : {LineStyle::Solid, LineStyle::Dash, LineStyle::Dot}) {
            surface.setLineWidth(width);
            surface.setLineStyle(style);
            for (int twice = 0; twice < 2; ++twice) {
                surface.line(100, 100, 6000, 4000, markerYellow);
                // Enters and leaves the window far from its ends, so the clipped part has to come
                // out the same both times.
                surface.line(3000, -1e9, 3100, 1e9, markerYellow);
                // Shorter than a pixel: both ends fall in column 222 and row 148.
                surface.line(3333.3, 2222.2, 3333.8, 2222.4, markerYellow);
            }
            EXPECT_TRUE(differences(surface.screen(), before).empty()) << width << int(style);
        }
}

TEST_F(XorTwice, WideCircleRestoresEveryPixel)
{
    surface.setLineWidth(3);
    surface.circle(3240, 3000, 50, markerYellow);
    // Shows that the first circle drew something; without this, a circle that draws nothing would
    // pass the check below.
    EXPECT_FALSE(differences(surface.screen(), before).empty());
    surface.circle(3240, 3000, 50, markerYellow);
    EXPECT_TRUE(differences(surface.screen(), before).empty());
}

// The XOR outline touches each pixel once: it covers exactly the pixels that
// the copy pen paints.
TEST_F(SurfaceTest, XorCircleCoversTheSamePixelsAsACopyCircle)
{
    surface.circle(3247, 3003, 50, markerYellow);
    const auto copied = pixelsOf(surface.screen(), markerYellow);
    // Persistence is on, so this leaves the empty page, and the second circle again falls on
    // white. Yellow XOR white is the dark blue looked for below.
    surface.clear();
    surface.setRasterMode(RasterMode::XorPen);
    surface.circle(3247, 3003, 50, markerYellow);
    EXPECT_EQ(pixelsOf(surface.screen(), qRgb(0, 0, 127)), copied);
}

TEST_F(SurfaceTest, CircleOutlineLiesOnItsRadius)
{
    const double cx = 3247, cy = 3003, r = 50; // in pixels: (216.47, 200.2), radius 3.33
    surface.circle(cx, cy, r, markerYellow);
    const auto outline = pixelsOf(surface.screen(), markerYellow);
    ASSERT_FALSE(outline.empty());
    for (const Pixel &p : outline) {
        // Measures from the middle of the pixel, hence the added half.
        const double d = std::hypot(p.x + 0.5 - cx / 15, p.y + 0.5 - cy / 15);
        EXPECT_NEAR(d, r / 15, 0.75) << p.x << ", " << p.y;
    }
    // Closed: filling from the centre through edge-sharing neighbours stays
    // inside the outline.
    std::vector<Pixel> todo{{216, 200}};
    // One flag for each pixel of the window, row after row, so that the fill visits none twice and
    // comes to an end.
    std::vector<bool> seen(464 * 455);
    while (!todo.empty()) {
        const Pixel p = todo.back();
        todo.pop_back();
        if (seen[p.y * 464 + p.x] || surface.screen().pixel(p.x, p.y) == markerYellow)
            continue;
        seen[p.y * 464 + p.x] = true;
        // Stops the test at the first pixel that lies beyond the radius. A gap in the outline
        // therefore shows as a failure here, long before the fill could run past the edges of the
        // window and of the flags.
        ASSERT_LT(std::hypot(p.x + 0.5 - cx / 15, p.y + 0.5 - cy / 15), r / 15) << p.x << ", " << p.y;
        // Only neighbours sharing an edge are followed, so an outline whose pixels touch at their
        // corners counts as closed.
        for (Pixel n : {Pixel{p.x + 1, p.y}, Pixel{p.x - 1, p.y}, Pixel{p.x, p.y + 1}, Pixel{p.x, p.y - 1}})
            todo.push_back(n);
    }
    EXPECT_EQ(surface.screen().pixel(216, 200), white) << "an outline, not a disc";
}

// The marker drawn with the dashed pen left by the graph paper: a ring with
// a gap, at every device scale.
TEST(SurfaceCircle, DashedCircleIsMostlyDrawnAtEveryScale)
{
    for (qreal scale : {1.0, 2.0}) {
        // Counts the yellow pixels of one circle on a fresh surface, so that the two styles do not
        // overlap.
        const auto outline = [scale](LineStyle style) {
            Surface s(windowWidth, windowHeight, white, blue, scale);
            s.setLineStyle(style);
            s.circle(3240, 3000, 50, markerYellow);
            return pixelsOf(s.screen(), markerYellow).size();
        };
        const auto solid = outline(LineStyle::Solid), dashed = outline(LineStyle::Dash);
        EXPECT_LT(dashed, solid) << scale;
        EXPECT_GT(dashed, solid / 2) << scale;
    }
}

// Each raster mode against QPainter's own raster operations on one pixel.
struct RasterCase {
    const char *name;
    RasterMode mode;
    QRgb source, destination;
};

class RasterModes : public ::testing::TestWithParam<RasterCase> {};

// Paints a single pixel with Qt's own operation for the mode and returns what it shows, which
// serves as the expected value.
QRgb qpainterResult(const RasterCase &c)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(c.destination);
    QPainter p(&pixel);
    switch (c.mode) {
    case RasterMode::CopyPen:
        // QColor takes only red, green and blue from the number and makes the colour opaque.
        p.fillRect(0, 0, 1, 1, QColor(c.source));
        break;
    case RasterMode::Black:
        // The source colour plays no part in this mode, which two of the cases check by passing
        // blue and red.
        p.fillRect(0, 0, 1, 1, Qt::black);
        break;
    case RasterMode::XorPen:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(0, 0, 1, 1, QColor(c.source));
        break;
    case RasterMode::NotXorPen:
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.fillRect(0, 0, 1, 1, QColor(c.source));
        break;
    }
    // Painting has to be finished before the image is read.
    p.end();
    return pixel.pixel(0, 0);
}

TEST_P(RasterModes, MatchQPainterAndStayOpaque)
{
    const RasterCase &c = GetParam();
    // The destination colour serves as the background, so the line falls on it without anything
    // being drawn first.
    Surface s(windowWidth, windowHeight, c.destination, blue);
    s.setRasterMode(c.mode);
    s.line(6000, 6600, 6900, 6600, c.source); // below the background picture
    // The line runs from column 400 to 460 in row 440, and this is a pixel within it.
    const QRgb drawn = s.screen().pixel(420, 440);
    EXPECT_EQ(drawn, qpainterResult(c));
    EXPECT_EQ(qAlpha(drawn), 0xff);
}

INSTANTIATE_TEST_SUITE_P(
    Surface, RasterModes,
    ::testing::Values(RasterCase{"CopyRedOnWhite", RasterMode::CopyPen, red, white},
                      RasterCase{"BlackModeIgnoresColour", RasterMode::Black, blue, white},
                      RasterCase{"BlackModeOnBlack", RasterMode::Black, red, 0xff000000},
                      RasterCase{"XorMarkerOnWhite", RasterMode::XorPen, markerYellow, white},
                      RasterCase{"XorMarkerOnRedGrid", RasterMode::XorPen, markerYellow, red},
                      RasterCase{"XorMarkerOnBlueFrame", RasterMode::XorPen, markerYellow, blue},
                      RasterCase{"XorOnBlack", RasterMode::XorPen, 0xff123456, 0xff000000},
                      RasterCase{"NotXorBlackOnWhite", RasterMode::NotXorPen, 0xff000000, white},
                      RasterCase{"NotXorBlackOnRed", RasterMode::NotXorPen, 0xff000000, red},
                      RasterCase{"NotXorColourOnColour", RasterMode::NotXorPen, 0xff123456, 0xff654321}),
    [](const auto &info) { return std::string(info.param.name); });

// NOT XOR with black inverts the destination: white ffffff becomes 000000, and the green 008000
// becomes ff7fff, or (255, 127, 255). The vertical line runs down column 100 and crosses the green
// one in row 100.
TEST(SurfaceRaster, NotXorBlackShowsBlackOnWhiteAndInvertsColour)
{
    Surface s(windowWidth, windowHeight, white, blue);
    s.line(600, 1500, 5880, 1500, qRgb(0, 128, 0));
    s.setRasterMode(RasterMode::NotXorPen);
    s.line(1500, 600, 1500, 5880, qRgb(0, 0, 0));
    EXPECT_EQ(s.screen().pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(s.screen().pixel(100, 100), qRgb(255, 127, 255));
}

// The pen's width and style, on a horizontal line from x 600 to 5880 twips
// (pixels 40 to 392) at y 1500 (pixel row 100).
TEST_F(SurfaceTest, WideDashedLineIsDrawnSolid)
{
    surface.setLineWidth(2);
    surface.setLineStyle(LineStyle::Dash);
    surface.line(600, 1500, 5880, 1500);
    for (int x = 40; x <= 392; ++x) {
        EXPECT_EQ(surface.screen().pixel(x, 99), blue) << x;
        EXPECT_EQ(surface.screen().pixel(x, 100), blue) << x;
    }
    EXPECT_EQ(surface.screen().pixel(200, 98), white);
    EXPECT_EQ(surface.screen().pixel(200, 101), white);
}

struct StyleCase {
    const char *name;
    LineStyle style;
};

class ThinLineStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ThinLineStyles, BrokenByShortGaps)
{
    Surface s(windowWidth, windowHeight, white, blue);
    s.setLineStyle(GetParam().style);
    s.line(600, 1500, 5880, 1500);
    int drawn = 0, gap = 0, longestGap = 0;
    for (int x = 40; x <= 392; ++x) {
        const bool on = s.screen().pixel(x, 100) == blue;
        drawn += on;
        // Counts the undrawn pixels in a row and starts again at each drawn one, so longestGap
        // ends as the widest break in the pattern.
        gap = on ? 0 : gap + 1;
        longestGap = std::max(longestGap, gap);
        EXPECT_EQ(s.screen().pixel(x, 99), white);
    }
    // Columns 40 to 392 are 353 pixels. More than a quarter of them must be drawn, but not all.
    // The exact pattern is left open.
    EXPECT_GT(drawn, 353 / 4);
    EXPECT_LT(drawn, 353);
    EXPECT_GE(longestGap, 1);
    EXPECT_LE(longestGap, 8);
}

INSTANTIATE_TEST_SUITE_P(Surface, ThinLineStyles,
                         ::testing::Values(StyleCase{"Dash", LineStyle::Dash},
                                           StyleCase{"Dot", LineStyle::Dot}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, DashAndDotDiffer)
{
    surface.setLineStyle(LineStyle::Dash);
    surface.line(600, 1500, 5880, 1500);
    surface.setLineStyle(LineStyle::Dot);
    surface.line(600, 3000, 5880, 3000);
    // The two lines lie in rows 100 and 200 and cover the same columns, so their counts compare
    // directly.
    int dashes = 0, dots = 0;
    for (int x = 40; x <= 392; ++x) {
        dashes += surface.screen().pixel(x, 100) == blue;
        dots += surface.screen().pixel(x, 200) == blue;
    }
    EXPECT_GT(dashes, dots);
}

// A curve of half-twip segments, as Plot function draws at a large scale:
// every point of the curve sets its pixel, and the line is unbroken even
// though each dashed segment starts its pattern afresh.
TEST_F(SurfaceTest, HalfTwipSegmentsShowAsAContinuousCurve)
{
    surface.setPersistence(false);
    surface.setLineStyle(LineStyle::Dash);
    // Swings between y 1000 and 5000 and so stays inside the window. Its slope is at most 2.5, so
    // a step of half a twip in x moves y by no more than 1.25 twips, well under a pixel.
    const auto curve = [](double x) { return 3000 - 2000 * std::sin((x - 3240) / 800); };
    double lastX = 600, lastY = curve(600);
    // The first point is at x 600, which is column 40.
    std::vector<Pixel> points{{40, int(std::floor(lastY / 15))}};
    // 10560 steps of half a twip cover the 5280 twips from 600 to 5880.
    for (int i = 1; i <= 10560; ++i) {
        const double x = 600 + i * 0.5, y = curve(x);
        surface.line(lastX, lastY, x, y, curveRed);
        points.push_back({int(std::floor(x / 15)), int(std::floor(y / 15))});
        lastX = x;
        lastY = y;
    }
    for (const Pixel &p : points)
        ASSERT_EQ(surface.screen().pixel(p.x, p.y), curveRed) << p.x << ", " << p.y;
    // Nothing beyond the points' own pixels and the steps between them.
    const auto drawn = pixelsOf(surface.screen(), curveRed);
    for (const Pixel &d : drawn) {
        // Accepts a drawn pixel if it is one of the points' pixels or one of the eight around it.
        const bool nearPoint = std::any_of(points.begin(), points.end(), [&](const Pixel &p) {
            return std::abs(p.x - d.x) <= 1 && std::abs(p.y - d.y) <= 1;
        });
        EXPECT_TRUE(nearPoint) << d.x << ", " << d.y;
    }
}

TEST_F(SurfaceTest, SegmentShorterThanAPixelSetsItsPixel)
{
    // Both ends lie in the same pixel, as 100 / 15 and 100.5 / 15 both round down to 6.
    surface.line(100, 100, 100.5, 100.2);
    EXPECT_EQ(surface.screen().pixel(6, 6), blue);
    surface.setLineStyle(LineStyle::Dot);
    // A line of no length still sets the pixel of its point, and the dot style must not begin with
    // a gap there.
    surface.line(1000, 1000, 1000, 1000);
    EXPECT_EQ(surface.screen().pixel(66, 66), blue);
    EXPECT_EQ(pixelsOf(surface.screen(), blue).size(), 2u);
}

// Coordinates the surface refuses: they raise DrawError and draw nothing.
struct BadCoordinate {
    const char *name;
    double value;
};

class RefusedCoordinates : public ::testing::TestWithParam<BadCoordinate> {};

// Puts the bad value into each coordinate of a line and a circle, and into the radius, one at a
// time. It runs under both settings because persistence decides which images a drawing would have
// reached. The lines drawn first make an unwanted clear visible too.
TEST_P(RefusedCoordinates, ThrowAndLeaveBothImagesUnchanged)
{
    const double v = GetParam().value;
    Surface s(windowWidth, windowHeight, white, blue);
    s.line(600, 360, 5880, 360);
    s.setPersistence(false);
    s.line(600, 1500, 5880, 1500, curveRed);
    const QImage screen = s.screen(), persistent = s.persistentLayer();

    for (bool persistence : {false, true}) {
        s.setPersistence(persistence);
        EXPECT_THROW(s.line(v, 3000, 3240, 3000), forms::DrawError);
        EXPECT_THROW(s.line(3240, v, 3240, 3000), forms::DrawError);
        EXPECT_THROW(s.line(3240, 3000, v, 3000), forms::DrawError);
        EXPECT_THROW(s.line(3240, 3000, 3240, v), forms::DrawError);
        EXPECT_THROW(s.circle(v, 3000, 50), forms::DrawError);
        EXPECT_THROW(s.circle(3240, v, 50), forms::DrawError);
        EXPECT_THROW(s.circle(3240, 3000, v), forms::DrawError);
        EXPECT_EQ(s.screen(), screen);
        EXPECT_EQ(s.persistentLayer(), persistent);
    }
}

// The first two values lie just beyond the signed 32-bit range. LargestCoordinatesAreAccepted
// takes 2147483647 with either sign; what happens at -2147483648 itself is not fixed by these
// tests.
INSTANTIATE_TEST_SUITE_P(
    Surface, RefusedCoordinates,
    ::testing::Values(BadCoordinate{"TwoToThe31", 2147483648.0},
                      BadCoordinate{"MinusTwoToThe31Minus1", -2147483649.0}, BadCoordinate{"Huge", 1e300},
                      BadCoordinate{"MinusHuge", -1e300},
                      BadCoordinate{"NotANumber", std::numeric_limits<double>::quiet_NaN()},
                      BadCoordinate{"Infinite", std::numeric_limits<double>::infinity()},
                      BadCoordinate{"MinusInfinite", -std::numeric_limits<double>::infinity()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, LargestCoordinatesAreAccepted)
{
    EXPECT_NO_THROW(surface.line(2147483647.0, -2147483647.0, -2147483647.0, 2147483647.0));
    EXPECT_NO_THROW(surface.circle(2147483647.0, -2147483647.0, 2147483647.0));
}

// The line has to be cut at the top edge without its column shifting: column 216 from row 0 down
// to row 200, where it starts, and no other pixel.
TEST_F(SurfaceTest, SegmentFromFarOutsideDrawsItsVisiblePartOnly)
{
    // The farthest point the surface accepts, 143 million pixels up.
    surface.line(3240, 3000, 3240, -2147483647.0);
    std::vector<Pixel> expected;
    for (int y = 0; y <= 200; ++y)
        expected.push_back({216, y});
    EXPECT_EQ(pixelsOf(surface.screen(), blue), expected);
}

TEST_F(SurfaceTest, DiagonalBetweenFarPointsFollowsTheLine)
{
    const double far = 2e9;
    surface.line(-far, -far, far, far); // y = x through the window
    const auto drawn = pixelsOf(surface.screen(), blue);
    for (const Pixel &p : drawn)
        EXPECT_LE(std::abs(p.x - p.y), 1) << p.x << ", " << p.y;
    // The window is 455 pixels high, so the diagonal leaves it at the bottom after column 454.
    for (int x = 0; x < 455; ++x)
        EXPECT_EQ(surface.screen().pixel(x, x), blue) << x;
    // Two pixels per row at most, so the line may have steps but no extra thickness.
    EXPECT_LE(drawn.size(), 2u * 455);
}

struct OutsideCase {
    const char *name;
    double x1, y1, x2, y2;
};

class SegmentsOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(SegmentsOutside, DrawNothing)
{
    const OutsideCase &c = GetParam();
    Surface s(windowWidth, windowHeight, white, blue);
    const QImage before = s.screen();
    // A width of 3 would show a line that strays to just beside the window.
    s.setLineWidth(3);
    s.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.screen(), before);
}

// The case that passes the corner has ends whose bounding box contains the window, while the line
// itself stays about 2e9 twips from it along x + y. Comparing the ends with the window's edges is
// therefore not enough to reject it.
INSTANTIATE_TEST_SUITE_P(Surface, SegmentsOutside,
                         ::testing::Values(OutsideCase{"AboveTheWindow", 0, -3600, 6960, -3600},
                                           OutsideCase{"FarLeftVertical", -1e9, -1e9, -1e9, 1e9},
                                           OutsideCase{"FarRightAtTheLimit", 2147483647.0, 0, 2147483647.0,
                                                       6000},
                                           OutsideCase{"PassingTheCornerFarAway", -2e9, 1e6, 1e6, -2e9},
                                           OutsideCase{"BelowTheWindow", 3240, 7200, 3240, 2e9}),
                         [](const auto &info) { return std::string(info.param.name); });

// The first three circles lie wholly outside; the rightmost point of the third is at x -1e9. The
// last one surrounds the window, and since only the outline is drawn, nothing may appear.
TEST_F(SurfaceTest, CircleFarOutsideDrawsNothing)
{
    surface.circle(3240, -3600, 50);
    surface.circle(1e9, 1e9, 50);
    surface.circle(-2e9, 3000, 1e9);
    surface.circle(3240, 3000, 2e9); // the whole window inside it
    EXPECT_EQ(surface.screen(), blank);
}

// The window's farthest column is 3720 twips from the centre. There the circle drops by 3720
// squared over twice the radius, about 0.0035 twips, so the whole of row 200 and nothing else is
// expected.
TEST_F(SurfaceTest, HugeCircleIsStraightAcrossTheWindow)
{
    // Its top touches y 3007.5, the middle of row 200; its sag across the window is far
    // below a pixel.
    const double r = 2e9;
    surface.circle(3240, 3007.5 + r, r);
    std::vector<Pixel> expected;
    for (int x = 0; x < 464; ++x)
        expected.push_back({x, 200});
    EXPECT_EQ(pixelsOf(surface.screen(), blue), expected);
}

// At device scale 2 the images are twice the size and show what scale 1
// shows, each pixel as a 2 x 2 block, for lines along the pixel grid.
TEST(SurfaceScale, TwiceTheScaleIsTheSamePictureTwiceTheSize)
{
    // Ends with a transient curve, so the screen and the persistent layer differ and each is
    // compared by itself.
    const auto draw = [](Surface &s) {
        s.setLineWidth(2);
        s.line(600, 360, 5880, 360);
        s.line(600, 360, 600, 5640);
        s.setLineWidth(1);
        s.setLineStyle(LineStyle::Solid);
        s.line(3240, 600, 3240, 3000, red);
        s.setPersistence(false);
        s.line(600, 4500, 5880, 4500, curveRed);
    };
    Surface one(windowWidth, windowHeight, white, blue);
    Surface two(windowWidth, windowHeight, white, blue, 2.0);
    draw(one);
    draw(two);
    ASSERT_EQ(two.screen().size(), QSize(928, 910));
    // FastTransformation repeats the nearest pixel and mixes no colours, which gives exact 2 x 2
    // blocks.
    EXPECT_EQ(two.screen(), one.screen().scaled(928, 910, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(two.persistentLayer(),
              one.persistentLayer().scaled(928, 910, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(two.screen().pixel(432, 80), red);
    // The line ends at y 3000, pixel 200 at scale 1, which becomes rows 400 and 401; this is the
    // last pixel of that block.
    EXPECT_EQ(two.screen().pixel(433, 401), red);
    // The point is given in twips, so the same call finds the same place at either scale.
    EXPECT_EQ(two.pixelAt(3240, 3000), red);
    EXPECT_EQ(one.pixelAt(3240, 3000), red);
}

// A change of scale discards what was drawn: the screen equals that of a new surface at scale 2,
// without the line. A caller has to draw its content again.
TEST(SurfaceScale, SettingTheScaleRebuildsBothLayers)
{
    Surface s(windowWidth, windowHeight, white, blue);
    s.line(600, 360, 5880, 360);
    s.setDeviceScale(2);
    EXPECT_EQ(s.deviceScale(), 2.0);
    EXPECT_EQ(s.persistentLayer().size(), QSize(928, 910));
    EXPECT_EQ(s.screen(), Surface(windowWidth, windowHeight, white, blue, 2.0).screen());
    // One point is a block of 2 x 2 pixels at this scale: columns 432 and 433 in rows 400 and 401.
    s.line(3240, 3000, 3240, 3000);
    EXPECT_EQ(s.screen().pixel(432, 400), blue);
    EXPECT_EQ(s.screen().pixel(433, 401), blue);
    EXPECT_EQ(s.screen().pixel(434, 400), white);
}

TEST_F(SurfaceTest, PixelAtReadsTheScreenUnderThePoint)
{
    surface.setPersistence(false);
    surface.line(3240, 3000, 3240, 3000, curveRed);
    EXPECT_EQ(surface.pixelAt(3240, 3000), curveRed);
    // A pixel covers the twips from its left edge up to, but not including, the next one: 3254.9 /
    // 15 is 216.99 and still column 216, while 3255 is column 217.
    EXPECT_EQ(surface.pixelAt(3254.9, 3014.9), curveRed);
    EXPECT_EQ(surface.pixelAt(3255, 3000), white);
    EXPECT_EQ(surface.pixelAt(3225, 3000), white);
    EXPECT_EQ(surface.pixelAt(6959, 0), 0xffbfbfbf);
    // Zero cannot be mistaken for a colour on the screen, since a drawn or empty pixel is opaque
    // and has ff in its alpha.
    EXPECT_EQ(surface.pixelAt(-1, 0), 0u) << "outside the window: no pixel";
    // Unlike line and circle, which raise DrawError for such a value, reading a pixel there just
    // gives 0.
    EXPECT_EQ(surface.pixelAt(0, 1e300), 0u);
}

} // namespace
