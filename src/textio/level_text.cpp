/*
 * Writes a level of the ROM image as JSON text and turns a parsed document of that form back into
 * a level or a patch. On export the address is checked first, then the level is read and its lists
 * must have an end byte before the text is built. On import the address in the document picks a
 * level of the image, which is read as the base; LevelReader then replaces its header, objects and
 * enemies in that order. Both directions share the header's wording and the test for lists without
 * an end. Failures come back as an empty result with the reason in `error`.
 */
#include "textio/level_text.h"

#include <initializer_list>
#include <sstream>
#include <string_view>

#include "game/header_fields.h"
#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "textio/record_text.h"
#include "textio/text_fields.h"
#include "textio/text_lists.h"

namespace smb3::textio {

namespace {

using level::LevelState;

std::string quotedHex(int64_t value, int digits) {
    return "\"" + hexText(value, digits) + "\"";
}

// Joined by hand so that the keys keep a fixed order. They are the same seven names readAddress
// accepts, so a key added here must be added there too.
std::string levelText(const LevelState& l) {
    std::string header;
    for (int k = 0; k < game::kHeaderBytes; ++k)
        header += (k ? ", " : "") + quotedHex(l.header[k], 2);
    std::vector<std::string> objects, enemies;
    for (int i = 0; i < l.objects.size(); ++i)
        objects.push_back(objectRecordLine(l.objects[i]));
    for (int i = 0; i < l.enemies.size(); ++i)
        enemies.push_back(enemyRecordLine(l.enemies[i]));
    return "{\n  \"objectOffset\": " + quotedHex(l.headerOfs, 5) +
           ",\n  \"enemyOffset\": " + quotedHex(l.enemyOfs, 5) +
           ",\n  \"objectSet\": " + quotedHex(l.objectSet, 1) + ",\n  \"header\": [" + header +
           "],\n  \"headerText\": " + jsonQuoted(headerInWords(l)) +
           ",\n  \"objects\": " + jsonLines(objects, 2) +
           ",\n  \"enemies\": " + jsonLines(enemies, 2) + "\n}\n";
}

} // namespace

// Used by the export for "headerText" and by the import to compute the words anew from the header
// bytes just read, so both must get the same text for the same bytes.
std::string headerInWords(const LevelState& l) {
    using game::HeaderField;
    using rom::hex;
    const auto field = [&](HeaderField f) { return game::headerField(l.header, f); };
    std::ostringstream s;
    // The value indexes the name table without a check, so the table needs a name for each value
    // this field can take.
    const int graphicSet = field(HeaderField::GraphicSet);
    s << "graphic set " << graphicSet << " (" << game::kGraphicSetNames[graphicSet] << "), "
      << "level palette " << field(HeaderField::LevelPalette) << ", enemy palette "
      << field(HeaderField::EnemyPalette) << ", length " << field(HeaderField::Length)
      << " (last column " << hex(game::levelColumns(l.header) - 1) << "), ";
    if (level::headerHasNoNextArea(l))
        s << "no next area";
    else
        s << "next area objects " << hex(field(HeaderField::NextObjects)) << " enemies "
          << hex(field(HeaderField::NextEnemies)) << " object set "
          << field(HeaderField::NextObjectSet);
    return s.str();
}

// The object list is looked at first, so when both lists lack an end the objects are the ones
// reported. For the world map set the enemy list is skipped, since its levels have none.
std::optional<UnendedList> unendedList(const LevelState& lvl) {
    if (lvl.objects.unended)
        return UnendedList{"objects", "the level's object list has no end byte in the image"};
    if (!game::objectSetIs(lvl.objectSet, game::kWorldMapSet) && lvl.enemies.unended)
        return UnendedList{"enemies", "the level's enemy list has no end byte in the image"};
    return std::nullopt;
}

// Gives the reason the address can't be read, or an empty string when it can. The object set is
// tested first because the enemy test below depends on it.
std::string unreadableLevel(const rom::RomFile& file, const level::LevelAddress& address) {
    const int64_t size = file.size();
    if (address.objectSet < 0 || address.objectSet > 15)
        return "object set " + std::to_string(address.objectSet) + " is not one of 0 to 15";
    // In 64 bits: an offset near the largest int would wrap past the image's end.
    if (address.objectOfs < 0 || int64_t{address.objectOfs} + game::kHeaderBytes > size)
        return "the level header at " + hexText(address.objectOfs, 5) +
               " lies outside the image (" + rom::groupedNumber(size) + " bytes)";
    // For these two sets the enemy offset given in the address is not tested, whatever its value.
    const bool readsEnemyOffset = !game::objectSetIs(address.objectSet, game::kWorldMapSet) &&
                                  !game::objectSetIs(address.objectSet, game::kMushroomSet);
    // At least one byte must lie at the offset: in an image of 1000 bytes 999 passes and 1000 is
    // refused.
    if (readsEnemyOffset && (address.enemyOfs < 0 || address.enemyOfs >= size))
        return "the enemy block at " + hexText(address.enemyOfs, 5) + " lies outside the image (" +
               rom::groupedNumber(size) + " bytes)";
    return "";
}

std::optional<std::string> exportLevel(const rom::RomFile& file, const level::LevelAddress& address,
                                       const level::FourByteTable& fourByteTable,
                                       std::string& error) {
    // This assignment also empties `error` when the address is good, so a message left from an
    // earlier call doesn't survive a successful export.
    error = unreadableLevel(file, address);
    if (!error.empty())
        return std::nullopt;
    const LevelState lvl = level::readLevelAt(file, address, fourByteTable);
    if (const auto unended = unendedList(lvl)) {
        error = unended->why + ", so its text could not be imported";
        return std::nullopt;
    }
    return levelText(lvl);
}

namespace {

// Reads the records of the text into `lvl` and checks them against the lists' room,
// which `rule` (when given) may grow.
class LevelReader {
public:
    // Keeps references, so the arguments must outlive the reader. A null `rule` means the lists
    // must do with the room they have. A step that fails may leave the level partly changed, so
    // the caller must drop it then.
    LevelReader(FieldReader& top, LevelState& lvl, const level::FourByteTable& fourByteTable,
                std::string& error, const level::RoomRule* rule)
        : m_top(top), m_lvl(lvl), m_fourByteTable(fourByteTable), m_error(error), m_rule(rule) {}

