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

struct Case {
    const char *name;
    short kind;
    const char *xmax, *ymax;
};

constexpr std::array<Case, 13> kCases{{{"polynomial 10", 0, "10", "10"},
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

void prepare(app::System &system, const Case &c)
{
    engine::Vandrel &v = system.vandrel;
    v.clearup();
    v.functype = c.kind;
    if (c.kind == 0) {
        v.asmult = 1;
        v.amult = 2;
        v.con = 2;
        v.quadflag = 1;
    }
    v.nvalue = 1.01;
    v.ctl("scalebuttons", "Textx").setText(QString::fromLatin1(c.xmax));
    v.ctl("scalebuttons", "Texty").setText(QString::fromLatin1(c.ymax));
}

void plotAtScale(benchmark::State &state)
{
    const Case &c = kCases[state.range(0)];
    app::System system;
    prepare(system, c);
    for (auto _ : state) {
        state.PauseTiming();
        system.vandrel.plotfun();
        state.ResumeTiming();
        if (!system.desktop.click("Vandrel", "Plotfunction"))
            state.SkipWithError("Plot function was not reachable");
    }
    if (!system.desktop.escapedErrors().isEmpty())
        state.SkipWithError("an error escaped the click");
    if (system.vandrel.form().caption() == QString::fromLatin1(engine::kErrorCannotPlot))
        state.SkipWithError("the plot failed");
    state.SetLabel(c.name);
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
