/*
 * Loads and shows the main window after every member is built.
 */
#include "system.h"

namespace app {

System::System()
{
    desktop.load("Vandrel");
    desktop.form("Vandrel").show();
}

} // namespace app
