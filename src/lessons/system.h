#pragma once

#include "lessons.h"

#include <forms/desktop.h>

namespace lessons {

// The whole program without its view: the desktop with its six windows, the
// engine and the lessons, started as the program starts (the main window
// loaded and shown, the side windows hidden).
struct System {
    System();
    forms::Desktop desktop;
    engine::Vandrel vandrel{desktop};
    Lessons lessons{vandrel};
};

} // namespace lessons
