#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace smb3::script {

// The kind of refusal a call of the scripting interface met. Each front end shows it
// its own way (the Python module raises smb3.ImageError for Image, ...).
enum class FailureKind {
    Image, // the image can't be read, or fails the file check
    Value, // a value outside its range or of the wrong form; the message names the field
    Level, // no level there: world 9's pointers, a set without levels, a list with no end
    Room,  // a list or table has no room for what was put
    Write, // a file could not be written; nothing was
    Text,  // JSON text that can't be imported, or a level that can't be exported
    Patch, // a patch that can't be made or applied
};

// Why a call refused, in the words the editor would use.
struct Failure {
    FailureKind kind = FailureKind::Value;
    std::string message;
    // The refusal of an image that fails the file check, which forcing would lift; the
    // front end adds how to force it ("--force", "force=True").
    bool forceLifts = false;
};

// What a call that changes something without giving a value returns: nothing when it
// went through, else why not (as rom::replaceFile does).
using Refusal = std::optional<Failure>;

// A value, or why there is none.
template <class T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_value(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }
    T& operator*() { return std::get<T>(m_value); }
    const T& operator*() const { return std::get<T>(m_value); }
    T* operator->() { return &std::get<T>(m_value); }
    const T* operator->() const { return &std::get<T>(m_value); }
    const Failure& failure() const { return std::get<Failure>(m_value); }

private:
    std::variant<T, Failure> m_value;
};

inline Failure fail(FailureKind kind, std::string message) {
    return Failure{kind, std::move(message), false};
}

} // namespace smb3::script
