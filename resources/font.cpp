#include "resources/carried_pictures.h"

namespace smb3::resources {

Picture makeFont() { return Picture{128, 128, std::vector<uint32_t>(128 * 128, 0)}; }

} // namespace smb3::resources
