#pragma once

#include "objpics/obj_pic_table.h"

// The own pictures of each object set family, written over the common pictures of
// banks 1 and 2 by buildObjectPictures. Each writes only the groups its object sets have.
namespace smb3::objpics {

void plainObjectPictures(ObjPicTable& table);    // object set 1
void fortressObjectPictures(ObjPicTable& table); // object set 2
void hillsObjectPictures(ObjPicTable& table);    // object sets 3 and 14
// Object sets 4 and 12; set 12 alone also replaces one group of bank 1.
void skyObjectPictures(ObjPicTable& table, int objectSet);
void giantObjectPictures(ObjPicTable& table); // object sets 5 and 11

} // namespace smb3::objpics
