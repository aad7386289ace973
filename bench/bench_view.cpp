#include <app/system.h>
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// Each command with the view, on Qt's offscreen platform: from the input
// event (a mouse press and release sent to the control's widget, a menu
// action triggered, a scroll bar step) until the posted events are handled,
// that is until the widgets have been updated, laid out and painted and the
// backing store flushed. The set-up a command needs (a preset before Plot
// function, say) is done untimed, painting included.

namespace {

// Hands every posted event out, paints included.
void drain()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Counts the paints of a widget, so that a benchmark can tell that its
// command reached the screen.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Program {
    app::System system;
    view::View view{system.desktop, 0};
    PaintCounter canvasPaints;

    Program()
    {
        view.show();
        drain();
        main()->canvas()->installEventFilter(&canvasPaints);
    }
    view::FormWindow *main() const { return view.window(QStringLiteral("Vandrel")); }
    QWidget *widget(const char *form, const char *control) const
    {
        view::FormWindow *w = view.window(QString::fromLatin1(form));
        return w ? w->widget(QString::fromLatin1(control)) : nullptr;
    }
    bool menu(const char *item)
    {
        QAction *action = main()->action(QString::fromLatin1(item));
        if (!action)
            return false;
        action->trigger();
        drain();
        return true;
    }
    bool click(const char *form, const char *control)
    {
        QWidget *w = widget(form, control);
        if (!w || !w->isVisible())
            return false;
        const QPointF at = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        drain();
        return true;
    }
};

void check(benchmark::State &state, const Program &p, int paintsBefore)
{
    if (!p.system.desktop.escapedErrors().isEmpty())
        state.SkipWithError("an error escaped a handler");
    else if (p.canvasPaints.paints - paintsBefore < int(state.iterations()))
        state.SkipWithError("the canvas was not painted after each command");
}

// A menu item: a preset with its graph paper, or a tutorial's set-up,
// each time after another one (untimed), so that the windows, texts and
// buttons change as they do for a pupil who moves on to a new lesson.
void menuItem(benchmark::State &state, const char *item, const char *before)
{
    Program p;
    const int paints = p.canvasPaints.paints;
    for (auto _ : state) {
        state.PauseTiming();
        p.menu(before);
        state.ResumeTiming();
        if (!p.menu(item)) {
            state.SkipWithError("no such menu item");
            break;
        }
    }
    check(state, p, paints);
}

// Plot function after the preset of its kind, which is not timed.
void plotFunction(benchmark::State &state, const char *preset)
{
    Program p;
    const int before = p.canvasPaints.paints;
    for (auto _ : state) {
        state.PauseTiming();
        p.menu(preset);
        state.ResumeTiming();
        if (!p.click("Vandrel", "Plotfunction")) {
            state.SkipWithError("Plot function was not reachable");
            break;
        }
    }
    check(state, p, before);
}

// The first click of a pair, after the menu item that starts one.
void simultaneous(benchmark::State &state)
{
    Program p;
    const int before = p.canvasPaints.paints;
    for (auto _ : state) {
        state.PauseTiming();
        p.menu("simult");
        state.ResumeTiming();
        if (!p.click("Vandrel", "Simultaneous")) {
            state.SkipWithError("Simultaneous was not reachable");
            break;
        }
    }
    check(state, p, before);
}

void clear(benchmark::State &state)
{
    Program p;
    p.menu("a2c1");
    p.click("Vandrel", "Plotfunction");
    const int before = p.canvasPaints.paints;
    for (auto _ : state)
        if (!p.click("Vandrel", "Clear")) {
            state.SkipWithError("Clear was not reachable");
            break;
        }
    check(state, p, before);
}

// The x scale up and down in turn: the box, the labels and a clear.
void scaleTriangle(benchmark::State &state)
{
    Program p;
    p.menu("a2c1");
    bool up = true;
    const int before = p.canvasPaints.paints;
    for (auto _ : state) {
        if (!p.click("scalebuttons", up ? "xscaleup" : "xscaledown")) {
            state.SkipWithError("the scale window was not reachable");
            break;
        }
        up = !up;
    }
    check(state, p, before);
}

// One step of the trace slider's arrow, forth and back in turn, on a
// plotted pair's first line.
void sliderStep(benchmark::State &state)
{
    Program p;
    p.menu("simult");
    p.click("Vandrel", "Simultaneous");
    auto *bar = qobject_cast<QScrollBar *>(p.widget("Vandrel", "HScroll1"));
    if (!bar || !bar->isVisible()) {
        state.SkipWithError("no trace slider");
        return;
    }
    bool forth = true;
    const int before = p.canvasPaints.paints;
    for (auto _ : state) {
        bar->triggerAction(forth ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
        drain();
        forth = !forth;
    }
    check(state, p, before);
}

// The point table's Plot button through its twenty steps in turn, with no
// pace: each step's marker journey refreshes the display as it goes.
void pointTablePlot(benchmark::State &state)
{
    Program p;
    p.menu("Plotting");
    const int before = p.canvasPaints.paints;
    for (auto _ : state)
        if (!p.click("Databox", "Command1")) {
            state.SkipWithError("the point table was not reachable");
            break;
        }
    check(state, p, before);
}

void medians(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(menuItem, preset_linear_a2c1, "a2c1", "sine")->Apply(medians);
BENCHMARK_CAPTURE(menuItem, preset_quadratic_as1, "as1", "a2c1")->Apply(medians);
BENCHMARK_CAPTURE(menuItem, preset_trig_sine, "sine", "a2c1")->Apply(medians);
BENCHMARK_CAPTURE(menuItem, tutorial_axes, "Axes", "sine")->Apply(medians);
BENCHMARK_CAPTURE(menuItem, tutorial_divisions, "Divisions", "sine")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, linear_a2c1, "a2c1")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, quadratic_as1, "as1")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sine, "sine")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, cosine, "cosine")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sinesquared, "sinsq")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, sawtooth, "NEW")->Apply(medians);
BENCHMARK_CAPTURE(plotFunction, modulation, "mod")->Apply(medians);
BENCHMARK(simultaneous)->Apply(medians);
BENCHMARK(clear)->Apply(medians);
BENCHMARK(scaleTriangle)->Apply(medians);
BENCHMARK(sliderStep)->Apply(medians);
BENCHMARK(pointTablePlot)->Apply(medians);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
