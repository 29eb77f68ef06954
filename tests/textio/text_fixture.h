#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_fixture.h"
#include "level/four_byte_table.h"
#include "rom/image_file.h"
#include "support/temp_file.h"
#include "textio/level_text.h"
#include "textio/text_import.h"
#include "textio/world_text.h"
#include "worldmap/catalogues.h"

namespace smb3::textio::test {

// A demo image in a temporary file, exported from and imported into as smb3cli does.
struct TextFixture {
    smb3::test::TempDir dir;
    std::string path = dir.file("demo.nes");
    level::FourByteTable fourByteTable{};
    worldmap::Catalogues names;

    TextFixture() {
        smb3::test::writeFile(path, demo::test::demo().image);
        level::initFourByteTable(fourByteTable);
        worldmap::fillSpriteNames(names);
        worldmap::fillItemNames(names);
    }

    rom::RomFile open() { return *rom::RomFile::open(path, nullptr); }
    std::vector<uint8_t> image() const { return smb3::test::readFile(path); }

    std::string world(int w) {
        auto file = open();
        return exportWorld(file, w, names);
    }
    std::string level(const demo::DemoLevel& l) {
        auto file = open();
        std::string error;
        return exportLevel(file, {l.headerOfs, l.enemyOfs, l.objectSet}, fourByteTable, error)
            .value_or(error);
    }
    // Imports and writes the text; the error, or "" when it was written.
    std::string import(const std::string& text) {
        auto file = open();
        std::string error;
        const auto patch = importText(text, file, fourByteTable, error);
        rom::RomError writeError;
        rom::ImageFile image(path);
        if (patch && !image.write(*patch, file, &writeError))
            return writeError.text;
        return patch ? "" : error;
    }
};

// `text` with its one occurrence of `from` replaced by `to`.
inline std::string replaced(const std::string& text, const std::string& from,
                            const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " comes twice";
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

// The lines in which two texts differ, written "-old" and "+new" (texts of equal
// line counts).
inline std::vector<std::string> changedLines(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::vector<std::string> out;
    std::string l, m;
    while (std::getline(x, l)) {
        if (!std::getline(y, m))
            m = "<none>";
        if (l != m) {
            out.push_back("-" + l);
            out.push_back("+" + m);
        }
    }
    if (std::getline(y, m))
        out.push_back("+" + m);
    return out;
}

} // namespace smb3::textio::test
