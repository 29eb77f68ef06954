#pragma once

#include <string>
#include <vector>

namespace smb3::shell {

// One item of the main window's menu tree. `shortcut` is the key pressed with Ctrl
// (a letter or digit), 0 for none.
struct MenuItem {
    std::string name;    // internal name, e.g. "MSave"; empty for a separator
    std::string caption; // with "&" before the access key
    char shortcut = 0;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> submenu;

    bool isSeparator() const { return name.empty(); }
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

// The menu tree as the window is built with.
std::vector<Menu> buildMenus();

// The item with that internal name anywhere in the tree, or nullptr.
MenuItem* findMenuItem(std::vector<Menu>& menus, const std::string& name);
const MenuItem* findMenuItem(const std::vector<Menu>& menus, const std::string& name);

} // namespace smb3::shell
