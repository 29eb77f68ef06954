#pragma once

#include <string>
#include <vector>

#include "rom/file_ops.h"

namespace smb3::shell {

// A small profile file of our own: "[Section]" lines holding "key=value" lines.
// The first matching section and key win; a missing file, section or key reads as
// the empty text. Values are cut to 255 characters.
std::string readProfileString(const std::string& file, const std::string& section,
                              const std::string& key);

// A profile file read once, for reading several keys (the same rules as readProfileString).
class ProfileFile {
public:
    static ProfileFile read(const std::string& file);
    std::string value(const std::string& section, const std::string& key) const;

private:
    std::vector<std::string> m_lines;
};

// Sets the value of the first matching key (adding section and key when missing),
// keeping every other line. Creates the file and its folder when needed; the file is
// replaced whole, never left half written. False when the file can't be written.
bool writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);

struct ProfileEntry {
    std::string section, key, value;
};
// Sets several keys in order with one write of the file. On failure the old file is
// as it was and `why` (when given) says what failed.
bool writeiniAll(const std::string& file, const std::vector<ProfileEntry>& entries,
                 std::string* why = nullptr);
bool writeiniAll(const std::string& file, const std::vector<ProfileEntry>& entries,
                 rom::FileOps& ops, std::string* why = nullptr);

// The folder the settings file lives in, with a trailing "/": $XDG_CONFIG_HOME, or
// $HOME/.config when that is unset.
std::string settingsFolder();

} // namespace smb3::shell
