/*
 * Times one click on Plot function for six kinds of function, then the drawing of the graph paper
 * without a click. Both build a fresh program and set it up through prepare, so no menu item is
 * run.
 */
#include "plotcase.h"

#include <app/system.h>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Each kind at the scale its presets use.
constexpr std::array<PlotCase, 6> kUsual{{{"polynomial", 0, "10", "10"},
                                          {"sine", 1, "360", "1"},
                                          {"cosine", 2, "360", "1"},
                                          {"sinesquared", 3, "360", "1"},
                                          {"sawtooth", 4, "1440", "1.8"},
                                          {"modulation", 5, "360", "4"}}};

void plotFunction(benchmark::State &state)
{
    // The argument is an index into kUsual, so DenseRange must stay within 0 to 5.
    timePlotClicks(state, kUsual[state.range(0)]);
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
