/*
 * Tests the fields of records against what an image can store before they are written. Each check
 * stops at its first fault and returns a Value failure whose text opens with the field's path; an
 * empty result means that it found none. The record checks hand plain ranges to checkField through
 * inRange and keep for themselves the rules that join several fields.
 */
#include "script/record_checks.h"

#include "level/record_fields.h"
#include "script/tables.h"
#include "worldmap/map_record_fields.h"

namespace smb3::script {

namespace {

std::string fieldPath(const std::string& path, std::string_view name) {
    // Path "objects[3]" with name "length" gives "objects[3].length"; an empty path leaves the
    // bare name, with no leading dot.
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

Refusal faultAt(const std::string& path, std::string_view name, std::string_view why) {
    return fail(FailureKind::Value, fieldPath(path, name) + ": " + std::string(why));
}

Refusal inRange(const game::FieldRange& range, int64_t value, const std::string& path) {
    return checkField(range, value, fieldPath(path, range.name));
}

} // namespace

Refusal checkField(const game::FieldRange& range, int64_t value, const std::string& path) {
    const std::string why = game::rangeFault(range, value);
    if (why.empty())
        return std::nullopt;
    return fail(FailureKind::Value, (path.empty() ? std::string(range.name) : path) + ": " + why);
}

Refusal checkObject(const level::LevelObject& o, int objectSet, const std::string& path) {
    if (auto fault = inRange(level::kObjectBank, o.bank, path))
        return fault;
    if (auto fault = inRange(level::kObjectY, o.row, path))
        return fault;
    // Bank and row can each be in range and still, taken together, read as the end of the list, so
    // the pair has its own test.
    if (level::endsObjectList(o.bank, o.row))
        return faultAt(path, "y", level::kObjectEndsListText);
    // The kind alone settles the record's size: 4 bytes demand a length, 3 bytes forbid one, and
    // either mismatch is a fault.
    const bool is4 = recordSize(objectSet, o.bank, o.type) == 4;
    if (is4 == o.hasLength)
        return std::nullopt;
    return faultAt(path, "length", level::lengthByteFault(objectSet, o.bank, o.type, is4));
}

Refusal checkEnemy(const level::Enemy& e, const std::string& path) {
    if (level::endsEnemyList(e.type))
        return faultAt(path, "type", level::kEnemyEndsListText);
    return std::nullopt;
}

Refusal checkPointer(const worldmap::MapPointer& p, const std::string& path) {
    if (auto fault = inRange(worldmap::kPointerRow, p.row, path))
        return fault;
    if (auto fault = inRange(worldmap::kPointerObjectSet, p.objectSet, path))
        return fault;
    // The range of the object offset depends on the object set, which is why the set is checked
    // first.
    if (auto fault = inRange(worldmap::pointerObjectsRange(p.objectSet), p.objectOfs, path))
        return fault;
    return inRange(worldmap::pointerEnemiesRange(), p.enemyOfs, path);
}

} // namespace smb3::script
