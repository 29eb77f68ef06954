/*
 * Words the counted names of enemies and objects and the whole no-room sentence, which takes its
 * plural names from recordsName so that both read alike.
 */
#include "shell/record_names.h"

#include "rom/hex.h"

namespace smb3::shell {

namespace {

// Where a no-room message says what else makes room, after "Delete records first".
constexpr const char* kOtherRoom = ", or mark free bytes in its bank (Free space)";

std::string bytesText(int bytes) {
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace

// `article` matters only for a count of 1; a count of 0 takes the plural, "0 objects".
std::string recordsName(int count, bool enemies, bool article) {
    if (count == 1)
        return std::string(article ? "the " : "") + (enemies ? "enemy" : "object");
    return std::to_string(count) + (enemies ? " enemies" : " objects");
}

std::string noRoomMessage(const NoRoom& what) {
    const bool one = what.count == 1;
    std::string subject = one ? std::string(what.enemies ? "this enemy" : "this object")
                              : "these " + recordsName(what.count, what.enemies);
    // The "s" is simply appended, so `part` must be a singular with a regular plural; "length
    // byte" with count 1 gives "the length byte of this object".
    if (what.part)
        subject = "the " + std::string(what.part) + (one ? " of " : "s of ") + subject;
    return "No room: " + subject + (one ? " needs " : " need ") + bytesText(what.bytes) +
           "; the list has " + rom::groupedNumber(what.freeBytes) + " free of its " +
           rom::groupedNumber(what.roomBytes) + " (" + what.shortfall + "). Delete records first" +
           kOtherRoom + ".";
}

} // namespace smb3::shell
