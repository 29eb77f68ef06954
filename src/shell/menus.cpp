#include "shell/menus.h"

namespace smb3::shell {

namespace {

MenuItem item(std::string name, std::string caption, char shortcut = 0, bool checkable = false) {
    MenuItem m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.shortcut = shortcut;
    m.checkable = checkable;
    return m;
}

MenuItem separator() {
    return MenuItem{};
}

template <class Items> MenuItem* findIn(Items& items, const std::string& name) {
    for (auto& it : items) {
        if (it.name == name)
            return &it;
        if (MenuItem* sub = findIn(it.submenu, name))
            return sub;
    }
    return nullptr;
}

} // namespace

std::vector<Menu> buildMenus() {
    MenuItem zoom = item("zoom", "&Zoom");
    for (int z = 1; z <= 4; ++z)
        zoom.submenu.push_back(item("zoom" + std::to_string(z), "&" + std::to_string(z) + "x",
                                    static_cast<char>('0' + z), true));
    return {
        {"Levels",
         "&Levels",
         {item("MSave", "&Save", 'S'), separator(), item("emodswitch", "&Go to Map Pointers mode"),
          item("emodswitch2", "G&o to Map Sprites mode"),
          item("movestart", "&Move start point on map ..."), separator(),
          item("enterlevelM", "&Enter level", 'E'),
          item("enterlevelspec", "E&nter level from specified offset and object set ...", 'L'),
          item("exitlevelM", "E&xit level", 'X'), separator(), item("Quit", "&Quit", 'Q')}},
        {"Options",
         "&Options",
         {item("viewmapsprites", "&View map sprites when not in Map Sprites mode", 'V', true),
          item("viewlvlbg", "View level &background", 'B', true),
          item("usemapobjtb", "Use Map Objects &toolbox", 'J', true), separator(), zoom}},
        {"Other",
         "O&ther",
         {item("editmappalettes", "Edit &color palettes ...", 'P'),
          item("editstartingtime", "Edit starting &time for levels", 'T'),
          item("editstartingstatus", "Edit starting &status ...", 'A')}},
    };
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
