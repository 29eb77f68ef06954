#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/offsets.h"
#include "window/dialog_model.h"

namespace smb3::level {

// Offsets are shown as file offsets (16) or as offsets past the iNES header (0).
constexpr int displayOffset(bool countHeader) {
    return countHeader ? rom::kInesHeaderBytes : 0;
}

// "0 -- World map" ... "F -- Spade bonus".
std::vector<std::string> objectSetItems();

// What a set's object pointers are added to: its bank base.
int32_t objectSetBank(int objectSet);

// "(hex) (between ... and ...)": the 8 KB window a set's pointers 0xA000-0xBFFF reach,
// and the enemy pointers 0xC000-0xFFFF.
std::string objectRangeHint(int32_t bankBase, int d);
std::string enemyRangeHint(int d);

// Every address the dialogs show or use, a file offset with or without the 16-byte
// header, takes at most five hex digits.
constexpr int kAddressDigits = 5;

// A text box of the layout takes an address: hex digits only, five at most.
void makeAddressBox(window::Control& box);

// The line under an address box: "will be read as 1E133" when the address the dialog
// will use is not the one typed (leading zeros and the digits' case aside), else empty.
std::string readAsText(const std::string& typed, int64_t used);

// Low 16 bits of a pointer difference, floored, so -1 gives 0xFFFF.
constexpr uint16_t low16(int64_t v) {
    return static_cast<uint16_t>(((v % 0x10000) + 0x10000) % 0x10000);
}

} // namespace smb3::level
