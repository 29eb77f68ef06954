/*
 * Carries levels and worlds between the C++ script values and the Python objects a script edits.
 * toPython wraps a value: a level's lists wait until they are looked at, a world's are built at
 * once. The script then edits those lists in place or assigns new ones, and fromPython turns them
 * back into C++ records. Setters run the same readers as fromPython (recordsOf, headerOf, tilesOf)
 * just for their exceptions, and fromPython runs them again because in-place edits pass no setter.
 */
#include "python/values.h"

#include <pybind11/operators.h>
#include <pybind11/stl.h>

#include <string>

#include "python/errors.h"
#include "python/numbers.h"
#include "rom/hex.h"
#include "script/record_checks.h"

namespace smb3::python {

namespace py = pybind11;

namespace {

// The file offsets of a level's lists.
struct Offsets {
    int64_t objects = 0;
    int64_t enemies = 0;
    // pairMethods binds == through py::self, so the pair type has to offer it.
    bool operator==(const Offsets&) const = default;
};

// The callers pass a path such as header[3], which error messages use in place of the range's
// name. The last member asks for numbers in hex.
constexpr game::FieldRange kHeaderByte{"header", 0, 0xFF, true};
constexpr game::FieldRange kTile{"tiles", 0, 0xFF, true};

template <class Record> py::list listOf(const std::vector<Record>& records) {
    py::list out(records.size());
    // The list starts with empty slots, and PyList_SET_ITEM takes over the reference it is given,
    // hence release(). py::cast copies the record, so editing an item doesn't touch `records`.
    for (size_t i = 0; i < records.size(); ++i)
        PyList_SET_ITEM(out.ptr(), static_cast<Py_ssize_t>(i),
                        py::cast(records[i]).release().ptr());
    return out;
}

// The records of a list a script holds; each item must be a `Record`. One caster serves
// the whole list: isinstance and cast would each look the type up again for every record.
template <class Record>
std::vector<Record> recordsOf(const py::list& list, const char* field, const char* type) {
    std::vector<Record> out;
    out.reserve(list.size());
    py::detail::make_caster<Record> caster;
    for (size_t i = 0; i < list.size(); ++i) {
        py::handle item = PyList_GET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i));
        // `false` forbids conversions. It also makes the caster refuse None, which it could
        // otherwise load as a null pointer.
        if (!caster.load(item, false))
            throw py::type_error(std::string(field) + "[" + std::to_string(i) + "]: an smb3." +
                                 type + " should be here, not " +
                                 std::string(py::str(item.get_type().attr("__name__"))));
        // push_back copies the record out before the next load reuses the caster, so the result
        // shares nothing with the Python objects.
        out.push_back(py::detail::cast_op<const Record&>(caster));
    }
    return out;
}

game::HeaderBytes headerOf(const py::list& header) {
    // The exact count is settled first, so header[k] below stays within the list.
    if (header.size() != game::kHeaderBytes)
        throw py::value_error("header: there must be 9 bytes, not " +
                              std::to_string(header.size()));
    game::HeaderBytes out{};
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = static_cast<uint8_t>(
            fieldNumber(header[k], kHeaderByte, "header[" + std::to_string(k) + "]"));
    return out;
}

