#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace smb3::fuzz {

// The one folder a fuzz target writes in: a fresh folder made inside
// $SMB3_FUZZ_SCRATCH (or $TMPDIR, or /tmp) when the process starts, removed with
// everything in it when the process ends normally.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Writes the bytes as the whole file `name` of the folder; ends the process when
    // that fails, since every input after it would test nothing.
    std::string write(const std::string& name, std::span<const uint8_t> bytes) const;
    void remove(const std::string& name) const;

private:
    std::string m_path;
};

} // namespace smb3::fuzz
