#pragma once

#include <forms/design.h>

namespace forms {
class Desktop;
}

namespace engine {

// The six windows as designed: the main window with its controls and menu
// tree, and the five side windows.
const forms::FormDesign &vandrelDesign();
const forms::FormDesign &linearDesign();
const forms::FormDesign &inputquadDesign();
const forms::FormDesign &scalebuttonsDesign();
const forms::FormDesign &databoxDesign();
const forms::FormDesign &textboxDesign();

// Registers all six designs with the desktop.
void addDesigns(forms::Desktop &desktop);

} // namespace engine
