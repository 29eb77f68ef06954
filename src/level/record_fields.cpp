/*
 * Builds the message for a record whose length byte doesn't suit its kind, giving the type in hex
 * and the object set as the number objectSetNumber returns.
 */
#include "level/record_fields.h"

#include "game/object_sets.h"
#include "rom/hex.h"

namespace smb3::level {

std::string lengthByteFault(int objectSet, int bank, int type, bool kindHasLength) {
    const std::string kind = "objects of bank " + std::to_string(bank) + " type " +
                             rom::hexText(type, 2) + " in object set " +
                             std::to_string(game::objectSetNumber(objectSet));
    if (kindHasLength)
        return "missing: " + kind + " have a length byte";
    return kind + " have no length byte";
}

} // namespace smb3::level
