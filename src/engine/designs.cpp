/*
 * Holds the designs of the six windows as constant tables, with no behaviour of their own. Each
 * design names its table of controls, and the main window's also a menu and a background picture;
 * addDesigns hands all six to a desktop, while the accessors return the same objects. Positions in
 * the main window's table hang together: its axes cross at (3240, 3000), the end marks lie 2640
 * from there on both axes, and HScroll1 runs from -2640 to 2640 between the marks at 600 and 5880,
 * so these rows have to change together.
 */
#include "designs.h"

#include <forms/desktop.h>

// Stacking: within a window, text boxes, buttons, pictures and the scroll bar
// lie above labels, lines and shapes, and among them a row earlier in its
// table lies in front of a later one. So `Simultaneous` comes before
// `Plotfunction`, the trace boxes before `yneg`, and `Indicator` before the
// point table's boxes. Labels, lines and shapes are painted in table order,
// a later one over an earlier one (in `Linear`, `plusminus` over `Label3`
// over `Label1`).

using namespace forms;

namespace engine {

namespace {

using K = ControlKind;

// qRgb sets full alpha, so all these colours are opaque; a row that should let what lies behind it
// show through says so with .transparent instead. White is the ground of the main, Linear and
// Inputquad windows, and many of their rows name it again so that their boxes blend in. Changing
// the colour of one of those windows therefore means changing its rows as well, or they stand out
// as white patches.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// Pure red, for fills and grounds. The darker red of the two equation boxes, qRgb(192, 0, 0), is a
// separate value written in their rows and does not follow this one.
constexpr QRgb kRed = qRgb(255, 0, 0);
// The ground of the scale and point table windows, so a change here recolours both.
constexpr QRgb kPaleGreen = qRgb(192, 255, 192);
// Used by the two labels `Labelx` and `Labely` alone, to set them off from the pale green window
// around them.
constexpr QRgb kPaleCyan = qRgb(192, 255, 255);

// A font's name is its size with the decimal point dropped, so kFont825 is 8.25 and kFont135 is
// 13.5, not 135; `Bold` goes with a second value of true. The sizes are all multiples of a
// quarter, which binary floating point holds exactly, so two of them can be compared for equality
// without a tolerance.
constexpr FontSpec kFont825{8.25, false};
constexpr FontSpec kFont975{9.75, false};
constexpr FontSpec kFont975Bold{9.75, true};
constexpr FontSpec kFont825Bold{8.25, true};
constexpr FontSpec kFont12{12, false};
constexpr FontSpec kFont12Bold{12, true};
// Given to the Linear window as a whole and to no single row: `inputamult`, `plusminus` and
// `inputcon` there name no font of their own. `Label3` in the same equation takes the bold font of
// the same size, so the two constants should change together.
constexpr FontSpec kFont135{13.5, false};
constexpr FontSpec kFont135Bold{13.5, true};
// Used once, for the "y =" of the Linear window, which is larger than the rest of that equation.
constexpr FontSpec kFont18{18, false};

// The leading ":/" makes these Qt resource paths, looked up in the program's resources and not on
// the disk. To the compiler they are plain strings, so a path that matches no resource shows up
// only at run time. All six windows use this icon, and main.cpp writes the same path out for the
// application's icon, so renaming the picture means changing both places.
constexpr const char *kIcon = ":/pictures/icon.svg";
// Each of these three pictures serves two tutorial pointers: this one `Pointer1` and `Pointer4`,
// kUpLeft `Pointer2` and `Pointer6`, kUpRight `Pointer3` and `Pointer5`. Redrawing one changes
// both of its pointers. The sizes stand in the rows: 375 square for the two that use kUpLeft, 495
// square for the other four.
constexpr const char *kDownRight = ":/pictures/pointer-downright.svg";
constexpr const char *kUpLeft = ":/pictures/pointer-upleft.svg";
constexpr const char *kUpRight = ":/pictures/pointer-upright.svg";
constexpr const char *kArrowUp = ":/pictures/arrow-up.svg";
constexpr const char *kArrowRight = ":/pictures/arrow-right.svg";
// The up and down triangles serve two windows: `Picture1` and `Picture2` beside the box for n, and
// `yscaleup` and `yscaledown` in the scale window. Their rows give different sizes, 615 by 615 and
// 615 by 735 in the first and 495 square in the second, so neither picture belongs to one size.
// The left and right triangles appear in the scale window only.
constexpr const char *kTriangleUp = ":/pictures/triangle-up.svg";
constexpr const char *kTriangleDown = ":/pictures/triangle-down.svg";
constexpr const char *kTriangleLeft = ":/pictures/triangle-left.svg";
constexpr const char *kTriangleRight = ":/pictures/triangle-right.svg";
constexpr const char *kHandLeft = ":/pictures/hand-left.svg";

// The starting text of the five help boxes: `Maxmintext`, `maxmintext2`, `help1`, `help2` and
// `Help3`. The two equation boxes called `window` and the one box of the Textbox window start with
// the same word, but as literals in their own rows, so a change here does not reach them. It is
// also the name of a control in several tables; the two uses have nothing to do with each other.
constexpr const char *kHelpText = "Text1";

// The tables keep one row per control, as the design lists them.
// clang-format off

constexpr ControlDesign vandrelControls[] = {
    // Plotting command buttons.
    {.kind = K::Button, .name = "Simultaneous", .left = 1080, .top = 6000, .width = 1215,
     .height = 375, .text = "Simultaneous"},
    {.kind = K::Button, .name = "Plotfunction", .left = 1080, .top = 6000, .width = 1215,
     .height = 375, .text = "Plot function"},
    {.kind = K::Button, .name = "Clear", .left = 4320, .top = 6000, .width = 1215, .height = 375,
     .text = "Clear"},

    // Axis labels and letters.
    {.kind = K::TextBox, .name = "xmax", .left = 5520, .top = 3120, .width = 615, .height = 285,
     .text = "10", .enabled = false,
     .accessibleName = "x max"},
    {.kind = K::TextBox, .name = "xmin", .left = 360, .top = 3120, .width = 615, .height = 285,
     .text = "-10", .enabled = false,
     .accessibleName = "x min"},
    {.kind = K::TextBox, .name = "ymax", .left = 2640, .top = 240, .width = 495, .height = 285,
     .text = "10", .enabled = false,
     .accessibleName = "y max"},
    {.kind = K::TextBox, .name = "ymin", .left = 2640, .top = 5520, .width = 495, .height = 285,
     .text = "-10", .enabled = false,
     .accessibleName = "y min"},
    {.kind = K::TextBox, .name = "x", .left = 6200, .top = 3120, .width = 855, .height = 240,
     .text = "degrees", .enabled = false, .border = Border::None, .alignment = Alignment::Center,
     .backColor = kWhite, .font = kFont975},
    {.kind = K::TextBox, .name = "y", .left = 2880, .top = 0, .width = 135, .height = 255,
     .text = "y", .enabled = false, .border = Border::None, .alignment = Alignment::Center,
     .backColor = kWhite, .font = kFont975},

    // Axis decorations: the two axes, their arrowheads and the end marks.
    {.kind = K::Line, .name = "Line1", .left = 120, .top = 3000, .x2 = 6480, .y2 = 3000,
     .foreColor = kBlue, .rasterMode = RasterMode::Black, .lineWidth = 2},
    {.kind = K::Line, .name = "Line2", .left = 3240, .top = 0, .x2 = 3240, .y2 = 5760,
     .foreColor = qRgb(192, 0, 192), .rasterMode = RasterMode::Black, .lineWidth = 2},
    {.kind = K::Line, .name = "Line3", .left = 3240, .top = 0, .x2 = 3360, .y2 = 240},
    {.kind = K::Line, .name = "Line4", .left = 3120, .top = 240, .x2 = 3240, .y2 = 0},
    {.kind = K::Line, .name = "Line5", .left = 6480, .top = 3000, .x2 = 6240, .y2 = 2880},
    {.kind = K::Line, .name = "Line6", .left = 6480, .top = 3000, .x2 = 6240, .y2 = 3120},
    {.kind = K::Line, .name = "Line7", .left = 3120, .top = 360, .x2 = 3360, .y2 = 360},
    {.kind = K::Line, .name = "Line8", .left = 5880, .top = 2880, .x2 = 5880, .y2 = 3120},
    {.kind = K::Line, .name = "Line9", .left = 600, .top = 2880, .x2 = 600, .y2 = 3120},
    {.kind = K::Line, .name = "Line10", .left = 3120, .top = 5640, .x2 = 3360, .y2 = 5640},

    // Trace controls.
    {.kind = K::ScrollBar, .name = "HScroll1", .left = 600, .top = 5820, .width = 5280,
     .height = 135, .minimum = -2640, .maximum = 2640, .smallChange = 1, .largeChange = 100,
     .value = 0,
     .accessibleName = "trace x", .describedBy = "xvaltext"},
    {.kind = K::TextBox, .name = "Text2", .left = 120, .top = 6480, .width = 255, .height = 285,
     .text = "x=", .enabled = false},
    {.kind = K::TextBox, .name = "xvaltext", .left = 360, .top = 6480, .width = 2535,
     .height = 285, .enabled = false,
     .accessibleName = "traced x", .announce = true},
    {.kind = K::TextBox, .name = "Text1", .left = 3600, .top = 6480, .width = 1215, .height = 285,
     .text = "function y (x) =", .enabled = false},
    {.kind = K::TextBox, .name = "yvaltext", .left = 4800, .top = 6480, .width = 2175,
     .height = 285, .enabled = false,
     .accessibleName = "traced y", .announce = true},

    // Equations of two functions plotted together, with their colour keys.
    {.kind = K::TextBox, .name = "window", .index = 0, .left = 3840, .top = 0, .width = 3015,
     .height = 285, .text = "Text1", .enabled = false, .backColor = kWhite,
     .foreColor = qRgb(192, 0, 0)},
    {.kind = K::TextBox, .name = "window", .index = 1, .left = 3840, .top = 240, .width = 3015,
     .height = 285, .text = "Text1", .enabled = false, .backColor = kWhite,
     .foreColor = qRgb(192, 0, 0)},
    {.kind = K::Shape, .name = "Shape2", .left = 6840, .top = 0, .width = 135, .height = 255,
     .shape = ShapeKind::Rectangle, .fillColor = kRed},
    {.kind = K::Shape, .name = "Shape3", .left = 6840, .top = 240, .width = 135, .height = 255,
     .shape = ShapeKind::Rectangle, .fillColor = qRgb(0, 128, 0)},

    // Modulation controls.
    {.kind = K::Picture, .name = "Picture1", .left = 6360, .top = 5040, .width = 615,
     .height = 615, .border = Border::None, .backColor = kWhite, .picture = kTriangleUp,
     .accessibleName = "raise n by 0.01 (double-click or Shift+Space: 0.1 more)", .pressable = true},
    {.kind = K::Picture, .name = "Picture2", .left = 6360, .top = 5790, .width = 615,
     .height = 735, .border = Border::None, .backColor = kWhite, .picture = kTriangleDown,
     .accessibleName = "lower n by 0.01 (double-click or Shift+Space: 0.1 more)", .pressable = true},
    {.kind = K::TextBox, .name = "Text3", .left = 6360, .top = 5520, .width = 495, .height = 285,
     .text = "0.9",
     .accessibleName = "n"},
    {.kind = K::TextBox, .name = "Text4", .left = 6000, .top = 5520, .width = 375, .height = 285,
     .text = "n = ", .enabled = false, .border = Border::None},

    // Help text boxes.
    {.kind = K::TextBox, .name = "Maxmintext", .left = 3360, .top = 120, .width = 3495,
     .height = 2415, .text = kHelpText, .enabled = false, .multiLine = true, .foreColor = kBlue,
     .font = kFont975, .announce = true},
    {.kind = K::TextBox, .name = "maxmintext2", .left = 120, .top = 120, .width = 2535,
     .height = 855, .text = kHelpText, .enabled = false, .multiLine = true, .foreColor = kBlue,
     .font = kFont975, .announce = true},
    {.kind = K::TextBox, .name = "help1", .left = 840, .top = 120, .width = 1575, .height = 2295,
     .text = kHelpText, .enabled = false, .multiLine = true, .foreColor = kBlue,
     .font = kFont975, .announce = true},
    {.kind = K::TextBox, .name = "help2", .left = 3480, .top = 3480, .width = 3135,
     .height = 1575, .text = kHelpText, .enabled = false, .multiLine = true, .foreColor = kBlue,
     .font = kFont975, .cursor = Cursor::UpArrow, .announce = true},
    {.kind = K::TextBox, .name = "Help3", .left = 120, .top = 3360, .width = 3015, .height = 1695,
     .text = kHelpText, .enabled = false, .multiLine = true, .foreColor = kBlue, .announce = true},

    // Tutorial pointers.
    {.kind = K::Picture, .name = "Pointer1", .left = 2640, .top = 480, .width = 495,
     .height = 495, .border = Border::None, .backColor = kWhite, .picture = kDownRight,
     .accessibleName = "the y axis", .pressable = true},
    {.kind = K::Picture, .name = "Pointer2", .left = 4320, .top = 3120, .width = 375,
     .height = 375, .border = Border::None, .backColor = kWhite, .picture = kUpLeft,
     .accessibleName = "the x axis", .pressable = true},
    {.kind = K::Picture, .name = "Pointer3", .left = 2640, .top = 3120, .width = 495,
     .height = 495, .border = Border::None, .backColor = kWhite, .picture = kUpRight,
     .accessibleName = "the origin", .pressable = true},
    {.kind = K::Picture, .name = "Pointer4", .left = 5400, .top = 2280, .width = 495,
     .height = 495, .border = Border::None, .backColor = kWhite, .picture = kDownRight,
     .accessibleName = "the largest x value", .pressable = true},
    {.kind = K::Picture, .name = "Pointer5", .left = 2640, .top = 480, .width = 495,
     .height = 495, .border = Border::None, .backColor = kWhite, .picture = kUpRight,
     .accessibleName = "the largest y value", .pressable = true},
    {.kind = K::Picture, .name = "Pointer6", .left = 1200, .top = 3240, .width = 375,
     .height = 375, .border = Border::None, .backColor = kWhite, .picture = kUpLeft,
     .accessibleName = "one division", .pressable = true},
    {.kind = K::Picture, .name = "yplus", .left = 2640, .top = 1080, .width = 495, .height = 495,
     .border = Border::None, .backColor = kWhite, .picture = kArrowUp,
     .accessibleName = "y increases upwards", .pressable = true},
    {.kind = K::Picture, .name = "xplus", .left = 5040, .top = 3120, .width = 495, .height = 375,
     .border = Border::None, .backColor = kWhite, .picture = kArrowRight,
     .accessibleName = "x increases to the right", .pressable = true},

    // Tutorial labels and marks.
    {.kind = K::Label, .name = "Nexttutorial", .left = 360, .top = 4800, .width = 2415,
     .height = 855, .text = "Tutorial Complete Choose Next Menu Option to Continue",
     .border = Border::Single, .alignment = Alignment::Center, .backColor = kRed,
     .font = kFont975Bold, .announce = true},
    {.kind = K::Label, .name = "Label1", .left = 240, .top = 4680, .width = 2655, .height = 1095,
     .visible = true, .border = Border::None, .transparent = true, .font = kFont975},
    {.kind = K::TextBox, .name = "Zero", .left = 3110, .top = 2915, .width = 270, .height = 225,
     .text = "  0", .enabled = false, .border = Border::None, .backColor = kWhite},
    {.kind = K::TextBox, .name = "xneg", .left = 120, .top = 3240, .width = 2895, .height = 285,
     .text = "Largest negative x value ( minimum )", .enabled = false, .foreColor = kBlue},
    {.kind = K::TextBox, .name = "yneg", .left = 3000, .top = 6480, .width = 2655, .height = 285,
     .text = "Largest negative y value ( minimum )", .enabled = false},

    // Point table exercise: the marker inverts what lies under it.
    {.kind = K::Shape, .name = "Shape1", .left = 3180, .top = 2940, .width = 135, .height = 135,
     .backColor = kRed, .foreColor = kBlack, .transparent = true,
     .rasterMode = RasterMode::NotXorPen, .shape = ShapeKind::Circle, .fillColor = kBlack},
    {.kind = K::Label, .name = "plottext", .left = 120, .top = 5950, .width = 6735, .height = 495,
     .text = "Use the Plot button to learn how to plot the points in the table.  Use the scale "
             "buttons to make sure they fit.  Change the x and y values to plot your own "
             "graphs.  CLICK TO HIDE ME",
     .border = Border::Single, .pressable = true, .announce = true},
};

// A tree written as a flat list: the number is the depth, and an entry belongs to the nearest
// entry above it that is one less deep. So `Singl`, at 3, lies under `yours1` at 2, under `fun2`
// at 1, under `Functions` at 0. Order therefore carries meaning: moving `fun2` alone would leave
// its children to `fun1`. Going down the list, the depth never rises by more than one at a time.
// Captions may repeat, as "Input your function" and "Simultaneous" do, so entries can be told
// apart by their names only.
constexpr MenuDesign vandrelMenu[] = {
    {"Intro", "Introduction", 0},
    {"Scales", "Tutorials", 0},
    {"Axes", "Axes", 1},
    {"Maxmin", "Maximum / Minimum", 1},
    {"Divisions", "Divisions", 1},
    {"Plotting", "Plotting points", 1},
    {"Functions", "Linear Functions", 0},
    {"fun1", "y=ax", 1},
    {"a1", "y=x", 2},
    {"a2", "y=2x", 2},
    {"a3", "y=3x", 2},
    {"a4", "y=4x", 2},
    {"am1", "y=-x", 2},
    {"am2", "y=-2x", 2},
    {"am3", "y=-3x", 2},
    {"am4", "y=-4x", 2},
    {"fun2", "y=ax+c", 1},
    {"a1c1", "y=x+1", 2},
    {"a1c2", "y=x+2", 2},
    {"a1c3", "y=x+3", 2},
    {"a2c1", "y=2x+1", 2},
    {"a2c4", "y=2x+4", 2},
    {"a2mc4", "y=2x-4", 2},
    {"ma1c1", "y=-x+1", 2},
    {"ma2c1", "y=-2x+1", 2},
    {"ma2mc2", "y=-2x-2", 2},
    {"yours1", "Input your function", 2},
    {"Singl", "Single", 3},
    {"simult", "Simultaneous", 3},
    {"Quadratic", "Quadratic", 0},
    {"as1", "y=x^2", 1},
    {"as1m", "y=-x^2", 1},
    {"as1c2", "y=x^2+2", 1},
    {"asmc2", "y=x^2-2", 1},
    {"as2", "y=2x^2", 1},
    {"as2a2", "y=x^2+2x", 1},
    {"as2ma4", "y=x^2-4x", 1},
    {"as2a2c2", "y=x^2+2x+2", 1},
    {"mas2a4m2c", "y=-2x^2-4x+2", 1},
    {"ysf", "Input your function", 1},
    {"quad1", "single", 2},
    {"simult2", "Simultaneous", 2},
    {"Helpoff", "Help off", 0},
    {"Special", "Trig", 0},
    {"sine", "y = sin(x)", 1},
    {"cosine", "y = cos(x)", 1},
    {"sinsq", "y = (sin(x))^2", 1},
    {"NEW", "Sawtooth", 1},
    {"mod", "Modulation", 1},
};

// White, with a grey-to-black strip three pixels wide at its right edge in
// its top 22 rows.
constexpr PictureRect vandrelPictureStrip[] = {
    {463, 0, 1, 22, qRgb(191, 191, 191)},
    {464, 0, 1, 22, qRgb(127, 127, 127)},
    {465, 0, 1, 22, qRgb(0, 0, 0)},
};
// Columns count from 0, so in a picture 466 wide the strip's columns 463, 464 and 465 are the last
// three; a new width has to move the strip with it. From row 22 down these columns are white like
// the rest. The main window's design keeps the address of this object, which a constexpr design
// allows only because the object lives at namespace scope for the whole run.
constexpr PictureDesign vandrelPicture{466, 438, kWhite, vandrelPictureStrip};

// The main window is borderless; its size is that of the client area and
// of the drawing surface (the view adds the menu bar above it).
constexpr FormDesign vandrel{
    .name = "Vandrel",
    .caption = "Vandrel for GCSE Mathematics",
    .left = 2715,
    .top = 1320,
    .width = 6960,
    .height = 6825,
    .titleBar = false,
    .minMaxButtons = false,
    .backColor = kWhite,
    .foreColor = kBlue,
    .font = {},
    .controls = vandrelControls,
    .menu = vandrelMenu,
    .surface = true,
    .backgroundPicture = &vandrelPicture,
    .surfaceName = "graph",
    .icon = kIcon,
};

// Builds "y = ax + c" from pieces that overlap. `Label1` runs from -240 to 2895, past both edges
// of a window 2535 wide, so its white ground fills the row, and the spaces before its text bring
// "y =" into view. `inputamult` ends at 1095, over `Label3`, which starts at 1000; `Label3` ends
// at 1375, under `plusminus`, which starts at 1340. `Shape1` follows the labels and would be
// painted over them, but being transparent it only frames the row. `amultplus` and `amultminus`
// also end at 1095, in line with the box between them.
constexpr ControlDesign linearControls[] = {
    {.kind = K::TextBox, .name = "Text1", .left = 240, .top = 360, .width = 2175, .height = 285,
     .text = "Use buttons or type in values", .visible = true, .enabled = false,
     .border = Border::None, .backColor = kWhite, .font = kFont825},
    {.kind = K::Label, .name = "Label1", .left = -240, .top = 1320, .width = 3135, .height = 495,
     .text = "    y =      ", .visible = true, .backColor = kWhite, .font = kFont18},
    {.kind = K::TextBox, .name = "inputamult", .left = 720, .top = 1320, .width = 375,
     .height = 375, .text = "1", .visible = true, .border = Border::None, .backColor = kWhite,
     .accessibleName = "coefficient of x"},
    {.kind = K::Label, .name = "Label3", .left = 1000, .top = 1320, .width = 375, .height = 495,
     .text = " x", .visible = true, .backColor = kWhite, .font = kFont135Bold},
    {.kind = K::Label, .name = "plusminus", .left = 1340, .top = 1350, .width = 255,
     .height = 495, .text = "+", .visible = true, .backColor = kWhite},
    {.kind = K::TextBox, .name = "inputcon", .left = 1580, .top = 1320, .width = 495,
     .height = 375, .text = "1", .visible = true, .border = Border::None, .backColor = kWhite,
     .foreColor = kBlack,
     .accessibleName = "constant"},
    {.kind = K::Shape, .name = "Shape1", .left = 0, .top = 1200, .width = 2175, .height = 615,
     .visible = true, .transparent = true, .shape = ShapeKind::Rectangle},
    {.kind = K::Button, .name = "amultplus", .left = 840, .top = 840, .width = 255, .height = 240,
     .text = "+", .visible = true, .font = kFont975,
     .accessibleName = "increase a"},
    {.kind = K::Button, .name = "amultminus", .left = 840, .top = 2040, .width = 255,
     .height = 240, .text = "-", .visible = true, .font = kFont975,
     .accessibleName = "decrease a"},
    {.kind = K::Button, .name = "conplus", .left = 1680, .top = 840, .width = 255, .height = 240,
     .text = "+", .visible = true, .font = kFont975,
     .accessibleName = "increase the constant"},
    {.kind = K::Button, .name = "conminus", .left = 1680, .top = 2040, .width = 255,
     .height = 240, .text = "-", .visible = true, .font = kFont975,
     .accessibleName = "decrease the constant"},
};

// Stands to the left of the main window: 75 + 2535 = 2610, short of the 2715 where that one
// begins. Inputquad (ending at 2625), Databox (2610) and Textbox (2595) take the same place, so
// two of these four shown together at their design positions cover each other. Making one of them
// reach past 2715 would lay it over the main window too. The empty foreColor and menu mean that
// this design gives none; backgroundPicture and surfaceName are not mentioned, so they keep the
// defaults of their fields.
constexpr FormDesign linear{
    .name = "Linear",
    .caption = "Linear",
    .left = 75,
    .top = 1020,
    .width = 2535,
    .height = 2625,
    .titleBar = true,
    .minMaxButtons = false,
    .backColor = kWhite,
    .foreColor = {},
    .font = kFont135,
    .controls = linearControls,
    .menu = {},
    .surface = false,
    .icon = kIcon,
};

// Builds "y = ax² + bx + c" from pieces, with the exponent as a small label of its own: `Label5`
// starts 90 above the x of `Label3` and lies over its right part, which works because it comes
// later in the table. `plus1` comes later still and covers the lower right corner of `Label5`.
// Each pair of buttons ends where its box ends: 855, 1695 and 2415, so a box that moves should
// take its two buttons along. Several names, such as `inputamult` and `conplus`, also occur in the
// Linear window; a name identifies a control only together with its window.
constexpr ControlDesign inputquadControls[] = {
    {.kind = K::Label, .name = "Label2", .left = 360, .top = 240, .width = 3135, .height = 375,
     .text = " Use buttons or type in values      ", .visible = true, .backColor = kWhite},
    {.kind = K::Label, .name = "Label1", .left = -120, .top = 1125, .width = 615, .height = 450,
     .text = "    y =      ", .visible = true, .backColor = kWhite, .font = kFont975Bold},
    {.kind = K::TextBox, .name = "inputasmult", .left = 480, .top = 1125, .width = 375,
     .height = 240, .text = "1", .visible = true, .border = Border::None, .backColor = kWhite,
     .font = kFont975Bold,
     .accessibleName = "coefficient of x squared"},
    {.kind = K::Label, .name = "Label3", .left = 885, .top = 1080, .width = 210, .height = 255,
     .text = "x", .visible = true, .backColor = kWhite, .font = kFont12Bold},
    {.kind = K::Label, .name = "Label5", .left = 1005, .top = 990, .width = 210, .height = 225,
     .text = "2", .visible = true, .backColor = kWhite, .font = kFont825Bold},
    {.kind = K::Label, .name = "plus1", .left = 1080, .top = 1125, .width = 195, .height = 255,
     .text = "+", .visible = true, .backColor = kWhite, .font = kFont975Bold},
    {.kind = K::TextBox, .name = "inputamult", .left = 1290, .top = 1125, .width = 405,
     .height = 240, .text = "1", .visible = true, .border = Border::None, .backColor = kWhite,
     .font = kFont975Bold,
     .accessibleName = "coefficient of x"},
    {.kind = K::Label, .name = "Label4", .left = 1695, .top = 1080, .width = 210, .height = 495,
     .text = "x", .visible = true, .backColor = kWhite, .font = kFont12Bold},
    {.kind = K::Label, .name = "plus2", .left = 1920, .top = 1125, .width = 255, .height = 255,
     .text = "+", .visible = true, .backColor = kWhite, .font = kFont975Bold},
    {.kind = K::TextBox, .name = "inputcon", .left = 2070, .top = 1125, .width = 345,
     .height = 240, .text = "1", .visible = true, .border = Border::None, .backColor = kWhite,
     .font = kFont975Bold,
     .accessibleName = "constant"},
    {.kind = K::Shape, .name = "Shape1", .left = 0, .top = 960, .width = 2535, .height = 495,
     .visible = true, .transparent = true, .shape = ShapeKind::Rectangle},
    {.kind = K::Button, .name = "asmultplus", .left = 600, .top = 600, .width = 255,
     .height = 240, .text = "+", .visible = true, .font = kFont975,
     .accessibleName = "increase the coefficient of x squared"},
    {.kind = K::Button, .name = "asmultminus", .left = 600, .top = 1680, .width = 255,
     .height = 240, .text = "-", .visible = true, .font = kFont975,
     .accessibleName = "decrease the coefficient of x squared"},
    {.kind = K::Button, .name = "amultplus", .left = 1440, .top = 600, .width = 255,
     .height = 240, .text = "+", .visible = true, .font = kFont975,
     .accessibleName = "increase the coefficient of x"},
    {.kind = K::Button, .name = "amultminus", .left = 1440, .top = 1680, .width = 255,
     .height = 240, .text = "-", .visible = true, .font = kFont975,
     .accessibleName = "decrease the coefficient of x"},
    {.kind = K::Button, .name = "conplus", .left = 2160, .top = 600, .width = 255, .height = 240,
     .text = "+", .visible = true, .font = kFont975,
     .accessibleName = "increase the constant"},
    {.kind = K::Button, .name = "conminus", .left = 2160, .top = 1680, .width = 255,
     .height = 240, .text = "-", .visible = true, .font = kFont975,
     .accessibleName = "decrease the constant"},
};

// The one design with minMaxButtons set. Its name and its caption do different work: a window is
// asked for by its name, as system.cpp does with "Vandrel", while the caption is text for the user
// and may be reworded freely. The names follow no single style, "Inputquad" and "Databox" having a
// capital and "scalebuttons" none, so copy them exactly.
constexpr FormDesign inputquad{
    .name = "Inputquad",
    .caption = "Quadratic ",
    .left = 60,
    .top = 1035,
    .width = 2565,
    .height = 2655,
    .titleBar = true,
    .minMaxButtons = true,
    .backColor = kWhite,
    .foreColor = {},
    .font = {},
    .controls = inputquadControls,
    .menu = {},
    .surface = false,
    .icon = kIcon,
};

// The four pictures form a cross around an empty middle: left and right at 360 and 1320, up and
// down at 120 and 1080, with the shared column at 840 and the shared row at 600. They are 495
// square but only 480 apart, so neighbours overlap by 15 at their corners. Each text box lies over
// the right part of its label: `Labelx` runs from 360 to 1695 and `Textx` from 960 to 1695, which
// leaves 600 for the words "x max". Both boxes start at 10, as `xmax` and `ymax` do in the main
// window; keep the two in step.
constexpr ControlDesign scalebuttonsControls[] = {
    {.kind = K::Picture, .name = "yscaleup", .left = 840, .top = 120, .width = 495,
     .height = 495, .visible = true, .border = Border::None, .picture = kTriangleUp,
     .accessibleName = "multiply y max by 10", .pressable = true},
    {.kind = K::Picture, .name = "xscaledown", .left = 360, .top = 600, .width = 495,
     .height = 495, .visible = true, .border = Border::None, .picture = kTriangleLeft,
     .accessibleName = "divide x max by 10", .pressable = true},
    {.kind = K::Picture, .name = "xscaleup", .left = 1320, .top = 600, .width = 495,
     .height = 495, .visible = true, .border = Border::None, .picture = kTriangleRight,
     .accessibleName = "multiply x max by 10", .pressable = true},
    {.kind = K::Picture, .name = "yscaledown", .left = 840, .top = 1080, .width = 495,
     .height = 495, .visible = true, .border = Border::None, .picture = kTriangleDown,
     .accessibleName = "divide y max by 10", .pressable = true},
    {.kind = K::Label, .name = "Labelx", .left = 360, .top = 1680, .width = 1335, .height = 285,
     .text = "  x max", .visible = true, .enabled = false, .border = Border::Single,
     .backColor = kPaleCyan},
    {.kind = K::TextBox, .name = "Textx", .left = 960, .top = 1680, .width = 735, .height = 285,
     .text = "10", .visible = true,
     .accessibleName = "x max"},
    {.kind = K::Label, .name = "Labely", .left = 360, .top = 2040, .width = 1335, .height = 285,
     .text = "  y max", .visible = true, .enabled = false, .border = Border::Single,
     .backColor = kPaleCyan},
    {.kind = K::TextBox, .name = "Texty", .left = 960, .top = 2040, .width = 735, .height = 285,
     .text = "10", .visible = true,
     .accessibleName = "y max"},
    {.kind = K::Label, .name = "Label1", .left = 120, .top = 2400, .width = 1815, .height = 735,
     .text = "  Use the buttons to    change the values or type in new ones directly",
     .visible = true, .border = Border::Single, .alignment = Alignment::Center,
     .backColor = qRgb(0, 255, 0)},
};

// The only side window to the right of the main one, which ends at 2715 + 6960 = 9675; this one
// starts at 9780, leaving a gap of 105. It can therefore be open together with any of the windows
// on the left without covering them. Widening the main window by more than 105 would push it under
// or over this one, unless this left edge moves as well. The last label ends at 2400 + 735 = 3135,
// also 105 short of the height.
constexpr FormDesign scalebuttons{
    .name = "scalebuttons",
    .caption = "Scale settings",
    .left = 9780,
    .top = 1035,
    .width = 2070,
    .height = 3240,
    .titleBar = true,
    .minMaxButtons = false,
    .backColor = kPaleGreen,
    .foreColor = {},
    .font = {},
    .controls = scalebuttonsControls,
    .menu = {},
    .surface = false,
    .icon = kIcon,
};

// Rows are 480 apart and 495 high, so neighbouring boxes overlap by 15.
constexpr ControlDesign databoxControls[] = {
    {.kind = K::TextBox, .name = "Title1", .left = 240, .top = 600, .width = 1095, .height = 495,
     .text = "  x value", .visible = true, .enabled = false, .font = kFont12},
    {.kind = K::TextBox, .name = "Title2", .left = 1320, .top = 600, .width = 1095,
     .height = 495, .text = "  y value", .visible = true, .enabled = false, .font = kFont12},
    // Ahead of the boxes so that the hand lies in front of them.
    {.kind = K::Picture, .name = "Indicator", .left = 825, .top = 1125, .width = 475,
     .height = 405, .visible = true, .border = Border::None, .backColor = kWhite,
     .picture = kHandLeft,
     .accessibleName = "pointing hand"},
    {.kind = K::TextBox, .name = "x1", .left = 240, .top = 1080, .width = 1095, .height = 495,
     .text = "1", .visible = true, .alignment = Alignment::Center, .font = kFont12,
     .accessibleName = "x value 1"},
    {.kind = K::TextBox, .name = "x2", .left = 240, .top = 1560, .width = 1095, .height = 495,
     .text = "2", .visible = true, .font = kFont12,
     .accessibleName = "x value 2"},
    {.kind = K::TextBox, .name = "x3", .left = 240, .top = 2040, .width = 1095, .height = 495,
     .text = "3", .visible = true, .font = kFont12,
     .accessibleName = "x value 3"},
    {.kind = K::TextBox, .name = "x4", .left = 240, .top = 2520, .width = 1095, .height = 495,
     .text = "4", .visible = true, .font = kFont12,
     .accessibleName = "x value 4"},
    {.kind = K::TextBox, .name = "x5", .left = 240, .top = 3000, .width = 1095, .height = 495,
     .text = "5", .visible = true, .font = kFont12,
     .accessibleName = "x value 5"},
    {.kind = K::TextBox, .name = "x6", .left = 240, .top = 3480, .width = 1095, .height = 495,
     .text = "6", .visible = true, .alignment = Alignment::Center, .font = kFont12,
     .accessibleName = "x value 6"},
    {.kind = K::TextBox, .name = "x7", .left = 240, .top = 3960, .width = 1095, .height = 495,
     .text = "7", .visible = true, .font = kFont12,
     .accessibleName = "x value 7"},
    {.kind = K::TextBox, .name = "x8", .left = 240, .top = 4440, .width = 1095, .height = 495,
     .text = "8", .visible = true, .font = kFont12,
     .accessibleName = "x value 8"},
    {.kind = K::TextBox, .name = "x9", .left = 240, .top = 4920, .width = 1095, .height = 495,
     .text = "9", .visible = true, .font = kFont12,
     .accessibleName = "x value 9"},
    {.kind = K::TextBox, .name = "x10", .left = 240, .top = 5400, .width = 1095, .height = 495,
     .text = "10", .visible = true, .font = kFont12,
     .accessibleName = "x value 10"},
    {.kind = K::TextBox, .name = "y1", .left = 1320, .top = 1080, .width = 1095, .height = 495,
     .text = "10", .visible = true, .font = kFont12,
     .accessibleName = "y value 1"},
    {.kind = K::TextBox, .name = "y2", .left = 1320, .top = 1560, .width = 1095, .height = 495,
     .text = "20", .visible = true, .font = kFont12,
     .accessibleName = "y value 2"},
    {.kind = K::TextBox, .name = "y3", .left = 1320, .top = 2040, .width = 1095, .height = 495,
     .text = "30", .visible = true, .font = kFont12,
     .accessibleName = "y value 3"},
    {.kind = K::TextBox, .name = "y4", .left = 1320, .top = 2520, .width = 1095, .height = 495,
     .text = "40", .visible = true, .font = kFont12,
     .accessibleName = "y value 4"},
    {.kind = K::TextBox, .name = "y5", .left = 1320, .top = 3000, .width = 1095, .height = 495,
     .text = "50", .visible = true, .font = kFont12,
     .accessibleName = "y value 5"},
    {.kind = K::TextBox, .name = "y6", .left = 1320, .top = 3480, .width = 1095, .height = 495,
     .text = "60", .visible = true, .font = kFont12,
     .accessibleName = "y value 6"},
    {.kind = K::TextBox, .name = "y7", .left = 1320, .top = 3960, .width = 1095, .height = 495,
     .text = "70", .visible = true, .font = kFont12,
     .accessibleName = "y value 7"},
    {.kind = K::TextBox, .name = "y8", .left = 1320, .top = 4440, .width = 1095, .height = 495,
     .text = "80", .visible = true, .font = kFont12,
     .accessibleName = "y value 8"},
    {.kind = K::TextBox, .name = "y9", .left = 1320, .top = 4920, .width = 1095, .height = 495,
     .text = "90", .visible = true, .font = kFont12,
     .accessibleName = "y value 9"},
    {.kind = K::TextBox, .name = "y10", .left = 1320, .top = 5400, .width = 1095, .height = 495,
     .text = "100", .visible = true, .font = kFont12,
     .accessibleName = "y value 10"},
    {.kind = K::Button, .name = "clear", .left = 360, .top = 6120, .width = 855, .height = 375,
     .text = "Clear", .visible = true},
    {.kind = K::Button, .name = "Command1", .left = 1440, .top = 6120, .width = 855,
     .height = 375, .text = "Plot", .visible = true},
};

// Row n of the point table starts at 1080 + 480 * (n - 1), so row 10 starts at 5400 and ends at
// 5895, 225 above the buttons at 6120. An eleventh row would end at 6375, in among the buttons, so
// they and the height would have to move first. The boxes start with x from 1 to 10 and y ten
// times as large. On the starting scale, with both maxima at 10, only the first pair (1, 10) fits;
// with a y max of 100 all ten do.
constexpr FormDesign databox{
    .name = "Databox",
    .caption = "Databox",
    .left = 210,
    .top = 1050,
    .width = 2400,
    .height = 7125,
    .titleBar = true,
    .minMaxButtons = false,
    .backColor = kPaleGreen,
    .foreColor = {},
    .font = {},
    .controls = databoxControls,
    .menu = {},
    .surface = false,
    .icon = kIcon,
};

// One box takes up nearly the whole window, ending at 2535 of 2610 across and at 6855 of 7110
// down. Both sizes are fixed numbers, so a change to the window's size has to be repeated here. It
// is disabled because it is there to be read, not typed in, and multiLine lets it hold a longer
// text than one line.
constexpr ControlDesign textboxControls[] = {
    {.kind = K::TextBox, .name = "Text1", .left = 120, .top = 240, .width = 2415, .height = 6615,
     .text = "Text1", .visible = true, .enabled = false, .multiLine = true},
};

// The tallest window but one, set so that its lower edge meets the main window's: 1035 + 7110 and
// 1320 + 6825 both give 8145. A change to the height or top of either breaks that line. Its left
// edge is at -15, just left of the point from which positions are counted. It is the only design
// that gives no backColor; the other five name theirs.
constexpr FormDesign textbox{
    .name = "Textbox",
    .caption = "Textbox",
    .left = -15,
    .top = 1035,
    .width = 2610,
    .height = 7110,
    .titleBar = true,
    .minMaxButtons = false,
    .backColor = {},
    .foreColor = {},
    .font = {},
    .controls = textboxControls,
    .menu = {},
    .surface = false,
    .icon = kIcon,
};

// clang-format on

} // namespace

// The designs have internal linkage, so code in other files reaches them only through these
// functions or through a desktop they were added to. The reference is to the one constant object,
// not to a copy, and stays valid for the whole run. As the objects are initialised at compile
// time, these functions can be called even while other static objects are still being set up.
const FormDesign &vandrelDesign()
{
    return vandrel;
}

const FormDesign &linearDesign()
{
    return linear;
}

const FormDesign &inputquadDesign()
{
    return inputquad;
}

const FormDesign &scalebuttonsDesign()
{
    return scalebuttons;
}

const FormDesign &databoxDesign()
{
    return databox;
}

const FormDesign &textboxDesign()
{
    return textbox;
}

// Makes the windows known to one desktop; each desktop that is to have them needs its own call.
// The designs passed are the same objects the accessors return, so a test that reads a design
// through an accessor sees what was registered here. Nothing collects designs by itself: a new
// window needs its tables, its accessor and a line in this list, and leaving out the line still
// compiles.
void addDesigns(Desktop &desktop)
{
    desktop.addDesign(vandrel);
    desktop.addDesign(linear);
    desktop.addDesign(inputquad);
    desktop.addDesign(scalebuttons);
    desktop.addDesign(databox);
    desktop.addDesign(textbox);
}

} // namespace engine