    bool header() {
        // The loop below takes items by index without a check, so the count asked for here must
        // stay the one it runs to.
        const JsonValue* list = m_top.array("header", game::kHeaderBytes);
        if (!list)
            return false;
        for (int k = 0; k < game::kHeaderBytes; ++k) {
            int64_t b = 0;
            std::string why;
            // `why` is filled when the item is no readable whole number; for a number out of
            // range, such as 256, it stays empty and the byte range is given as the reason.
            if (!readWholeNumber(list->items[static_cast<size_t>(k)], b, why) || b < 0 || b > 255)
                return m_top.fail(m_top.pathOf("header", static_cast<size_t>(k)),
                                  why.empty() ? "a byte is 0x00 to 0xFF" : why);
            m_lvl.header[k] = static_cast<uint8_t>(b);
        }
        return true;
    }

    // Adds up the bytes record by record, so the fault names the first object that doesn't fit.
    // Two objects without a length byte and one with it take `used` from 1 to 4, 7 and 11.
    bool objects() {
        const JsonValue* list = m_top.array("objects", -1);
        if (!list)
            return false;
        // Drops the image's records. Each new one is then read into slot i while the size is still
        // i, and counts only once it has been read and fits.
        m_lvl.objects.resize(0);
        int used = 1; // the end byte
        for (size_t i = 0; i < list->items.size(); ++i) {
            const std::string path = m_top.pathOf("objects", i);
            // Tested before slot i is touched, so the index stays below kMaxRecords.
            if (i >= level::kMaxRecords)
                return m_top.fail(path, "a level holds at most 255 objects");
            FieldReader f(list->items[i], path, m_error);
            if (!object(f, static_cast<int>(i)))
                return false;
            // An object's size is known only after it has been read, so the test for room has to
            // follow the reading.
            used += m_lvl.objects[i].hasLength ? 4 : 3;
            if (!level::hasRoom(m_lvl, level::ListKind::Objects, used, m_rule))
                return m_top.fail(path, "doesn't fit: " + whyNot(level::ListKind::Objects, used));
            m_lvl.objects.resize(static_cast<int>(i) + 1);
        }
        // The loop only asks for room; it is taken once, for the final total. An empty list still
        // needs 1 byte for its end.
        return level::takeRoom(m_lvl, level::ListKind::Objects, used, m_rule);
    }

