#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <utility>

#include "script/failure.h"

namespace smb3::python {

// Adds smb3.Error and the errors derived from it to the module, and the translation of
// a refused call into them (a Value failure becomes ValueError).
void addErrors(pybind11::module_& m);

// Thrown by the bindings for a refused call; the module raises its Python error.
struct Refused {
    script::Failure failure;
};

// Throws the failure, with what forcing it takes for a file check's refusal.
[[noreturn]] void raise(const script::Failure& failure);

inline void check(const script::Refusal& refusal) {
    if (refusal)
        raise(*refusal);
}

template <class T> T take(script::Result<T> result) {
    if (!result)
        raise(result.failure());
    return std::move(*result);
}

} // namespace smb3::python
