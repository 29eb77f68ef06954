#include "level/enemy_names.h"

namespace smb3::level {

void initenemynames(EnemyNames& names) { names.fill("Nothing (?)"); }

} // namespace smb3::level
