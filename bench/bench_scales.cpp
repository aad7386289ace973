#include "plotcase.h"

#include <app/system.h>
#include <forms/form.h>
#include <forms/surface.h>

#include <benchmark/benchmark.h>

#include <array>

// Plot function at the scales where the curve is hardest to draw (each step
// more than half a period, so every segment is a near full-height line),
// and the full-size images at a high device scale: the graph paper and the
// canvas's composition.

namespace {

constexpr std::array<PlotCase, 13> kCases{{{"polynomial 10", 0, "10", "10"},
                                           {"polynomial 1e6", 0, "1e6", "1e12"},
                                           {"sine 360", 1, "360", "1"},
                                           {"sine 1e6", 1, "1e6", "1"},
                                           {"sine 1e300", 1, "1e300", "1"},
                                           {"cosine 1e6", 2, "1e6", "1"},
                                           {"sinesquared 1e6", 3, "1e6", "1"},
                                           {"sawtooth 1e6", 4, "1e6", "1.8"},
                                           {"modulation 1e6", 5, "1e6", "4"},
                                           {"cosine 1e300", 2, "1e300", "1"},
                                           {"sinesquared 1e300", 3, "1e300", "1"},
                                           {"sawtooth 1e300", 4, "1e300", "1.8"},
                                           {"modulation 1e300", 5, "1e300", "4"}}};

void plotAtScale(benchmark::State &state)
{
    timePlotClicks(state, kCases[state.range(0)]);
}

// The graph paper at device scale 4 (QT_SCALE_FACTOR=4): both layers of
// 1856 x 1820 pixels cleared and drawn.
void graphPaperAtScale(benchmark::State &state)
{
    app::System system;
    system.vandrel.surface().setDeviceScale(double(state.range(0)));
    system.desktop.menu("sine");
    for (auto _ : state)
        system.vandrel.plotfun();
    state.SetLabel("plotfun");
}

// One repaint's composition at the device scale: the surface's screen with
// the axes and marker over it, into the canvas's buffer.
void composeAtScale(benchmark::State &state)
{
    app::System system;
    system.vandrel.surface().setDeviceScale(double(state.range(0)));
    system.desktop.menu("sine");
    system.desktop.click("Vandrel", "Plotfunction");
    QImage buffer;
    for (auto _ : state) {
        forms::composeCanvas(system.vandrel.form(), buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}

} // namespace

BENCHMARK(plotAtScale)
    ->DenseRange(0, int(kCases.size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(graphPaperAtScale)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(composeAtScale)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
