#include "presets.h"
#include "lessons.h"

#include <forms/numbertext.h>

using forms::Control;
using forms::numberText;

namespace lessons {

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Top, then height, then width: a missing value leaves what the box has.
void placeBox(Control &box, const BoxPlace &where)
{
    if (where.top)
        box.setTop(*where.top);
    if (where.height)
        box.setHeight(*where.height);
    if (where.width)
        box.setWidth(*where.width);
}

void runLinear(engine::Vandrel &v, const LinearPreset &row)
{
    v.clearup();
    Control &box = v.ctl(row.box);
    placeBox(box, row.place);
    v.setCaption(text(row.caption));
    v.amult = row.amult;
    v.con = row.con;
    v.linearflag = 1.0;
    if (v.helpflag.equals(1))
        box.show();
    // With help off the box is still placed and filled, only left hidden.
    box.setText(text(row.explanation));
    v.plotfun();
}

void runQuadratic(engine::Vandrel &v, const QuadraticPreset &row)
{
    // Before clearup, so that it sizes the help boxes for a parabola.
    v.quadflag = 1.0;
    Control &box = v.ctl(row.box);
    if (row.placing == Placing::BeforeClearup)
        placeBox(box, row.place);
    v.clearup();
    if (row.placing == Placing::AfterClearup)
        placeBox(box, row.place);
    v.setCaption(text(row.caption));
    v.amult = row.amult;
    v.con = row.con;
    v.asmult = row.asmult;
    if (v.helpflag.equals(1))
        box.show();
    box.setText(text(row.explanation));
    v.ctl("Plotfunction").show();
    v.plotfun();
}

void runTrig(engine::Vandrel &v, const TrigPreset &row)
{
    v.clearup();
    v.functype = row.functype;
    v.plotfun();
    // Each write is a change of the box and clears the surface.
    v.ctl("scalebuttons", "Textx").setText(text(row.textx));
    v.ctl("scalebuttons", "Texty").setText(text(row.texty));
    if (row.nvalue)
        v.nvalue = *row.nvalue;
    // The trace serves the polynomial kind only.
    v.setShown({"HScroll1", "xvaltext", "yvaltext", "Text2", "yneg", "Text1"}, false);
    v.ctl("x").setText(QStringLiteral("degrees"));
    // The labels show degrees whatever the scale window holds, until the
    // next plot writes them from it.
    v.ctl("xmax").setText(QStringLiteral("360"));
    v.ctl("xmin").setText(QStringLiteral("-360"));
    v.ctl("ymax").setText(QStringLiteral("1"));
    v.ctl("ymin").setText(QStringLiteral("-1"));
    v.setCaption(text(row.caption));
    if (row.nvalue) {
        v.ctl("Picture1").show();
        v.ctl("Picture2").show();
        v.ctl("Text3").show();
        v.ctl("Text3").setText(numberText(v.nvalue.toNumber()));
        v.ctl("Text4").show();
    }
}

} // namespace

void Lessons::installPresets()
{
    forms::Desktop &desktop = vandrel().desktop();
    for (const LinearPreset &row : kLinearPresets)
        desktop.onMenu(text(row.item), [this, &row] { runLinear(vandrel(), row); });
    for (const QuadraticPreset &row : kQuadraticPresets)
        desktop.onMenu(text(row.item), [this, &row] { runQuadratic(vandrel(), row); });
    for (const TrigPreset &row : kTrigPresets)
        desktop.onMenu(text(row.item), [this, &row] { runTrig(vandrel(), row); });
}

} // namespace lessons
