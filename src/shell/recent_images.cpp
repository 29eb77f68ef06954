/*
 * Keeps the list of recently opened images and makes its settings keys and captions; places count
 * from 0 in code and from 1 in text.
 */
#include "shell/recent_images.h"

#include <algorithm>
#include <filesystem>

namespace smb3::shell {

std::string recentKey(size_t index) {
    return "Recent" + std::to_string(index + 1);
}

void addRecentImage(std::vector<std::string>& recent, const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // "/roms/x/../a.nes" becomes "/roms/a.nes", so the erase below finds the older entry by
    // comparing text.
    const std::string entry = error ? path : absolute.lexically_normal().string();
    std::erase(recent, entry);
    recent.insert(recent.begin(), entry);
    if (recent.size() > kRecentImages)
        recent.resize(kRecentImages);
}

std::string recentCaption(size_t index, const std::string& path) {
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path)
        caption += c == '&' ? "&&" : std::string(1, c);
    return caption;
}

} // namespace smb3::shell
