#include "vandrel.h"

using namespace forms;

namespace engine {

void Vandrel::installModulation()
{
    desktop().on("Vandrel", "Picture1", Event::Click, [this] { Picture1_Click(); });
    desktop().on("Vandrel", "Picture1", Event::DoubleClick, [this] { Picture1_DblClick(); });
    desktop().on("Vandrel", "Picture2", Event::Click, [this] { Picture2_Click(); });
    desktop().on("Vandrel", "Picture2", Event::DoubleClick, [this] { Picture2_DblClick(); });
}

namespace {

// n is carried in double precision from click to click, untidied; the box
// shows it to 15 significant digits, which hides the rounding.
void stepN(Vandrel &v, double step)
{
    v.nvalue = v.nvalue.toNumber() + step;
    v.ctl("Text3").setText(numberText(v.nvalue.toNumber()));
}

} // namespace

void Vandrel::Picture1_Click()
{
    stepN(*this, 0.01);
}

void Vandrel::Picture1_DblClick()
{
    stepN(*this, 0.1);
}

void Vandrel::Picture2_Click()
{
    stepN(*this, -0.01);
}

void Vandrel::Picture2_DblClick()
{
    stepN(*this, -0.1);
}

} // namespace engine
