#pragma once

#include <stdexcept>
#include <vector>

#include "edit/edit_state.h"
#include "shell/editor_fixture.h"
#include "support/image_bytes.h"

namespace smb3::test {

// The busiest demo level with small lists written over its own, entered. Objects
// A = 45 03 5F (bank 2 type 5F at row 5 column 3, 3 bytes), B = 46 04 60 07 (bank 2
// type 60 length 7, 4 bytes), C = 27 05 05 (bank 1 type 05, 3 bytes) and the end byte,
// 11 bytes; enemies 20 04 0A, 21 06 0B, 22 08 0C (in column order, as Save sorts them)
// and the end byte, 10 bytes. The old lists' bytes after them stay.
struct BusyListsFixture : EditorFixture {
    int level = demo.description.busiestLevel;
    int32_t objectOfs = demo.description.levels[level].headerOfs + 9;
    int32_t enemyOfs = demo.description.levels[level].enemyOfs + 1;
    std::vector<uint8_t> written; // the image as the fixture wrote it

    BusyListsFixture() {
        written = demo.image;
        put(objectOfs, {0x45, 0x03, 0x5F, 0x46, 0x04, 0x60, 0x07, 0x27, 0x05, 0x05, 0xFF});
        put(enemyOfs, {0x20, 0x04, 0x0A, 0x21, 0x06, 0x0B, 0x22, 0x08, 0x0C, 0xFF});
        writeFile(romPath, written);
        start();
        if (!enterLevel(level))
            throw std::runtime_error("the level was not entered");
    }
    void put(int32_t ofs, std::vector<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), written.begin() + ofs);
    }
    // Every byte outside [first, first + count) is as the fixture wrote it.
    void expectOnlyChanged(int32_t first, int count) const {
        assertUnchangedOutside(written, image(), {{first, first + count}});
    }
    bool reenter() {
        // Esc with several records selected keeps one: then it leaves.
        for (int k = 0; k < 2 && !game::isMapMode(editor->mode()); ++k)
            editor->keyDown(edit::kKeyEsc, 0);
        return enterLevel(level);
    }
};

} // namespace smb3::test
