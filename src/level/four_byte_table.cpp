#include "level/four_byte_table.h"

namespace smb3::level {

void init4byte(FourByteTable& t) {
    for (auto& s : t)
        for (auto& b : s)
            b.fill(false);
}

} // namespace smb3::level
