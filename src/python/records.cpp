/*
 * Gives Python scripts four kinds of record as mutable values over plain C++ structs. A number
 * from a script goes through checked into fieldNumber, which throws a Python error before anything
 * is stored; constructors and property setters share that route. Where the limit of one field
 * depends on another, as with an object's row and bank or a pointer's objects and object set, the
 * field it depends on has to be in place first. Reading goes the other way: fields are widened to
 * int64_t, and the repr texts mirror the constructors' keywords.
 */
#include "python/records.h"

#include <pybind11/operators.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "level/level_data.h"
#include "level/record_fields.h"
#include "python/errors.h"
#include "python/numbers.h"
#include "rom/hex.h"
#include "script/record_checks.h"
#include "worldmap/map_record_fields.h"
#include "worldmap/world_map.h"

namespace smb3::python {

namespace py = pybind11;
using level::Enemy;
using level::LevelObject;
using worldmap::MapPointer;
using worldmap::MapSprite;

namespace {

// `value` for a field of `range`, or ValueError naming the field.
template <class Stored> Stored checked(const game::FieldRange& range, const py::int_& value) {
    // fieldNumber throws before the cast runs, so narrowing loses nothing as long as `range` fits
    // in `Stored`: 256 for a field of 0-255 raises ValueError instead of wrapping to 0.
    return static_cast<Stored>(fieldNumber(value, range));
}

// A property whose setter keeps the field in its range.
template <class Record, class Stored>
void rangedField(py::class_<Record>& c, const game::FieldRange& range, Stored Record::*member,
                 const char* doc) {
    // Both lambdas hold copies of what they need, since they outlive this call; `range` by value,
    // not by reference. The setter assigns after the check has passed, so a refused number leaves
    // the field as it was.
    c.def_property(
        std::string(range.name).c_str(), [member](const Record& r) { return int64_t(r.*member); },
        [range, member](Record& r, const py::int_& v) { r.*member = checked<Stored>(range, v); },
        doc);
}

// Plain C++ copies serve both copy.copy and copy.deepcopy, as a record holds numbers and no Python
// objects. The memo dict is accepted because copy.deepcopy passes one, and is ignored.
template <class Record> void valueMethods(py::class_<Record>& c) {
    c.def(py::self == py::self)
        .def("__copy__", [](const Record& r) { return r; })
        .def(
            "__deepcopy__", [](const Record& r, py::dict) { return r; }, py::arg("memo"));
}

// hexPadded gives bare digits, so the prefix is added here: hexField(10, 2) is "0x0A".
std::string hexField(int64_t value, int digits) {
    return "0x" + rom::hexPadded(value, digits);
}

// The row passes its own range first, then the pair is judged: bank 7 with row 31 is refused
// although each number is allowed alone. `bank` must therefore be the one the object will hold.
uint8_t checkedRow(int bank, const py::int_& row) {
    const uint8_t y = checked<uint8_t>(level::kObjectY, row);
    if (level::endsObjectList(bank, y))
        throw py::value_error("y: " + std::string(level::kObjectEndsListText));
    return y;
}

LevelObject makeObject(const py::int_& bank, const py::int_& type, const py::int_& x,
                       const py::int_& y, const std::optional<py::int_>& length) {
    LevelObject o;
    o.bank = checked<uint8_t>(level::kObjectBank, bank);
    o.type = checked<uint8_t>(level::kObjectType, type);
    o.column = checked<uint8_t>(level::kObjectX, x);
    // Needs o.bank, so the bank has to be stored before this line.
    o.row = checkedRow(o.bank, y);
    o.hasLength = length.has_value();
    // None and 0 differ: length=0 makes a record with a length byte of 0, None one without the
    // byte. The 0 stored for None is a filler that hasLength marks as not counting.
    o.length = length ? checked<uint8_t>(level::kObjectLength, *length) : 0;
    return o;
}

// Leaves length out when there is none, matching the constructor's default: smb3.Object(bank=1,
// type=0x0A, x=5, y=20).
std::string objectText(const LevelObject& o) {
    return "smb3.Object(bank=" + std::to_string(o.bank) + ", type=" + hexField(o.type, 2) +
           ", x=" + std::to_string(o.column) + ", y=" + std::to_string(o.row) +
           (o.hasLength ? ", length=" + std::to_string(o.length) : "") + ")";
}

void addObject(py::module_& m) {
    py::class_<LevelObject> c(m, "Object",
                              R"(One object record of a level: its bank (0-7) and type (0x00-0xFF),
its column x (0-255) and row y (0-31; a level shows rows 0-26) in blocks, and the length
byte of a 4-byte kind (None for a 3-byte one). Which kinds take a length byte follows the
level's object set (smb3.record_size); put checks it.)");
    c.def(py::init(&makeObject), py::arg("bank"), py::arg("type"), py::arg("x"), py::arg("y"),
          py::arg("length") = py::none());
    rangedField(c, level::kObjectBank, &LevelObject::bank, "The object's bank, 0-7.");
    rangedField(c, level::kObjectType, &LevelObject::type, "The object's type, 0x00-0xFF.");
    rangedField(c, level::kObjectX, &LevelObject::column, "The object's column in blocks, 0-255.");
    // rangedField looks at one field alone, while a row must also suit the bank the object holds
    // at the moment of the assignment, hence a setter of its own.
    c.def_property(
        "y", [](const LevelObject& o) { return int64_t(o.row); },
        [](LevelObject& o, const py::int_& y) { o.row = checkedRow(o.bank, y); },
        "The object's row in blocks, 0-31 (not 31 in bank 7: its first byte would end the list).");
    c.def_property(
        "length",
        [](const LevelObject& o) {
            return o.hasLength ? std::optional<int64_t>(o.length) : std::nullopt;
        },
        [](LevelObject& o, const std::optional<py::int_>& length) {
            // The check comes before either member changes, so a refused length leaves both the
            // byte and hasLength as they were.
            o.length = length ? checked<uint8_t>(level::kObjectLength, *length) : 0;
            o.hasLength = length.has_value();
        },
        "The length byte of a 4-byte kind, 0x00-0xFF; None for a 3-byte kind.");
    c.def_property_readonly(
        "size", &LevelObject::size,
        "The bytes the record takes in the image: 4 with a length byte, else 3.");
    c.def("__repr__", &objectText);
    valueMethods(c);
}

void addEnemy(py::module_& m) {
    py::class_<Enemy> c(
        m, "Enemy",
        R"(One enemy record of a level: its type (0x00-0xFE; 0xFF would end the list), its
column x and row y in blocks (0-255 each).)");
    c.def(py::init([](const py::int_& type, const py::int_& x, const py::int_& y) {
              Enemy e;
              e.type = checked<uint8_t>(level::kEnemyType, type);
              // Judged before x and y are taken, so a refused type is reported ahead of a bad
              // coordinate.
              check(script::checkEnemy(e, ""));
              e.column = checked<uint8_t>(level::kEnemyX, x);
              e.row = checked<uint8_t>(level::kEnemyY, y);
              return e;
          }),
          py::arg("type"), py::arg("x"), py::arg("y"));
    c.def_property(
        "type", [](const Enemy& e) { return int64_t(e.type); },
        [](Enemy& e, const py::int_& type) {
            // checkEnemy wants a whole Enemy, so the new type is tried on a copy; if it throws,
            // `e` still has its old type.
            Enemy changed = e;
            changed.type = checked<uint8_t>(level::kEnemyType, type);
            check(script::checkEnemy(changed, ""));
            e = changed;
        },
        "The enemy's type, 0x00-0xFE (smb3.enemy_name names it).");
    rangedField(c, level::kEnemyX, &Enemy::column, "The enemy's column in blocks, 0-255.");
    rangedField(c, level::kEnemyY, &Enemy::row, "The enemy's row in blocks, 0-255.");
    c.def("__repr__", [](const Enemy& e) {
        return "smb3.Enemy(type=" + hexField(e.type, 2) + ", x=" + std::to_string(e.column) +
               ", y=" + std::to_string(e.row) + ")";
    });
    valueMethods(c);
}

MapPointer makePointer(const py::int_& row, const py::int_& column, const py::int_& objectSet,
                       const py::int_& objects, const py::int_& enemies) {
    MapPointer p;
    // The one signed byte among the records here, because rows start at -2.
    p.row = checked<int8_t>(worldmap::kPointerRow, row);
    p.screenColumn = checked<uint8_t>(worldmap::kPointerColumn, column);
    p.objectSet = checked<uint8_t>(worldmap::kPointerObjectSet, objectSet);
    // The allowed offsets depend on the object set, so p.objectSet must be filled in before this
    // line.
    p.objectOfs = checked<int32_t>(worldmap::pointerObjectsRange(p.objectSet), objects);
    p.enemyOfs = checked<int32_t>(worldmap::pointerEnemiesRange(), enemies);
    return p;
}

void addMapPointer(py::module_& m) {
    py::class_<MapPointer> c(
        m, "MapPointer",
        R"(One map pointer of a world: the square of a level's entrance (row -2 to 13, -2
and -1 being the two rows above the map; column 0-255 over the whole map, screen * 16 +
column in the screen), the level's object set (0-15) and the file offsets of its objects
(its header) and its enemy block.)");
    c.def(py::init(&makePointer), py::arg("row"), py::arg("column"), py::arg("object_set"),
          py::arg("objects"), py::arg("enemies"));
    rangedField(c, worldmap::kPointerRow, &MapPointer::row, "The entrance's row, -2 to 13.");
    rangedField(c, worldmap::kPointerColumn, &MapPointer::screenColumn,
                "The entrance's column over the whole map, 0-255 (screen * 16 + column).");
    rangedField(c, worldmap::kPointerObjectSet, &MapPointer::objectSet,
                "The level's object set, 0-15 (smb3.object_set_name names it).");
    // The range is worked out at each assignment from the object set the pointer then holds, which
    // rangedField, with its range fixed at binding time, can't do. A script moving a pointer to
    // another object set's level assigns object_set first, then objects.
    c.def_property(
        "objects", [](const MapPointer& p) { return int64_t(p.objectOfs); },
        [](MapPointer& p, const py::int_& ofs) {
            p.objectOfs = checked<int32_t>(worldmap::pointerObjectsRange(p.objectSet), ofs);
        },
        "The file offset of the level's header, which its objects follow: within what a "
        "pointer reaches in the bank of its object set.");
    // This range takes no object set, so enemies can be assigned before or after object_set.
    c.def_property(
        "enemies", [](const MapPointer& p) { return int64_t(p.enemyOfs); },
        [](MapPointer& p, const py::int_& ofs) {
            p.enemyOfs = checked<int32_t>(worldmap::pointerEnemiesRange(), ofs);
        },
        "The file offset of the level's enemy block (its leading byte).");
    c.def("__repr__", [](const MapPointer& p) {
        // Offsets show at least five hex digits: 0x1234 appears as 0x01234.
        return "smb3.MapPointer(row=" + std::to_string(p.row) +
               ", column=" + std::to_string(p.screenColumn) +
               ", object_set=" + std::to_string(p.objectSet) +
               ", objects=" + hexField(p.objectOfs, 5) + ", enemies=" + hexField(p.enemyOfs, 5) +
               ")";
    });
    valueMethods(c);
}

void addSprite(py::module_& m) {
    py::class_<MapSprite> c(
        m, "Sprite",
        R"(One map sprite of worlds 1-8: its place in pixels over the whole map (x 0-0xFFFF,
y 0-255; the sprite of map row r stands at y = 32 + 16 r), its type and its item (0-255
each).)");
    // No field of a sprite limits another, so each is checked alone and rangedField covers all
    // four below. By the formula above, row -2 stands at y = 0 and row 0 at y = 32.
    c.def(py::init(
              [](const py::int_& x, const py::int_& y, const py::int_& type, const py::int_& item) {
                  MapSprite sp;
                  sp.xPixels = checked<uint16_t>(worldmap::kSpriteX, x);
                  sp.yPixels = checked<uint8_t>(worldmap::kSpriteY, y);
                  sp.type = checked<uint8_t>(worldmap::kSpriteType, type);
                  sp.item = checked<uint8_t>(worldmap::kSpriteItem, item);
                  return sp;
              }),
          py::arg("x"), py::arg("y"), py::arg("type"), py::arg("item"));
    rangedField(c, worldmap::kSpriteX, &MapSprite::xPixels, "Pixels from the map's left edge.");
    rangedField(c, worldmap::kSpriteY, &MapSprite::yPixels,
                "Pixels from two squares above the map's top row.");
    rangedField(c, worldmap::kSpriteType, &MapSprite::type, "The sprite's type.");
    rangedField(c, worldmap::kSpriteItem, &MapSprite::item, "The item it holds.");
    c.def("__repr__", [](const MapSprite& sp) {
        return "smb3.Sprite(x=" + std::to_string(sp.xPixels) + ", y=" + std::to_string(sp.yPixels) +
               ", type=" + hexField(sp.type, 2) + ", item=" + hexField(sp.item, 2) + ")";
    });
    valueMethods(c);
}

} // namespace

// The four classes don't refer to each other, so their order is free. They must be registered
// before any record is handed to Python, since pybind11 throws when it casts a type it doesn't
// know.
void addRecords(py::module_& m) {
    addObject(m);
    addEnemy(m);
    addMapPointer(m);
    addSprite(m);
}

} // namespace smb3::python
