#include <app/system.h>

#include <benchmark/benchmark.h>

namespace {

// One click of the Simultaneous button at the default scale: 2 x 5280 + 1
// points of y = x + 1, each joined to the one before.
void BM_SimultaneousClick(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("simult");
    forms::Control &button = system.desktop.form("Vandrel").control("Simultaneous");
    for (auto _ : state) {
        // The second click of a pair hides the button; Clear would show it
        // again but also redraw the graph paper, which is not measured here.
        button.show();
        system.desktop.click("Vandrel", "Simultaneous");
    }
    if (!system.desktop.escapedErrors().isEmpty())
        state.SkipWithError("a handler failed");
    state.SetItemsProcessed(state.iterations() * (2 * 5280 + 1));
}
BENCHMARK(BM_SimultaneousClick)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One move of the trace slider on y = x + 1: readouts, two XOR circles.
void BM_TraceSliderStep(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("simult");
    system.desktop.click("Vandrel", "Simultaneous");
    int value = 264;
    for (auto _ : state) {
        system.desktop.scroll("Vandrel", "HScroll1", value);
        value = value == 264 ? 528 : 264;
    }
    if (!system.desktop.escapedErrors().isEmpty())
        state.SkipWithError("a handler failed");
}
BENCHMARK(BM_TraceSliderStep)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
