#include "game/object_sets.h"
#include "objpics/families.h"
#include "objpics/obj_pic_table.h"

namespace smb3::objpics {

void buildObjectPictures(ObjPicTable& table, int objSet) {
    // Nothing is cleared: banks an object set has no own pictures for keep what the
    // last build of a family with pictures left there.
    commonObjectPictures(table);
    switch (game::objectSet(objSet).family) {
    case game::PictureFamily::Plain:
        plainObjPics(table);
        break;
    case game::PictureFamily::Fortress:
        fortressObjPics(table);
        break;
    case game::PictureFamily::HillsUnderground:
        hillsObjPics(table);
        break;
    case game::PictureFamily::SkyIce:
        skyObjPics(table, objSet);
        break;
    case game::PictureFamily::PirhanaGiant:
        giantObjPics(table);
        break;
    case game::PictureFamily::None: // only the common pictures
        break;
    }
}

} // namespace smb3::objpics
