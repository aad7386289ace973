/*
 * Checks, pixel by pixel, the picture composeCanvas makes by laying a form's visible lines and
 * shapes over the surface's own image. One table of eight controls feeds a form that is built
 * afresh for each test. A test first hides, shows or moves controls or draws on the surface, and
 * then composes the image it examines. Positions are set in twips and read back in pixels, 15
 * twips to a pixel, so y = 3000 is row 200. The surface's own image never holds the controls, so
 * the tests also use it as the picture without them.
 */
#include <forms/desktop.h>
#include <forms/surface.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace forms;

namespace {

// QRgb is 0xAARRGGBB. The tests compare whole values, so the alpha byte must be ff to match an
// opaque pixel.
constexpr QRgb white = 0xffffffff;
constexpr QRgb black = 0xff000000;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb red = 0xffff0000;

// Both ends are absolute positions in twips: (x2, y2) is the far end, not a size. An empty colour
// leaves foreColor unset, and such a line is expected to come out black.
ControlDesign lineRow(const char *name, int x1, int y1, int x2, int y2, int width, RasterMode mode,
                      std::optional<QRgb> colour)
{
    ControlDesign row;
    row.kind = ControlKind::Line;
    row.name = name;
    row.left = x1;
    row.top = y1;
    row.x2 = x2;
    row.y2 = y2;
    row.visible = true;
    row.lineWidth = width;
    row.rasterMode = mode;
    row.foreColor = colour;
    return row;
}

ControlDesign shapeRow(const char *name, ShapeKind kind, int left, int top, int width, int height,
                       std::optional<QRgb> fill, RasterMode mode)
{
    ControlDesign row;
    row.kind = ControlKind::Shape;
    row.name = name;
    row.shape = kind;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    row.fillColor = fill;
    row.rasterMode = mode;
    row.visible = true;
    return row;
}

// A window like the main one: an axis in the black mode, a thin mark, the
// not-XOR marker (9 x 9 pixels) over the axis, two colour keys, a hidden
// line and a label over everything.
const std::array<ControlDesign, 8> &rows()
{
    static const std::array<ControlDesign, 8> table = [] {
        std::array<ControlDesign, 8> t;
        t[0] = lineRow("Line1", 120, 3000, 6480, 3000, 2, RasterMode::Black, qRgb(0, 0, 255));
        t[1] = lineRow("Line3", 3240, 0, 3360, 240, 1, RasterMode::CopyPen, std::nullopt);
        t[2] =
            shapeRow("Shape1", ShapeKind::Circle, 3180, 2940, 135, 135, qRgb(0, 0, 0), RasterMode::NotXorPen);
        // Not-XOR with black gives the complement of what lies beneath. The red background must
        // not show, as the marker tests expect pure inversion.
        t[2].transparent = true;
        t[2].backColor = qRgb(255, 0, 0);
        t[3] =
            shapeRow("Shape2", ShapeKind::Rectangle, 6000, 0, 135, 255, qRgb(255, 0, 0), RasterMode::CopyPen);
        t[4] = shapeRow("Shape3", ShapeKind::Rectangle, 6000, 240, 135, 255, qRgb(0, 128, 0),
                        RasterMode::CopyPen);
        t[5] = lineRow("Line7", 3120, 360, 3360, 360, 1, RasterMode::CopyPen, std::nullopt);
        t[5].visible = false;
        t[6].kind = ControlKind::Label;
        t[6].name = "Label1";
        t[6].left = 0;
        t[6].top = 0;
        t[6].width = 6000;
        t[6].height = 6000;
        t[6].visible = true;
        // Green over pixels 0 to 400 both ways, so a label drawn by mistake would spoil the white
        // pixels the tests look for.
        t[6].backColor = qRgb(0, 255, 0);
        t[6].text = "not drawn here";
        t[7] = lineRow("Line2", 3240, 0, 3240, 5760, 2, RasterMode::Black, qRgb(192, 0, 192));
        t[7].visible = false;
        return t;
    }();
    return table;
}

FormDesign testDesign()
{
    FormDesign design{"Test", "Test", 0, 0, 6960, 6825};
    design.backColor = qRgb(255, 255, 255);
    design.foreColor = qRgb(0, 0, 255);
    design.controls = rows();
    design.surface = true;
    return design;
}

class CanvasTest : public ::testing::Test {
protected:
    // Declared before desktop, so it is built first and destroyed last and stays valid for as long
    // as desktop exists.
    const FormDesign design = testDesign();
    Desktop desktop;
    Form *form = nullptr;
    Surface *surface = nullptr;

