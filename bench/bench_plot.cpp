#include <app/system.h>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Each kind at the scale its presets use.
struct Usual {
    const char *name;
    short kind;
    const char *xmax, *ymax;
};

constexpr std::array<Usual, 6> kUsual{{{"polynomial", 0, "10", "10"},
                                       {"sine", 1, "360", "1"},
                                       {"cosine", 2, "360", "1"},
                                       {"sinesquared", 3, "360", "1"},
                                       {"sawtooth", 4, "1440", "1.8"},
                                       {"modulation", 5, "360", "4"}}};

void prepare(app::System &system, const Usual &usual)
{
    engine::Vandrel &v = system.vandrel;
    v.clearup();
    v.functype = usual.kind;
    if (usual.kind == 0) {
        // y = x^2 + 2x + 2, as the quadratic preset sets it.
        v.asmult = 1;
        v.amult = 2;
        v.con = 2;
        v.quadflag = 1;
    }
    v.nvalue = 1.01;
    v.ctl("scalebuttons", "Textx").setText(QString::fromLatin1(usual.xmax));
    v.ctl("scalebuttons", "Texty").setText(QString::fromLatin1(usual.ymax));
}

// One click on Plot function: every point computed and drawn on the real
// surface. The graph paper that enables the button again is not timed.
void plotFunction(benchmark::State &state)
{
    const Usual &usual = kUsual[state.range(0)];
    app::System system;
    prepare(system, usual);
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
    state.SetLabel(usual.name);
}

void graphPaper(benchmark::State &state)
{
    app::System system;
    prepare(system, kUsual[0]);
    for (auto _ : state)
        system.vandrel.plotfun();
    state.SetLabel("plotfun");
}

} // namespace

BENCHMARK(plotFunction)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(graphPaper)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
