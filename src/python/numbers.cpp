#include "python/numbers.h"

#include <climits>

#include "python/errors.h"
#include "script/record_checks.h"

namespace smb3::python {

namespace py = pybind11;

namespace {

// A number too large for 64 bits as the range's messages show numbers: 0x... in hex.
std::string shownLarge(py::handle value, bool hex) {
    if (!hex)
        return py::str(value);
    const bool negative = PyObject_RichCompareBool(value.ptr(), py::int_(0).ptr(), Py_LT) == 1;
    const py::object magnitude = py::reinterpret_steal<py::object>(PyNumber_Absolute(value.ptr()));
    return std::string(negative ? "-" : "") + "0x" +
           std::string(py::str(py::str("{:X}").attr("format")(magnitude)));
}

} // namespace

int64_t fieldNumber(py::handle value, const game::FieldRange& range, const std::string& path) {
    const std::string name = path.empty() ? std::string(range.name) : path;
    if (!PyLong_Check(value.ptr()))
        throw py::type_error(name + ": a number should be here, not " +
                             std::string(py::str(value.get_type().attr("__name__"))));
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0) {
        // Out of every range but one of every 64-bit number; the range's text says which.
        const std::string why = game::rangeFault(range, overflow > 0 ? LLONG_MAX : LLONG_MIN);
        const size_t is = why.find(" is ");
        throw py::value_error(
            name + ": " + shownLarge(value, range.hex) +
            (is == std::string::npos ? " does not fit in 64 bits" : why.substr(is)));
    }
    check(script::checkField(range, number, name));
    return number;
}

} // namespace smb3::python
