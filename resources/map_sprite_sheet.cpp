#include "resources/carried_pictures.h"

namespace smb3::resources {

Picture makeMapSpriteSheet() { return Picture{256, 48, std::vector<uint32_t>(256 * 48, 0)}; }

} // namespace smb3::resources
