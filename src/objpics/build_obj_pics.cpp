#include "objpics/families.h"
#include "objpics/obj_pic_table.h"

namespace smb3::objpics {

void buildobjpics(ObjPicTable& table, int objSet, const level::ObjectFootprints& footprints) {
    // Nothing is cleared: banks an object set has no own pictures for keep what the
    // last build of a family with pictures left there.
    commonobjpics(table, footprints);
    switch (objSet) {
    case 1:
        plainObjPics(table);
        break;
    case 2:
        fortressObjPics(table);
        break;
    case 3:
    case 14:
        hillsObjPics(table);
        break;
    case 4:
    case 12:
        skyObjPics(table, objSet);
        break;
    case 5:
    case 11:
        giantObjPics(table);
        break;
    default: // world map, Water, Mushroom, Pipe, Desert, Ship, Clouds, Spade bonus
        break;
    }
}

} // namespace smb3::objpics
