#pragma once

#include <bitset>

namespace smb3::game {

// The records selected in one list: the primary one (the one the panel shows and
// the keys act on) and the others selected with it. For now no record is selected
// with the primary one.
struct RecordSelection {
    static constexpr int kMaxIndices = 256;

    int primary = 0;
    std::bitset<kMaxIndices> others{};

    bool contains(int i) const {
        return i == primary || (i >= 0 && i < kMaxIndices && others.test(static_cast<size_t>(i)));
    }

    // Selects record i alone.
    void select(int i) {
        primary = i;
        others.reset();
    }

    bool operator==(const RecordSelection&) const = default;
};

} // namespace smb3::game
