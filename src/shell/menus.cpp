/*
 * Turns the flat command table into a tree of menus and finds items in that tree by internal name.
 * buildMenus starts one recursion for each top-level menu, and every level scans the whole table
 * again for the rows that name it as parent, so table order becomes display order. The lookups
 * walk the finished tree depth first and return pointers into its vectors, which hold only until
 * those vectors are resized or replaced.
 */
#include "shell/menus.h"

namespace smb3::shell {

namespace {

std::vector<std::string> splitShortcuts(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        // Without a further ';' cut is npos and substr takes the whole rest. "Ctrl+S;F2" gives two
        // entries, and a trailing ';' adds no empty one.
        out.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 1);
    }
    return out;
}

std::vector<MenuItem> itemsUnder(std::string_view parent, std::span<const MenuCommand> rows) {
    std::vector<MenuItem> items;
    for (const MenuCommand& row : rows) {
        if (row.parent != parent)
            continue;
        if (row.name == kSeparator) {
            items.emplace_back();
            continue;
        }
        MenuItem item;
        item.name = row.name;
        item.caption = row.caption;
        item.shortcuts = splitShortcuts(row.shortcut);
        item.checkable = row.checkable;
        // Parent links in the table must not form a loop, or this recursion never ends.
        item.submenu = itemsUnder(row.name, rows);
        item.enabled = row.action != nullptr || !item.submenu.empty();
        items.push_back(std::move(item));
    }
    return items;
}

template <class Items> MenuItem* findIn(Items& items, const std::string& name) {
    for (auto& it : items) {
        // Separators keep the default empty name, so looking for "" finds the first separator.
        if (it.name == name)
            return &it;
        if (MenuItem* sub = findIn(it.submenu, name))
            return sub;
    }
    return nullptr;
}

} // namespace

std::vector<Menu> buildMenus(std::span<const TopMenu> top, std::span<const MenuCommand> rows) {
    std::vector<Menu> menus;
    for (const TopMenu& menu : top)
        menus.push_back(
            {std::string(menu.name), std::string(menu.caption), itemsUnder(menu.name, rows)});
    return menus;
}

MenuItem* findMenuItem(std::vector<Menu>& menus, const std::string& name) {
    for (auto& menu : menus)
        if (MenuItem* it = findIn(menu.items, name))
            return it;
    return nullptr;
}

const MenuItem* findMenuItem(const std::vector<Menu>& menus, const std::string& name) {
    return findMenuItem(const_cast<std::vector<Menu>&>(menus), name);
}

} // namespace smb3::shell
