/*
 * Turns the compact text plans of the demo levels into bytes of the game image. It works in two
 * passes: the first parses each plan, books room for its object data and enemy block and derives
 * the pointers to them, and the second builds the headers and writes the bytes. The split is
 * needed because a header holds the pointers of the area that follows, which may stand later in
 * the list. The sizes booked in the first pass must match what the second writes, so both work
 * from the same parsed records.
 */
#include "demo/demo_levels.h"

#include "game/header_fields.h"
#include "game/object_sets.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <map>
#include <string_view>

#include "level/four_byte_table.h"
#include "level/level_data.h"
#include "rom/offsets.h"

namespace smb3::demo {

namespace {

struct ObjectRecord {
    uint8_t bank = 0, type = 0, column = 0, row = 0, length = 0;
    bool hasLength = false;
};

struct EnemyRecord {
    uint8_t type = 0, column = 0, row = 0;
};

// Reads an unsigned number at the front of `text` and drops it.
uint8_t takeNumber(std::string_view& text, int base) {
    // Parsing stops at the first character that is no digit of the base, so the separator stays at
    // the front of the text for skipChar. In base 16, "1F@10" gives 31 and leaves "@10".
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    assert(ec == std::errc() && value <= 0xFF && "bad number in a demo level");
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return static_cast<uint8_t>(value);
}

void skipChar(std::string_view& text, char expected) {
    assert(!text.empty() && text.front() == expected && "bad demo level notation");
    (void)expected;
    text.remove_prefix(1);
}

// Splits a notation string at blanks.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        // The last word has no blank after it; find then returns npos, which min turns into the
        // rest of the text.
        const size_t stop = std::min(text.find(' '), text.size());
        out.push_back(text.substr(0, stop));
        text.remove_prefix(stop);
    }
    return out;
}

// "B:TT@X,Y" or "B:TT@X,Y+LEN".
std::vector<ObjectRecord> parseObjects(std::string_view text) {
    std::vector<ObjectRecord> out;
    for (std::string_view w : words(text)) {
        // As an example, "2:1F@10,3+5" becomes bank 2, type 0x1F, column 10, row 3, length 5 with
        // hasLength set. The flag is kept apart from the length because "+0" also takes up a
        // fourth byte.
        ObjectRecord r;
        r.bank = takeNumber(w, 10);
        skipChar(w, ':');
        r.type = takeNumber(w, 16);
        skipChar(w, '@');
        r.column = takeNumber(w, 10);
        skipChar(w, ',');
        r.row = takeNumber(w, 10);
        if (!w.empty()) {
            skipChar(w, '+');
            r.length = takeNumber(w, 10);
            r.hasLength = true;
        }
        // Leftover text means a malformed word. Bank and row are checked because bankRowByte later
        // packs both into a single byte.
        assert(w.empty() && r.bank < 8 && r.row < level::kLevelRows);
        out.push_back(r);
    }
    return out;
}

// "TT@X,Y", kept in column order as saving sorts them.
std::vector<EnemyRecord> parseEnemies(std::string_view text) {
    std::vector<EnemyRecord> out;
    for (std::string_view w : words(text)) {
        EnemyRecord e;
        e.type = takeNumber(w, 16);
        skipChar(w, '@');
        e.column = takeNumber(w, 10);
        skipChar(w, ',');
        e.row = takeNumber(w, 10);
        assert(w.empty());
        out.push_back(e);
    }
    // A stable sort keeps enemies that share a column in the order the plan lists them.
    std::stable_sort(out.begin(), out.end(), [](const EnemyRecord& a, const EnemyRecord& b) {
        return a.column < b.column;
    });
    return out;
}

struct ParsedLevel {
    std::vector<ObjectRecord> objects;
    std::vector<EnemyRecord> enemies;
};

// Must agree with the bytes writeOne emits. One object with a length and one without need 4 + 3
// bytes on top of the header and the end byte.
int32_t objectDataSize(const ParsedLevel& p) {
    int32_t size = game::kHeaderBytes + 1; // header and end byte
    for (const ObjectRecord& r : p.objects)
        size += r.hasLength ? 4 : 3;
    return size;
}

// A leading byte, three bytes an enemy and an end byte: three enemies take 11 bytes, and an empty
// list still takes 2.
int32_t enemyBlockSize(const ParsedLevel& p) {
    return 1 + 3 * static_cast<int32_t>(p.enemies.size()) + 1;
}

// Header bytes 4-8 of a level; bytes 0-3 and the next object set come later.
game::HeaderBytes headerFor(const LevelPlan& s) {
    using game::HeaderField;
    game::HeaderBytes h{};
    const std::pair<HeaderField, int> fields[] = {
        {HeaderField::StartY, s.startY},
        {HeaderField::Length, s.length},
        {HeaderField::EnemyPalette, s.enemyPalette},
        {HeaderField::LevelPalette, s.palette},
        {HeaderField::Scrolling, s.scrolling},
        {HeaderField::GraphicSet, graphicSetFor(s.objectSet)},
        {HeaderField::Time, s.time},
        {HeaderField::Music, s.music},
    };
    for (const auto& [field, value] : fields)
        game::setHeaderField(h, field, value);
    return h;
}

