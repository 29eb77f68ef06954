/*
 * Keeps undo and redo small by storing only the byte runs that changed, and bounds the memory the
 * stored steps take. A ByteDiff can test or patch a snapshot in either direction; History only
 * moves steps between its done and undone lists, and its caller applies them. m_bytes has to match
 * the summed bytes() of both lists, so code that adds or drops a step must adjust it as well.
 */
#include "shell/history.h"

#include <algorithm>

namespace smb3::shell {

// Compares the common length only. Before 1 2 3 4 and after 1 9 8 4 give one run at offset 1, with
// old values 2 3 and new values 9 8; equal snapshots give no run.
ByteDiff::ByteDiff(std::span<const uint8_t> before, std::span<const uint8_t> after) {
    const size_t n = std::min(before.size(), after.size());
    size_t i = 0;
    while (i < n) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && before[end] != after[end])
            ++end;
        m_runs.push_back({static_cast<uint32_t>(i),
                          {before.begin() + static_cast<ptrdiff_t>(i),
                           before.begin() + static_cast<ptrdiff_t>(end)},
                          {after.begin() + static_cast<ptrdiff_t>(i),
                           after.begin() + static_cast<ptrdiff_t>(end)}});
        i = end;
    }
}

size_t ByteDiff::bytes() const {
    size_t total = sizeof(*this);
    for (const Run& r : m_runs)
        total += sizeof(Run) + r.before.capacity() + r.after.capacity();
    return total;
}

namespace {

// A run that reaches past the snapshot's end counts as a mismatch, and a diff without runs holds
// for any snapshot.
template <class Runs, class Pick>
bool holds(const Runs& runs, std::span<const uint8_t> snapshot, Pick pick) {
    for (const auto& r : runs) {
        const auto& values = pick(r);
        if (r.offset + values.size() > snapshot.size() ||
            !std::equal(values.begin(), values.end(), snapshot.begin() + r.offset))
            return false;
    }
    return true;
}

// A run that does not fit whole is skipped, so nothing is written past the snapshot's end.
template <class Runs, class Pick>
void apply(const Runs& runs, std::span<uint8_t> snapshot, Pick pick) {
    for (const auto& r : runs) {
        const auto& values = pick(r);
        if (r.offset + values.size() <= snapshot.size())
            std::copy(values.begin(), values.end(), snapshot.begin() + r.offset);
    }
}

} // namespace

bool ByteDiff::holdsAfter(std::span<const uint8_t> snapshot) const {
    return holds(
        m_runs, snapshot, [](const Run& r) -> const auto& { return r.after; });
}
bool ByteDiff::holdsBefore(std::span<const uint8_t> snapshot) const {
    return holds(
        m_runs, snapshot, [](const Run& r) -> const auto& { return r.before; });
}
void ByteDiff::applyBefore(std::span<uint8_t> snapshot) const {
    apply(
        m_runs, snapshot, [](const Run& r) -> const auto& { return r.before; });
}
void ByteDiff::applyAfter(std::span<uint8_t> snapshot) const {
    apply(
        m_runs, snapshot, [](const Run& r) -> const auto& { return r.after; });
}

size_t Step::bytes() const {
    size_t total = sizeof(*this) + label.capacity() + model.bytes();
    if (file)
        total += 2 * (file->before.writes().capacity() + file->after.writes().capacity()) *
                 sizeof(std::pair<int64_t, uint8_t>);
    return total;
}

void History::push(Step step) {
    dropRedo(); // a new step ends the redo list
    m_bytes += step.bytes();
    m_done.push_back(std::move(step));
    trim();
}

const Step* History::lastDone() const {
    return m_done.empty() ? nullptr : &m_done.back();
}

// Unlike push(), this keeps the redo list and does not trim to the budget.
void History::replaceLastDone(Step step) {
    dropLastDone();
    m_bytes += step.bytes();
    m_done.push_back(std::move(step));
}

void History::dropLastDone() {
    if (m_done.empty())
        return;
    m_bytes -= m_done.back().bytes();
    m_done.pop_back();
}

// Needs a step to undo, as back() of an empty list is undefined. m_bytes stays the same because it
// covers both lists.
void History::undone() {
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
}

void History::redone() {
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
}

void History::dropRedo() {
    for (const Step& s : m_undone)
        m_bytes -= s.bytes();
    m_undone.clear();
}

void History::clear() {
    m_done.clear();
    m_undone.clear();
    m_bytes = 0;
}

void History::trim() {
    // The newest done step stays even when it alone exceeds the budget, so the last edit can still
    // be undone.
    while (m_bytes > kBudgetBytes && m_done.size() > 1) {
        m_bytes -= m_done.front().bytes();
        m_done.pop_front();
    }
}

} // namespace smb3::shell
