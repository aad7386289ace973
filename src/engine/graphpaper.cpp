/*
 * Draws the empty graph and brings the plotting controls back, the common last step of Clear and
 * the menu set-ups. plotfun takes over the entered coefficients, clears the surface, then draws
 * frame, grid and ticks with persistence on. Curves plotted afterwards can thus be cleared without
 * redrawing the paper.
 */
#include "vandrel.h"

using namespace forms;

namespace engine {

void Vandrel::setShown(std::initializer_list<const char *> names, bool shown) const
{
    for (const char *name : names)
        ctl(name).setVisible(shown);
}

void Vandrel::showGraphControls()
{
    window("scalebuttons").show();
    setShown(kAxisLabels, true);
    setShown({"Label1", "Nexttutorial", "Zero", "xneg"}, false);
    setShown(kEndMarks, true);
    setShown(kPointers, false);
    setShown(kAxisLines, true);
}

void Vandrel::plotfun()
{
    // With both entry windows showing, the quadratic one wins because it is read second; with
    // neither, the coefficients stay as they are.
    takeShowingCoefficients();

    ctl("Clear").show();
    ctl("Shape1").hide();

    // The tests only ever show the button; if none holds, it keeps its present visibility.
    Control &plotButton = ctl("Plotfunction");
    if (showing("Linear"))
        plotButton.show();
    if (showing("Inputquad"))
        plotButton.show();
    if (functype >= 1 && functype <= 5)
        plotButton.show();
    if (quadflag.equals(1))
        plotButton.show();
    if (linearflag.equals(1))
        plotButton.show();

    ctl("y").show();
    ctl("x").show();
    // Plotfunction_Click disables the button, so it is re-enabled here for the next plot.
    plotButton.setEnabled(true);

    Surface &paper = surface();
    // With persistence off (every call but the first of a run) this keeps
    // the paper drawn before and removes only the curves.
    paper.clear();

    showGraphControls();

    paper.setPersistence(true);
    paper.setLineWidth(2);
    paper.line(600, 360, 5880, 360);
    paper.line(600, 360, 600, 5640);
    paper.line(600, 5640, 5880, 5640);
    paper.line(5880, 360, 5880, 5640);

    // 21 verticals, 600 to 5880; the eleventh, 600 + 10 * 264 = 3240, is the origin. The trace
    // slider also writes yval, which ends here at 6144.
    for (yval = 600; yval.toNumber() <= 5880; yval = yval + Value(264)) {
        const double x = yval.toNumber();
        paper.setLineStyle(LineStyle::Dash);
        paper.setLineWidth(1);
        paper.line(x, 3000, x, 3100);
        paper.setLineWidth(1);
        paper.setLineStyle(LineStyle::Dot);
        paper.line(x, 360, x, 5640, kGridColour);
    }

    // The last line falls on the frame at 360 + 20 * 264 = 5640, since the next, 5904, exceeds the
    // bound.
    for (tickpos = 360; tickpos.toNumber() <= 5880; tickpos = tickpos + Value(264)) {
        const double y = tickpos.toNumber();
        paper.setLineStyle(LineStyle::Dot);
        paper.setRasterMode(RasterMode::CopyPen);
        paper.line(600, y, 5880, y, kGridColour);
        paper.setLineStyle(LineStyle::Dash);
        paper.line(3140, y, 3240, y);
    }

    paper.setPersistence(false);
}

} // namespace engine
