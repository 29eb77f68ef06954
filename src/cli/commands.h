#pragma once

#include <string>
#include <vector>

namespace smb3::cli {

int makeDemo(const std::vector<std::string>& args);
int info(const std::vector<std::string>& args);
int render(const std::vector<std::string>& args);
int replay(const std::vector<std::string>& args);

} // namespace smb3::cli
