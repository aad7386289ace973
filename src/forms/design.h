#pragma once

#include <QRgb>
#include <optional>
#include <span>

namespace forms {

// Design tables: every window and its controls as data, in the order of the
// design. All places and sizes are in twips (1/1440 inch, 15 to a pixel at
// 96 dpi), measured from the top left corner of the window's client area.

enum class ControlKind { TextBox, Label, Button, Picture, ScrollBar, Line, Shape };
enum class Alignment { Left, Center, Right };
// Lines and shapes draw with a raster mode of their own: Black draws black
// whatever the colour; NotXorPen inverts what lies under a black shape.
enum class RasterMode { CopyPen, Black, NotXorPen, XorPen };
enum class ShapeKind { Rectangle, Circle };
// Default: a text box has the standard border, a label none.
enum class Border { Default, None, Single };
enum class Cursor { Default, UpArrow };

struct FontSpec {
    double pointSize = 0; // 0: the window's font
    bool bold = false;
};

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    const char *name = "";
    int index = -1; // 0 and 1 for the indexed pair, -1 otherwise
    // Place and size; a line runs from (left, top) to (x2, y2).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int x2 = 0;
    int y2 = 0;
    const char *text = ""; // text of a box, caption of a label or button
    bool visible = false;
    bool enabled = true;
    bool multiLine = false;
    Border border = Border::Default;
    Alignment alignment = Alignment::Left;
    std::optional<QRgb> backColor = std::nullopt; // unset: the platform's default
    std::optional<QRgb> foreColor = std::nullopt; // text colour; border colour of lines and shapes
    bool transparent = false;                     // labels and shapes: background not drawn
    FontSpec font = {};
    const char *picture = nullptr; // resource path of a picture's image
    RasterMode rasterMode = RasterMode::CopyPen;
    int lineWidth = 1; // pixels: lines and shape borders
    ShapeKind shape = ShapeKind::Rectangle;
    std::optional<QRgb> fillColor = std::nullopt; // shapes: filled solid when set
    int minimum = 0;                              // scroll bar
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    Cursor cursor = Cursor::Default;
    // What a screen reader announces for a control whose own text does not
    // say what it is for (a box by the label beside it, a picture by what it
    // does); nullptr for controls that speak for themselves.
    const char *accessibleName = nullptr;
    // Pictures and labels: whether a click on it does something (it is then
    // reached with Tab, Space or Return clicks it, and a picture is a button).
    bool pressable = false;
    // A screen reader reads out the new text whenever it changes while the
    // control shows, and when it appears (readouts, messages, help texts).
    bool announce = false;
    // A scroll bar: the control whose text tells what its position stands
    // for, its description for a screen reader.
    const char *describedBy = nullptr;
};

// A menu item; depth 0 is on the menu bar, depth n + 1 in the submenu of the
// nearest item of depth n above it.
struct MenuDesign {
    const char *name;
    const char *caption;
    int depth;
};

// A picture that the program draws itself: a rectangle of one colour with
// filled rectangles on it, all in pixels at a device scale of 1.
struct PictureRect {
    int left, top, width, height;
    QRgb colour;
};

struct PictureDesign {
    int width, height;
    QRgb colour;
    std::span<const PictureRect> rects = {};
};

struct FormDesign {
    const char *name;
    const char *caption;
    // Outer place and size on the screen, title bar and borders included.
    int left;
    int top;
    int width;
    int height;
    bool titleBar = true; // false: a borderless window
    bool minMaxButtons = false;
    std::optional<QRgb> backColor = std::nullopt;
    std::optional<QRgb> foreColor = std::nullopt;
    FontSpec font = {};
    std::span<const ControlDesign> controls = {};
    std::span<const MenuDesign> menu = {};
    bool surface = false; // the window carries the drawing surface
    // Drawn from the surface's top left corner under everything else; a
    // clear leaves it in place.
    const PictureDesign *backgroundPicture = nullptr;
    const char *surfaceName = nullptr; // what a screen reader calls the surface
    const char *icon = nullptr;        // resource path
};

} // namespace forms
