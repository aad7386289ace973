/*
 * Builds a window from its design row and tells the desktop when it changes. The constructor makes
 * the controls, then the menu tree, then the surface if the design asks for one; lookups by name
 * go through hashes of plain pointers to objects that the vectors own. The setters store the new
 * value before they notify, so an observer reads the new state.
 */
#include "form.h"

#include "desktop.h"
#include "surface.h"

#include <stdexcept>

namespace forms {

MenuItem::MenuItem(Form &form, const MenuDesign &design, int parent)
    : m_form(&form), m_design(&design), m_parent(parent), m_caption(QString::fromUtf8(design.caption))
{
}

void MenuItem::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_form->desktop().notifyMenu(*this);
}

Form::Form(Desktop &desktop, const FormDesign &design)
    : m_desktop(&desktop), m_design(&design), m_caption(QString::fromUtf8(design.caption))
{
    m_controls.reserve(design.controls.size());
    for (const ControlDesign &row : design.controls) {
        auto control = std::make_unique<Control>(*this, row);
        // The pointer is taken before the move empties control, and it stays valid because the
        // vector moves only the owning pointers. With a repeated key the later control is the one
        // found.
        m_byName.insert(key(control->name(), control->index()), control.get());
        m_controls.push_back(std::move(control));
    }

    // Each item's parent is the nearest item above it one level up.
    std::vector<int> lastAtDepth;
    for (const MenuDesign &row : design.menu) {
        const int depth = row.depth;
        const int parent = depth > 0 && depth - 1 < int(lastAtDepth.size()) ? lastAtDepth[depth - 1] : -1;
        auto item = std::make_unique<MenuItem>(*this, row, parent);
        if (parent >= 0)
            m_menu[parent]->m_hasSubmenu = true;
        m_menuByName.insert(item->name(), item.get());
        // Depths 0, 1, 2, 1 give parents -1, 0, 1, 0. Shrinking at the last item drops the entry
        // for depth 2, so a following item of depth 3 cannot attach to a submenu that has ended.
        lastAtDepth.resize(depth + 1);
        lastAtDepth[depth] = int(m_menu.size());
        m_menu.push_back(std::move(item));
    }

    if (design.surface) {
        const QRgb back = design.backColor.value_or(qRgb(255, 255, 255));
        const QRgb fore = design.foreColor.value_or(qRgb(0, 0, 0));
        m_surface =
            std::make_unique<Surface>(design.width, design.height, back, fore, 1.0, design.backgroundPicture);
    }
}

// Defined here because the header only declares Surface, and unique_ptr needs the full type to
// delete it.
Form::~Form() = default;

QString Form::key(const QString &name, int index)
{
    return index < 0 ? name : name + u'(' + QString::number(index) + u')';
}

Control *Form::find(const QString &name, int index) const
{
    return m_byName.value(key(name, index), nullptr);
}

Control &Form::control(const QString &name, int index) const
{
    Control *c = find(name, index);
    if (!c)
        throw std::out_of_range(("no control " + key(name, index) + " in " + this->name()).toStdString());
    return *c;
}

MenuItem *Form::findMenuItem(const QString &name) const
{
    return m_menuByName.value(name, nullptr);
}

MenuItem &Form::menuItem(const QString &name) const
{
    MenuItem *item = findMenuItem(name);
    if (!item)
        throw std::out_of_range(("no menu item " + name).toStdString());
    return *item;
}

void Form::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_desktop->notifyForm(*this);
}

void Form::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_desktop->notifyForm(*this);
}

} // namespace forms
