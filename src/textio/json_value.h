#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace smb3::textio {

// A parsed JSON document. Numbers keep their text so that whole numbers are read
// exactly; object members keep the order of the file.
struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; // a string's value, or a number as written
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // in the order written

    // The member with that name, or nullptr (also when this is no object).
    const JsonValue* member(std::string_view name) const;
};

// One member of an object: a vector of pairs would need JsonValue complete.
struct JsonMember {
    std::string name;
    JsonValue value;
};

// Parses a whole document (RFC 8259, UTF-8; nesting up to 64 levels, no duplicate
// member names, no number too large for a double) with nlohmann's reader, in time
// linear in the text's length. nullopt with "line L, column C: why" in `error` on the
// first fault.
std::optional<JsonValue> parseJson(std::string_view text, std::string* error);

// The text in double quotes with JSON's escapes.
std::string jsonQuoted(std::string_view text);

} // namespace smb3::textio
