#pragma once

#include <functional>
#include <vector>

#include <QKeySequence>
#include <QList>

#include "shell/menus.h"

class QAction;
class QMenu;

namespace smb3::ui {

// The key sequences of a menu item's shortcuts, as Qt reads them.
QList<QKeySequence> shortcutsOf(const shell::MenuItem& item);

// Told of every action addMenuItems makes, a submenu's own action included.
using MenuActionMade = std::function<void(const shell::MenuItem& item, QAction& action)>;

// Fills menu with items: separators, submenus filled the same way, and actions with the
// items' captions, shortcuts and check boxes.
void addMenuItems(QMenu& menu, const std::vector<shell::MenuItem>& items,
                  const MenuActionMade& made);

} // namespace smb3::ui
