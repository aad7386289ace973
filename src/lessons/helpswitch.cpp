#include "lessons.h"

namespace lessons {

void Lessons::installHelpSwitch()
{
    vandrel().desktop().onMenu(QStringLiteral("Helpoff"), [this] { Helpoff_Click(); });
}

// The item's caption names what the next click does. Switching on shows
// nothing: a box comes back with the next lesson step that shows one.
void Lessons::Helpoff_Click()
{
    engine::Vandrel &v = vandrel();
    forms::MenuItem &item = v.form().menuItem(QStringLiteral("Helpoff"));
    if (v.helpflag.equals(0)) {
        v.helpflag = 1.0;
        item.setCaption(QStringLiteral("Help off"));
    } else if (v.helpflag.equals(1)) {
        v.helpflag = 0.0;
        item.setCaption(QStringLiteral("Help on"));
        for (const char *box : {"Maxmintext", "maxmintext2", "help1", "help2", "Help3"})
            v.ctl(box).hide();
    }
}

} // namespace lessons
