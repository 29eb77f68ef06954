#pragma once

#include <array>
#include <string>

namespace smb3::window {

// The four texts of the information panel beside the view, set by the map view and
// the level view; a line break is "\n\r".
using PanelTexts = std::array<std::string, 4>;

} // namespace smb3::window
