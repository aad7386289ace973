#pragma once

#include <engine/vandrel.h>

namespace lessons {

// The lessons' tick marks in the main window's foreground colour with the
// current pen: 21 across the x axis at 600, 864, ..., 5880 and 22 across the
// y axis at 100, 364, ..., 5644. The y marks lie 4 twips below the graph
// paper's rows and one more stands above the frame, as the lessons always
// drew them. The two counters are the loop variables; the set-ups count with
// the main window's yval and tickpos, the point table with its own.
void drawTickMarks(engine::Vandrel &v, forms::Value &xCounter, forms::Value &yCounter);
// The set-ups' marks, counted with yval and tickpos, on the persistent layer
// so that the scale buttons' clears keep them.
void drawPersistentTickMarks(engine::Vandrel &v);

} // namespace lessons
