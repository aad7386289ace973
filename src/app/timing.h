#pragma once

// Developer timing of the start-up, off unless VANDREL_TIMING_START_NS holds
// the launch time (CLOCK_REALTIME, nanoseconds) as scripts/measure.sh sets
// it. Qt Core only: it watches whatever widget paints the first frame.

class QObject;

namespace app {

// Reports to stderr the time from the launch to the first frame, counted as
// drawn once `firstPainted` has handled its first paint event and control is
// back in the event loop (by then the backing store has been flushed to the
// display server). With VANDREL_TIMING_QUIT set it also reports the peak
// memory and quits. The watcher is owned by `owner`.
void installStartTiming(QObject *firstPainted, QObject *owner);

} // namespace app
