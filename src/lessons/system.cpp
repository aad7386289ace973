/*
 * Loads and shows the main window once engine and lessons exist.
 */
#include "system.h"

namespace lessons {

System::System()
{
    desktop.load("Vandrel");
    desktop.form("Vandrel").show();
}

} // namespace lessons
