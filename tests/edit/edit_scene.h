/*
 * Owns a small editor world for tests and hands out the EditState and EditTables that refer to it.
 * A test places objects and enemies, which fills the level's lists and the footprint tables, and
 * then runs edit code on a state; changes made through that state show up in the scene's members.
 * The scene therefore has to outlive the states it hands out and stay at its address meanwhile.
 */
#pragma once

#include <memory>

#include "edit/edit_state.h"

namespace smb3::edit::test {

// Everything an EditState borrows, with footprints of 1 x 1 block for every kind.
struct EditScene {
    int mode = game::kObjectEditingMode;
    worldmap::WorldMap map;
    mapview::MapView view;
    level::LevelState lvl;
    levelview::LevelView levelView;
    uint8_t curTile = 0;
    bool viewSheets = false;
    MapToolState tool;
    std::unique_ptr<level::ObjectFootprints> objects = std::make_unique<level::ObjectFootprints>();
    level::EnemyFootprints enemies;
    std::unique_ptr<level::FourByteTable> fourByteTable = std::make_unique<level::FourByteTable>();
    int dragOfsX = 0;
    int dragOfsY = 0;
    bool dragMoved = false;

    EditScene() {
        for (auto& set : *objects)
            for (auto& bank : set)
                bank.fill({1, 1, 0, 0});
        enemies.fill({1, 1, 0, 0});
    }

    EditState state(game::ViewSize size) {
        // The values go in by position, so their order has to follow EditState's own.
        return EditState{mode,
                         map,
                         view,
                         lvl,
                         levelView,
                         curTile,
                         viewSheets,
                         tool,
                         {*objects, enemies},
                         *fourByteTable,
                         dragOfsX,
                         dragOfsY,
                         dragMoved,
                         size};
    }
    EditTables tables() const { return {*objects, enemies}; }

    // An object of set 0, bank 0 with that footprint, or with a length byte.
    int object(int x, int y, int type, int w = 1, int h = 1, int l = 0, int u = 0) {
        (*objects)[0][0][type].width = static_cast<uint8_t>(w);
        (*objects)[0][0][type].height = static_cast<uint8_t>(h);
        (*objects)[0][0][type].left = static_cast<uint8_t>(l);
        (*objects)[0][0][type].top = static_cast<uint8_t>(u);
        return place(lvl.objects, x, y, type);
    }
    int object4(int x, int y, int type, int length) {
        const int i = object(x, y, type);
        lvl.objects[i].hasLength = true;
        lvl.objects[i].length = static_cast<uint8_t>(length);
        return i;
    }
    int enemy(int x, int y, int type, int w, int h, int l, int u) {
        enemies[type].width = static_cast<uint8_t>(w);
        enemies[type].height = static_cast<uint8_t>(h);
        enemies[type].left = static_cast<uint8_t>(l);
        enemies[type].top = static_cast<uint8_t>(u);
        return place(lvl.enemies, x, y, type);
    }

private:
    // A record of `type` at block (x, y) added at the end of the list: its index.
    template <class List> static int place(List& list, int x, int y, int type) {
        // The size before the push is the new record's index, valid until an earlier record is
        // removed. Values narrow to a byte, so column 256 would become 0.
        const int i = list.size();
        list.push({});
        list[i].column = static_cast<uint8_t>(x);
        list[i].row = static_cast<uint8_t>(y);
        list[i].type = static_cast<uint8_t>(type);
        return i;
    }
};

} // namespace smb3::edit::test
