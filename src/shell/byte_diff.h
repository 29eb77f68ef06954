#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace smb3::shell {

// The bytes that differ between two snapshots of a model, kept small: the runs of
// bytes that differ, each as its distance from the last, its length and each byte's
// new value less its old one (mod 256), all packed by zlib; and a CRC-32 of the old
// and of the new values of those bytes. A move of many records repeats one run, so a
// step of the history costs a few dozen bytes.
class ByteDiff {
public:
    ByteDiff() = default;
    ByteDiff(std::span<const uint8_t> before, std::span<const uint8_t> after);

    bool empty() const { return m_packed.empty(); }
    size_t bytes() const; // memory held, its heap block included
    // The snapshot taken back to before the diff (forward to after it); nullopt when it
    // does not hold the diff's new (old) values.
    std::optional<std::vector<uint8_t>> undoneFrom(std::span<const uint8_t> snapshot) const;
    std::optional<std::vector<uint8_t>> redoneFrom(std::span<const uint8_t> snapshot) const;

private:
    std::optional<std::vector<uint8_t>> moved(std::span<const uint8_t> snapshot, int sign,
                                              uint32_t crcHeld) const;

    std::vector<uint8_t> m_packed; // empty when no byte differs
    uint32_t m_runBytes = 0;       // the runs' size unpacked
    uint32_t m_beforeCrc = 0, m_afterCrc = 0;
};

} // namespace smb3::shell
