/*
 * Writes object and enemy records as one-line JSON and reads them back, and shifts groups of
 * records to another place in the level. Pasted text goes through parseJson to readList, which
 * gives each list item its own FieldReader and hands that to readObjectRecord or readEnemyRecord.
 * All these readers write to the caller's one error string, which must come in empty, because a
 * FieldReader takes a non-empty one for an earlier fault. Placing and measuring overflow work from
 * the same bounding box, so they agree on what fits.
 */
#include "textio/record_text.h"

#include <algorithm>
#include <initializer_list>

#include "game/object_sets.h"
#include "level/record_fields.h"
#include "textio/json_value.h"
#include "textio/text_lists.h"

namespace smb3::textio {

namespace {

// The fields of an object record, in the order they are written ("length" only for
// objects of four bytes).
const std::initializer_list<std::string_view> kObjectFields = {"bank", "type", "x", "y", "length"};

// Every top-level field a pasted text may hold: those of a copy and of an export.
const std::initializer_list<std::string_view> kPastedFields = {
    "objectOffset", "enemyOffset", "objectSet", "header", "headerText", "objects", "enemies"};

// A field of a record, read within the values the image can hold in it.
bool number(FieldReader& f, const game::FieldRange& range, int64_t& out) {
    // The range brings the JSON key along with the limits, so its name has to be one that the
    // record's isObjectOf call accepts; otherwise no text could pass both checks.
    return f.number(range.name, range.min, range.max, out);
}

// JSON has no hex literals, so the value travels as a string; readWholeNumber knows it again by
// its 0x prefix.
std::string quotedHex(int64_t value, int digits) {
    return "\"" + hexText(value, digits) + "\"";
}

// The JSON document of pasted text and the records of its list `field`.
template <class Record, class ReadOne>
std::optional<std::vector<Record>> readList(const JsonValue& doc, std::string_view field,
                                            std::string& error, ReadOne readOne) {
    // With an empty path, faults name the field alone, as in "objects[3].y".
    FieldReader top(doc, "", error);
    // Fields of a whole export are let through but not looked at here, so an export can be pasted
    // even though just one of its lists is read.
    if (!top.isObjectOf(kPastedFields))
        return std::nullopt;
    // Any count is taken here; the limit is tested item by item below, so that the fault can name
    // the first record too many.
    const JsonValue* list = top.array(field, -1);
    if (!list)
        return std::nullopt;
    std::vector<Record> out;
    for (size_t i = 0; i < list->items.size(); ++i) {
        const std::string path = top.pathOf(field, i);
        // Indexes start at 0, so with a limit of 255 the item at [255], the 256th, is refused. A
        // bad record before it is reported first, as those have been read by then.
        if (i >= level::kMaxRecords) {
            top.fail(path, "a level holds at most 255 records a list");
            return std::nullopt;
        }
        FieldReader f(list->items[i], path, error);
        Record r;
        if (!readOne(f, r))
            return std::nullopt;
        out.push_back(r);
    }
    // An empty list counts as a fault, so a result that holds a value has at least one record.
    if (out.empty()) {
        top.fail(std::string(field), "holds no record to paste");
        return std::nullopt;
    }
    return out;
}

// The smallest and largest column and row of records (none: 255, 255, 0, 0).
struct Bounds {
    // The minimums start high and the maximums low so that the first record replaces them. With no
    // records the minimum stays above the maximum, which is why callers test for an empty span
    // first.
    int minColumn = 255, minRow = 255, maxColumn = 0, maxRow = 0;
};

template <class Record> Bounds boundsOf(std::span<const Record> records) {
    Bounds b;
    for (const Record& r : records) {
        b.minColumn = std::min<int>(b.minColumn, r.column);
        b.minRow = std::min<int>(b.minRow, r.row);
        b.maxColumn = std::max<int>(b.maxColumn, r.column);
        b.maxRow = std::max<int>(b.maxRow, r.row);
    }
    return b;
}

// After the move the largest column is its distance from the smallest plus the target: columns
// 10-14 placed at 253 would end at 257, 2 past column 255. The target itself must not be negative,
// as just the far edges are measured.
Overflow overflowOf(const Bounds& b, int column, int row) {
    return {std::max(0, b.maxColumn - b.minColumn + column - level::kLastLevelColumn),
            std::max(0, b.maxRow - b.minRow + row - level::kLastLevelRow)};
}

template <class Record> Overflow overflowAt(std::span<const Record> records, int column, int row) {
    if (records.empty())
        return {};
    return overflowOf(boundsOf(records), column, row);
}

// Bounds and overflow are worked out before the first record is changed, so a refusal leaves the
// whole group as it was. An empty group fits anywhere.
template <class Record> bool placeAt(std::span<Record> records, int column, int row) {
    if (records.empty())
        return true;
    // The conversion is spelled out because template deduction would not turn a span of Record
    // into a span of const Record.
    const Bounds b = boundsOf(std::span<const Record>(records));
    const Overflow over = overflowOf(b, column, row);
    if (over.columns > 0 || over.rows > 0)
        return false;
    // Each record keeps its distance from the smallest column and row: with a smallest column of
    // 10 and a target of 40, column 12 becomes 42. The overflow test above keeps the sums from
    // passing the last column and row.
    for (Record& r : records) {
        r.column = static_cast<uint8_t>(r.column - b.minColumn + column);
        r.row = static_cast<uint8_t>(r.row - b.minRow + row);
    }
    return true;
}

} // namespace

// The two arrays run parallel to kObjectFields, so a change of order must be made in all three.
// Length stands last so that the loop can leave it out by stopping at 4.
std::string objectRecordLine(const level::LevelObject& o) {
    const int64_t values[] = {o.bank, o.type, o.column, o.row, o.length};
    const int digits[] = {1, 2, 2, 2, 2};
    std::string line = "{";
    for (int k = 0; k < (o.hasLength ? 5 : 4); ++k)
        line += std::string(k ? ", " : "") + "\"" + std::string(kObjectFields.begin()[k]) +
                "\": " + quotedHex(values[k], digits[k]);
    return line + "}";
}

std::string enemyRecordLine(const level::Enemy& e) {
    return "{\"type\": " + quotedHex(e.type, 2) + ", \"x\": " + quotedHex(e.column, 2) +
           ", \"y\": " + quotedHex(e.row, 2) + "}";
}

// The order of the checks matters: bank and type must be known before it can be told whether a
// length belongs to the record. `out` is filled after the last check, so a refused record leaves
// it untouched.
bool readObjectRecord(FieldReader& f, int objectSet, const level::FourByteTable& fourByteTable,
                      level::LevelObject& out) {
    int64_t bank = 0, type = 0, x = 0, y = 0, length = 0;
    if (!f.isObjectOf(kObjectFields) || !number(f, level::kObjectBank, bank) ||
        !number(f, level::kObjectType, type) || !number(f, level::kObjectX, x) ||
        !number(f, level::kObjectY, y))
        return false;
    // A record with such a bank and y would be taken for the end of the list when the level is
    // read, cutting off the records after it.
    if (level::endsObjectList(static_cast<int>(bank), static_cast<int>(y)))
        return f.fail(f.pathOf("y"), std::string(level::kObjectEndsListText));
    const bool is4 = level::hasLengthByte(fourByteTable, objectSet, static_cast<int>(bank),
                                          static_cast<int>(type));
    // This catches both cases, a length missing from a kind that has one and a length given to a
    // kind that has none.
    if (is4 != f.has("length"))
        return f.fail(f.pathOf("length"), level::lengthByteFault(objectSet, static_cast<int>(bank),
                                                                 static_cast<int>(type), is4));
    // For a kind without a length byte, length keeps its 0.
    if (is4 && !number(f, level::kObjectLength, length))
        return false;
    out.bank = static_cast<uint8_t>(bank);
    out.type = static_cast<uint8_t>(type);
    out.column = static_cast<uint8_t>(x);
    out.row = static_cast<uint8_t>(y);
    out.length = static_cast<uint8_t>(length);
    out.hasLength = is4;
    return true;
}

// The type is tested for the value that ends the list before x and y are read, so that fault is
// the one named when several fields are bad.
bool readEnemyRecord(FieldReader& f, level::Enemy& out) {
    int64_t type = 0, x = 0, y = 0;
    if (!f.isObjectOf({"type", "x", "y"}) || !number(f, level::kEnemyType, type))
        return false;
    if (level::endsEnemyList(static_cast<int>(type)))
        return f.fail(f.pathOf("type"), std::string(level::kEnemyEndsListText));
    if (!number(f, level::kEnemyX, x) || !number(f, level::kEnemyY, y))
        return false;
    out.type = static_cast<uint8_t>(type);
    out.column = static_cast<uint8_t>(x);
    out.row = static_cast<uint8_t>(y);
    return true;
}

// The number written is the one objectSetNumber gives, the same that readPastedObjects compares
// with, so a copy can be pasted into a level of the same set.
std::string copiedObjectsText(int objectSet, std::span<const level::LevelObject> objects) {
    std::vector<std::string> lines;
    for (const level::LevelObject& o : objects)
        lines.push_back(objectRecordLine(o));
    return "{\"objectSet\": " + quotedHex(game::objectSetNumber(objectSet), 1) +
           ", \"objects\": " + jsonLines(lines, 0) + "}\n";
}

// No object set is written, as reading an enemy record does not depend on one.
std::string copiedEnemiesText(std::span<const level::Enemy> enemies) {
    std::vector<std::string> lines;
    for (const level::Enemy& e : enemies)
        lines.push_back(enemyRecordLine(e));
    return "{\"enemies\": " + jsonLines(lines, 0) + "}\n";
}

std::optional<std::vector<level::LevelObject>>
readPastedObjects(std::string_view text, int objectSet, const level::FourByteTable& fourByteTable,
                  std::string& error) {
    const auto doc = parseJson(text, &error);
    if (!doc)
        return std::nullopt;
    return readPastedObjects(*doc, objectSet, fourByteTable, error);
}

std::optional<std::vector<level::Enemy>> readPastedEnemies(std::string_view text,
                                                           std::string& error) {
    const auto doc = parseJson(text, &error);
    if (!doc)
        return std::nullopt;
    return readPastedEnemies(*doc, error);
}

std::optional<std::vector<level::LevelObject>>
readPastedObjects(const JsonValue& doc, int objectSet, const level::FourByteTable& fourByteTable,
                  std::string& error) {
    FieldReader top(doc, "", error);
    // Starting from the level's own number lets text without "objectSet" pass the comparison
    // below.
    int64_t set = game::objectSetNumber(objectSet);
    if (top.has("objectSet") && !top.number("objectSet", 0, 15, set))
        return std::nullopt;
    if (set != game::objectSetNumber(objectSet)) {
        top.fail("objectSet", "the objects are of object set " + std::to_string(set) +
                                  ", this level's is object set " +
                                  std::to_string(game::objectSetNumber(objectSet)));
        return std::nullopt;
    }
    return readList<level::LevelObject>(doc, "objects", error,
                                        [&](FieldReader& f, level::LevelObject& o) {
                                            return readObjectRecord(f, objectSet, fourByteTable, o);
                                        });
}

// An "objectSet" in the text is accepted but neither read nor compared, so enemies can be pasted
// across object sets.
std::optional<std::vector<level::Enemy>> readPastedEnemies(const JsonValue& doc,
                                                           std::string& error) {
    return readList<level::Enemy>(doc, "enemies", error, readEnemyRecord);
}

bool placeRecordsAt(std::span<level::LevelObject> records, int column, int row) {
    return placeAt(records, column, row);
}

bool placeRecordsAt(std::span<level::Enemy> records, int column, int row) {
    return placeAt(records, column, row);
}

// Both numbers are 0 exactly when placeRecordsAt would accept the same records and target.
Overflow placeOverflow(std::span<const level::LevelObject> records, int column, int row) {
    return overflowAt(records, column, row);
}

Overflow placeOverflow(std::span<const level::Enemy> records, int column, int row) {
    return overflowAt(records, column, row);
}

} // namespace smb3::textio
