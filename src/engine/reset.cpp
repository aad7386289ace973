#include "vandrel.h"

using namespace forms;

namespace engine {

void Vandrel::clearup()
{
    ctl("x").hide();
    // Each write that changes a scale box fires its change handler, which
    // clears the surface; callers clear and redraw afterwards anyway.
    ctl("scalebuttons", "Textx").setText(QStringLiteral("10"));
    setYMax("10");

    setShown({"Text3", "Text4", "Picture1", "Picture2"}, false);
    nvalue = 1;
    ctl("x").setText(QStringLiteral("x"));

    functype = 0;
    asmult = 0;
    amult = 0;
    con = 0;

    ctl("Shape2").hide();
    ctl("Shape3").hide();
    setShown({"Text1", "Text2", "HScroll1", "yvaltext", "xvaltext"}, true);
    linearflag = 0;

    // The quadratic lessons need taller help boxes; quadflag only ever holds
    // a number, so the comparison cannot fail.
    ctl("Help3").setTop(quadflag.equals(1) ? 3400 : 3600);
    ctl("Help3").setHeight(quadflag.equals(1) ? 2500 : 975);
    ctl("help2").setHeight(quadflag.equals(1) ? 2055 : 1455);
    ctl("Maxmintext").setHeight(quadflag.equals(1) ? 2775 : 2175);

    ctl("window", 0).hide();
    ctl("window", 1).hide();

    for (const char *name : {"Linear", "Inputquad", "Databox", "Textbox"})
        window(name).hide();

    setShown({"Maxmintext", "plottext", "help1", "help2", "Help3", "Clear", "Label1", "maxmintext2",
              "Nexttutorial", "Plotfunction", "Pointer1", "Pointer2", "Pointer3", "Pointer4", "Pointer5",
              "Pointer6"},
             false);

    window("scalebuttons").hide();

    ctl("Shape1").hide();
    ctl("Simultaneous").hide();
    ctl("Zero").hide();
}

} // namespace engine
