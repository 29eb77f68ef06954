/*
 * Builds Qt menus from the shell's item trees, recursing into submenus and handing each action,
 * with its item, to the callback. Separators make no call.
 */
#include "ui/menu_items.h"

#include <QAction>
#include <QMenu>

namespace smb3::ui {

QList<QKeySequence> shortcutsOf(const shell::MenuItem& item) {
    QList<QKeySequence> shortcuts;
    for (const std::string& text : item.shortcuts)
        shortcuts << QKeySequence(QString::fromStdString(text), QKeySequence::PortableText);
    return shortcuts;
}

void addMenuItems(QMenu& menu, const std::vector<shell::MenuItem>& items,
                  const MenuActionMade& made) {
    menu.setToolTipsVisible(true); // an item's tooltip says why it is off
    for (const shell::MenuItem& item : items) {
        if (item.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.caption));
            // Reported before its children, so the callback sees parents first. An item with a
            // submenu skips the steps below: its shortcuts and check box setting are not used.
            made(item, *sub->menuAction());
            addMenuItems(*sub, item.submenu, made);
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item.caption));
        action->setShortcuts(shortcutsOf(item));
        action->setCheckable(item.checkable);
        made(item, *action);
    }
}

} // namespace smb3::ui
