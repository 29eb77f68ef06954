#include "game/object_sets.h"
#include "objpics/families.h"
#include "objpics/obj_pic_table.h"

namespace smb3::objpics {

void buildObjectPictures(ObjPicTable& table, int objectSet) {
    // Nothing is cleared: banks an object set has no own pictures for keep what the
    // last build of a family with pictures left there.
    commonObjectPictures(table);
    switch (game::objectSet(objectSet).family) {
    case game::PictureFamily::Plain:
        plainObjectPictures(table);
        break;
    case game::PictureFamily::Fortress:
        fortressObjectPictures(table);
        break;
    case game::PictureFamily::HillsUnderground:
        hillsObjectPictures(table);
        break;
    case game::PictureFamily::SkyIce:
        skyObjectPictures(table, objectSet);
        break;
    case game::PictureFamily::PirhanaGiant:
        giantObjectPictures(table);
        break;
    case game::PictureFamily::None: // only the common pictures
        break;
    }
}

} // namespace smb3::objpics
