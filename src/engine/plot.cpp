#include "vandrel.h"

#include <array>
#include <cmath>

using namespace forms;

namespace engine {

namespace {

// The sawtooth's weights 1/k, k = 1 to 11, as double-precision quotients.
constexpr std::array<double, 11> kSawtoothWeights = [] {
    std::array<double, 11> w{};
    for (int k = 1; k <= 11; ++k)
        w[k - 1] = 1.0 / k;
    return w;
}();

constexpr double kPointsPerAxis = 5280;

} // namespace

void Vandrel::installPlotting()
{
    desktop().on("Vandrel", "Plotfunction", Event::Click, [this] { Plotfunction_Click(); });
}

double Vandrel::functionValue(int kind, double x) const
{
    switch (kind) {
    case 0:
        return asmult.toNumber() * (x * x) + amult.toNumber() * x + con.toNumber();
    case 1:
        return std::sin(x);
    case 2:
        return std::cos(x);
    case 3:
        return std::sin(x) * std::sin(x);
    case 4: {
        // sin kx by angle addition from sin x and cos x: within a few units
        // in the last place of sin(k * x), and a plot of eleven library
        // sines per point would take twice as long.
        const double s1 = std::sin(x), c1 = std::cos(x);
        double s = s1, c = c1;
        double sum = kSawtoothWeights[0] * s1;
        for (int k = 2; k <= 11; ++k) {
            const double sk = s * c1 + c * s1;
            c = c * c1 - s * s1;
            s = sk;
            sum += kSawtoothWeights[k - 1] * s;
        }
        return sum;
    }
    case 5:
        return std::sin(x) + std::sin(nvalue.toNumber() * x);
    }
    throw NumberError("unknown function kind");
}

void Vandrel::Plotfunction_Click()
{
    Control &xmaxLabel = ctl("xmax");

    try {
        maxLabelsFromBoxes();
        if (functype >= 1 && functype <= 4)
            xmaxLabel.setText(numberText(readNumber(xmaxLabel.text()) / kDegreeDivisor));
        minLabelsFromMaxes();
    } catch (const Error &) {
        defaultScale({kXAxis.box, kYAxis.box}, {{"ymin", "-10"}, {"xmax", "10"}, {"ymax", "10"}});
    }

    ctl("Plotfunction").setEnabled(false);
    simultstate = -2;

    try {
        if (showing("Linear")) {
            takeCoefficients(coefficientsIn("Linear"));
            setCaption(equation({amult, "x"}, con).toText());
        }
        if (showing("Inputquad")) {
            const Coefficients boxes = coefficientsIn("Inputquad");
            setCaption(equation({*boxes.asmult, "x^2", " + ", boxes.amult, "x "}, boxes.con).toText());
            takeCoefficients(boxes);
        }

        ctl("Shape1").hide();
        minLabelFromMax(kXAxis);

        // A scale of 0 (or one so small that the quotient overflows) cannot
        // be plotted.
        const Scale scale = scaleFromLabels();
        const double X = scale.xmax;
        const double sx = scale.sx;
        const double sy = scale.sy;

        const bool polynomial = functype == 0;
        const double half = X - X / kPointsPerAxis;
        lastscreenx = forms::finite(kOriginX - sx * half);
        lastscreeny = forms::finite(kOriginY - sy * functionValue(functype, -half));

        // Read once: a coefficient that is no number has failed above.
        const double a = polynomial ? asmult.toNumber() : 0;
        const double b = polynomial ? amult.toNumber() : 0;
        const double c = polynomial ? con.toNumber() : 0;
        const double step = forms::finite(2 * X / kPointsPerAxis);
        Surface &paper = surface();
        // Painted as it goes out of scope, also when a point fails.
        LineBatch curve(paper);
        double lastX = lastscreenx.toNumber();
        double lastY = lastscreeny.toNumber();

        // A running sum, not -X + k * step: whether the last point lands on X
        // depends on its rounding, which decides between 5280 and 5281 points.
        double x = -X;
        xval = x;
        while (X > 0 ? x <= X : x >= X) {
            double screenY = 0;
            if (!polynomial)
                screenY = forms::finite(kOriginY - sy * functionValue(functype, x));
            const double screenX = forms::finite(kOriginX + sx * x);
            if (polynomial)
                screenY = forms::finite(kOriginY - (sy * a * (x * x) + sy * b * x + sy * c));
            screenx = screenX;
            screeny = screenY;
            paper.setRasterMode(RasterMode::CopyPen);
            // The polynomial is clipped on the end point only, so a segment
            // coming back from outside is drawn whole.
            if (!polynomial || (screenX > 600 && screenY > 0 && screenY < 8000))
                curve.line(lastX, lastY, screenX, screenY, kCurveColour);
            lastX = screenX;
            lastY = screenY;
            lastscreenx = lastX;
            lastscreeny = lastY;
            x += step;
            xval = x;
        }

        // The x labels always end up showing the scale window's value, also
        // for the degree kinds whose plot ran in radians.
        labelsFromBox(kXAxis);
    } catch (const Error &) {
        setCaption(QString::fromLatin1(kErrorCannotPlot));
        // The scale box was read (or reset to 10) above, so this cannot fail.
        labelsFromBox(kXAxis);
    }
}

} // namespace engine
