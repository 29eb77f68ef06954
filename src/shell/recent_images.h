#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace smb3::shell {

// "Open recent" holds the images opened last, most recent first.
constexpr size_t kRecentImages = 5;

// "Recent1" to "Recent5": the settings key of place `index` (from 0) of the list.
std::string recentKey(size_t index);

// Puts the image first, taking it out of a later place and dropping what falls past
// the fifth. Paths are kept absolute, so that an entry means the same file from any
// working folder.
void addRecentImage(std::vector<std::string>& recent, const std::string& path);

// The menu caption of place `index`: "&1 /roms/a.nes", an "&" of the path doubled so
// that it shows as itself.
std::string recentCaption(size_t index, const std::string& path);

} // namespace smb3::shell
