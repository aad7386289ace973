#pragma once

// The graph window and plotting engine: the main window Vandrel with its
// state variables, its routines clearup and plotfun, the graph paper, the
// plotting commands, the trace slider, and the entry and scale windows.
// It is written against the forms layer only and never calls the lessons.

#include <forms/desktop.h>

#include <initializer_list>
#include <optional>

namespace engine {

// Graph coordinates in twips on the main window: the frame runs from
// (600, 360) to (5880, 5640), the origin is at (3240, 3000) and each half
// axis is 2640 twips long.
inline constexpr double kOriginX = 3240;
inline constexpr double kOriginY = 3000;
inline constexpr double kHalfAxis = 2640;
// Kinds 1 to 4 read the x max as degrees: 360/pi cut after ten decimals.
inline constexpr double kDegreeDivisor = 114.5915590262;
inline constexpr QRgb kCurveColour = qRgb(250, 0, 0);
inline constexpr QRgb kSecondCurveColour = qRgb(200, 100, 0);
inline constexpr QRgb kGridColour = qRgb(255, 0, 0);
inline constexpr QRgb kTraceColour = qRgb(255, 255, 128);

inline constexpr const char *kErrorDefaults = "Error in input now using default settings";
inline constexpr const char *kErrorCannotPlot = "Cannot plot this function check your values";

// One axis of the graph: its box in the scale window and its two labels.
struct Axis {
    const char *box, *maxLabel, *minLabel;
};
inline constexpr Axis kXAxis{"Textx", "xmax", "xmin"};
inline constexpr Axis kYAxis{"Texty", "ymax", "ymin"};

// The scale as the labels show it: the half axes in graph units and the
// twips per graph unit on each.
struct Scale {
    double xmax, ymax, sx, sy;
};

struct LabelText {
    const char *label, *text;
};

// The texts of an entry window's coefficient boxes; the linear window has
// no box for x^2.
struct Coefficients {
    forms::Value con, amult;
    std::optional<forms::Value> asmult;
};

// Groups of main-window controls that the set-ups show or hide together.
inline constexpr std::initializer_list<const char *> kAxisLabels = {"xmax", "xmin", "ymax", "ymin"};
inline constexpr std::initializer_list<const char *> kAxisLines = {"Line1", "Line2", "Line3",
                                                                   "Line4", "Line5", "Line6"};
inline constexpr std::initializer_list<const char *> kEndMarks = {"Line7", "Line8", "Line9", "Line10"};
inline constexpr std::initializer_list<const char *> kPointers = {"Pointer1", "Pointer2", "Pointer3",
                                                                  "Pointer4", "Pointer5", "Pointer6"};

class Vandrel {
public:
    // Registers the six designs and every handler of this layer.
    explicit Vandrel(forms::Desktop &desktop);

    forms::Desktop &desktop() const { return *m_desktop; }
    forms::Form &form() const { return m_desktop->form("Vandrel"); }
    // A control of the main window, or of a side window.
    forms::Control &ctl(const char *name, int index = -1) const;
    forms::Control &ctl(const char *window, const char *name) const;
    forms::Form &window(const char *name) const { return m_desktop->form(name); }
    forms::Surface &surface() const { return *form().surface(); }
    // Whether a side window exists and is shown.
    bool showing(const char *window) const;
    void setCaption(const QString &caption) const { form().setCaption(caption); }
    void setShown(std::initializer_list<const char *> names, bool shown) const;

    // State variables of the main window.
    short functype = 0; // 16-bit: 0 polynomial, 1 sin, 2 cos, 3 sin^2, 4 sawtooth, 5 modulation
    forms::Value asmult, amult, con, nvalue, helpflag, linearflag, quadflag, simultstate;
    forms::Value xval, lastx, yval, tickpos, screenx, screeny, lastscreenx, lastscreeny;

    // Start-up of the main window.
    void Form_Load();
    // A change of the text of Textx or Texty clears the drawing surface.
    void Textx_Change();
    void Texty_Change();

    // Back to the neutral state; graph paper and plotting controls.
    void clearup();
    void plotfun();
    // The scale window, the labels, the axes and their end marks shown, the
    // tutorial pointers and marks hidden, as plotfun leaves them.
    void showGraphControls();

    // Steps that the plotting handlers share (scale.cpp). Each label write
    // notifies the view, so the callers keep their own order of them.
    // The max label shows the box; the min label the negated max label,
    // NumberError when that is no number.
    void maxLabelFromBox(const Axis &axis);
    void minLabelFromMax(const Axis &axis);
    void labelsFromBox(const Axis &axis);
    // Both axes, x first.
    void maxLabelsFromBoxes();
    void minLabelsFromMaxes();
    // NumberError for a label that is no number or a scale of 0.
    Scale scaleFromLabels() const;
    // The y box and its max label to one text (the box's write clears the
    // surface); the min label keeps what it shows.
    void setYMax(const char *text);
    // A scale that cannot be read: the boxes back to 10 (each write clears
    // the surface), the message, then the labels in the order given.
    void defaultScale(std::initializer_list<const char *> boxes, std::initializer_list<LabelText> labels);

    // Steps of the handlers that read the entry windows (entry.cpp).
    Coefficients coefficientsIn(const char *window) const;
    void takeCoefficients(const Coefficients &c);
    // From the linear window and then the quadratic one, as they are shown.
    void takeShowingCoefficients();
    // "plotting function y = " and the terms joined by the rules of Value,
    // then " + " for a positive con and con when it is not 0. A term that
    // holds a number rather than a text fails, as does a con that is no
    // number.
    static forms::Value equation(std::initializer_list<forms::Value> terms, const forms::Value &con);

    // Plot function and the six function kinds.
    void Plotfunction_Click();
    // f(kind, x) in double precision, the coefficients read as numbers.
    double functionValue(int kind, double x) const;

    // The n buttons of the modulation kind.
    void Picture1_Click();
    void Picture1_DblClick();
    void Picture2_Click();
    void Picture2_DblClick();

    // Scale pictures and the Clear command.
    void xscaleup_Click();
    void xscaledown_Click();
    void yscaleup_Click();
    void yscaledown_Click();
    void Clear_Click();

    // Simultaneous plotting.
    void simult_Click();
    void simult2_Click();
    void Simultaneous_Click();

    // Function entry.
    void Singl_Click();
    void quad1_Click();

    // The trace slider.
    void HScroll1_Change();

private:
    void installPlotting();
    void installModulation();
    void installScale();
    void installSimultaneous();
    void installEntry();
    void installTrace();

    forms::Desktop *m_desktop;
};

} // namespace engine
