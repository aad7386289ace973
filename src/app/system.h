#pragma once

// The program: the desktop with its six windows, the engine and the lessons,
// put together as the program starts. It stands on the lessons and knows
// nothing of the view; main.cpp ties it to the view, and tests and
// benchmarks drive it with no display at all.

#include <forms/desktop.h>
#include <lessons/lessons.h>

namespace app {

// Started as the program starts: the main window loaded and shown, the side
// windows hidden.
struct System {
    System();
    forms::Desktop desktop;
    engine::Vandrel vandrel{desktop};
    lessons::Lessons lessons{vandrel};
};

} // namespace app
