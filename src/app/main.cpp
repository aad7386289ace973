#include <lessons/system.h>
#include <view/canvas.h>
#include <view/formwindow.h>
#include <view/view.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Each refresh while a handler moves a control takes this long, so that the
// longest move of the point table's marker takes about a second and a half.
constexpr double kPaceMs = 0.45;

double paceFromEnvironment()
{
    bool ok = false;
    const double ms = qEnvironmentVariable("VANDREL_PACE").toDouble(&ok);
    return ok && ms >= 0 ? ms : kPaceMs;
}

// Developer timing, off unless VANDREL_TIMING_START_NS holds the launch
// time (CLOCK_REALTIME, nanoseconds) as scripts/measure.sh sets it. The
// frame counts as drawn once the main window's canvas has handled its first
// paint event and control is back in the event loop: by then the backing
// store has been flushed to the display server.
class FirstFrameTiming : public QObject {
public:
    FirstFrameTiming(qint64 launchNs, bool quitAfter) : m_launchNs(launchNs), m_quit(quitAfter) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameTiming::report);
        }
        return false;
    }

private:
    void report()
    {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "first frame after %.1f ms\n", double(now.count() - m_launchNs) / 1e6);
        if (m_quit) {
            std::fprintf(stderr, "peak memory %ld kB\n", peakMemoryKb());
            QCoreApplication::quit();
        }
        std::fflush(stderr);
    }

    static long peakMemoryKb()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        return -1;
    }

    qint64 m_launchNs;
    bool m_quit;
};

void installTiming(view::View &view, QObject *owner)
{
    bool ok = false;
    const qint64 launchNs = qEnvironmentVariable("VANDREL_TIMING_START_NS").toLongLong(&ok);
    view::FormWindow *main = view.window(QStringLiteral("Vandrel"));
    if (!ok || !main || !main->canvas())
        return;
    auto *timing = new FirstFrameTiming(launchNs, qEnvironmentVariableIsSet("VANDREL_TIMING_QUIT"));
    timing->setParent(owner);
    main->canvas()->installEventFilter(timing);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vandrel"));
    if (QFile::exists(QStringLiteral(":/pictures/icon.svg")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));

    lessons::System system;
    view::View view(system.desktop, paceFromEnvironment());
    installTiming(view, &app);
    view.show();
    return app.exec();
}
