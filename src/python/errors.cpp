/*
 * Turns the script core's failures into Python exceptions. At import addErrors makes one exception
 * class for each row of a table and keeps it in a static array under the row's index, where
 * classOf finds it again by failure kind. A refused call goes through raise, which throws Refused
 * through the C++ frames until the translator registered here sets the Python error. The array
 * holds nulls until addErrors has run, so it must run before a Refused is translated.
 */
#include "python/errors.h"

#include <array>

namespace smb3::python {

namespace py = pybind11;
using script::FailureKind;

namespace {

struct ErrorClass {
    FailureKind kind;
    const char* name;
    const char* doc;
};

// clang-format off
constexpr ErrorClass kErrorClasses[] = {
    {FailureKind::Image, "ImageError", "The image can't be read, or fails the file check (open it with force=True)."},
    {FailureKind::Level, "LevelError", "No level there: world 9's pointers lead to worlds, a set without levels, a list without an end byte, a list a put moved since the level was read."},
    {FailureKind::Room,  "RoomError",  "A list or table of the image has no room for what was put; nothing was put."},
    {FailureKind::Write, "WriteError", "A file could not be written (read-only, changed on disk, ...); nothing was written."},
    {FailureKind::Text,  "TextError",  "JSON text that can't be imported, or a level that can't be exported."},
    {FailureKind::Patch, "PatchError", "A patch that can't be made or applied."},
};
// clang-format on

// The module's error classes in the order of kErrorClasses, made once when the module
// is imported; the module holds a reference to each.
std::array<PyObject*, std::size(kErrorClasses)>& errorClasses() {
    // Raw pointers, so no destructor touches a Python object at process exit, when the interpreter
    // may be gone.
    static std::array<PyObject*, std::size(kErrorClasses)> classes{};
    return classes;
}

PyObject* classOf(FailureKind kind) {
    for (size_t i = 0; i < std::size(kErrorClasses); ++i)
        if (kErrorClasses[i].kind == kind)
            return errorClasses()[i];
    // A kind without a row in the table ends here, as Value does.
    return PyExc_ValueError;
}

} // namespace

void addErrors(py::module_& m) {
    PyObject* base = PyErr_NewExceptionWithDoc(
        "smb3.Error",
        "The base of the smb3 module's own errors; each carries the message the editor would show.",
        nullptr, nullptr);
    // The steal hands the new reference to a temporary that dies on this line. `base` stays valid
    // for the loop below because the module now holds its own reference.
    m.add_object("Error", py::reinterpret_steal<py::object>(base));
    for (size_t i = 0; i < std::size(kErrorClasses); ++i) {
        // Python needs the dotted form: the part before the last dot becomes the class's
        // __module__.
        const std::string name = std::string("smb3.") + kErrorClasses[i].name;
        errorClasses()[i] =
            PyErr_NewExceptionWithDoc(name.c_str(), kErrorClasses[i].doc, base, nullptr);
        // Borrowing adds a reference for the module; the one from creation stays with the array,
        // so classOf's pointer outlives a deleted module attribute.
        m.add_object(kErrorClasses[i].name, py::reinterpret_borrow<py::object>(errorClasses()[i]));
    }
    // An exception other than Refused leaves the lambda again, and pybind11 offers it to the next
    // translator.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p)
                std::rethrow_exception(p);
        } catch (const Refused& refused) {
            PyErr_SetString(classOf(refused.failure.kind), refused.failure.message.c_str());
        }
    });
}

void raise(const script::Failure& failure) {
    // A copy, because the hint is added to the message while the caller's failure is const.
    script::Failure shown = failure;
    if (failure.forceLifts)
        shown.message += " Give force=True to use it all the same.";
    throw Refused{std::move(shown)};
}

} // namespace smb3::python
