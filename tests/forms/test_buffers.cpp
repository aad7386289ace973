#include <forms/desktop.h>
#include <forms/surface.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace forms;

namespace {

constexpr QRgb white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb red = 0xffff0000;

// A window with a surface, an axis line and a not-XOR marker over it.
const std::array<ControlDesign, 2> &controls()
{
    static const std::array<ControlDesign, 2> rows = [] {
        ControlDesign axis;
        axis.kind = ControlKind::Line;
        axis.name = "Axis";
        axis.left = 120;
        axis.top = 3000;
        axis.x2 = 6480;
        axis.y2 = 3000;
        axis.lineWidth = 2;
        axis.rasterMode = RasterMode::Black;
        axis.visible = true;
        ControlDesign marker;
        marker.kind = ControlKind::Shape;
        marker.name = "Marker";
        marker.shape = ShapeKind::Circle;
        marker.left = 3180;
        marker.top = 2940;
        marker.width = 135;
        marker.height = 135;
        marker.fillColor = qRgb(0, 0, 0);
        marker.rasterMode = RasterMode::NotXorPen;
        marker.visible = true;
        return std::array<ControlDesign, 2>{axis, marker};
    }();
    return rows;
}

FormDesign design()
{
    FormDesign d{"Paper", "Paper", 0, 0, 6960, 6825};
    d.backColor = qRgb(255, 255, 255);
    d.foreColor = qRgb(0, 0, 255);
    d.surface = true;
    d.controls = controls();
    return d;
}

class Buffers : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        desktop.addDesign(paperDesign);
        form = &desktop.form("Paper");
        surface = form->surface();
        ASSERT_NE(surface, nullptr);
        surface->setDeviceScale(GetParam());
    }
    const FormDesign paperDesign = design();
    Desktop desktop;
    Form *form = nullptr;
    Surface *surface = nullptr;
};

// Each step a command takes on the surface, and after each the same two
// buffers: a layer that was shared or replaced would show a new address.
TEST_P(Buffers, LayersKeepTheirBuffersThroughEveryDrawingAndClear)
{
    const uchar *screen = surface->screen().constBits();
    const uchar *persistent = surface->persistentLayer().constBits();
    ASSERT_NE(screen, persistent);
    const auto same = [&](const std::string &step) {
        EXPECT_EQ(surface->screen().constBits(), screen) << step;
        EXPECT_EQ(surface->persistentLayer().constBits(), persistent) << step;
    };
    surface->line(600, 360, 5880, 360);
    same("persistent line");
    surface->setPersistence(false);
    surface->clear();
    same("clear with persistence off");
    surface->line(600, 600, 5880, 5400, red);
    same("transient line");
    {
        LineBatch batch(*surface);
        for (int i = 0; i < 100; ++i)
            batch.line(600 + 50 * i, 0, 650 + 50 * i, 6800, red);
    }
    same("batch");
    surface->setRasterMode(RasterMode::XorPen);
    surface->circle(3000, 3000, 500);
    same("XOR circle");
    surface->clear();
    same("second clear with persistence off");
    surface->setPersistence(true);
    surface->clear();
    same("clear with persistence on");
}

// The canvas's buffer is reused from repaint to repaint and holds what a
// fresh composition holds.
TEST_P(Buffers, CompositionReusesItsBuffer)
{
    QImage buffer;
    composeCanvas(*form, buffer);
    const uchar *bits = buffer.constBits();
    surface->line(600, 600, 5880, 5400, red);
    form->control("Marker").move(1000, 1000);
    composeCanvas(*form, buffer);
    EXPECT_EQ(buffer.constBits(), bits);
    EXPECT_EQ(buffer, composeCanvas(*form));
}

// A part composed into a stale buffer is brought up to date; the screen
// outside it is not copied (a paint shows only its part).
TEST_P(Buffers, PartOfTheCanvasIsComposedOverTheOldPicture)
{
    QImage buffer;
    composeCanvas(*form, buffer);
    const QImage before = buffer.copy();
    surface->line(0, 0, 6960, 6825, red);
    form->control("Marker").move(600, 600);
    const QRect part(0, 0, buffer.width() / 2, buffer.height() / 3);
    composeCanvas(*form, buffer, part);
    const QImage fresh = composeCanvas(*form);
    EXPECT_EQ(buffer.copy(part), fresh.copy(part));
    // The new line below the part is not copied there yet.
    const QPoint onTheLine(buffer.width() * 9 / 10, buffer.height() * 9 / 10);
    ASSERT_EQ(fresh.pixel(onTheLine), red);
    EXPECT_EQ(buffer.pixel(onTheLine), before.pixel(onTheLine));
}

INSTANTIATE_TEST_SUITE_P(Surface, Buffers, ::testing::Values(1.0, 1.5, 4.0),
                         [](const auto &info) { return "Scale" + std::to_string(int(info.param * 10)); });

} // namespace
