#include "objpics/families.h"

#include "objpics/pic_notation.h"

namespace smb3::objpics {

namespace {

// The Pirhana plant and Giant pictures, in the notation of pic_notation.h. Not written yet.
constexpr std::string_view kGiantText = R"(
)";

} // namespace

void giantObjPics(ObjPicTable& table) {
    writePictures(table, kGiantText);
}

} // namespace smb3::objpics
