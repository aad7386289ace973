/*
 * Renders the program's SVG pictures from the resources and judges them by their pixels: size,
 * opacity, colour, shape and the direction they point. Tables supply file names, resourcePath()
 * turns them into resource paths, render() draws into an ARGB image, and small predicates such as
 * isWhite() and isDark() classify the pixels to be counted. The limits are loose, so a picture can
 * be redrawn a little without failing. The window icon is also compared with its PNG renderings.
 */
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

// Renders a picture the way a picture box shows it: at its own size, on transparency.
QImage render(const QString &path, QSize size)
{
    QSvgRenderer renderer(path);
    // A picture that cannot be loaded gives a null image of 0 by 0, over which the counting loops
    // below find nothing.
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing them leaves alpha 0 wherever the picture draws
    // nothing, which the opacity checks rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int distinctColours(const QImage &image)
{
    // Alpha counts as part of the colour, and an evenly filled or fully transparent image gives 1,
    // which is why the tests ask for at least 2.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

bool isWhite(QRgb pixel)
{
    // A transparent pixel is not white, so to inkAtEnds() it would be ink under NotWhite; the
    // pictures measured that way are the ones checked to be opaque.
    return qAlpha(pixel) == 255 && qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

bool isDark(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 64;
}

// Dark suits the triangle buttons, whose grey face would count as ink under NotWhite.
enum class Ink { NotWhite, Dark };

// How many ink pixels lie within two pixels of the picture's extreme in the
// direction `dir`, and how many within two pixels of the opposite extreme. Whatever
// points (a triangle's apex, an arrow's tip, a fingertip) is narrow at its front
// and broad at its back.
struct Ends {
    int front = 0;
    int back = 0;
};

// Projects each inked pixel on the direction, first to find the extremes and then to count what
// lies near them. The direction must not be zero and the area must lie inside the image; without
// any ink both counts stay 0.
Ends inkAtEnds(const QImage &image, QRect area, Ink ink, QPointF dir)
{
    const double length = std::hypot(dir.x(), dir.y());
    // Brought to length 1 so that the 2.0 below means pixels on a slant as well: (1, 1) has length
    // 1.41.
    const QPointF d(dir.x() / length, dir.y() / length);
    auto inked = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return ink == Ink::Dark ? isDark(p) : !isWhite(p);
    };
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(x, y)) {
                // Distance of the pixel's centre along the direction. Pointing up, (0, -1), row 3
                // gives -3.5 and row 27 gives -27.5, so the top row is the front.
                const double s = (x + 0.5) * d.x() + (y + 0.5) * d.y();
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
    Ends ends;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inked(x, y)) {
                const double s = (x + 0.5) * d.x() + (y + 0.5) * d.y();
                // A bool adds 0 or 1. With the top ink in row 3, hi is -3.5 and rows 3 to 5 are
                // counted.
                ends.front += s >= hi - 2.0;
                ends.back += s <= lo + 2.0;
            }
    return ends;
}

struct Picture {
    const char *name;
    QSize size;
};

const Picture pictures[] = {
    {"icon.svg", {32, 32}},           {"pointer-downright.svg", {32, 32}},
    {"pointer-upleft.svg", {32, 32}}, {"pointer-upright.svg", {32, 32}},
    {"arrow-up.svg", {32, 32}},       {"arrow-right.svg", {32, 32}},
    {"triangle-up.svg", {32, 32}},    {"triangle-down.svg", {32, 32}},
    {"triangle-left.svg", {32, 32}},  {"triangle-right.svg", {32, 32}},
    {"hand-left.svg", {32, 27}},
};

// The tutorial pointers, the purple arrows and the hand sit on white picture boxes.
const Picture whiteBacked[] = {
    {"pointer-downright.svg", {32, 32}}, {"pointer-upleft.svg", {32, 32}}, {"pointer-upright.svg", {32, 32}},
    {"arrow-up.svg", {32, 32}},          {"arrow-right.svg", {32, 32}},    {"hand-left.svg", {32, 27}},
};

// GoogleTest finds PrintTo() through the argument's namespace, so it must stay beside Picture;
// without it a failure would show raw bytes.
void PrintTo(const Picture &picture, std::ostream *os)
{
    *os << picture.name;
}

// Turns pointer-downright.svg into PointerDownright: test names may not hold hyphens or dots.
std::string caseName(const char *file)
{
    std::string name;
    bool upper = true;
    for (const char *c = file; *c && *c != '.'; ++c) {
        if (*c == '-') {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

QString resourcePath(const char *file)
{
    return QStringLiteral(":/pictures/") + QString::fromLatin1(file);
}

class PictureLoads : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureLoads, AtItsDesignedSizeAndNotBlank)
{
    const Picture &picture = GetParam();
    QSvgRenderer renderer(resourcePath(picture.name));
    ASSERT_TRUE(renderer.isValid()) << picture.name;
    EXPECT_EQ(renderer.defaultSize(), picture.size);

    const QImage image = render(resourcePath(picture.name), picture.size);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(distinctColours(image), 2);
}

// Takes the other way into Qt: QIcon depends on an SVG plugin found at run time, while render()
// calls the SVG library directly.
TEST_P(PictureLoads, AsAnIconPixmap)
{
    const Picture &picture = GetParam();
    const QIcon icon(resourcePath(picture.name));
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(picture.size).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), picture.size);
    EXPECT_GE(distinctColours(image), 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureLoads, ::testing::ValuesIn(pictures),
                         [](const ::testing::TestParamInfo<Picture> &info) {
                             return caseName(info.param.name);
                         });

class WhiteBackedPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(WhiteBackedPicture, IsOpaqueOnWhite)
{
    const Picture &picture = GetParam();
    const QImage image = render(resourcePath(picture.name), picture.size);
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "at " << x << "," << y;
            white += isWhite(image.pixel(x, y));
        }
    // For 32 by 32 this asks for more than 256 white pixels of 1024; the second limit makes sure
    // that something is drawn on the white.
    EXPECT_GT(white, image.width() * image.height() / 4);
    EXPECT_LT(white, image.width() * image.height());
}

INSTANTIATE_TEST_SUITE_P(Pictures, WhiteBackedPicture, ::testing::ValuesIn(whiteBacked),
                         [](const ::testing::TestParamInfo<Picture> &info) {
                             return caseName(info.param.name);
                         });

struct Pointing {
    const char *name;
    QSize size;
    QRect area; // where the pointing shape lies: inside a button's bevel
    Ink ink;
    QPointF direction; // screen coordinates, y down
};

// The rectangle {3, 3, 25, 25} covers pixels 3 to 27 both ways. It keeps out the button's black
// rim, whose dark pixels would otherwise be taken for the ends of the triangle.
const Pointing pointings[] = {
    {"triangle-up.svg", {32, 32}, {3, 3, 25, 25}, Ink::Dark, {0, -1}},
    {"triangle-down.svg", {32, 32}, {3, 3, 25, 25}, Ink::Dark, {0, 1}},
    {"triangle-left.svg", {32, 32}, {3, 3, 25, 25}, Ink::Dark, {-1, 0}},
    {"triangle-right.svg", {32, 32}, {3, 3, 25, 25}, Ink::Dark, {1, 0}},
    {"arrow-up.svg", {32, 32}, {0, 0, 32, 32}, Ink::NotWhite, {0, -1}},
    {"arrow-right.svg", {32, 32}, {0, 0, 32, 32}, Ink::NotWhite, {1, 0}},
    {"pointer-downright.svg", {32, 32}, {0, 0, 32, 32}, Ink::NotWhite, {1, 1}},
    {"pointer-upleft.svg", {32, 32}, {0, 0, 32, 32}, Ink::NotWhite, {-1, -1}},
    {"pointer-upright.svg", {32, 32}, {0, 0, 32, 32}, Ink::NotWhite, {1, -1}},
    {"hand-left.svg", {32, 27}, {0, 0, 32, 27}, Ink::NotWhite, {-1, 0}},
};

void PrintTo(const Pointing &pointing, std::ostream *os)
{
    *os << pointing.name;
}

class PicturePoints : public ::testing::TestWithParam<Pointing> {};

TEST_P(PicturePoints, NarrowEndFacesItsDirection)
{
    const Pointing &p = GetParam();
    const QImage image = render(resourcePath(p.name), p.size);
    ASSERT_FALSE(image.isNull());
    const Ends ends = inkAtEnds(image, p.area, p.ink, p.direction);
    ASSERT_GT(ends.front, 0);
    // The front must hold less than two thirds of the back's ink, written without division: 10
    // against 16 passes, 30 < 32, and 10 against 15 fails.
    EXPECT_LT(ends.front * 3, ends.back * 2) << "front " << ends.front << ", back " << ends.back;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturePoints, ::testing::ValuesIn(pointings),
                         [](const ::testing::TestParamInfo<Pointing> &info) {
                             return caseName(info.param.name);
                         });

class TriangleButton : public ::testing::TestWithParam<const char *> {};

// A raised button is lit from the top left: inside its black rim the top and left
// bevel is lighter than the bottom and right one, and its face is grey.
TEST_P(TriangleButton, IsRaisedAndGrey)
{
    const QImage image = render(resourcePath(GetParam()), {32, 32});
    ASSERT_FALSE(image.isNull());
    // Three places along each edge, compared with the same depth from the opposite edge: depth 1
    // pairs pixel 1 with pixel 30.
    for (int along : {6, 16, 26}) {
        for (int depth : {1, 2}) {
            EXPECT_GT(qGray(image.pixel(along, depth)), qGray(image.pixel(along, 31 - depth)) + 100)
                << "at " << along << ", " << depth << " in";
            EXPECT_GT(qGray(image.pixel(depth, along)), qGray(image.pixel(31 - depth, along)) + 100)
                << "at " << along << ", " << depth << " in";
        }
        EXPECT_TRUE(isDark(image.pixel(along, 0)) && isDark(image.pixel(0, along))) << "rim at " << along;
    }
    // A point of the face between the bevel and the triangle; the next test compares the middle
    // with the same point.
    const QColor face = image.pixelColor(4, 4);
    EXPECT_EQ(face.red(), face.green());
    EXPECT_EQ(face.green(), face.blue());
    EXPECT_GT(face.red(), 128);
    EXPECT_LT(face.red(), 255);
}

// Outlined, not filled: the middle of the triangle shows the button's face.
TEST_P(TriangleButton, TriangleIsOutlined)
{
    const QImage image = render(resourcePath(GetParam()), {32, 32});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(16, 16), image.pixel(4, 4));
    int dark = 0;
    for (int y = 3; y < 28; ++y)
        for (int x = 3; x < 28; ++x)
            dark += isDark(image.pixel(x, y));
    // Without this a button with no triangle at all would pass, since its middle also matches its
    // face.
    EXPECT_GT(dark, 40);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TriangleButton,
                         ::testing::Values("triangle-up.svg", "triangle-down.svg", "triangle-left.svg",
                                           "triangle-right.svg"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return caseName(info.param);
                         });

