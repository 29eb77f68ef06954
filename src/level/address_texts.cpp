/*
 * Makes the texts that go with a level's address boxes: the object set choices, the range hints
 * and the note on an address that will be used differently from how it was typed. Numbers are
 * shown through rom::hex, and the hints take a display offset `d` that shifts both ends of a
 * range.
 */
#include "level/address_texts.h"

#include <cctype>

#include "game/object_sets.h"
#include "rom/hex.h"

namespace smb3::level {

// Items follow the order of kObjectSets, so an item's position equals its set number only as long
// as that table is in number order.
std::vector<std::string> objectSetItems() {
    std::vector<std::string> items;
    for (const game::ObjectSetInfo& set : game::kObjectSets)
        items.push_back(rom::hex(set.number) + " -- " + std::string(set.name));
    return items;
}

int32_t objectSetBank(int objectSet) {
    return game::objectSet(objectSet).bankBase;
}

// `d` is what displayOffset gives, 16 or 0. With bankBase 0 and d 16 the range reads A010 to C00F.
std::string objectRangeHint(int32_t bankBase, int d) {
    return "(hex) (between " + rom::hex(bankBase + 0xA000 + d) + " and " +
           rom::hex(bankBase + 0xBFFF + d) + ")";
}

// Enemy pointers have no bank base added, so the range is the same for every set. With d 16 it
// ends at 1000F, which needs the fifth digit an address box allows.
std::string enemyRangeHint(int d) {
    return "(hex) (between " + rom::hex(0xC000 + d) + " and " + rom::hex(0xFFFF + d) + ")";
}

void makeAddressBox(window::Control& box) {
    box.hexOnly = true;
    box.maxLength = kAddressDigits;
}

// The two addresses are compared as text, so the typed one is first brought to upper case without
// leading zeros: "01e133" becomes "1E133" and gives no note when that is the address used.
std::string readAsText(const std::string& typed, int64_t used) {
    std::string digits;
    // toupper is undefined for negative values other than EOF, which a plain char can hold; hence
    // the cast to unsigned char.
    for (const char c : typed)
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Zeros alone, such as "000", shrink to a single "0". An empty box stays empty, so it differs
    // from a used address of 0 and the note is shown.
    const size_t firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? (digits.empty() ? "" : "0")
                                               : digits.substr(firstNonZero);
    const std::string usedText = rom::hex(used);
    return digits == usedText ? "" : "will be read as " + usedText;
}

} // namespace smb3::level
