#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace smb3::shell {

class Editor;

// One row of the menu command table: where the item stands, what it shows and what
// it does. The table is the one place where an item's name, captions and action are
// written; the window's menu and `replay`'s `menu NAME` both come from it.
struct MenuCommand {
    std::string_view parent;   // a top-level menu ("Levels") or a submenu's name ("zoom")
    std::string_view name;     // internal name; kSeparator for a separator
    std::string_view caption;  // with "&" before the access key
    std::string_view shortcut; // Qt's portable text ("Ctrl+S"); alternates after ';'
    bool checkable = false;
    void (*action)(Editor&) = nullptr; // none for submenus and items without a command
};
constexpr std::string_view kSeparator = "-";

// A top-level menu of the menu bar, in order.
struct TopMenu {
    std::string_view name;
    std::string_view caption;
};

// One item of the main window's menu tree as it stands now: its caption, check mark
// and availability change while the editor runs.
struct MenuItem {
    std::string name;                   // internal name, e.g. "MSave"; empty for a separator
    std::string caption;                // with "&" before the access key
    std::vector<std::string> shortcuts; // the first is the one shown
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true; // a place of a list that holds nothing now is hidden
    std::string tooltip; // why a disabled item can't be chosen, where that says more
    std::vector<MenuItem> submenu;

    bool isSeparator() const { return name.empty(); }
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

// The menu tree built from the table: top-level menus in order, each holding the rows
// whose parent it is, submenus holding theirs. An item without a command and without
// a submenu is shown disabled.
std::vector<Menu> buildMenus(std::span<const TopMenu> top, std::span<const MenuCommand> rows);

// The item with that internal name anywhere in the tree, or nullptr.
MenuItem* findMenuItem(std::vector<Menu>& menus, const std::string& name);
const MenuItem* findMenuItem(const std::vector<Menu>& menus, const std::string& name);

} // namespace smb3::shell
