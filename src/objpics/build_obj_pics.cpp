#include "objpics/obj_pic_table.h"

namespace smb3::objpics {

void commonobjpics(ObjPicTable& table, const level::ObjectFootprints& footprints) {
    (void)table;
    (void)footprints;
}

void buildobjpics(ObjPicTable& table, int objSet, const level::ObjectFootprints& footprints) {
    (void)objSet;
    commonobjpics(table, footprints);
}

} // namespace smb3::objpics
