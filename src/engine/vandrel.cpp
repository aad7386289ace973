/*
 * Ties the plotting engine to the desktop: the constructor registers the designs and handlers,
 * which later run on the desktop's events. Controls are looked up by name at the time of use and
 * no pointer to them is kept, so a window that was closed and created again is picked up.
 */
#include "vandrel.h"

#include "designs.h"

using namespace forms;

namespace engine {

Vandrel::Vandrel(Desktop &desktop) : m_desktop(&desktop)
{
    // Comes first because form() throws out_of_range for a window without a registered design.
    addDesigns(desktop);
    desktop.on("Vandrel", "", Event::Load, [this] { Form_Load(); });
    desktop.on("scalebuttons", "Textx", Event::Change, [this] { Textx_Change(); });
    desktop.on("scalebuttons", "Texty", Event::Change, [this] { Texty_Change(); });
    installPlotting();
    installModulation();
    installScale();
    installSimultaneous();
    installEntry();
    installTrace();
}

Control &Vandrel::ctl(const char *name, int index) const
{
    return form().control(QString::fromLatin1(name), index);
}

Control &Vandrel::ctl(const char *window, const char *name) const
{
    return m_desktop->form(window).control(QString::fromLatin1(name));
}

bool Vandrel::showing(const char *window) const
{
    // existing() is used since form() would create the window just by asking.
    const Form *f = m_desktop->existing(QString::fromLatin1(window));
    return f && f->isVisible();
}

void Vandrel::Form_Load()
{
    surface().setRasterMode(RasterMode::CopyPen);
    helpflag = 1;
    functype = 0;
    nvalue = 0.9;
}

void Vandrel::Textx_Change()
{
    surface().clear();
}

void Vandrel::Texty_Change()
{
    surface().clear();
}

} // namespace engine
