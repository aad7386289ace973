/*
 * Times the drawing surface by itself, with no program around it: dashed and persistent curves, a
 * clear followed by a curve, two XOR circles and a copy of the whole image. Each benchmark builds
 * its surface outside the timed loop, so an iteration draws over what the one before left unless
 * it clears first.
 */
#include <forms/surface.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr QRgb white = 0xffffffff;
constexpr QRgb blue = 0xff0000ff;

// A sine curve drawn straight on a bare surface, segment by segment, the way
// Plot function's loop draws one (5280 steps across the frame); no handler.
void plotCurve(forms::Surface &surface, int steps)
{
    double lastX = 600, lastY = 3000 - 2000 * std::sin(-2640 / 400.0);
    for (int i = 1; i <= steps; ++i) {
        // x comes from i and not from a running sum, so rounding errors don't build up and the
        // curve ends at 5880 for any step count. With 10560 steps each segment is half a unit
        // wide.
        const double x = 600 + i * 5280.0 / steps;
        const double y = 3000 - 2000 * std::sin((x - 3240) / 400.0);
        surface.line(lastX, lastY, x, y, qRgb(250, 0, 0));
        lastX = x;
        lastY = y;
    }
}

void BM_SineSegmentsDashed(benchmark::State &state)
{
    // Args gives the step count first and the device scale second.
    forms::Surface surface(6960, 6825, white, blue, double(state.range(1)));
    surface.setPersistence(false);
    surface.setLineStyle(forms::LineStyle::Dash);
    for (auto _ : state) {
        plotCurve(surface, int(state.range(0)));
        benchmark::DoNotOptimize(surface.screen().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SineSegmentsDashed)
    ->Args({5280, 1})
    ->Args({10560, 1})
    ->Args({5280, 2})
    ->Unit(benchmark::kMicrosecond);

void BM_SineSegmentsPersistent(benchmark::State &state)
{
    forms::Surface surface(6960, 6825, white, blue);
    for (auto _ : state) {
        plotCurve(surface, 5280);
        benchmark::DoNotOptimize(surface.screen().constBits());
    }
}
BENCHMARK(BM_SineSegmentsPersistent)->Unit(benchmark::kMicrosecond);

void BM_ClearThenSineSegments(benchmark::State &state)
{
    forms::Surface surface(6960, 6825, white, blue);
    surface.setPersistence(false);
    for (auto _ : state) {
        surface.clear();
        plotCurve(surface, 5280);
        benchmark::DoNotOptimize(surface.screen().constBits());
    }
}
BENCHMARK(BM_ClearThenSineSegments)->Unit(benchmark::kMicrosecond);

// Two XOR circles on a bare surface, the drawing of one trace step without its
// readouts or handler.
void BM_TwoXorCircles(benchmark::State &state)
{
    forms::Surface surface(6960, 6825, white, blue);
    surface.setPersistence(false);
    surface.setRasterMode(forms::RasterMode::XorPen);
    for (auto _ : state) {
        // Under XOR the same circles drawn again cancel out, so iterations alternately draw and
        // remove them.
        surface.circle(3240, 3000, 50, qRgb(255, 255, 128));
        surface.circle(3504, 2208, 50, qRgb(255, 255, 128));
    }
}
BENCHMARK(BM_TwoXorCircles);

void BM_ComposeSizedCopy(benchmark::State &state)
{
    forms::Surface surface(6960, 6825, white, blue);
    for (auto _ : state) {
        // An explicit copy() is needed, as plain assignment of a QImage would only share the
        // pixels.
        QImage copy = surface.screen().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_ComposeSizedCopy)->Unit(benchmark::kMicrosecond);

} // namespace