struct Hue {
    const char *what;
    bool (*matches)(QRgb);
};

bool isRed(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool isBlack(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}
bool isGrey(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 100 &&
           qRed(p) < 230;
}
bool isPurple(QRgb p)
{
    // Red and blue must be strong and close together with hardly any green, as in (128, 0, 128); a
    // grey that bright fails on green, as its channels are equal.
    return qAlpha(p) == 255 && qRed(p) > 96 && qBlue(p) > 96 && qGreen(p) < 40 &&
           std::abs(qRed(p) - qBlue(p)) < 40;
}

int count(const QImage &image, bool (*matches)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += matches(image.pixel(x, y));
    return n;
}

// The small line chart: red and black lines over a grey field with white grid lines.
TEST(WindowIcon, ShowsRedAndBlackLinesOnGreyGridPaper)
{
    const QImage image = render(resourcePath("icon.svg"), {32, 32});
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(count(image, isRed), 20);
    EXPECT_GT(count(image, isBlack), 60);
    EXPECT_GT(count(image, isGrey), 200);
    EXPECT_GT(count(image, isWhite), 30);
}

TEST(WindowIcon, StaysReadableAtSixteenPixels)
{
    const QIcon icon(resourcePath("icon.svg"));
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_GE(distinctColours(image), 2);
    // Wider than isRed(), because a line shrunk to this size is blended with what lies beside it.
    auto reddish = [](QRgb p) {
        return qAlpha(p) > 200 && qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120;
    };
    int red = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            red += reddish(image.pixel(x, y));
    EXPECT_GT(red, 3);
    EXPECT_GT(count(image, isBlack), 15);
}

// The desktop icons are committed renderings of icon.svg; a stale one shows another
// picture. Another renderer's antialiasing differs by about 9 levels on average at
// 16 px; moving the lines a few pixels differs by about 30.
TEST(WindowIcon, DesktopRenderingsMatchTheDrawing)
{
    for (int side : {16, 32}) {
        const QImage png = QImage(resourcePath(side == 16 ? "icon-16.png" : "icon-32.png"))
                               .convertToFormat(QImage::Format_ARGB32);
        // Also fails for a PNG that did not load, before any pixel is read outside it.
        ASSERT_EQ(png.size(), QSize(side, side));
        const QImage svg = render(resourcePath("icon.svg"), {side, side});
        double difference = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = png.pixel(x, y);
                const QRgb b = svg.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        // The mean difference per channel: at 16 px the sum is divided by 1024, so it must stay
        // below 16384. The limit lies between the two figures given above.
        EXPECT_LT(difference / (side * side * 4), 16.0) << side << " px";
    }
}

TEST(PurpleArrows, ArePurple)
{
    for (const char *name : {"arrow-up.svg", "arrow-right.svg"}) {
        const QImage image = render(resourcePath(name), {32, 32});
        EXPECT_GT(count(image, isPurple), 100) << name;
    }
}

TEST(TutorialPointers, AreGrey)
{
    for (const char *name : {"pointer-downright.svg", "pointer-upleft.svg", "pointer-upright.svg"}) {
        const QImage image = render(resourcePath(name), {32, 32});
        // Guards the zero below as well: a picture that failed to load has no purple either.
        EXPECT_GT(count(image, isGrey), 60) << name;
        EXPECT_EQ(count(image, isPurple), 0) << name;
    }
}

} // namespace
