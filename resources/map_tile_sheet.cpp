#include "resources/carried_pictures.h"

namespace smb3::resources {

Picture makeMapTileSheet() { return Picture{256, 256, std::vector<uint32_t>(256 * 256, 0)}; }

} // namespace smb3::resources
