#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// The Hills and Underground pictures, in the notation of pic_notation.h. Not written yet.
constexpr std::string_view kHillsText = R"(
)";

} // namespace

void hillsObjPics(ObjPicTable& table) {
    writePictures(table, kHillsText);
}

} // namespace smb3::objpics
