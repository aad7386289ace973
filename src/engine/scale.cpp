#include "vandrel.h"

using namespace forms;

namespace engine {

namespace {

enum class ScaleDirection { Up, Down };

// Pictures stop at 1000 and 0.001 (both bounds strict), so that the values
// reached from 10 are the seven powers of ten between them.
constexpr double kScaleCeiling = 1000;
constexpr double kScaleFloor = 0.001;

// One scale picture on one axis: the box, then its two labels, then a clear.
// A box that is no number, or a product beyond the double range, falls back
// to 10 with the message the pupil meets from Clear and Plot function for
// the same box; the labels then show the default.
void scalePicture(Vandrel &v, const Axis &axis, ScaleDirection direction)
{
    Control &box = v.ctl("scalebuttons", axis.box);
    try {
        const double value = readNumber(box.text());
        if (direction == ScaleDirection::Up && value < kScaleCeiling)
            box.setText(numberText(forms::finite(value * 10)));
        else if (direction == ScaleDirection::Down && value > kScaleFloor)
            box.setText(numberText(value / 10));
    } catch (const NumberError &) {
        v.defaultScale({axis.box}, {});
    }
    v.labelsFromBox(axis);
    v.surface().clear();
}

} // namespace

void Vandrel::maxLabelFromBox(const Axis &axis)
{
    ctl(axis.maxLabel).setText(ctl("scalebuttons", axis.box).text());
}

void Vandrel::minLabelFromMax(const Axis &axis)
{
    ctl(axis.minLabel).setText(numberText(-readNumber(ctl(axis.maxLabel).text())));
}

void Vandrel::labelsFromBox(const Axis &axis)
{
    maxLabelFromBox(axis);
    minLabelFromMax(axis);
}

void Vandrel::maxLabelsFromBoxes()
{
    maxLabelFromBox(kXAxis);
    maxLabelFromBox(kYAxis);
}

void Vandrel::minLabelsFromMaxes()
{
    minLabelFromMax(kXAxis);
    minLabelFromMax(kYAxis);
}

Scale Vandrel::scaleFromLabels() const
{
    const double xmax = readNumber(ctl(kXAxis.maxLabel).text());
    const double ymax = readNumber(ctl(kYAxis.maxLabel).text());
    return {xmax, ymax, forms::finite(kHalfAxis / xmax, "scale"), forms::finite(kHalfAxis / ymax, "scale")};
}

void Vandrel::setYMax(const char *text)
{
    ctl("scalebuttons", kYAxis.box).setText(QString::fromLatin1(text));
    ctl(kYAxis.maxLabel).setText(QString::fromLatin1(text));
}

void Vandrel::defaultScale(std::initializer_list<const char *> boxes, std::initializer_list<LabelText> labels)
{
    for (const char *box : boxes)
        ctl("scalebuttons", box).setText(QStringLiteral("10"));
    setCaption(QString::fromLatin1(kErrorDefaults));
    for (const LabelText &label : labels)
        ctl(label.label).setText(QString::fromLatin1(label.text));
}

void Vandrel::installScale()
{
    desktop().on("scalebuttons", "xscaleup", Event::Click, [this] { xscaleup_Click(); });
    desktop().on("scalebuttons", "xscaledown", Event::Click, [this] { xscaledown_Click(); });
    desktop().on("scalebuttons", "yscaleup", Event::Click, [this] { yscaleup_Click(); });
    desktop().on("scalebuttons", "yscaledown", Event::Click, [this] { yscaledown_Click(); });
    desktop().on("Vandrel", "Clear", Event::Click, [this] { Clear_Click(); });
}

void Vandrel::xscaleup_Click()
{
    scalePicture(*this, kXAxis, ScaleDirection::Up);
}

void Vandrel::xscaledown_Click()
{
    scalePicture(*this, kXAxis, ScaleDirection::Down);
}

void Vandrel::yscaleup_Click()
{
    scalePicture(*this, kYAxis, ScaleDirection::Up);
}

void Vandrel::yscaledown_Click()
{
    scalePicture(*this, kYAxis, ScaleDirection::Down);
}

void Vandrel::Clear_Click()
{
    try {
        maxLabelsFromBoxes();
        minLabelsFromMaxes();
    } catch (const NumberError &) {
        // The labels keep what was written before the failure.
        defaultScale({kXAxis.box, kYAxis.box}, {});
    }
    surface().setRasterMode(RasterMode::CopyPen);
    ctl("window", 0).setText(QString());
    ctl("window", 1).setText(QString());
    if (simultstate.equals(1) || simultstate.equals(-1))
        ctl("Simultaneous").show();
    plotfun();
}

} // namespace engine
