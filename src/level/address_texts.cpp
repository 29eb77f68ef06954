#include "level/address_texts.h"

#include "rom/hex.h"

namespace smb3::level {

std::vector<std::string> objSetItems(const worldmap::Catalogues& names) {
    std::vector<std::string> items;
    for (int i = 0; i < 16; ++i)
        items.push_back(rom::hex(i) + " -- " + names.objSetNames[static_cast<size_t>(i)]);
    return items;
}

std::string objectRangeHint(int32_t bankBase, int d) {
    return "(hex) (between " + rom::hex(bankBase + 0xA000 + d) + " and " +
           rom::hex(bankBase + 0xBFFF + d) + ")";
}

std::string enemyRangeHint(int d) {
    return "(hex) (between " + rom::hex(0xC000 + d) + " and " + rom::hex(0xFFFF + d) + ")";
}

} // namespace smb3::level
