#include "vandrel.h"

using namespace forms;

namespace engine {

namespace {

// The ten + and - buttons of the two entry windows: each steps the number in
// its own box by one; the buttons of a box with a sign label in front of it
// hide that "+" while the box holds a negative number.
struct StepButton {
    const char *window;
    const char *button;
    const char *box;
    int step;
    const char *signLabel; // nullptr: the box has none
};

constexpr StepButton kStepButtons[] = {
    {"Linear", "amultplus", "inputamult", +1, nullptr},
    {"Linear", "amultminus", "inputamult", -1, nullptr},
    {"Linear", "conplus", "inputcon", +1, "plusminus"},
    {"Linear", "conminus", "inputcon", -1, "plusminus"},
    {"Inputquad", "asmultplus", "inputasmult", +1, nullptr},
    {"Inputquad", "asmultminus", "inputasmult", -1, nullptr},
    {"Inputquad", "amultplus", "inputamult", +1, "plus1"},
    {"Inputquad", "amultminus", "inputamult", -1, "plus1"},
    {"Inputquad", "conplus", "inputcon", +1, "plus2"},
    {"Inputquad", "conminus", "inputcon", -1, "plus2"},
};

// A box that holds no readable number silently becomes "1"; its sign label
// keeps its state.
void stepButton_Click(Vandrel &v, const StepButton &button)
{
    Control &box = v.ctl(button.window, button.box);
    try {
        box.setText(numberText(readNumber(box.text()) + button.step));
        if (button.signLabel)
            v.ctl(button.window, button.signLabel).setVisible(!(readNumber(box.text()) < 0));
    } catch (const NumberError &) {
        box.setText(QStringLiteral("1"));
    }
}

} // namespace

Coefficients Vandrel::coefficientsIn(const char *window) const
{
    Coefficients c{Value(ctl(window, "inputcon").text()), Value(ctl(window, "inputamult").text()),
                   std::nullopt};
    if (const Control *box = this->window(window).find(QStringLiteral("inputasmult")))
        c.asmult = Value(box->text());
    return c;
}

void Vandrel::takeCoefficients(const Coefficients &c)
{
    con = c.con;
    amult = c.amult;
    if (c.asmult)
        asmult = *c.asmult;
}

void Vandrel::takeShowingCoefficients()
{
    // The coefficients stay texts: the plotting commands read them as
    // numbers and report a box that holds none.
    if (showing("Linear"))
        takeCoefficients(coefficientsIn("Linear"));
    if (showing("Inputquad"))
        takeCoefficients(coefficientsIn("Inputquad"));
}

Value Vandrel::equation(std::initializer_list<Value> terms, const Value &con)
{
    Value caption("plotting function y = ");
    for (const Value &term : terms)
        caption = caption + term;
    if (con.toNumber() > 0)
        caption = caption + " + ";
    if (con.toNumber() != 0)
        caption = caption + con;
    return caption;
}

void Vandrel::installEntry()
{
    desktop().onMenu("Singl", [this] { Singl_Click(); });
    desktop().onMenu("quad1", [this] { quad1_Click(); });
    for (const StepButton &button : kStepButtons) {
        desktop().on(QString::fromLatin1(button.window), QString::fromLatin1(button.button), Event::Click,
                     [this, &button] { stepButton_Click(*this, button); });
    }
}

void Vandrel::Singl_Click()
{
    surface().clear();
    clearup();
    setYMax("10");
    window("Linear").show();
    plotfun();
}

void Vandrel::quad1_Click()
{
    clearup();
    window("Inputquad").show();
    setYMax("10");
    plotfun();
}

} // namespace engine
