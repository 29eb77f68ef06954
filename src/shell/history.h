#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/record_selection.h"
#include "rom/rom_file.h"

namespace smb3::shell {

// The bytes that differ between two snapshots of a model, as runs of their old and
// new values. Small for the edits a user makes: one square, one record.
class ByteDiff {
public:
    ByteDiff() = default;
    ByteDiff(std::span<const uint8_t> before, std::span<const uint8_t> after);

    bool empty() const { return m_runs.empty(); }
    size_t bytes() const; // memory held
    // The snapshot holds every new (old) value of the diff.
    bool holdsAfter(std::span<const uint8_t> snapshot) const;
    bool holdsBefore(std::span<const uint8_t> snapshot) const;
    void applyBefore(std::span<uint8_t> snapshot) const;
    void applyAfter(std::span<uint8_t> snapshot) const;

private:
    struct Run {
        uint32_t offset;
        std::vector<uint8_t> before, after;
    };
    std::vector<Run> m_runs;
};

// Where the user was when a step happened: the mode, the view's scroll, the map
// cursor and the selections. Undo and redo go back there.
struct Place {
    int mode = 0;
    int scrollX = 0, scrollY = 0;
    int cursorX = 0, cursorY = 0;
    int selection = 0, otherSelection = 0; // pointer and sprite, or object and enemy
    // The records selected with those primary ones (objects and enemies).
    game::RecordSelection::Set selectedWith{}, otherSelectedWith{};
};

// Bytes a dialog wrote into the image at once, and what they replaced.
struct FileChange {
    enum class Kind { Header, StartPosition, Palettes };
    Kind kind;
    rom::RomPatch before, after;
};

// One edit that can be taken back: a change of the model, of the file, or both.
struct Step {
    std::string label; // "move object": the menu shows "&Undo move object"
    ByteDiff model;
    Place before, after;
    std::optional<FileChange> file;

    size_t bytes() const;
};

// The steps done and undone of one model (the world or the level), within a budget of
// memory: the oldest steps go first when it is full.
class History {
public:
    static constexpr size_t kBudgetBytes = 2 * 1024 * 1024;

    void push(Step step);
    // The last step done, nullptr when none; a drag widens it while it goes on.
    const Step* lastDone() const;
    void replaceLastDone(Step step);
    void dropLastDone();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    const Step& nextUndo() const { return m_done.back(); }
    const Step& nextRedo() const { return m_undone.back(); }
    // The step moves to the other list (after it was applied).
    void undone();
    void redone();
    void dropRedo();
    void clear();

    size_t bytes() const { return m_bytes; }
    size_t size() const { return m_done.size() + m_undone.size(); }

private:
    void trim();

    std::deque<Step> m_done;
    std::vector<Step> m_undone;
    size_t m_bytes = 0;
};

} // namespace smb3::shell
