/*
 * Registers the handlers of each lesson group when the object is constructed.
 */
#include "lessons.h"

namespace lessons {

Lessons::Lessons(engine::Vandrel &vandrel) : m_v(&vandrel)
{
    installPresets();
    installHelpSwitch();
    installTutorials();
    installIntroduction();
    installPointTable();
}

} // namespace lessons