// A row of tiles a script holds: a bytearray, bytes or a sequence of numbers 0-255,
// ValueError naming the tile at fault (tiles[r][c]).
std::vector<uint8_t> rowBytes(py::handle row, size_t r) {
    const std::string path = "tiles[" + std::to_string(r) + "]";
    // The items of bytes and bytearray are 0-255 by nature, so these rows skip the check of each
    // number.
    if (PyBytes_Check(row.ptr()) || PyByteArray_Check(row.ptr())) {
        // PyObject_Bytes returns a new reference, which reinterpret_steal owns. The conversion to
        // std::string goes by length, so tiles of value 0 don't cut the row short.
        const std::string text = py::reinterpret_steal<py::bytes>(PyObject_Bytes(row.ptr()));
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    // A str is a sequence too and must be ruled out by name; otherwise an empty one would pass as
    // an empty row, and another would fail with a message about its first character.
    if (!py::isinstance<py::sequence>(row) || py::isinstance<py::str>(row))
        throw py::type_error(path + ": a row of bytes should be here, not " +
                             std::string(py::str(row.get_type().attr("__name__"))));
    const auto items = py::reinterpret_borrow<py::sequence>(row);
    std::vector<uint8_t> out;
    out.reserve(items.size());
    for (size_t c = 0; c < items.size(); ++c)
        out.push_back(static_cast<uint8_t>(
            fieldNumber(items[c], kTile, path + "[" + std::to_string(c) + "]")));
    return out;
}

std::array<std::vector<uint8_t>, worldmap::kMapRows> tilesOf(const py::list& tiles) {
    std::array<std::vector<uint8_t>, worldmap::kMapRows> out;
    // Checked before the loop, which indexes `tiles` by the size of `out`. Each row keeps the
    // length the script gave it.
    if (tiles.size() != out.size())
        throw py::value_error("tiles: there must be 9 rows, not " + std::to_string(tiles.size()));
    for (size_t r = 0; r < out.size(); ++r)
        out[r] = rowBytes(tiles[r], r);
    return out;
}

// Makes a new list over the same items. A generator can thus be assigned, and appending to the
// list a script passed in later doesn't change the level or world.
py::list listFrom(const py::iterable& items) {
    py::list out;
    for (py::handle item : items)
        out.append(item);
    return out;
}

// The lists a script sets, checked as put checks them: a list keeps what it held when
// the new one is refused.
template <class Record>
py::list checkedRecords(const py::iterable& items, const char* field, const char* type) {
    // Copied before checking, because a generator can be walked once: the items checked have to be
    // the items kept.
    py::list out = listFrom(items);
    // The records are thrown away; the call is made for the TypeError it raises at a wrong item.
    recordsOf<Record>(out, field, type);
    return out;
}

py::list checkedHeader(const py::iterable& items) {
    py::list out = listFrom(items);
    headerOf(out);
    return out;
}

// The rows stay the script's own objects, so a later edit of a bytearray passed here shows in the
// world.
py::list checkedTiles(const py::iterable& items) {
    py::list out = listFrom(items);
    tilesOf(out);
    return out;
}

// A list of the level, made from the records as read the first time it is looked at.
template <class Record>
py::list& madeList(std::optional<py::list>& list, const std::vector<Record>& records) {
    // From here on the Python list stands for this part of the level and `records` is no longer
    // consulted. Later looks return the same list object, which is why level.objects.append(o)
    // takes effect.
    if (!list)
        list = listOf(records);
    return *list;
}

// Made once like the other lists, but of plain ints in place of bound records.
py::list& headerList(PyLevel& l) {
    if (!l.header) {
        l.header = py::list();
        for (uint8_t b : l.value.header)
            l.header->append(b);
    }
    return *l.header;
}

// Counts without making the list, so that printing a level doesn't convert hundreds of records.
size_t countOf(const std::optional<py::list>& list, size_t asRead) {
    return list ? list->size() : asRead;
}

// The address is the one read, while the counts follow edits: with 3 enemies read and one
// appended, it says 4 enemies.
std::string levelText(const PyLevel& l) {
    const level::LevelAddress& a = l.value.address;
    return "<smb3.Level objects=0x" + rom::hexPadded(a.objectOfs, 5) + " enemies=0x" +
           rom::hexPadded(a.enemyOfs, 5) + " object_set=" + std::to_string(a.objectSet) + ": " +
           std::to_string(countOf(l.objects, l.value.objects.size())) + " objects, " +
           std::to_string(countOf(l.enemies, l.value.enemies.size())) + " enemies>";
}

// The two numbers of a pair, unpacked as `objects, enemies = pair`; file offsets are
// shown in hex.
template <class Pair> void pairMethods(py::class_<Pair>& c, const char* name, bool offsets) {
    // `Pair` needs members objects and enemies and an ==. `name` is captured as a pointer, so it
    // must last as long as the class does; a string literal will do.
    c.def_readonly("objects", &Pair::objects, "Of the level's objects (its header).")
        .def_readonly("enemies", &Pair::enemies, "Of the level's enemies.")
        .def(py::self == py::self)
        .def("__iter__",
             [](const Pair& p) { return py::iter(py::make_tuple(p.objects, p.enemies)); })
        .def("__repr__", [name, offsets](const Pair& p) {
            auto shown = [offsets](int64_t v) {
                return offsets ? "0x" + rom::hexPadded(v, 5) : std::to_string(v);
            };
            return std::string("smb3.") + name + "(objects=" + shown(p.objects) +
                   ", enemies=" + shown(p.enemies) + ")";
        });
}

void addLevel(py::module_& m) {
    // Offsets and Room are registered ahead of Level, so that the signatures pybind11 generates
    // for Level's properties show their Python names.
    py::class_<Offsets> offsets(
        m, "Offsets",
        "The file offsets of a level's header (its objects follow it) and of its enemy block.");
    pairMethods(offsets, "Offsets", true);
    py::class_<script::ListRoom> room(
        m, "Room", "The bytes each list of a level may take where it lies, its end byte included.");
    pairMethods(room, "Room", false);

    // Both kinds of copy go through fromPython and toPython, so a copy shares no list or record
    // with its source. Copying therefore raises the same errors as reading back when a list holds
    // a wrong item.
    py::class_<PyLevel> c(
        m, "Level", R"(A level as read from an image: its header (a list of 9 bytes), its objects
(smb3.Object) and enemies (smb3.Enemy) as lists in the order the image holds them, its
object set, where it lies (offsets) and the bytes each list may take there (room).
Changing it changes nothing until it is put back with Image.put.)");
    // The getters take a PyLevel that isn't const because the first look makes the list. Assigning
    // puts another list in its place, so one the script fetched earlier no longer belongs to the
    // level.
    c.def_property(
         "objects", [](PyLevel& l) { return madeList(l.objects, l.value.objects); },
         [](PyLevel& l, const py::iterable& v) {
             l.objects = checkedRecords<level::LevelObject>(v, "objects", "Object");
         },
         "The object records, a list of smb3.Object.")
        .def_property(
            "enemies", [](PyLevel& l) { return madeList(l.enemies, l.value.enemies); },
            [](PyLevel& l, const py::iterable& v) {
                l.enemies = checkedRecords<level::Enemy>(v, "enemies", "Enemy");
            },
            "The enemy records, a list of smb3.Enemy (none in object set 0).")
        .def_property(
            "header", [](PyLevel& l) { return headerList(l); },
            [](PyLevel& l, const py::iterable& v) { l.header = checkedHeader(v); },
            "The 9 header bytes, a list: next area, graphic set, palettes, length, ...")
        .def_property_readonly(
            "object_set", [](const PyLevel& l) { return l.value.address.objectSet; },
            "The level's object set, 0-15.")
        .def_property_readonly(
            "offsets",
            [](const PyLevel& l) {
                // Built anew from the address at each look; there is no setter, so a script can't
                // move a level this way.
                return Offsets{l.value.address.objectOfs, l.value.address.enemyOfs};
            },
            "Where its header and its enemy block lie (file offsets).")
        .def_property_readonly(
            "room", [](const PyLevel& l) { return l.value.room; },
            "The bytes each list may take where it lies, end byte included, as read.")
        .def("__repr__", &levelText)
        .def("__copy__", [](const PyLevel& l) { return toPython(fromPython(l)); })
        .def(
            "__deepcopy__", [](const PyLevel& l, py::dict) { return toPython(fromPython(l)); },
            py::arg("memo"));
}

void addWorld(py::module_& m) {
    py::class_<PyWorld> c(
        m, "World",
        R"(A world map as read from an image: its number (1-9), its screens, its layout as
tiles (9 rows, each a bytearray of 16 tiles a screen), its map pointers (smb3.MapPointer)
and map sprites (smb3.Sprite; 9 in worlds 1-8, none in world 9). A world keeps its
number of screens, pointers and sprites. Changing it changes nothing until it is put
back with Image.put.)");
    // The getters hand out the very lists the world holds, so edits in place reach fromPython.
    c.def_readonly("number", &PyWorld::number, "The world's number, 1-9.")
        .def_readonly("screens", &PyWorld::screens, "Its screens of 16 columns, 1-8.")
        .def_property(
            "tiles", [](const PyWorld& w) { return w.tiles; },
            [](PyWorld& w, const py::iterable& v) { w.tiles = checkedTiles(v); },
            "The layout: 9 rows, each a bytearray of 16 tiles a screen.")
        .def_property(
            "pointers", [](const PyWorld& w) { return w.pointers; },
            [](PyWorld& w, const py::iterable& v) {
                w.pointers = checkedRecords<worldmap::MapPointer>(v, "pointers", "MapPointer");
            },
            "The map pointers, a list of smb3.MapPointer.")
        .def_property(
            "sprites", [](const PyWorld& w) { return w.sprites; },
            [](PyWorld& w, const py::iterable& v) {
                w.sprites = checkedRecords<worldmap::MapSprite>(v, "sprites", "Sprite");
            },
            "The map sprites, a list of smb3.Sprite.")
        .def("__repr__",
             [](const PyWorld& w) {
                 return "<smb3.World " + std::to_string(w.number) + ": " +
                        std::to_string(w.screens) + " screens, " +
                        std::to_string(w.pointers.size()) + " pointers, " +
                        std::to_string(w.sprites.size()) + " sprites>";
             })
        .def("__copy__", [](const PyWorld& w) { return toPython(fromPython(w)); })
        .def(
            "__deepcopy__", [](const PyWorld& w, py::dict) { return toPython(fromPython(w)); },
            py::arg("memo"));
}

} // namespace

