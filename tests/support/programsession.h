#pragma once

// The session vocabulary (session.h) on the whole program: the desktop, the
// engine and the lessons as the program starts them. For the tests that
// link the app library.

#include "session.h"

#include <app/system.h>

namespace support {

using ProgramSession = Session<app::System>;

} // namespace support
