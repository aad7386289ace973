/*
 * Times the start-up by filtering one widget's events until its first paint, then reporting from a
 * zero-delay timer and, if asked, quitting.
 */
#include "timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace app {

namespace {

class FirstFrameTiming : public QObject {
public:
    FirstFrameTiming(qint64 launchNs, bool quitAfter) : m_launchNs(launchNs), m_quit(quitAfter) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Later paints must not report again.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstFrameTiming::report);
        }
        // False lets the widget still handle the paint that was just seen.
        return false;
    }

private:
    void report()
    {
        // The launch time is counted from the same epoch; a steady clock could not be compared
        // with it.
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
        // stol skips the blanks after the label and stops at the unit.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        return -1;
    }

    qint64 m_launchNs;
    bool m_quit;
};

} // namespace

void installStartTiming(QObject *firstPainted, QObject *owner)
{
    bool ok = false;
    // An unset variable gives an empty string, which fails to convert, so timing stays off.
    const qint64 launchNs = qEnvironmentVariable("VANDREL_TIMING_START_NS").toLongLong(&ok);
    if (!ok || !firstPainted)
        return;
    auto *timing = new FirstFrameTiming(launchNs, qEnvironmentVariableIsSet("VANDREL_TIMING_QUIT"));
    timing->setParent(owner);
    firstPainted->installEventFilter(timing);
}

} // namespace app
