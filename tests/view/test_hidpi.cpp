#include <forms/desktop.h>
#include <forms/surface.h>
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QAction>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A screen of twice the pixels: set before main() makes the application,
// which reads it once.
const bool g_doubleScale = qputenv("QT_SCALE_FACTOR", "2");

constexpr forms::MenuDesign drawMenu[] = {
    {"File", "File", 0},
    {"Draw", "Draw", 1},
};

constexpr forms::FormDesign sheet{
    .name = "Sheet",
    .caption = "Sheet",
    .left = 1500,
    .top = 1500,
    .width = 4500,
    .height = 3000,
    .backColor = qRgb(255, 255, 255),
    .menu = drawMenu,
    .surface = true,
};

class HighResolution : public ::testing::Test {
protected:
    HighResolution()
    {
        desktop.addDesign(sheet);
        // A diagonal across the whole surface, in twips.
        desktop.onMenu(QStringLiteral("Draw"),
                       [this] { form().surface()->line(0, 0, 4500, 3000, qRgb(255, 0, 0)); });
        desktop.form("Sheet").show();
        view = std::make_unique<view::View>(desktop);
        view->show();
    }
    forms::Form &form() { return desktop.form("Sheet"); }
    view::Canvas *canvas() { return view->window(QStringLiteral("Sheet"))->canvas(); }

    forms::Desktop desktop;
    std::unique_ptr<view::View> view;
};

bool isRed(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xff0000u;
}

TEST_F(HighResolution, SurfaceIsDrawnAtTheScreensPixelsAndShownOneToOne)
{
    ASSERT_TRUE(g_doubleScale);
    ASSERT_DOUBLE_EQ(canvas()->devicePixelRatioF(), 2.0);
    EXPECT_DOUBLE_EQ(form().surface()->deviceScale(), 2.0);
    view->window(QStringLiteral("Sheet"))->action(QStringLiteral("Draw"))->trigger();

    // 4500 x 3000 twips: 300 x 200 pixels, 600 x 400 on the screen.
    EXPECT_EQ(canvas()->size(), QSize(300, 200));
    EXPECT_EQ(form().surface()->screen().size(), QSize(600, 400));
    // What is read back in twips is where it was drawn.
    EXPECT_TRUE(isRed(form().surface()->pixelAt(2250, 1500)));
    EXPECT_FALSE(isRed(form().surface()->pixelAt(2250, 600)));

    const QImage grab = canvas()->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(600, 400));
    // The middle of the diagonal is at the middle of the canvas, not twice
    // as far: the image is not scaled a second time.
    bool middle = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            middle = middle || isRed(grab.pixel(300 + dx, 200 + dy));
    EXPECT_TRUE(middle);
    // Sharp: a picture of half the pixels blown up would have only whole
    // 2 x 2 blocks of one colour; the diagonal cuts through some.
    int cutBlocks = 0;
    for (int y = 0; y + 1 < grab.height(); y += 2)
        for (int x = 0; x + 1 < grab.width(); x += 2) {
            const int red = isRed(grab.pixel(x, y)) + isRed(grab.pixel(x + 1, y)) +
                            isRed(grab.pixel(x, y + 1)) + isRed(grab.pixel(x + 1, y + 1));
            if (red > 0 && red < 4)
                ++cutBlocks;
        }
    EXPECT_GT(cutBlocks, 100);
}

} // namespace
