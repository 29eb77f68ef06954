#pragma once

#include <bitset>
#include <vector>

namespace smb3::game {

// The records selected in one list: the primary one (the one the panel shows, the
// view scrolls to and the one-record keys act on) and the others selected with it.
// The set is never empty: the primary record always belongs to it.
struct RecordSelection {
    static constexpr int kMaxIndices = 256;
    using Set = std::bitset<kMaxIndices>;

    int primary = 0;
    Set others{}; // never holds the primary record

    bool contains(int i) const {
        return i == primary || (i >= 0 && i < kMaxIndices && others.test(static_cast<size_t>(i)));
    }
    int count() const { return 1 + static_cast<int>(others.count()); }
    // The selected indices below `size`, in ascending order.
    std::vector<int> indices(int size) const {
        std::vector<int> out;
        for (int i = 0; i < size && i < kMaxIndices; ++i)
            if (contains(i))
                out.push_back(i);
        return out;
    }
    // Every selected index, the primary one included.
    Set members() const {
        Set s = others;
        if (primary >= 0 && primary < kMaxIndices)
            s.set(static_cast<size_t>(primary));
        return s;
    }

    // Selects record i alone.
    void select(int i) {
        primary = i;
        others.reset();
    }
    // The selection becomes `set` (ignored when empty): the primary record stays when
    // it is in the set, else the first of the set is primary.
    void assign(const Set& set) {
        if (set.none())
            return;
        if (primary < 0 || primary >= kMaxIndices || !set.test(static_cast<size_t>(primary))) {
            primary = 0;
            while (!set.test(static_cast<size_t>(primary)))
                ++primary;
        }
        others = set;
        others.reset(static_cast<size_t>(primary));
    }
    // A press on record i: it becomes the primary record of the selection it is in, or
    // is selected alone.
    void press(int i) {
        if (!contains(i)) {
            select(i);
            return;
        }
        if (i != primary && primary >= 0 && primary < kMaxIndices)
            others.set(static_cast<size_t>(primary));
        primary = i;
        others.reset(static_cast<size_t>(i));
    }
    // Shift+Page Down (Up): record i joins the selection as its primary record; the
    // records selected before stay.
    void extendTo(int i) {
        if (contains(i))
            press(i);
        else
            toggle(i);
    }
    // Ctrl+click: record i added as the primary one, or taken out when selected (the
    // last selected record stays).
    void toggle(int i) {
        if (i < 0 || i >= kMaxIndices)
            return;
        Set set = members();
        if (!contains(i)) {
            primary = i;
            others = set;
            others.reset(static_cast<size_t>(i));
            return;
        }
        if (count() == 1)
            return;
        set.reset(static_cast<size_t>(i));
        assign(set);
    }

    bool operator==(const RecordSelection&) const = default;
};

} // namespace smb3::game
