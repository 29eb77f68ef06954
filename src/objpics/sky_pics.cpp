#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// The Sky and Ice pictures, in the notation of pic_notation.h. Not written yet.
constexpr std::string_view kSkyText = R"(
)";

// Written for object set 12 ("Ice") only, after kSkyText. Not written yet.
constexpr std::string_view kIceOnlyText = R"(
)";

} // namespace

void skyObjPics(ObjPicTable& table, int objSet) {
    writePictures(table, kSkyText);
    if (objSet == 12)
        writePictures(table, kIceOnlyText);
}

} // namespace smb3::objpics
