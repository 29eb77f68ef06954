#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rom/hex.h"
#include "textio/json_value.h"

namespace smb3::textio {

// How exported files write the numbers the editor shows in hex.
using rom::hexText;

// Reads the fields of one object of an imported file. Every fault is reported once,
// in `error`, as "PATH: why" with the field's path ("pointers[3].objectOffset"); after
// the first, every read fails, so the first offending field is the one named.
class FieldReader {
public:
    FieldReader(const JsonValue& object, std::string path, std::string& error);

    bool has(std::string_view name) const { return m_object.member(name) != nullptr; }
    // False unless the value is an object whose every member is one of `known`.
    bool isObjectOf(std::initializer_list<std::string_view> known);
    // A whole number written as a hex string ("0x1F") or a plain JSON number, from
    // `min` to `max`.
    bool number(std::string_view name, int64_t min, int64_t max, int64_t& out);
    // The same for a file offset from `min` to `max`, a range the fault names:
    // "enemyOffset 0x90010 is outside the image, 0x0-0x5000F".
    bool offset(std::string_view name, int64_t min, int64_t max, std::string_view range,
                int64_t& out);
    // An array of exactly `count` items (any count when `count` is -1).
    const JsonValue* array(std::string_view name, int64_t count);
    // `v` (found at `path`) is a string of exactly `count` bytes in two-digit hex, one
    // blank or more between them.
    bool byteRow(const JsonValue& v, const std::string& path, size_t count,
                 std::vector<uint8_t>& out);

    // A display-only member (a name beside the number it names): nothing is read from
    // it, but when it is there and is not `expected`, a note naming it and `of`
    // ("objectSet 1") goes into `notes` (when given).
    void noteShown(std::string_view name, std::string_view expected, const std::string& of,
                   std::vector<std::string>* notes) const;

    std::string pathOf(std::string_view name) const;
    std::string pathOf(std::string_view name, size_t index) const;
    // Reports a fault of a field found by the caller; false.
    bool fail(const std::string& fieldPath, const std::string& why);
    // The same for an offset outside the range it may take, said as a sentence of the
    // field: "objectOffset 0x1F010 is outside the bank of object set 1 (Plain), ...".
    bool failOutside(const std::string& fieldPath, int64_t value, bool asHex,
                     const std::string& range);
    bool failed() const { return !m_error.empty(); }

private:
    const JsonValue* field(std::string_view name);
    const JsonValue* wholeNumber(std::string_view name, int64_t& out);

    const JsonValue& m_object;
    std::string m_path;
    std::string& m_error;
};

// Reads a whole number the way FieldReader::number does; false with `why` set.
bool readWholeNumber(const JsonValue& v, int64_t& out, std::string& why);

} // namespace smb3::textio
