/*
 * Builds the constant tables on the first call and hands later callers the same read-only object.
 */
#include "shared_tables.h"

namespace smb3::fuzz {

std::shared_ptr<const shell::ConstantTables> constantTables() {
    static const auto tables =
        std::make_shared<const shell::ConstantTables>(shell::buildConstantTables(true));
    return tables;
}

} // namespace smb3::fuzz
