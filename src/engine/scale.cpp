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
void scalePicture(Vandrel &v, const char *boxName, const char *maxName, const char *minName,
                  ScaleDirection direction)
{
    Control &box = v.ctl("scalebuttons", boxName);
    try {
        const double value = readNumber(box.text());
        if (direction == ScaleDirection::Up && value < kScaleCeiling)
            box.setText(numberText(forms::finite(value * 10)));
        else if (direction == ScaleDirection::Down && value > kScaleFloor)
            box.setText(numberText(value / 10));
    } catch (const NumberError &) {
        box.setText(QStringLiteral("10"));
        v.setCaption(QString::fromLatin1(kErrorDefaults));
    }
    v.ctl(maxName).setText(box.text());
    v.ctl(minName).setText(numberText(-readNumber(box.text())));
    v.surface().clear();
}

} // namespace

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
    scalePicture(*this, "Textx", "xmax", "xmin", ScaleDirection::Up);
}

void Vandrel::xscaledown_Click()
{
    scalePicture(*this, "Textx", "xmax", "xmin", ScaleDirection::Down);
}

void Vandrel::yscaleup_Click()
{
    scalePicture(*this, "Texty", "ymax", "ymin", ScaleDirection::Up);
}

void Vandrel::yscaledown_Click()
{
    scalePicture(*this, "Texty", "ymax", "ymin", ScaleDirection::Down);
}

void Vandrel::Clear_Click()
{
    Control &textx = ctl("scalebuttons", "Textx");
    Control &texty = ctl("scalebuttons", "Texty");
    try {
        ctl("xmax").setText(textx.text());
        ctl("ymax").setText(texty.text());
        ctl("xmin").setText(numberText(-readNumber(ctl("xmax").text())));
        ctl("ymin").setText(numberText(-readNumber(ctl("ymax").text())));
    } catch (const NumberError &) {
        // The labels keep what was written before the failure.
        textx.setText(QStringLiteral("10"));
        texty.setText(QStringLiteral("10"));
        setCaption(QString::fromLatin1(kErrorDefaults));
    }
    surface().setRasterMode(RasterMode::CopyPen);
    ctl("window", 0).setText(QString());
    ctl("window", 1).setText(QString());
    if (simultstate.equals(1) || simultstate.equals(-1))
        ctl("Simultaneous").show();
    plotfun();
}

} // namespace engine
