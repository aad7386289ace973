#include "vandrel.h"

using namespace forms;

namespace engine {

namespace {

// Half the step of Plot function: 2 x 5280 steps across the axis.
constexpr double kSimultaneousSteps = 5280;

// The polynomial from -xmax to xmax in steps of xmax / 5280, each point
// joined to the one before it once it lies right of the frame's left edge.
// The plot state is left at the last point even when drawing fails.
void drawCurve(Vandrel &v, const Scale &scale, QRgb colour)
{
    const double a2 = v.asmult.toNumber();
    const double a1 = v.amult.toNumber();
    const double c = v.con.toNumber();
    const double sx = scale.sx;
    const double sy = scale.sy;
    const double xmax = scale.xmax;
    const auto screenY = [=](double x) { return kOriginY - (sy * a2 * x * x + sy * a1 * x + sy * c); };

    const double x0 = -(xmax - xmax / kSimultaneousSteps);
    double lastX = kOriginX - sx * (xmax - xmax / kSimultaneousSteps);
    double lastY = screenY(x0);
    double x = -xmax;
    double screenX = lastX;
    double screenYv = lastY;
    const double step = xmax / kSimultaneousSteps;
    const auto store = [&] {
        v.xval = x;
        v.screenx = screenX;
        v.screeny = screenYv;
        v.lastscreenx = lastX;
        v.lastscreeny = lastY;
    };
    LineBatch curve(v.surface());
    try {
        while (step > 0 ? x <= xmax : x >= xmax) {
            screenX = sx * x + kOriginX;
            screenYv = screenY(x);
            if (screenX > 600)
                curve.line(lastX, lastY, screenX, screenYv, colour);
            lastX = screenX;
            lastY = screenYv;
            x += step;
        }
    } catch (...) {
        store();
        throw;
    }
    store();
}

} // namespace

void Vandrel::installSimultaneous()
{
    desktop().onMenu("simult", [this] { simult_Click(); });
    desktop().onMenu("simult2", [this] { simult2_Click(); });
    desktop().on("Vandrel", "Simultaneous", Event::Click, [this] { Simultaneous_Click(); });
}

void Vandrel::simult_Click()
{
    clearup();
    window("Linear").show();
    ctl("Simultaneous").show();
    simultstate = -1;
    plotfun();
}

void Vandrel::simult2_Click()
{
    clearup();
    window("Linear").hide();
    ctl("Simultaneous").show();
    simultstate = -1;
    window("Inputquad").show();
    setYMax("10");
    plotfun();
}

void Vandrel::Simultaneous_Click()
{
    // Advances before anything can fail, so that a failed click still counts.
    double state = simultstate.toNumber() + 1;
    if (state == 2)
        state = 0;
    simultstate = state;

    try {
        asmult = 0;
        takeShowingCoefficients();

        // A coefficient that holds a number rather than a box's text cannot
        // be joined to the text and fails.
        const Value equation = showing("Inputquad") ? Vandrel::equation({asmult, "x^2 +", amult, "x"}, con)
                                                    : Vandrel::equation({amult, "x"}, con);
        setCaption(equation.toText());

        if (state != 0 && state != 1)
            throw Error("no equation box before the first function of a pair");
        const int index = static_cast<int>(state);
        ctl("window", index).show();
        ctl("window", index).setText(equation.toText());
        ctl("Shape2").show();
        ctl("Shape3").setVisible(index == 1);
        ctl("Plotfunction").hide();
        ctl("Shape1").hide();

        Scale scale;
        try {
            maxLabelsFromBoxes();
            minLabelsFromMaxes();
            scale = scaleFromLabels();
        } catch (const NumberError &) {
            defaultScale({kXAxis.box, kYAxis.box},
                         {{"xmin", "-10"}, {"ymin", "-10"}, {"xmax", "10"}, {"ymax", "10"}});
            scale = scaleFromLabels();
        }
        drawCurve(*this, scale, index == 0 ? kCurveColour : kSecondCurveColour);
    } catch (const Error &) {
        setCaption(QString::fromLatin1(kErrorCannotPlot));
    }

    if (simultstate.equals(1))
        ctl("Simultaneous").hide();
}

} // namespace engine
