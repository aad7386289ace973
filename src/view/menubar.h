#pragma once

#include <QChar>
#include <QHash>
#include <QMenuBar>
#include <QString>

class QAction;

namespace forms {
class Form;
class MenuItem;
} // namespace forms

namespace view {

// A window's menu tree as a Qt menu bar: nested menus in the design's
// order, each item's choice handed to the desktop by the item's name. The
// items on the bar get access keys (Alt and a letter), kept across caption
// changes where they can be.
class FormMenuBar : public QMenuBar {
    Q_OBJECT
public:
    FormMenuBar(forms::Form &form, QWidget *parent);

    // The action of a menu item (for an item with a submenu, its menu's).
    QAction *action(const QString &item) const { return m_actions.value(item, nullptr); }
    // Shows the item's caption anew; false when the item is not in this menu.
    bool sync(forms::MenuItem &item);
    // The form is being discarded: send nothing more.
    void detach() { m_form = nullptr; }

protected:
    void childEvent(QChildEvent *event) override;

private:
    void matchMenuFonts();
    QString menuText(const forms::MenuItem &item);

    forms::Form *m_form;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QChar> m_mnemonics; // top-level menu name -> access key
};

} // namespace view
