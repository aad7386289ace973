#pragma once

#include "control.h"
#include "design.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace forms {

class Desktop;
class Surface;
class Form;

// A menu item of a window; its caption may change at run time.
class MenuItem {
public:
    MenuItem(Form &form, const MenuDesign &design, int parent);
    QString name() const { return QString::fromLatin1(m_design->name); }
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int depth() const { return m_design->depth; }
    int parent() const { return m_parent; } // index in Form::menu(), -1 on the bar
    bool hasSubmenu() const { return m_hasSubmenu; }

private:
    friend class Form;
    Form *m_form;
    const MenuDesign *m_design;
    int m_parent;
    bool m_hasSubmenu = false;
    QString m_caption;
};

// A top-level window built from its design table: caption, place, shown
// state, its controls by name and inventory order, its menu tree and, for
// the main window, the drawing surface.
class Form {
public:
    Form(Desktop &desktop, const FormDesign &design);
    ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    Desktop &desktop() const { return *m_desktop; }
    const FormDesign &design() const { return *m_design; }
    QString name() const { return QString::fromLatin1(m_design->name); }

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Outer place and size on the screen, in twips.
    int left() const { return m_design->left; }
    int top() const { return m_design->top; }
    int width() const { return m_design->width; }
    int height() const { return m_design->height; }

    // Controls by name (and index for an indexed pair); control() throws
    // std::out_of_range for an unknown name, find() returns nullptr.
    Control &control(const QString &name, int index = -1) const;
    Control *find(const QString &name, int index = -1) const;
    Control &operator[](const char *name) const { return control(QString::fromLatin1(name)); }
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

    // The menu tree in design order.
    const std::vector<std::unique_ptr<MenuItem>> &menu() const { return m_menu; }
    MenuItem &menuItem(const QString &name) const;
    MenuItem *findMenuItem(const QString &name) const;

    // The drawing surface, or nullptr for a window without one.
    Surface *surface() const { return m_surface.get(); }

private:
    static QString key(const QString &name, int index);

    Desktop *m_desktop;
    const FormDesign *m_design;
    QString m_caption;
    bool m_visible = false;
    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, Control *> m_byName;
    std::vector<std::unique_ptr<MenuItem>> m_menu;
    QHash<QString, MenuItem *> m_menuByName;
    std::unique_ptr<Surface> m_surface;
};

} // namespace forms
