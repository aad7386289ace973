#pragma once

#include <QIcon>
#include <QMargins>
#include <QWidget>
#include <functional>

class QAction;
class QMenuBar;

namespace forms {
class Control;
class Form;
struct FormDesign;
class MenuItem;
enum class Change;
} // namespace forms

namespace view {

class Announcer;
class Canvas;
class ControlWidgets;
class FormMenuBar;

// The icon of a picture file (none if it is missing), one for every window
// that shows it: the window system gets its sizes rendered from one icon.
QIcon sharedIcon(const QString &path);

// One window of the desktop on the screen: its caption, its place around
// the window manager's frame, and its closing; the controls' widgets
// (ControlWidgets) lie on its canvas, below its menu bar (FormMenuBar).
// Its place and size come from the design in twips (15 to a pixel): a side
// window's outer frame, title bar included, matches the design as nearly as
// the window manager allows while its client area still holds all its
// controls and a few pixels more; the main window carries a menu bar above
// a client area the size of its whole drawing surface.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // busy tells whether a handler is running. knownFrame holds the frame
    // the window manager gave the last window of this sort: the first guess
    // for this one before it is on the screen, updated once it is.
    FormWindow(forms::Form &form, std::function<bool()> busy, QMargins *knownFrame,
               QWidget *parent = nullptr);
    ~FormWindow() override;

    // The main window: the one with the drawing surface and the menu bar.
    static bool isMainDesign(const forms::FormDesign &design);

    // Nullptr once the form has been discarded.
    forms::Form *form() const { return m_form; }
    bool isMainWindow() const { return m_main; }
    Canvas *canvas() const { return m_canvas; }
    QMenuBar *menuBar() const;
    // The widget of a control, nullptr for lines and shapes on the surface.
    QWidget *widget(const QString &control, int index = -1) const;
    // The action of a menu item (for an item with a submenu, its menu's).
    QAction *action(const QString &item) const;

    // Mirror the form's caption and shown state; the window is shown only
    // when mayShow (the view has been shown) and the form is shown.
    void syncForm(bool mayShow);
    void syncControl(forms::Control &control, forms::Change what);
    // Returns false when the item is not in this window's menu.
    bool syncMenu(forms::MenuItem &item);
    // The form is being discarded: forget it and send nothing more.
    void detach();
    // Has a screen reader read out the text of a source (a control, the
    // caption), in the window the pupil is in.
    void announce(const void *source, const QString &text);
    Announcer *announcer() const { return m_announcer; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeOnScreen();
    void focusOnActivation();
    void syncCaption();
    QMargins frameMarginsNow() const;

    forms::Form *m_form;
    bool m_main;
    QFont m_windowFont;
    Canvas *m_canvas = nullptr;
    FormMenuBar *m_menuBar = nullptr;
    ControlWidgets *m_widgets = nullptr;
    Announcer *m_announcer = nullptr;
    QMargins *m_knownFrame;
    QMargins m_margins;
    bool m_placing = false;
};

} // namespace view
