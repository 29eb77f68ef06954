#include "demo/demo_worlds.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "game/view_size.h"
#include "rom/offsets.h"
#include "worldmap/world_map.h"

namespace smb3::demo {

namespace {

// A world map's layout in the image: screens of 9 rows of 16 tiles, one byte a tile,
// and the byte that ends it.
constexpr int kScreenRows = worldmap::kMapRows;
constexpr int kScreenColumns = worldmap::kViewColumns;
using worldmap::kLayoutEnd;
using worldmap::kScreenBytes;

// The screen pixel of the top of map row `row` (map sprites and the start position
// count from two blocks above row 0), or of the left of column `column`.
constexpr int rowTopPixels(int row) {
    return worldmap::kSpriteYBias + game::kBlockPixels * row;
}
constexpr int columnLeftPixels(int column) {
    return game::kBlockPixels * column;
}

struct LegendEntry {
    char c;
    uint8_t tile;
};

// Notation characters and their map tiles. Water ('~') is not listed: its tile
// depends on the land around it.
constexpr LegendEntry kLegend[] = {
    {'.', 0x42}, {',', 0x43}, {'#', 0xD7}, {'^', 0xB4}, {'T', 0xBB}, {'R', 0x52}, {'w', 0xBD},
    {'I', 0xEA}, {'x', 0xE2}, {'f', 0xD1}, {'-', 0x45}, {'|', 0x46}, {'+', 0x44}, {'_', 0xDA},
    {':', 0xDB}, {'%', 0xD9}, {'=', 0xB2}, {'!', 0xB1}, {'S', 0xE5}, {'1', 0x03}, {'2', 0x04},
    {'3', 0x05}, {'4', 0x06}, {'5', 0x07}, {'6', 0x08}, {'7', 0x09}, {'8', 0x0A}, {'9', 0x0B},
    {'0', 0x0C}, {'F', 0x67}, {'C', 0xC8}, {'c', 0xC9}, {'H', 0x50}, {'P', 0xBC}, {'p', 0xBE},
    {'y', 0x69}, {'t', 0x5F}, {'q', 0xE6}, {'L', 0x54}, {'D', 0x4B}, {'W', 0xCA}, {'X', 0xCB},
    {'Y', 0xCC}, {'Z', 0xCD}, {'a', 0xD4}, {'b', 0xD3}, {'e', 0xC7}, {'g', 0xC5}, {'j', 0xC3},
    {'l', 0xC2}, {'n', 0xCE},
};

// The five sprite tables of world w (1-8) lie back to back from here, 45 bytes a
// world, in program data that nothing else of the image uses.
constexpr int32_t kSpriteTablesOfs = 0x16070;
constexpr int kStartColumn = 2; // the start point dialog shows the figure at x = 32

// The world's notation, one row per map row, columns over all screens.
struct Grid {
    const WorldPlan& plan;
    int columns() const { return plan.screens * kScreenColumns; }
    char at(int row, int col) const { return plan.rows[static_cast<size_t>(row)][col]; }
    // Squares beyond the map edge count as water, so lakes reaching the edge
    // show no bank there; bridges count as water, so banks run on under them.
    bool land(int row, int col) const {
        if (row < 0 || row > 8 || col < 0 || col >= columns())
            return false;
        const char c = at(row, col);
        return c != '~' && c != '=' && c != '!';
    }
};

// Water tile for a square: the orthogonal land neighbours pick the bank, the
// diagonal ones the small corners where both orthogonal sides are water.
uint8_t waterTile(const Grid& g, int r, int c) {
    const bool left = g.land(r, c - 1), right = g.land(r, c + 1);
    const bool top = g.land(r - 1, c), bottom = g.land(r + 1, c);
    const bool tl = g.land(r - 1, c - 1) && !top && !left;
    const bool tr = g.land(r - 1, c + 1) && !top && !right;
    const bool bl = g.land(r + 1, c - 1) && !bottom && !left;
    const bool br = g.land(r + 1, c + 1) && !bottom && !right;
    const int sides = (left ? 1 : 0) | (right ? 2 : 0) | (top ? 4 : 0) | (bottom ? 8 : 0);
    switch (sides) {
    case 0: {
        const int corners = (tl ? 1 : 0) | (tr ? 2 : 0) | (bl ? 4 : 0) | (br ? 8 : 0);
        // Indexed by the land corners: top-left 1, top-right 2, bottom-left 4,
        // bottom-right 8; three or four corners show all four.
        constexpr uint8_t kCorners[16] = {0x8D, 0x90, 0x8F, 0x91, 0x88, 0x93, 0x9F, 0xA0,
                                          0x87, 0x9E, 0x92, 0xA0, 0x89, 0xA0, 0xA0, 0xA0};
        return kCorners[corners];
    }
    case 1:
        return br ? 0x97 : tr ? 0xA4 : 0x8C;
    case 2:
        return bl ? 0x98 : tl ? 0xA5 : 0x8E;
    case 4:
        return br ? 0x9B : bl ? 0x9C : 0x85;
    case 8:
        return tr ? 0xA8 : tl ? 0xA9 : 0x95;
    case 5:
        return 0x84; // left and top
    case 6:
        return 0x86; // top and right
    case 9:
        return 0x94; // left and bottom
    case 10:
        return 0x96; // right and bottom
    case 3:
        return 0xA2; // a river running up and down
    case 12:
        return 0x9D; // a river running left and right
    case 7:
        return 0x82; // the top end of a river
    case 11:
        return 0x83; // its bottom end
    case 14:
        return 0x8A; // the right end of a river
    case 13:
        return 0x8B; // its left end
    default:
        return 0xBF; // a pond of one square
    }
}

uint8_t tileAt(const Grid& g, int r, int c) {
    const char ch = g.at(r, c);
    if (ch == '~')
        return waterTile(g, r, c);
    const uint8_t tile = tileForChar(ch);
    assert(tile != kNoTile && "unknown world map character");
    return tile;
}

void writeLayout(const Grid& g, std::vector<uint8_t>& image, int32_t ofs) {
    for (int s = 0; s < g.plan.screens; ++s)
        for (int r = 0; r < kScreenRows; ++r)
            for (int c = 0; c < kScreenColumns; ++c)
                put8(image, ofs + s * kScreenBytes + r * kScreenColumns + c,
                     tileAt(g, r, s * kScreenColumns + c));
    put8(image, ofs + g.plan.screens * kScreenBytes, kLayoutEnd);
}

} // namespace

uint8_t tileForChar(char c) {
    for (const LegendEntry& e : kLegend)
        if (e.c == c)
            return e.tile;
    return kNoTile;
}

namespace {

// Hands out the levels behind the squares of one world, kind by kind.
class PointerTargets {
public:
    explicit PointerTargets(const WorldPlan& plan) : m_plan(plan) {}

