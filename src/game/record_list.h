#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace smb3::game {

// The records of one list of a level or a world map, in the order they are held:
// fixed storage with room for Capacity records, the first size() of them used. Slots
// past the count stay value-initialised, so that two lists holding the same records
// compare equal and give the same bytes.
template <class Record, int Capacity> class RecordList {
public:
    static constexpr int kCapacity = Capacity;
    using Slots = std::array<Record, Capacity>;

    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool contains(int i) const { return i >= 0 && i < m_count; }

    Record& operator[](int i) { return m_slots[static_cast<size_t>(i)]; }
    const Record& operator[](int i) const { return m_slots[static_cast<size_t>(i)]; }

    Record* begin() { return m_slots.data(); }
    Record* end() { return m_slots.data() + m_count; }
    const Record* begin() const { return m_slots.data(); }
    const Record* end() const { return m_slots.data() + m_count; }

    // Every slot, the unused ones too (they hold value-initialised records).
    const Slots& slots() const { return m_slots; }

    void push(const Record& r) { m_slots[static_cast<size_t>(m_count++)] = r; }
    // Puts r at place i, moving the records from i on one place back.
    void insert(int i, const Record& r) {
        std::move_backward(begin() + i, end(), end() + 1);
        ++m_count;
        (*this)[i] = r;
    }
    // Takes out record i, moving the ones after it one place forward.
    void erase(int i) {
        std::move(begin() + i + 1, end(), begin() + i);
        m_slots[static_cast<size_t>(--m_count)] = Record{};
    }
    // Keeps the first n records (n <= Capacity); new ones are value-initialised.
    void resize(int n) {
        std::fill(m_slots.begin() + n, m_slots.end(), Record{});
        m_count = n;
    }
    void clear() { resize(0); }

    bool operator==(const RecordList&) const = default;

private:
    Slots m_slots{};
    int32_t m_count = 0;
};

// A record list of a level: the bytes the list had in the file when the level was
// loaded, its end byte included, are the room its records may use. The image never
// grows and no data moves. A list read with as many records as a list may hold and no
// end byte after them (`unended`, 0 or 1) had no room for one.
template <class Record, int Capacity> struct RoomedList : RecordList<Record, Capacity> {
    int32_t room = 0;
    int32_t unended = 0;

    bool operator==(const RoomedList&) const = default;
};

} // namespace smb3::game
