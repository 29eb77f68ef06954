/*
 * Keeps the steps done and undone as packed records and counts the memory they take. A new step
 * goes through keep, which swaps its label for an index and packs its two places, then through
 * add, which counts its bytes and trims the oldest; unpack turns a record back into a step. The
 * caller reads nextUndo or nextRedo, applies it, then calls undone or redone to move the record
 * across. These take the back of a list unchecked, so canUndo or canRedo must hold first.
 */
#include "shell/history.h"

#include <algorithm>

#include "shell/packed_bytes.h"

namespace smb3::shell {

namespace {

// A place as bytes: its seven numbers (4 bytes each, low byte first), then its two
// sets (32 bytes each, record i in bit i % 8 of byte i / 8). The places of a step are
// packed together: the second mostly repeats the first.
constexpr size_t kSetBytes = game::RecordSelection::kMaxIndices / 8;
// Also the offset of the second place in a step's bytes, so it must grow with every field that
// putPlace writes.
constexpr size_t kPlaceBytes = 7 * 4 + 2 * kSetBytes;

void putNumber(std::vector<uint8_t>& out, int value) {
    // Unsigned, so that negative numbers survive the trip: -1 is written as FF FF FF FF and read
    // back as -1.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(bits >> shift));
}

void putSet(std::vector<uint8_t>& out, const game::RecordSelection::Set& set) {
    // Masks each byte before to_ulong, which throws when a set bit doesn't fit. Record 10 is bit 2
    // of byte 1: shifted down by 8, it leaves 4.
    const game::RecordSelection::Set lowByte(0xFF);
    for (size_t k = 0; k < kSetBytes; ++k)
        out.push_back(static_cast<uint8_t>((set >> (8 * k) & lowByte).to_ulong()));
}

void putPlace(std::vector<uint8_t>& out, const Place& p) {
    // The order must match the one in PlaceReader::place, as the bytes carry no field names.
    for (int value :
         {p.mode, p.scrollX, p.scrollY, p.cursorX, p.cursorY, p.selection, p.otherSelection})
        putNumber(out, value);
    putSet(out, p.selectedWith);
    putSet(out, p.otherSelectedWith);
}

// Reads what putPlace wrote, from `at` on.
class PlaceReader {
public:
    // Keeps a reference, so the bytes must outlive the reader; kPlaceBytes of them must follow
    // `at`, since reads aren't checked.
    PlaceReader(const std::vector<uint8_t>& bytes, size_t at) : m_bytes(bytes), m_at(at) {}

    Place place() {
        Place p;
        for (int* value : {&p.mode, &p.scrollX, &p.scrollY, &p.cursorX, &p.cursorY, &p.selection,
                           &p.otherSelection})
            *value = number();
        p.selectedWith = set();
        p.otherSelectedWith = set();
        return p;
    }

private:
    int number() {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<uint32_t>(m_bytes[m_at++]) << shift;
        return static_cast<int>(bits);
    }
    game::RecordSelection::Set set() {
        game::RecordSelection::Set s;
        // From the highest byte down, as each shift pushes the bytes already read up by eight.
        for (size_t k = kSetBytes; k-- > 0;)
            s = s << 8 | game::RecordSelection::Set(m_bytes[m_at + k]);
        m_at += kSetBytes;
        return s;
    }

    const std::vector<uint8_t>& m_bytes;
    size_t m_at;
};

size_t labelBytes(const std::string& label) {
    return sizeof(label) + heapBytes(label.capacity() + 1);
}

size_t patchBytes(const rom::RomPatch& patch) {
    return heapBytes(patch.writes().capacity() * sizeof(patch.writes()[0]));
}

} // namespace

size_t History::Kept::bytes() const {
    size_t total = sizeof(*this) - sizeof(model) + model.bytes() + heapBytes(places.capacity());
    if (file)
        total += heapBytes(sizeof(*file)) + patchBytes(file->before) + patchBytes(file->after);
    return total;
}

History::Kept History::keep(Step step) {
    auto found = std::find(m_labels.begin(), m_labels.end(), step.label);
    // A new label's index is the list's size before it is added: with three labels kept, the
    // fourth gets 3. Trimming steps removes no labels, so the indices in other records stay valid.
    const auto label = static_cast<uint32_t>(found - m_labels.begin());
    if (found == m_labels.end()) {
        m_labels.push_back(std::move(step.label));
        m_bytes += labelBytes(m_labels.back());
    }
    std::vector<uint8_t> places;
    putPlace(places, step.before);
    putPlace(places, step.after);
    return {std::move(step.model), packBytes(places),
            step.file ? std::make_unique<FileChange>(std::move(*step.file)) : nullptr, label};
}

Step History::unpack(const Kept& kept) const {
    Step step{m_labels[kept.label], kept.model, {}, {}, std::nullopt};
    if (kept.file)
        step.file = *kept.file;
    // If the places can't be unpacked, the step still carries its changes, with both places left
    // at their zero defaults.
    if (const auto places = unpackBytes(kept.places, 2 * kPlaceBytes)) {
        step.before = PlaceReader(*places, 0).place();
        step.after = PlaceReader(*places, kPlaceBytes).place();
    }
    return step;
}

void History::add(Kept kept) {
    // Counted before the move, which takes the record's contents away.
    m_bytes += kept.bytes();
    m_done.push_back(std::move(kept));
    trim();
}

void History::push(Step step) {
    dropRedo();
    add(keep(std::move(step)));
}

void History::pushKeepingRedo(Step step) {
    add(keep(std::move(step)));
}

void History::replaceLastDone(Step step) {
    dropLastDone();
    add(keep(std::move(step)));
}

void History::dropLastDone() {
    if (m_done.empty())
        return;
    m_bytes -= m_done.back().bytes();
    m_done.pop_back();
}

Step History::nextUndo() const {
    return unpack(m_done.back());
}

Step History::nextRedo() const {
    return unpack(m_undone.back());
}

const std::string& History::undoLabel() const {
    return m_labels[m_done.back().label];
}

const std::string& History::redoLabel() const {
    return m_labels[m_undone.back().label];
}

void History::undone() {
    // m_bytes stays as it is: both lists count towards it.
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
}

void History::redone() {
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
}

void History::replaceNextRedo(Step step) {
    // keep counts only a label not seen before; the records' own bytes are exchanged here.
    Kept kept = keep(std::move(step));
    m_bytes -= m_undone.back().bytes();
    m_bytes += kept.bytes();
    m_undone.back() = std::move(kept);
}

void History::dropRedo() {
    for (const Kept& k : m_undone)
        m_bytes -= k.bytes();
    m_undone.clear();
}

void History::clear() {
    m_done.clear();
    m_undone.clear();
    // Labels may go only together with both lists, whose records index into them.
    m_labels.clear();
    m_bytes = 0;
    m_dropped = m_dropNoticed = false;
}

bool History::takeDropNotice() {
    if (!m_dropped || m_dropNoticed)
        return false;
    m_dropNoticed = true;
    return true;
}

void History::trim() {
    // Steps undone count towards the budget but aren't dropped here. The newest step done stays
    // even when it alone exceeds the budget, so it can still be undone.
    while (m_bytes > kBudgetBytes && m_done.size() > 1) {
        m_bytes -= m_done.front().bytes();
        m_done.pop_front();
        m_dropped = true;
    }
}

} // namespace smb3::shell