    void SetUp() override
    {
        desktop.addDesign(design);
        form = &desktop.form("Test");
        surface = form->surface();
        // A fatal failure here keeps the test body from running, so the tests use the pointer
        // without checking it.
        ASSERT_NE(surface, nullptr);
    }
    QImage canvas() const { return composeCanvas(*form); }
};

TEST_F(CanvasTest, BlackModeLineIsBlackWhateverItsColour)
{
    const QImage c = canvas();
    // (120, 3000) to (6480, 3000): pixels 8 to 432, rows 199 and 200.
    for (int x : {8, 100, 300, 432}) {
        EXPECT_EQ(c.pixel(x, 199), black) << x;
        EXPECT_EQ(c.pixel(x, 200), black) << x;
    }
    EXPECT_EQ(c.pixel(100, 198), white);
    EXPECT_EQ(c.pixel(100, 201), white);
    EXPECT_EQ(c.pixel(434, 200), white);
}

TEST_F(CanvasTest, CopyPenLineWithoutColourIsBlackAndThin)
{
    const QImage c = canvas();
    // (3240, 0) to (3360, 240): pixels (216, 0) to (224, 16).
    EXPECT_EQ(c.pixel(216, 0), black);
    EXPECT_EQ(c.pixel(224, 16), black);
    EXPECT_EQ(c.pixel(220, 8), black);
    int inRow = 0;
    for (int x = 200; x < 240; ++x)
        inRow += c.pixel(x, 8) == black;
    // The line falls 16 rows while moving 8 columns, so a one-pixel pen leaves a single black
    // pixel in the row.
    EXPECT_EQ(inRow, 1);
}

TEST_F(CanvasTest, ColourKeysAreFilledWithABlackBorder)
{
    const QImage c = canvas();
    // Shape2: pixels 400 to 408 across, 0 to 16 down.
    EXPECT_EQ(c.pixel(404, 8), red);
    EXPECT_EQ(c.pixel(400, 8), black);
    EXPECT_EQ(c.pixel(408, 8), black);
    EXPECT_EQ(c.pixel(404, 0), black);
    EXPECT_EQ(c.pixel(409, 8), white);
    // Shape3 from row 16 lies over Shape2's bottom edge.
    EXPECT_EQ(c.pixel(404, 20), qRgb(0, 128, 0));
    EXPECT_EQ(c.pixel(404, 16), black);
    EXPECT_EQ(c.pixel(404, 32), black);
    EXPECT_EQ(c.pixel(404, 33), white);
}

// The marker: a 9 x 9 disc around (216.5, 200.5) pixels that inverts what
// lies under it, border and fill alike, each pixel once.
TEST_F(CanvasTest, MarkerInvertsEveryPixelUnderItExactlyOnce)
{
    // The axis would cross rows 199 and 200 of the disc. It is missing from surface->screen(), so
    // the expected colours there would be wrong.
    form->control("Line1").hide();
    surface->setPersistence(false);
    for (int y = 2940; y < 3075; y += 15)
        surface->line(3180, y, 3314, y, qRgb(40 + y % 200, 100, 200 - y % 150));
    const QImage under = surface->screen();
    const QImage c = canvas();
    int inverted = 0;
    for (int y = 196; y < 205; ++y)
        for (int x = 212; x < 221; ++x) {
            const bool inside = std::hypot(x + 0.5 - 216.5, y + 0.5 - 200.5) <= 4.5;
            // The complement also clears the alpha byte, and the OR makes the pixel opaque again:
            // 0xffb4646e in row 196 becomes 0xff4b9b91. A pixel inverted twice, by border and
            // fill, would keep its old colour and fail.
            const QRgb expected = inside ? (~under.pixel(x, y) | 0xff000000) : under.pixel(x, y);
            EXPECT_EQ(c.pixel(x, y), expected) << x << ", " << y;
            inverted += inside;
        }
    // 69 pixel centres lie within the radius. The bound keeps the loop from passing with an empty
    // or tiny disc.
    EXPECT_GT(inverted, 50); // nearly all of the 81
}

TEST_F(CanvasTest, MarkerShowsBlackOnWhite)
{
    form->control("Line1").hide();
    const QImage c = canvas();
    EXPECT_EQ(c.pixel(216, 200), black);
    EXPECT_EQ(c.pixel(212, 200), black);
    EXPECT_EQ(c.pixel(212, 196), white) << "outside the disc, in its box";
}

TEST_F(CanvasTest, ControlsAreDrawnInInventoryOrder)
{
    // The marker comes after the black axis: it turns the axis white under it.
    const QImage c = canvas();
    EXPECT_EQ(c.pixel(216, 199), white);
    EXPECT_EQ(c.pixel(216, 200), white);
    EXPECT_EQ(c.pixel(216, 198), black);
}

TEST_F(CanvasTest, MarkerMovedOverTheCurveInvertsIt)
{
    surface->setPersistence(false);
    surface->line(600, 1500, 5880, 1500, qRgb(250, 0, 0));
    form->control("Shape1").move(1455, 1455); // disc around (101.5, 101.5)
    const QImage c = canvas();
    // The curve's (250, 0, 0) inverted. One row below, the marker covers white paper and gives
    // black.
    EXPECT_EQ(c.pixel(100, 100), qRgb(5, 255, 255));
    EXPECT_EQ(c.pixel(100, 101), black);
    EXPECT_EQ(c.pixel(216, 200), black) << "nothing left at the old place";
}

TEST_F(CanvasTest, HiddenControlsAndLabelsAreNotDrawnAndTheScreenIsUntouched)
{
    const QImage before = surface->screen();
    const QImage c = canvas();
    EXPECT_EQ(c.pixel(3240 / 15, 4000 / 15), white) << "Line2 is hidden";
    EXPECT_EQ(c.pixel(3240 / 15, 24), white) << "Line7 is hidden";
    EXPECT_EQ(c.pixel(300, 300), white) << "the label draws nothing";
    EXPECT_EQ(surface->screen(), before);

    // Line2 is two pixels wide around x = 216, so it fills columns 215 and 216. Each call to
    // canvas() composes again and picks up the change.
    form->control("Line2").show();
    EXPECT_EQ(canvas().pixel(216, 266), black);
    EXPECT_EQ(canvas().pixel(215, 266), black);
}

TEST_F(CanvasTest, LineMovedOffTheWindowDrawsNothing)
{
    form->control("Line1").hide();
    form->control("Shape1").hide();
    form->control("Shape2").hide();
    form->control("Shape3").hide();
    // Line3 is the last visible line or shape, so the canvas must equal the bare screen. The
    // coordinates are close to the limits of a 32-bit int, which tests the conversion to pixels as
    // well as the clipping.
    form->control("Line3").move(2000000000, -2000000000);
    EXPECT_EQ(canvas(), surface->screen());
}

TEST_F(CanvasTest, CanvasFollowsTheDeviceScale)
{
    surface->setDeviceScale(2);
    const QImage c = canvas();
    ASSERT_EQ(c.size(), QSize(928, 910));
    // The 2-pixel axis becomes 4 device pixels: rows 398 to 401.
    EXPECT_EQ(c.pixel(100, 397), white);
    for (int y = 398; y <= 401; ++y)
        EXPECT_EQ(c.pixel(100, y), black) << y;
    EXPECT_EQ(c.pixel(100, 402), white);
    // The middle of Shape2, (404, 8) at scale 1, with both coordinates doubled.
    EXPECT_EQ(c.pixel(808, 16), red);
}

} // namespace
