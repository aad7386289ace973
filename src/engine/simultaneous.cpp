#include "vandrel.h"

using namespace forms;

namespace engine {

namespace {

// Half the step of Plot function: 2 x 5280 steps across the axis.
constexpr double kSimultaneousSteps = 5280;

struct Scale {
    double xmax, sx, sy;
};

// The scale from the scale window into the axis labels, and its factors.
// A scale box that is empty, no number or 0 raises NumberError.
Scale applyScale(Vandrel &v)
{
    v.ctl("xmax").setText(v.ctl("scalebuttons", "Textx").text());
    v.ctl("ymax").setText(v.ctl("scalebuttons", "Texty").text());
    v.ctl("xmin").setText(numberText(-readNumber(v.ctl("xmax").text())));
    v.ctl("ymin").setText(numberText(-readNumber(v.ctl("ymax").text())));
    const double xmax = readNumber(v.ctl("xmax").text());
    const double ymax = readNumber(v.ctl("ymax").text());
    return {xmax, forms::finite(kHalfAxis / xmax, "scale"), forms::finite(kHalfAxis / ymax, "scale")};
}

Scale defaultScale(Vandrel &v)
{
    v.ctl("scalebuttons", "Textx").setText(QStringLiteral("10"));
    v.ctl("scalebuttons", "Texty").setText(QStringLiteral("10"));
    v.setCaption(QString::fromLatin1(kErrorDefaults));
    v.ctl("xmin").setText(QStringLiteral("-10"));
    v.ctl("ymin").setText(QStringLiteral("-10"));
    v.ctl("xmax").setText(QStringLiteral("10"));
    v.ctl("ymax").setText(QStringLiteral("10"));
    return {10, kHalfAxis / 10, kHalfAxis / 10};
}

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
    ctl("scalebuttons", "Texty").setText(QStringLiteral("10"));
    ctl("ymax").setText(QStringLiteral("10"));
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
        if (showing("Linear")) {
            con = Value(ctl("Linear", "inputcon").text());
            amult = Value(ctl("Linear", "inputamult").text());
        }
        const bool quadratic = showing("Inputquad");
        if (quadratic) {
            con = Value(ctl("Inputquad", "inputcon").text());
            amult = Value(ctl("Inputquad", "inputamult").text());
            asmult = Value(ctl("Inputquad", "inputasmult").text());
        }

        // Built with the rules of Value: a coefficient that holds a number
        // rather than a box's text cannot be joined to the text and fails.
        Value equation("plotting function y = ");
        if (quadratic)
            equation = equation + asmult + "x^2 +";
        equation = equation + amult + "x";
        if (con.toNumber() > 0)
            equation = equation + " + ";
        if (con.toNumber() != 0)
            equation = equation + con;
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
            scale = applyScale(*this);
        } catch (const NumberError &) {
            scale = defaultScale(*this);
        }
        drawCurve(*this, scale, index == 0 ? kCurveColour : kSecondCurveColour);
    } catch (const Error &) {
        setCaption(QString::fromLatin1(kErrorCannotPlot));
    }

    if (simultstate.equals(1))
        ctl("Simultaneous").hide();
}

} // namespace engine
