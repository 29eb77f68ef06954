#include "demo/demo_image.h"

#include <fstream>

namespace smb3::demo {

std::vector<uint8_t> buildDemoImage() { return std::vector<uint8_t>(kImageSize, 0); }

bool writeDemoImage(const std::string& path) {
    const auto image = buildDemoImage();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
}

} // namespace smb3::demo