PyLevel toPython(const script::Level& lvl) {
    // The three empty optionals mean that no list has been made yet; `value` answers for each
    // until then.
    return PyLevel{lvl, std::nullopt, std::nullopt, std::nullopt};
}

PyWorld toPython(const script::World& world) {
    PyWorld out;
    out.number = world.number;
    out.screens = world.screens;
    // Not bound as a Python property; it rides along so that fromPython returns the number the
    // world came with.
    out.movesSeen = world.movesSeen;
    // Each row is copied into a bytearray, which a script can change in place, unlike bytes. The
    // call returns a new reference, hence steal.
    for (const std::vector<uint8_t>& row : world.tiles)
        out.tiles.append(py::reinterpret_steal<py::object>(PyByteArray_FromStringAndSize(
            reinterpret_cast<const char*>(row.data()), static_cast<Py_ssize_t>(row.size()))));
    out.pointers = listOf(world.pointers);
    out.sprites = listOf(world.sprites);
    return out;
}

script::Level fromPython(const PyLevel& lvl) {
    // Starting from the level as read keeps its address, its room and any list that was not looked
    // at.
    script::Level out = lvl.value;
    // Needed even after a checked assignment: level.header[0] = 300 is an ordinary list operation
    // that nothing stops, and it is here that it raises ValueError naming header[0].
    if (lvl.header)
        out.header = headerOf(*lvl.header);
    if (lvl.objects)
        out.objects = recordsOf<level::LevelObject>(*lvl.objects, "objects", "Object");
    if (lvl.enemies)
        out.enemies = recordsOf<level::Enemy>(*lvl.enemies, "enemies", "Enemy");
    return out;
}

script::World fromPython(const PyWorld& world) {
    script::World out;
    out.number = world.number;
    out.screens = world.screens;
    out.movesSeen = world.movesSeen;
    // A world's lists are all present, so each is read and checked on every call, whether or not
    // it was changed.
    out.tiles = tilesOf(world.tiles);
    out.pointers = recordsOf<worldmap::MapPointer>(world.pointers, "pointers", "MapPointer");
    out.sprites = recordsOf<worldmap::MapSprite>(world.sprites, "sprites", "Sprite");
    return out;
}

py::object whereOf(const script::KnownLevel& known) {
    // Both results unpack into two numbers, so a script tells them apart by type: a tuple or an
    // smb3.Offsets.
    if (known.pointer)
        return py::make_tuple(known.pointer->world, known.pointer->pointer);
    const level::LevelAddress& a = known.level.address;
    return py::cast(Offsets{a.objectOfs, a.enemyOfs});
}

// The record classes of addRecords must be registered too before a list of records is made, as
// listOf casts each record to its Python class.
void addValues(py::module_& m) {
    addLevel(m);
    addWorld(m);
}

} // namespace smb3::python
