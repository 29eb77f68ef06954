/*
 * Compares paths by the file they reach; a missing file or failed query gives false.
 */
#include "rom/same_file.h"

#include <filesystem>

namespace smb3::rom {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec) &&
           std::filesystem::equivalent(a, b, ec);
}

} // namespace smb3::rom