    bool enemies() {
        const JsonValue* list = m_top.array("enemies", -1);
        if (!list)
            return false;
        // An empty array is accepted and leaves the level's enemies as they were read, without
        // taking room; any record is refused.
        if (game::objectSetIs(m_lvl.objectSet, game::kWorldMapSet))
            return list->items.empty() ||
                   m_top.fail("enemies", "levels of object set 0 have no enemy list");
        m_lvl.enemies.resize(0);
        for (size_t i = 0; i < list->items.size(); ++i) {
            const std::string path = m_top.pathOf("enemies", i);
            FieldReader f(list->items[i], path, m_error);
            if (i >= level::kMaxRecords)
                return m_top.fail(path, "a level holds at most 255 enemies");
            // Enemies all have one size, so the room can be tested before the record is read: the
            // third one (i = 2) asks for three records and the end byte.
            const int used = level::Enemy::size() * static_cast<int>(i + 1) + 1;
            if (!level::hasRoom(m_lvl, level::ListKind::Enemies, used, m_rule))
                return m_top.fail(path, "doesn't fit: " + whyNot(level::ListKind::Enemies, used));
            if (!enemy(f, static_cast<int>(i)))
                return false;
            m_lvl.enemies.resize(static_cast<int>(i) + 1);
        }
        return level::takeRoom(m_lvl, level::ListKind::Enemies, level::listBytes(m_lvl.enemies),
                               m_rule);
    }

private:
    // When a rule is given it words the refusal itself, as it decides how far a list may grow;
    // otherwise the list's present room is named.
    std::string whyNot(level::ListKind list, int bytes) const {
        if (m_rule)
            return m_rule->refusal(m_lvl, list, bytes);
        return std::string("the ") + (list == level::ListKind::Objects ? "object" : "enemy") +
               " list has room for " + std::to_string(level::roomOf(m_lvl, list)) +
               " bytes, its end byte included";
    }

    bool object(FieldReader& f, int i) {
        return readObjectRecord(f, m_lvl.objectSet, m_fourByteTable, m_lvl.objects[i]);
    }

    bool enemy(FieldReader& f, int i) { return readEnemyRecord(f, m_lvl.enemies[i]); }

