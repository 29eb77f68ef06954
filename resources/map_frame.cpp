#include "resources/carried_pictures.h"

namespace smb3::resources {

Picture makeMapFrame() { return Picture{256, 224, std::vector<uint32_t>(256 * 224, 0)}; }

} // namespace smb3::resources
