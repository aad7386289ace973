#pragma once

// What the plotting benchmarks share: a function kind at a scale, the state
// it is plotted from, and the timed clicks of Plot function.

#include <app/system.h>
#include <engine/vandrel.h>

#include <benchmark/benchmark.h>

#include <QString>

struct PlotCase {
    const char *name;
    short kind;
    const char *xmax, *ymax;
};

// After clearup: the kind (y = x^2 + 2x + 2, as the quadratic preset sets
// it, for the polynomial), n as the Modulation preset sets it, and the scale
// in the scale window.
inline void prepare(app::System &system, const PlotCase &c)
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

// One click on Plot function an iteration: every point computed and drawn
// on the real surface. The graph paper that enables the button again is not
// timed.
inline void timePlotClicks(benchmark::State &state, const PlotCase &c)
{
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