    FieldReader& m_top;
    LevelState& m_lvl;
    const level::FourByteTable& m_fourByteTable;
    std::string& m_error;
    const level::RoomRule* m_rule;
};

// The game reads a level's objects only in the 8 KB bank where its object set maps them.
bool inObjectSetBank(FieldReader& top, int set, int64_t objectOfs) {
    // Both ends of the pointer window are turned into file offsets for this set, and both count as
    // inside. The set must already be known to be 0 to 15.
    const int32_t first = rom::objectPointerToFile(rom::kObjectWindowFirst, set);
    const int32_t last = rom::objectPointerToFile(rom::kObjectWindowLast, set);
    if (objectOfs >= first && objectOfs <= last)
        return true;
    const game::ObjectSetInfo& info = game::objectSet(set);
    return top.failOutside("objectOffset", objectOfs, true,
                           "the bank of object set " + std::to_string(set) + " (" +
                               std::string(info.name) + "), " + hexText(first, 1) + "-" +
                               hexText(last, 1));
}

// The tests run in order and stop at the first fault, so the bank is looked up only with a valid
// set. With 1000 bytes and a 9-byte header the last object offset allowed is 991. `a` is written
// only when everything holds.
bool readAddress(FieldReader& top, int64_t fileSize, level::LevelAddress& a) {
    int64_t set = 0, objectOfs = 0, enemyOfs = 0;
    if (!top.isObjectOf({"objectOffset", "enemyOffset", "objectSet", "header", "headerText",
                         "objects", "enemies"}) ||
        !top.offset("objectOffset", 0, fileSize - game::kHeaderBytes,
                    "where a 9-byte level header fits in the image", objectOfs) ||
        !top.offset("enemyOffset", 0, fileSize - 1, "the image", enemyOfs) ||
        !top.number("objectSet", 0, 15, set) ||
        !inObjectSetBank(top, static_cast<int>(set), objectOfs))
        return false;
    // A different offset is refused rather than replaced, because the level would not read its
    // enemies from there.
    if (game::objectSetIs(static_cast<int>(set), game::kMushroomSet) &&
        enemyOfs != game::kMushroomEnemyOfs)
        return top.fail("enemyOffset", "levels of object set 7 read their enemies from " +
                                           hexText(game::kMushroomEnemyOfs, 5));
    a = {static_cast<int32_t>(objectOfs), static_cast<int32_t>(enemyOfs), static_cast<int>(set)};
    return true;
}

} // namespace

// Needs only the image's size, so a caller can learn which level the document is for without
// reading its header or records.
std::optional<level::LevelAddress> importedAddress(const JsonValue& doc, int64_t fileSize,
                                                   std::string& error) {
    FieldReader top(doc, "", error);
    level::LevelAddress address;
    if (!readAddress(top, fileSize, address))
        return std::nullopt;
    return address;
}

std::optional<ImportedLevel> readImportedLevel(const JsonValue& doc, const rom::RomFile& file,
                                               const level::FourByteTable& fourByteTable,
                                               std::string& error, std::vector<std::string>* notes,
                                               const level::RoomRule* rule) {
    FieldReader top(doc, "", error);
    level::LevelAddress address;
    if (!readAddress(top, file.size(), address))
        return std::nullopt;
    // The image's level is the base: whether its lists have an end comes from here, while the
    // header and records are replaced by the document's.
    ImportedLevel out{level::readLevelAt(file, address, fourByteTable), address};
    LevelReader reader(top, out.level, fourByteTable, error, rule);
    if (!reader.header())
        return std::nullopt;
    // Must follow header(), so that the words describe the document's bytes. The words are never
    // read back into the header, and the result of this call is not used, so a difference doesn't
    // stop the import.
    top.noteShown("headerText", headerInWords(out.level), "the header", notes);
    // Has to come before objects() and enemies(), which replace the lists that were read from the
    // image.
    if (const auto unended = unendedList(out.level)) {
        top.fail(unended->field, unended->why);
        return std::nullopt;
    }
    if (!reader.objects() || !reader.enemies())
        return std::nullopt;
    return out;
}

std::optional<rom::RomPatch> importLevel(const JsonValue& doc, const rom::RomFile& file,
                                         const level::FourByteTable& fourByteTable,
                                         std::string& error, std::vector<std::string>* notes) {
    // Without a rule no list can grow beyond its room, so a document with too many records is
    // refused here.
    const auto imported = readImportedLevel(doc, file, fourByteTable, error, notes, nullptr);
    if (!imported)
        return std::nullopt;
    // Nothing is written to the image: the patch holds the writes, and applying it is left to the
    // caller.
    const LevelState& lvl = imported->level;
    rom::RomPatch patch;
    level::putHeader(patch, lvl.headerOfs, lvl.header);
    // The records in the text's order, each list's end byte after them.
    patch.append(level::levelRecordWrites(lvl));
    return patch;
}

} // namespace smb3::textio
