#pragma once

#include <array>
#include <string>

namespace smb3::level {

using EnemyNames = std::array<std::string, 256>;

// Names of every enemy type byte 0x00-0xFF.
void initEnemyNames(EnemyNames& names);

} // namespace smb3::level
