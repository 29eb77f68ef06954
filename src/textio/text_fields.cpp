/*
 * Reads whole numbers, lists and byte rows out of a JSON object and words the faults found. The
 * reads by name fetch the member through field, then check its form and then its range or count.
 * Faults end up in the caller's error string through fail or failOutside, which keep the first
 * one. Since readers of nested objects can share that string, a fault in one stops the others too.
 */
#include "textio/text_fields.h"

#include "rom/hex.h"
#include "rom/short_text.h"

namespace smb3::textio {

namespace {

bool parseHex(std::string_view digits, int64_t& out) {
    const auto value = rom::parseDigits(digits, 16, 15);
    if (value)
        out = *value;
    return value.has_value();
}

// The minus sign is taken off first and put back on the result, so "-12" is parsed as 12 and gives
// -12.
bool parseDecimal(std::string_view text, int64_t& out) {
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const auto value = rom::parseDigits(text, 10, 15);
    if (value)
        out = negative ? -*value : *value;
    return value.has_value();
}

// A value in the way the file wrote it: hex for a hex string, else decimal.
std::string shown(int64_t v, bool asHex) {
    if (!asHex)
        return std::to_string(v);
    // The sign is written apart from the magnitude, so -16 shows as "-0x10".
    return v < 0 ? "-" + hexText(-v, 1) : hexText(v, 1);
}

} // namespace

// Numbers are parsed from the text kept in the JSON value, not by way of floating point, so large
// ones stay exact.
bool readWholeNumber(const JsonValue& v, int64_t& out, std::string& why) {
    if (v.kind == JsonValue::Kind::Number) {
        if (parseDecimal(v.text, out))
            return true;
        why = rom::shortened(v.text) + " is no whole number";
        return false;
    }
    if (v.kind == JsonValue::Kind::String) {
        const std::string& t = v.text;
        // A string must carry the hex prefix: "31" in quotes is refused rather than guessed to be
        // decimal or hex.
        if (rom::hasHexPrefix(t) && parseHex(std::string_view(t).substr(2), out))
            return true;
        why = jsonQuoted(rom::shortened(t)) + " is no hex number like \"0x1F\"";
        return false;
    }
    why = "a number (\"0x1F\" or 31) should be here";
    return false;
}

// The object and the error string are kept by reference and must outlive the reader. If the string
// is not empty at this point, the reader counts as failed from the start.
FieldReader::FieldReader(const JsonValue& object, std::string path, std::string& error)
    : m_object(object), m_path(std::move(path)), m_error(error) {}

// A name the text gave (an unknown field's) may be of any length: it is cut short.
std::string FieldReader::pathOf(std::string_view name) const {
    const std::string shown = rom::shortened(name);
    return m_path.empty() ? shown : m_path + "." + shown;
}

std::string FieldReader::pathOf(std::string_view name, size_t index) const {
    return pathOf(name) + "[" + std::to_string(index) + "]";
}

// Later faults are dropped, and the result is false in either case so that callers can return it
// directly. An empty path stands for the document itself.
bool FieldReader::fail(const std::string& fieldPath, const std::string& why) {
    if (m_error.empty())
        m_error = (fieldPath.empty() ? "the file" : fieldPath) + ": " + why;
    return false;
}

bool FieldReader::failOutside(const std::string& fieldPath, int64_t value, bool asHex,
                              const std::string& range) {
    if (m_error.empty())
        m_error = fieldPath + " " + shown(value, asHex) + " is outside " + range;
    return false;
}

// A wrong name goes into the notes and not into the error, so it does not stop the import. A
// missing member is no mismatch and adds nothing.
void FieldReader::noteShown(std::string_view name, std::string_view expected, const std::string& of,
                            std::vector<std::string>* notes) const {
    const JsonValue* v = m_object.member(name);
    if (!notes || !v || (v->kind == JsonValue::Kind::String && v->text == expected))
        return;
    const std::string given = v->kind == JsonValue::Kind::String
                                  ? jsonQuoted(rom::shortened(v->text))
                                  : "a value that is no text";
    notes->push_back(pathOf(name) + ": " + given + " does not name " + of + " (" +
                     jsonQuoted(expected) + "); names are only shown, never imported");
}

// Unknown members are refused, so a misspelt field is named instead of being silently ignored.
bool FieldReader::isObjectOf(std::initializer_list<std::string_view> known) {
    if (failed())
        return false;
    if (m_object.kind != JsonValue::Kind::Object)
        return fail(m_path, "an object { ... } should be here");
    for (const auto& [name, value] : m_object.members) {
        bool isKnown = false;
        for (std::string_view k : known)
            isKnown = isKnown || k == name;
        if (!isKnown)
            return fail(pathOf(name), "no such field here");
    }
    return true;
}

// A null result means either a missing field or an earlier fault; in both cases the error string
// is already set.
const JsonValue* FieldReader::field(std::string_view name) {
    if (failed())
        return nullptr;
    const JsonValue* v = m_object.member(name);
    if (!v)
        fail(pathOf(name), "missing");
    return v;
}

// The field as a whole number; nullptr (the fault said) when it is missing or not one.
const JsonValue* FieldReader::wholeNumber(std::string_view name, int64_t& out) {
    // The JSON value is handed back, not just success, so that number and offset can see whether
    // the text used hex and word their faults the same way.
    const JsonValue* v = field(name);
    if (!v)
        return nullptr;
    std::string why;
    if (!readWholeNumber(*v, out, why)) {
        fail(pathOf(name), why);
        return nullptr;
    }
    return v;
}

// `out` is set before the range is checked, so after a false result it may hold a value out of
// range. For limits 0 to 26, "0x20" gives "0x20 is not between 0x0 and 0x1A", while a plain 32
// gives "32 is not between 0 and 26".
bool FieldReader::number(std::string_view name, int64_t min, int64_t max, int64_t& out) {
    const JsonValue* v = wholeNumber(name, out);
    if (!v)
        return false;
    const bool asHex = v->kind == JsonValue::Kind::String;
    if (out < min || out > max)
        return fail(pathOf(name), shown(out, asHex) + " is not between " + shown(min, asHex) +
                                      " and " + shown(max, asHex));
    return true;
}

bool FieldReader::offset(std::string_view name, int64_t min, int64_t max, std::string_view range,
                         int64_t& out) {
    const JsonValue* v = wholeNumber(name, out);
    if (!v)
        return false;
    // The limits are shown in hex even when the offset was written in decimal; just the value
    // keeps the form of the text.
    if (out < min || out > max)
        return failOutside(pathOf(name), out, v->kind == JsonValue::Kind::String,
                           std::string(range) + ", " + hexText(min, 1) + "-" + hexText(max, 1));
    return true;
}

const JsonValue* FieldReader::array(std::string_view name, int64_t count) {
    const JsonValue* v = field(name);
    if (!v)
        return nullptr;
    if (v->kind != JsonValue::Kind::Array) {
        fail(pathOf(name), "a list [ ... ] should be here");
        return nullptr;
    }
    // A negative count turns this check off.
    if (count >= 0 && static_cast<int64_t>(v->items.size()) != count) {
        fail(pathOf(name), "there must be " + std::to_string(count) + " of them, not " +
                               std::to_string(v->items.size()));
        return nullptr;
    }
    return v;
}

// Takes the value itself instead of a member name, so items of a list can be read too. On failure
// `out` may hold the bytes read before the fault.
bool FieldReader::byteRow(const JsonValue& v, const std::string& path, size_t count,
                          std::vector<uint8_t>& out) {
    if (failed())
        return false;
    if (v.kind != JsonValue::Kind::String)
        return fail(path, "a string of " + std::to_string(count) + " hex bytes should be here");
    out.clear();
    size_t i = 0;
    const std::string& t = v.text;
    while (i < t.size()) {
        if (t[i] == ' ' || t[i] == '\t') {
            ++i;
            continue;
        }
        int64_t b = 0;
        // Two characters must be followed by a blank or the end: "0F 1A" passes, "0F1A" and "F 1A"
        // do not. Testing for the end first keeps the look at t[i + 2] inside the text.
        const bool twoDigits =
            i + 1 < t.size() && (i + 2 == t.size() || t[i + 2] == ' ' || t[i + 2] == '\t');
        // The bytes read so far give the index, counted from 0: in "00 1" the fault names byte 1.
        if (!twoDigits || !parseHex(std::string_view(t).substr(i, 2), b))
            return fail(path, "byte " + std::to_string(out.size()) + " is no two-digit hex byte");
        out.push_back(static_cast<uint8_t>(b));
        i += 2;
    }
    if (out.size() != count)
        return fail(path, "there must be " + std::to_string(count) + " bytes, not " +
                              std::to_string(out.size()));
    return true;
}

} // namespace smb3::textio
