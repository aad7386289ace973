#include "menubar.h"

#include <forms/desktop.h>

#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QSet>

#include <vector>

namespace view {

FormMenuBar::FormMenuBar(forms::Form &form, QWidget *parent) : QMenuBar(parent), m_form(&form)
{
    setNativeMenuBar(false);
    setAccessibleName(QStringLiteral("menu"));
    const auto &items = form.menu();
    std::vector<QMenu *> menus(items.size(), nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
        const forms::MenuItem &item = *items[i];
        const QString text = menuText(item);
        QMenu *parentMenu = item.parent() >= 0 ? menus[size_t(item.parent())] : nullptr;
        QAction *action = nullptr;
        if (item.hasSubmenu()) {
            QMenu *menu = parentMenu ? parentMenu->addMenu(text) : addMenu(text);
            menu->setAccessibleName(item.caption());
            menus[i] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(text) : addAction(text);
            const QString name = item.name();
            connect(action, &QAction::triggered, this, [this, name] {
                if (m_form)
                    m_form->desktop().menu(name);
            });
        }
        m_actions.insert(item.name(), action);
    }
    matchMenuFonts();
}

// A menu is a window of its own and takes no font from the bar: the bar,
// its menus and the overflow menu that Qt adds when it needs one show one
// font.
void FormMenuBar::matchMenuFonts()
{
    for (QMenu *menu : findChildren<QMenu *>())
        if (menu->font() != font())
            menu->setFont(font());
}

void FormMenuBar::childEvent(QChildEvent *event)
{
    QMenuBar::childEvent(event);
    // A child is not built yet when it is added.
    if (event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(this, &FormMenuBar::matchMenuFonts, Qt::QueuedConnection);
}

// Top-level items get an access key: the first letter of the caption that
// no other top-level item uses, kept across caption changes where it can.
QString FormMenuBar::menuText(const forms::MenuItem &item)
{
    QString escaped = item.caption();
    escaped.replace(u'&', QStringLiteral("&&"));
    if (item.depth() != 0)
        return escaped;

    QSet<QChar> taken;
    for (auto it = m_mnemonics.cbegin(); it != m_mnemonics.cend(); ++it)
        if (it.key() != item.name())
            taken.insert(it.value());
    const QString caption = item.caption();
    int at = -1;
    const QChar kept = m_mnemonics.value(item.name());
    if (!kept.isNull())
        at = caption.indexOf(kept, 0, Qt::CaseInsensitive);
    for (int i = 0; at < 0 && i < caption.size(); ++i)
        if (caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower()))
            at = i;
    if (at < 0) {
        m_mnemonics.remove(item.name());
        return escaped;
    }
    m_mnemonics.insert(item.name(), caption[at].toLower());
    // Each '&' before the key was doubled.
    const int shift = int(caption.left(at).count(u'&'));
    escaped.insert(at + shift, u'&');
    return escaped;
}

bool FormMenuBar::sync(forms::MenuItem &item)
{
    if (!m_form || m_form->findMenuItem(item.name()) != &item)
        return false;
    if (QAction *action = m_actions.value(item.name())) {
        action->setText(menuText(item));
        if (QMenu *menu = action->menu())
            menu->setAccessibleName(item.caption());
    }
    return true;
}

} // namespace view
