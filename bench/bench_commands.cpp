#include <app/system.h>

#include <benchmark/benchmark.h>

// The menus and buttons as a pupil uses them, each through the desktop's
// routing on the whole program without its view. Plot function per kind on
// a directly set state, Simultaneous and the trace step are in bench_plot
// and bench_simultaneous.

namespace {

void failOnEscape(benchmark::State &state, const app::System &system)
{
    if (!system.desktop.escapedErrors().isEmpty())
        state.SkipWithError(system.desktop.escapedErrors().first().toLocal8Bit().constData());
}

// A menu item chosen again and again: a preset with its graph paper, the
// help switch (off and on in turn), a tutorial's set-up, the introduction.
void menuCommand(benchmark::State &state, const char *item)
{
    app::System system;
    const QString name = QString::fromLatin1(item);
    for (auto _ : state) {
        if (!system.desktop.menu(name)) {
            state.SkipWithError("the menu item has no handler");
            break;
        }
    }
    failOnEscape(state, system);
}

// Plot function after the preset of its kind. The preset, which draws the
// graph paper and shows the button again, is not timed.
void plotFunction(benchmark::State &state, const char *item)
{
    app::System system;
    const QString name = QString::fromLatin1(item);
    for (auto _ : state) {
        state.PauseTiming();
        system.desktop.menu(name);
        state.ResumeTiming();
        if (!system.desktop.click("Vandrel", "Plotfunction")) {
            state.SkipWithError("Plot function was not reachable");
            break;
        }
    }
    failOnEscape(state, system);
    if (system.vandrel.form().caption() == QString::fromLatin1(engine::kErrorCannotPlot))
        state.SkipWithError("the plot failed");
}

// Ten times up from 10 and back down: the box, the labels and a clear.
void scalePicture(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("a2c1");
    bool up = true;
    for (auto _ : state) {
        if (!system.desktop.click("scalebuttons", up ? "xscaleup" : "xscaledown")) {
            state.SkipWithError("the scale window was not reachable");
            break;
        }
        up = !up;
    }
    failOnEscape(state, system);
}

// Clear after a plotted preset: the labels from the scale window and the
// graph paper drawn again.
void clear(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("a2c1");
    system.desktop.click("Vandrel", "Plotfunction");
    for (auto _ : state) {
        if (!system.desktop.click("Vandrel", "Clear")) {
            state.SkipWithError("Clear was not reachable");
            break;
        }
    }
    failOnEscape(state, system);
}

// The point table's Plot button through all its twenty steps in turn, the
// marker moved along x on odd steps and along y on even ones. With no
// refresh hook the marker travels without pace.
void pointTablePlot(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("Plotting");
    for (auto _ : state) {
        if (!system.desktop.click("Databox", "Command1")) {
            state.SkipWithError("the point table was not reachable");
            break;
        }
    }
    failOnEscape(state, system);
    if (system.vandrel.ctl("plottext").text().startsWith(QStringLiteral("We can't plot")))
        state.SkipWithError("the point table refused a point");
}

// The two longest journeys: the table's last point (10, 100) at the scale
// the exercise sets, 2640 twips along x and then 2640 up. One iteration is
// both clicks. The nine points before it leave only the step count behind
// (the marker is back at rest after each y), so that is set untimed.
void pointTableLastPoint(benchmark::State &state)
{
    app::System system;
    system.desktop.menu("Plotting");
    for (auto _ : state) {
        state.PauseTiming();
        system.lessons.plotstep = 18;
        state.ResumeTiming();
        system.desktop.click("Databox", "Command1");
        system.desktop.click("Databox", "Command1");
    }
    failOnEscape(state, system);
    if (system.lessons.plotstep != 0)
        state.SkipWithError("the table did not reach its last point");
}

void medians(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(menuCommand, preset_linear_a2c1, "a2c1")->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, preset_quadratic_as1, "as1")->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, preset_trig_sine, "sine")->Apply(medians);

BENCHMARK_CAPTURE(plotFunction, linear_a2c1, "a2c1")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, quadratic_as1, "as1")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sine, "sine")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, cosine, "cosine")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sinesquared, "sinsq")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sawtooth, "NEW")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, modulation, "mod")->Apply(medians);

BENCHMARK(scalePicture)->Apply(medians);
BENCHMARK(clear)->Apply(medians);
BENCHMARK(pointTablePlot)->Apply(medians);
BENCHMARK(pointTableLastPoint)->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, help_switch, "Helpoff")->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, tutorial_axes, "Axes")->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, tutorial_divisions, "Divisions")->Apply(medians);
BENCHMARK_CAPTURE(menuCommand, introduction, "Intro")->Apply(medians);