    // The level behind a square, None when the square leads nowhere.
    LevelId levelFor(char c) {
        if (c >= '0' && c <= '9')
            return m_plan.panels[static_cast<size_t>(c == '0' ? 9 : c - '1')];
        switch (c) {
        case 'F': {
            size_t listed = 0;
            while (listed < m_plan.fortresses.size() && m_plan.fortresses[listed] != LevelId::None)
                ++listed;
            if (listed == 0)
                return LevelId::None;
            return m_plan.fortresses[std::min(m_fortresses++, listed - 1)];
        }
        case 'c':
        case 'Y':
            return m_plan.castle;
        case 'H':
            return m_plan.house;
        case 'P':
            return m_plan.pipe;
        case 'p':
            return m_plan.plant;
        case 'y':
            return m_plan.pyramid;
        case 't':
            return m_plan.tower;
        case 'q':
            return m_plan.trap;
        default:
            return LevelId::None;
        }
    }

private:
    const WorldPlan& m_plan;
    size_t m_fortresses = 0;
};

// The records of one world in the order pointerSaveWrites keeps them: screen, row,
// column. World 9's pipes lead to worlds 1-8 in that order.
std::vector<DemoPointer> collectPointers(const Grid& g, int world,
                                         const std::vector<DemoLevel>& levels) {
    std::vector<DemoPointer> out;
    PointerTargets targets(g.plan);
    int warps = 0;
    for (int s = 0; s < g.plan.screens; ++s)
        for (int r = 0; r < kScreenRows; ++r)
            for (int c = s * kScreenColumns; c < (s + 1) * kScreenColumns; ++c) {
                DemoPointer p;
                p.row = r;
                p.column = c;
                p.tile = tileAt(g, r, c);
                if (world == 9) {
                    if (g.at(r, c) != 'P')
                        continue;
                    p.destWorld = ++warps;
                    p.objectSetNibble = static_cast<uint8_t>(p.destWorld - 1);
                    // The nibble doubles as an object set, so the record points at a
                    // level of that set where there is one.
                    for (size_t i = 0; i < levels.size() && p.objectSetNibble != 0; ++i)
                        if (levels[i].objectSet == p.objectSetNibble) {
                            p.level = static_cast<int>(i);
                            break;
                        }
                } else {
                    const LevelId id = targets.levelFor(g.at(r, c));
                    if (id == LevelId::None)
                        continue;
                    p.level = levelIndex(id);
                    p.objectSetNibble =
                        static_cast<uint8_t>(levels[static_cast<size_t>(p.level)].objectSet);
                }
                out.push_back(p);
            }
    return out;
}

void writePointers(const DemoWorld& w, const std::vector<DemoLevel>& levels,
                   std::vector<uint8_t>& image) {
    const int32_t s = w.pointerBlockOfs;
    const int n = static_cast<int>(w.pointers.size());
    assert(n != 35 && "a count byte of 35 would be read as 41 records");
    put8(image, s, static_cast<uint8_t>(n));
    for (int i = 0; i < n; ++i) {
        const DemoPointer& p = w.pointers[static_cast<size_t>(i)];
        const DemoLevel* lvl = p.level >= 0 ? &levels[static_cast<size_t>(p.level)] : nullptr;
        put8(image, s + 1 + i, static_cast<uint8_t>((p.row + 2) << 4 | p.objectSetNibble));
        put8(image, s + 1 + n + i, static_cast<uint8_t>(p.column));
        put16(image, s + 1 + 2 * n + 2 * i, lvl ? lvl->enemyPointer : 0);
        put16(image, s + 1 + 4 * n + 2 * i, lvl ? lvl->objectPointer : 0);
    }
}

// Sprite table t of world w holds slot i at its start + i; the five tables lie
// back to back and their pointers stand at 0x16020 + 16t + 2(w - 1).
void writeSprites(DemoWorld& w, const WorldPlan& plan, std::vector<uint8_t>& image,
                  SpaceMap& space) {
    const int32_t base = kSpriteTablesOfs + 45 * (w.world - 1);
    space.reserve("world " + std::to_string(w.world) + " sprite tables", base, 45);
    for (int t = 0; t < 5; ++t) {
        w.spriteTableOfs[static_cast<size_t>(t)] = base + 9 * t;
        put16(image, rom::kMapSpritePointerBase + 16 * t + 2 * (w.world - 1),
              static_cast<uint16_t>(base + 9 * t - 0xC010));
    }
    for (size_t i = 0; i < 9; ++i) {
        const SpritePlan& sp = plan.sprites[i];
        DemoSprite& d = w.sprites[i];
        d.type = sp.type;
        d.item = sp.item;
        d.y = sp.type == 0 ? 0 : static_cast<uint8_t>(rowTopPixels(sp.row));
        d.x = sp.type == 0 ? 0 : static_cast<uint16_t>(columnLeftPixels(sp.column));
        const uint8_t bytes[5] = {d.y, static_cast<uint8_t>(d.x >> 8),
                                  static_cast<uint8_t>(d.x & 0xFF), d.type, d.item};
        for (int t = 0; t < 5; ++t)
            put8(image, w.spriteTableOfs[static_cast<size_t>(t)] + static_cast<int32_t>(i),
                 bytes[t]);
    }
}

int startRowOf(const Grid& g) {
    for (int r = 0; r < kScreenRows; ++r)
        if (g.at(r, kStartColumn) == 'S')
            return r;
    assert(false && "every world has its start point in column 2");
    return 0;
}

} // namespace

std::vector<DemoWorld> placeWorlds(std::vector<uint8_t>& image, SpaceMap& space,
                                   const std::vector<DemoLevel>& levels) {
    const rom::OffsetTables& tables = rom::offsetTables();
    space.reserve("map sprite pointers", rom::kMapSpritePointerBase, 80);
    space.reserve("start positions", rom::kStartPositionsOfs, 9);
    std::vector<DemoWorld> worlds;
    for (int w = 1; w <= 9; ++w) {
        const WorldPlan& plan = worldPlans()[static_cast<size_t>(w - 1)];
        const Grid g{plan};
        DemoWorld d;
        d.world = w;
        d.screens = plan.screens;
        d.layoutOfs = tables.worldLayoutOfs[static_cast<size_t>(w)];
        d.pointerBlockOfs = tables.pointerCountOfs[static_cast<size_t>(w)];
        d.pointers = collectPointers(g, w, levels);
        const std::string name = "world " + std::to_string(w);
        space.reserve(name + " layout", d.layoutOfs, plan.screens * 144 + 1);
        space.reserve(name + " map pointers", d.pointerBlockOfs,
                      1 + 6 * static_cast<int32_t>(d.pointers.size()));
        writeLayout(g, image, d.layoutOfs);
        writePointers(d, levels, image);
        if (w <= 8)
            writeSprites(d, plan, image, space);
        d.startRow = startRowOf(g);
        d.startY = static_cast<uint8_t>(rowTopPixels(d.startRow));
        put8(image, rom::kStartPositionsOfs + w - 1, d.startY);
        worlds.push_back(std::move(d));
    }
    return worlds;
}

} // namespace smb3::demo
