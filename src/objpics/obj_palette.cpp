#include "objpics/obj_palette.h"

namespace smb3::objpics {

void initobjpal(ObjPalTable& t) {
    for (auto& s : t)
        for (auto& b : s)
            b.fill(0);
}

} // namespace smb3::objpics
