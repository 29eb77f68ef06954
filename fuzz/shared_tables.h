#pragma once

#include <memory>

#include "shell/constant_tables.h"

namespace smb3::fuzz {

// The tables every input's editor starts from, made once per process: start-up takes
// them instead of making its own.
std::shared_ptr<const shell::ConstantTables> constantTables();

} // namespace smb3::fuzz
