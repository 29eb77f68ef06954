#include "level/footprints.h"

namespace smb3::level {

void initobjsizes(ObjectFootprints& f) {
    for (auto* t : {&f.objWidth, &f.objHeight})
        for (auto& s : *t)
            for (auto& b : s)
                b.fill(1);
}

void initenemysizes(EnemyFootprints& f) {
    f.enemyWidth.fill(1);
    f.enemyHeight.fill(1);
    f.enemyLeft.fill(0);
    f.enemyTop.fill(0);
}

} // namespace smb3::level
