/*
 * Draws the lessons' axis ticks 264 twips apart, either with the caller's counters or on the
 * persistent layer.
 */
#include "tickmarks.h"

using namespace forms;

namespace lessons {

void drawTickMarks(engine::Vandrel &v, Value &xCounter, Value &yCounter)
{
    Surface &s = v.surface();
    // The counters end one step past the last mark, at 6144 and 5908, and the caller sees those
    // values.
    for (xCounter = 600; xCounter.toNumber() <= 5880; xCounter = xCounter.toNumber() + 264) {
        const double x = xCounter.toNumber();
        s.line(x, 3000, x, 3100);
    }
    for (yCounter = 100; yCounter.toNumber() <= 5808; yCounter = yCounter.toNumber() + 264) {
        const double y = yCounter.toNumber();
        s.line(3140, y, 3240, y);
    }
}

void drawPersistentTickMarks(engine::Vandrel &v)
{
    v.surface().setPersistence(true);
    drawTickMarks(v, v.yval, v.tickpos);
    v.surface().setPersistence(false);
}

} // namespace lessons
