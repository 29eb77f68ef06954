/*
 * Defines the Python module smb3 and the functions in it that need no open image: making demo
 * images and patches, looking up names and sizes, and working out banks. The bindings are thin:
 * they pass numbers through fieldNumber with the range of their field, call the script or space
 * code, and send refusals through python::check. The module's entry point at the end registers the
 * error classes first, then records, values and the image class, then these functions.
 */
#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/record_fields.h"
#include "python/errors.h"
#include "python/image.h"
#include "python/numbers.h"
#include "python/records.h"
#include "python/values.h"
#include "script/record_checks.h"
#include "script/share_files.h"
#include "script/tables.h"
#include "space/byte_range.h"
#include "usage/version.h"

namespace py = pybind11;
using namespace pybind11::literals;
using namespace smb3;

namespace {

// The banks of an image of at most 16 MiB.
constexpr game::FieldRange kBankRange{"bank", 0, 0x7FF};

// These functions work from path to path and return None; a refusal becomes one of the module's
// errors through check.
void addFiles(py::module_& m) {
    m.def(
        "make_demo",
        [](const std::filesystem::path& out) { python::check(script::makeDemo(out.string())); },
        "path"_a, "Writes a synthetic demo image (393,232 bytes) to `path`, whole or not at all.");
    m.def(
        "make_patch",
        [](const std::filesystem::path& original, const std::filesystem::path& edited,
           const std::filesystem::path& out, bool force) {
            // `force` travels in a PatchCheck to the core, which does the checking. It is
            // keyword-only, so a fourth positional argument is a TypeError, not a silent override.
            python::check(script::makePatch(original.string(), edited.string(), out.string(),
                                            script::PatchCheck{force}));
        },
        "original"_a, "edited"_a, "out"_a, py::kw_only(), "force"_a = false,
        "Writes a patch from `original` to `edited` to `out`, in the format its name ends in "
        "(.ips or .bps), as `smb3cli patch` does.");
    m.def(
        "apply_patch",
        [](const std::filesystem::path& original, const std::filesystem::path& patch,
           const std::filesystem::path& out, bool force) {
            // The patch's format isn't asked for here, and `out` may have any name: unlike in
            // make_patch, its ending doesn't choose a format.
            python::check(script::applyPatch(original.string(), patch.string(), out.string(),
                                             script::PatchCheck{force}));
        },
        "original"_a, "patch"_a, "out"_a, py::kw_only(), "force"_a = false,
        "Writes the image the patch (IPS or BPS) makes of `original` to `out`, as "
        "`smb3cli apply` does.");
}

// Lookups that depend on their numbers alone, so they work before an image is opened.
void addNames(py::module_& m) {
    m.def(
        "enemy_name",
        [](const py::int_& type) {
            // The range is applied to the Python int before the cast, so a number too big for int
            // can't wrap round to another enemy's type.
            return script::enemyName(
                static_cast<int>(python::fieldNumber(type, level::kEnemyType)));
        },
        "type"_a, "The name of enemy type 0x00-0xFF, as the editor shows it.");
    m.def(
        "object_set_name",
        [](const py::int_& objectSet) {
            return std::string(script::objectSetName(
                static_cast<int>(python::fieldNumber(objectSet, script::kObjectSetRange))));
        },
        "object_set"_a, "The name of object set 0-15 ('Plain').");
    m.def(
        "record_size",
        [](const py::int_& objectSet, const py::int_& bank, const py::int_& type) {
            // Each number is held to the range of its own field. `bank` here is the bank field of
            // an object record, with the range kObjectBank; it has nothing to do with the image's
            // 8 KB banks, which bank_range checks against kBankRange.
            return script::recordSize(
                static_cast<int>(python::fieldNumber(objectSet, script::kObjectSetRange)),
                static_cast<int>(python::fieldNumber(bank, level::kObjectBank)),
                static_cast<int>(python::fieldNumber(type, level::kObjectType)));
        },
        "object_set"_a, "bank"_a, "type"_a,
        "The bytes an object record of that bank and type takes in object set `object_set`: "
        "4 for a kind with a length byte, else 3.");
}

// smb3.Footprint and smb3.enemy_footprint: the blocks an enemy covers.
void addFootprints(py::module_& m) {
    // The record's own block counts in width and height but not in left and top. With width 2 and
    // left 1, a record in column 5 covers columns 4 to 6: 5 and 6 from the width, 4 from the left.
    // Python can neither construct nor change a footprint.
    py::class_<level::Footprint>(m, "Footprint",
                                 "The blocks a record covers, counted from its own block: width "
                                 "columns from it to the right and left more to its left, height "
                                 "rows from it downward and top more above it.")
        .def_property_readonly(
            "width", [](const level::Footprint& f) { return f.width; },
            "Columns from the record's own to the right, its own included.")
        .def_property_readonly(
            "height", [](const level::Footprint& f) { return f.height; },
            "Rows from the record's own downward, its own included.")
        .def_property_readonly(
            "left", [](const level::Footprint& f) { return f.left; }, "Columns to its left.")
        .def_property_readonly(
            "top", [](const level::Footprint& f) { return f.top; }, "Rows above it.")
        .def(py::self == py::self)
        .def("__hash__",
             [](const level::Footprint& f) {
                 // A class with == but no __hash__ can't be hashed in Python, so this is what lets
                 // footprints go into sets and dict keys. The properties are read-only, so a
                 // script can't change the hash of one already stored.
                 return py::hash(py::make_tuple(f.width, f.height, f.left, f.top));
             })
        .def("__repr__", [](const level::Footprint& f) {
            // Keep the fields here in step with the properties and the hash above when one is
            // added.
            return "smb3.Footprint(width=" + std::to_string(f.width) +
                   ", height=" + std::to_string(f.height) + ", left=" + std::to_string(f.left) +
                   ", top=" + std::to_string(f.top) + ")";
        });
    // Registered after the class it returns, so that pybind11 can put the name Footprint into the
    // function's signature in its help text.
    m.def(
        "enemy_footprint",
        [](const py::int_& type) {
            return script::enemyFootprint(
                static_cast<int>(python::fieldNumber(type, level::kEnemyType)));
        },
        "type"_a,
        "The blocks an enemy of type 0x00-0xFF covers around its own (an smb3.Footprint), "
        "as the editor outlines it.");
}

void addBanks(py::module_& m) {
    m.def(
        "bank_of",
        [](int64_t offset) -> std::optional<int> {
            // The parameter is 64 bits wide so that an offset beyond 32 bits gets None here, not a
            // TypeError, and the test must precede the cast, which would cut such a number down to
            // a wrong offset. Negative offsets give None too. By the formula in the text below,
            // 0x200F is the last byte of bank 0 and 0x2010 the first of bank 1.
            if (offset < 0 || offset > INT32_MAX)
                return std::nullopt;
            return space::bankOf(static_cast<int32_t>(offset));
        },
        "offset"_a,
        "The 8 KB bank of the image that holds file offset `offset` (bank n holds 0x10 + "
        "0x2000 n to 0x10 + 0x2000 n + 0x1FFF); None inside the iNES header.");
    m.def(
        "bank_range",
        [](const py::int_& bank) {
            // kBankRange ends at 0x7FF because 0x800 banks of 0x2000 bytes make 16 MiB. No image
            // is consulted, so a bank within that range gets offsets even when a given image is
            // shorter. Bank 1 gives (0x2010, 0x400F).
            const space::ByteRange r =
                space::bankRange(static_cast<int>(python::fieldNumber(bank, kBankRange)));
            return py::make_tuple(r.first, r.last);
        },
        "bank"_a, "The first and last file offsets of bank `bank`, both included.");
    m.def(
        "object_bank",
        [](const py::int_& objectSet) {
            // Takes only the object set, since the bank is the same for every level that uses the
            // set.
            return space::objectBankOf(
                static_cast<int>(python::fieldNumber(objectSet, script::kObjectSetRange)));
        },
        "object_set"_a,
        "The bank that holds the object data of every level of object set `object_set`: "
        "where the game maps its object pointers.");
}

} // namespace

// Runs when Python first imports the module; an exception thrown in here makes the import fail.
// The name must match the extension file's name, and the error classes spell it out again in their
// "smb3." prefix.
PYBIND11_MODULE(smb3, m) {
    m.doc() = "Scripting for the SMB3 editor: worlds and levels of an image as values, put "
              "back with the editor's rules and saved whole or not at all.";
    m.attr("__version__") = usage::kProgramVersion;
    // Sets up the classes and the translator that every python::check and python::take in the
    // bindings below relies on when a call is refused.
    python::addErrors(m);
    python::addRecords(m);
    python::addValues(m);
    python::addImage(m);
    addFiles(m);
    addNames(m);
    addFootprints(m);
    addBanks(m);
}
