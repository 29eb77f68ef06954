/*
 * Binds script::Image to Python as smb3.Image. Calls share one path: arguments become core types,
 * the core does the work, and its answer goes through take or check, which throw a refusal as
 * Refused before a result is converted. Worlds and levels cross as values, through toPython on the
 * way out and fromPython on the way in, so a change to one reaches the image only through put.
 * addImage creates the class and passes it by reference to three helpers that add the methods for
 * reading, writing and sharing.
 */
#include "python/image.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "python/errors.h"
#include "python/numbers.h"
#include "python/values.h"
#include "script/image.h"
#include "script/record_checks.h"

namespace smb3::python {

namespace py = pybind11;
using namespace pybind11::literals;
using script::Image;

namespace {

// A map pointer's index as a number: a world's table says which it has.
constexpr game::FieldRange kPointerRange{"pointer", INT64_MIN, INT64_MAX};

// Sorts export_json's optional arguments into one of two forms: a world with an optional pointer,
// or a level by all three of its offsets and set. Mixing the forms or giving half of one is a
// ValueError. World 1 with pointer 0 passes as the first form; a pointer alone fails for want of a
// world, and objects alone fails for want of the other two.
script::ExportForm exportForm(std::optional<int> world, std::optional<int64_t> pointer,
                              std::optional<int32_t> objects, std::optional<int32_t> enemies,
                              std::optional<int> objectSet) {
    // Tests whether each argument was given, not its value, so objects=0 still selects the level
    // form.
    const bool levelForm = objects || enemies || objectSet;
    if (levelForm ? world || pointer || !objects || !enemies || !objectSet : !world)
        throw py::value_error("give world (and pointer), or objects, enemies and object_set");
    // The check above guarantees that the optionals dereferenced below hold a value; `pointer` may
    // be empty and is passed on as it is.
    script::ExportForm form;
    if (levelForm)
        form.level = level::LevelAddress{*objects, *enemies, *objectSet};
    else
        form = {*world, pointer, std::nullopt};
    return form;
}

// No notes give an empty list, not None, so a script can loop over the result without a test.
py::list notesOf(const std::vector<std::string>& notes) {
    py::list out;
    for (const std::string& note : notes)
        out.append(note);
    return out;
}

// Adds the methods that read the image. They take it as const, so reading never marks it modified
// through these bindings.
void addReading(py::class_<Image>& c) {
    c.def(
         "world",
         [](const Image& img, const py::int_& n) {
             // fieldNumber gets the Python int and its range before the cast narrows it to int;
             // casting first could turn a huge number into a valid world.
             return toPython(
                 take(img.world(static_cast<int>(fieldNumber(n, script::kWorldRange)))));
         },
         "number"_a, "World `number` (1-9) as an smb3.World.")
        .def(
            "level",
            [](const Image& img, const py::int_& world, const py::int_& pointer) {
                const auto number = static_cast<int>(fieldNumber(world, script::kWorldRange));
                // The pointer stays 64 bits wide and its range excludes nothing, so whether the
                // world has such a pointer is for img.level to answer, through the result that
                // take unwraps.
                return toPython(take(img.level(number, fieldNumber(pointer, kPointerRange))));
            },
            "world"_a, "pointer"_a,
            "The level behind map pointer `pointer` of world `world`, as an smb3.Level. "
            "LevelError for a pointer that leads to no level (world 9's lead to worlds).")
        .def(
            "level_at",
            [](const Image& img, int32_t objects, int32_t enemies, int objectSet) {
                // These are plain C++ integers, so pybind11 itself refuses one that doesn't fit
                // its type with a TypeError, before the lambda runs.
                return toPython(take(img.levelAt({objects, enemies, objectSet})));
            },
            "objects"_a, "enemies"_a, "object_set"_a,
            "The level whose header lies at file offset `objects` and whose enemy block "
            "lies at `enemies`, read with object set `object_set`.")
        .def(
            "levels",
            [](const Image& img) {
                // The whole list is built before it is returned, each level converted to its
                // Python value, so a script that needs one level does less work with level or
                // level_at.
                py::list out;
                for (const script::KnownLevel& known : img.levels())
                    out.append(py::make_tuple(whereOf(known), toPython(known.level)));
                return out;
            },
            "Every known level, each once, as (where, level): the levels the map pointers "
            "of worlds 1-8 lead to and their chains of next areas. `where` is the first map "
            "pointer that leads to it, (world, pointer), or for a level reached only as a "
            "next area its own smb3.Offsets.");
}

// Adds the methods that change the image or its file. `put` is registered twice, and pybind11
// picks the overload whose parameter type and keyword name fit: level= for a level, world= for a
// world. An argument that fits neither is a TypeError and doesn't reach the core.
void addWriting(py::class_<Image>& c) {
    c.def(
         "put", [](Image& img, const PyLevel& lvl) { check(img.put(fromPython(lvl))); }, "level"_a,
         "Puts a level back into the image in memory, as Save writes it (enemies in column "
         "order), all of it or nothing. A list that takes more bytes than it has grows into "
         "the bytes the image's free-space file marks free after it, or moves as the editor "
         "moves it, every known pointer rewritten (see moved): RoomError when it finds no "
         "room, ValueError naming a record field at fault. A level read before a put moved "
         "one of its lists is refused (LevelError: read it again); its next-area words that "
         "name a moved list's old place lead to the new one.")
        .def(
            "put", [](Image& img, const PyWorld& w) { check(img.put(fromPython(w))); }, "world"_a,
            "Puts a world back into the image in memory, as Save writes it (pointers in the "
            "order of screen, row and column), all of it or nothing. Map pointers that name "
            "the old place of a list a put moved since the world was read lead to the new one.")
        .def(
            "save", [](Image& img) { check(img.save()); },
            "Writes what changed to the file in one operation, whole or not at all: "
            "WriteError when the image is read-only, another program changed one of those "
            "bytes since it was read, or the write fails.")
        .def(
            "import_json",
            [](Image& img, const std::string& text) { return notesOf(take(img.importText(text))); },
            "text"_a,
            "Puts exported text (of a world or a level) back into the image in memory, as "
            "`smb3cli import` writes it (a level's lists taking room as put does); TextError "
            "names the first offending field. Returns the notes on names that no longer name "
            "their numbers.")
        .def_property_readonly(
            "moved", &Image::moved,
            "What the last put or import_json moved and which pointers it rewrote, as Save "
            "says it ('Objects moved 0x1E010 \u2192 0x1E1BB; rewrote world 1 pointer 0'); '' "
            "when it moved nothing.");
}

// Adds the ways to hand out the image's content: JSON text, a PNG file and the raw bytes. They
// take the image as const; only render_png is given a path to write to.
void addSharing(py::class_<Image>& c) {
    c.def(
         "export_json",
         [](const Image& img, std::optional<int> world, std::optional<int64_t> pointer,
            std::optional<int32_t> objects, std::optional<int32_t> enemies,
            std::optional<int> objectSet) {
             // exportForm runs first, so a wrong mix of arguments is reported before the image is
             // asked for text. The offsets and the set are keyword-only: export_json(1, 0) can
             // only mean world 1, pointer 0.
             return take(img.exportText(exportForm(world, pointer, objects, enemies, objectSet)));
         },
         "world"_a = py::none(), "pointer"_a = py::none(), py::kw_only(), "objects"_a = py::none(),
         "enemies"_a = py::none(), "object_set"_a = py::none(),
         "The text `smb3cli export` writes: of world `world`, of the level behind its map "
         "pointer `pointer`, or of the level at objects, enemies and object_set.")
        .def(
            "render_png",
            [](const Image& img, const std::filesystem::path& out, int world,
               std::optional<int64_t> pointer) {
                // Without a pointer the empty optional goes through and selects the world's map.
                // The world number isn't passed through fieldNumber here, unlike in `world` and
                // `level`; a refusal comes back from renderPng through check.
                check(img.renderPng(out.string(), world, pointer));
            },
            "path"_a, "world"_a, "pointer"_a = py::none(),
            "Writes the whole map of world `world`, or the whole level behind its map pointer "
            "`pointer`, as `smb3cli render` draws it, to a PNG file.")
        .def(
            "__bytes__",
            [](const Image& img) {
                // py::bytes copies, so the Python object keeps its content when a later put
                // changes the image. The size is passed along because the bytes can contain zeros,
                // which would end a C string.
                const auto& b = img.bytes().bytes();
                return py::bytes(reinterpret_cast<const char*>(b.data()), b.size());
            },
            "The bytes of the image in memory, every put applied.");
}

} // namespace

void addImage(py::module_& m) {
    // No constructor is bound, so calling smb3.Image(...) is a TypeError and a script gets its
    // image from `open`.
    py::class_<Image> c(
        m, "Image", R"(An image file held in memory: the bytes as read, and every put since applied.
Reading gives values (smb3.World, smb3.Level); putting one back changes only the bytes
in memory; save writes what changed to the file, whole or not at all, and never over
bytes another program changed since.)");
    c.def_static(
         "open",
         [](const std::filesystem::path& path, bool force) {
             // take moves the opened image out of the result, and pybind11 moves it on into an
             // object that Python owns. `force` is keyword-only, so a bare True after the path
             // can't switch it on.
             return take(Image::open(path.string(), force));
         },
         "path"_a, py::kw_only(), "force"_a = false,
         "Opens the image at `path` after the file check: ImageError with the check's "
         "message when it can't be read, or when it does not look like the game's image "
         "(no iNES header, another length) unless force=True. An image that can't be "
         "written opens read-only.")
        .def_property_readonly("path", &Image::path, "The image's file.")
        .def_property_readonly("read_only", &Image::readOnly, "True when save can't write it.")
        .def_property_readonly(
            "warning", &Image::warning,
            "What the file check found of an image opened with force=True; '' when it passed.")
        .def_property_readonly("modified", &Image::modified,
                               "True when the bytes in memory differ from the file as read.")
        .def("__repr__", [](const Image& img) {
            // The marks appear only when they apply: a read-only image with a put applied reads
            // <smb3.Image 'a.nes' read-only modified>.
            return "<smb3.Image '" + img.path() + "'" + (img.readOnly() ? " read-only" : "") +
                   (img.modified() ? " modified" : "") + ">";
        });
    addReading(c);
    addWriting(c);
    addSharing(c);
}

} // namespace smb3::python