// Points the header at the area that follows the level.
void setNextArea(game::HeaderBytes& h, const DemoLevel& next) {
    // The object pointer was computed for the next level's own object set, so pointer and set must
    // be stored together. The next level must already have been placed.
    game::setHeaderField(h, game::HeaderField::NextObjects, next.objectPointer);
    game::setHeaderField(h, game::HeaderField::NextEnemies, next.enemyPointer);
    game::setHeaderField(h, game::HeaderField::NextObjectSet, next.objectSet);
}

// Books object data in its set's bank (banks shared by several sets share one
// Region) and the enemy block in the enemy area.
void placeOne(const LevelPlan& plan, const ParsedLevel& parsed, SpaceMap& space,
              std::map<int32_t, Region>& banks, Region& enemies, DemoLevel& out) {
    const int32_t bankStart = rom::objectPointerToFile(0xA000, plan.objectSet);
    // try_emplace leaves an existing Region alone, so a later level of the same bank continues
    // where the previous one stopped instead of starting over at the front.
    auto bank = banks.try_emplace(bankStart, bankStart, bankStart + rom::kBankBytes).first;
    out.headerOfs =
        bank->second.take(space, std::string(plan.name) + " objects", objectDataSize(parsed));
    // This is the offset of the end byte itself, not one past it.
    out.objectEndOfs = out.headerOfs + objectDataSize(parsed) - 1;
    // This set's enemy block has a fixed place, so it is reserved there rather than taken from the
    // region. A second level of this set would book the same bytes and be recorded as a clash.
    if (game::objectSetIs(plan.objectSet, game::kMushroomSet)) {
        out.enemyOfs = game::kMushroomEnemyOfs;
        space.reserve("mushroom house enemies", game::kMushroomEnemyOfs, enemyBlockSize(parsed));
    } else {
        out.enemyOfs =
            enemies.take(space, std::string(plan.name) + " enemies", enemyBlockSize(parsed));
    }
    out.objectPointer =
        static_cast<uint16_t>(rom::fileToObjectPointer(out.headerOfs, plan.objectSet));
    out.enemyPointer = static_cast<uint16_t>(rom::fileToEnemyPointer(out.enemyOfs));
}

void writeOne(const ParsedLevel& parsed, const level::FourByteTable& fourByteTable, int objectSet,
              std::vector<uint8_t>& image, DemoLevel& lvl) {
    for (int i = 0; i < game::kHeaderBytes; ++i)
        put8(image, lvl.headerOfs + i, lvl.header[static_cast<size_t>(i)]);
    int32_t at = lvl.headerOfs + game::kHeaderBytes;
    for (const ObjectRecord& r : parsed.objects) {
        // The table decides how many bytes a record gets, while objectDataSize counted by the
        // notation. If the two disagreed, the data would no longer fit its booked range.
        const bool is4 = level::hasLengthByte(fourByteTable, objectSet, r.bank, r.type);
        assert(is4 == r.hasLength && "a length is given exactly for 4-byte object kinds");
        put8(image, at++, level::bankRowByte(r.bank, r.row));
        put8(image, at++, r.column);
        put8(image, at++, r.type);
        if (is4) {
            put8(image, at++, r.length);
            ++lvl.fourByteCount;
        }
    }
    // The position is now objectEndOfs, the last byte booked for this level's objects.
    put8(image, at, level::kListEnd);
    lvl.objectCount = static_cast<int>(parsed.objects.size());

    // The leading byte of an enemy block is not read by the editor; the game's
    // blocks start with 0x01.
    at = lvl.enemyOfs;
    put8(image, at++, 0x01);
    for (const EnemyRecord& e : parsed.enemies) {
        put8(image, at++, e.type);
        put8(image, at++, e.column);
        put8(image, at++, e.row);
    }
    put8(image, at, level::kListEnd);
    lvl.enemyCount = static_cast<int>(parsed.enemies.size());
}

} // namespace

std::vector<DemoLevel> placeLevels(std::vector<uint8_t>& image, SpaceMap& space) {
    level::FourByteTable fourByteTable{};
    level::initFourByteTable(fourByteTable);

    const std::span<const LevelPlan> plans = levelPlans();
    std::vector<ParsedLevel> parsed;
    std::vector<DemoLevel> levels(plans.size());
    std::map<int32_t, Region> banks;
    // The first bytes of the enemy area stay free around the mushroom house block.
    Region enemies(0xC100, kEnemyAreaEnd);
    // All levels are placed before any header is built, so a next area can be looked up wherever
    // it stands in the list.
    for (size_t i = 0; i < plans.size(); ++i) {
        parsed.push_back({parseObjects(plans[i].objects), parseEnemies(plans[i].enemies)});
        levels[i].name = plans[i].name;
        levels[i].objectSet = plans[i].objectSet;
        levels[i].lastColumn = game::columnsOfLength(plans[i].length) - 1;
        placeOne(plans[i], parsed[i], space, banks, enemies, levels[i]);
    }
    for (size_t i = 0; i < plans.size(); ++i) {
        DemoLevel& lvl = levels[i];
        lvl.header = headerFor(plans[i]);
        // Without a next area the header's pointer and set fields keep the zeros headerFor started
        // from.
        if (plans[i].nextArea != LevelId::None) {
            const DemoLevel& next = levels[static_cast<size_t>(levelIndex(plans[i].nextArea))];
            lvl.nextArea = levelIndex(plans[i].nextArea);
            setNextArea(lvl.header, next);
        }
        writeOne(parsed[i], fourByteTable, plans[i].objectSet, image, lvl);
    }
    return levels;
}

} // namespace smb3::demo
