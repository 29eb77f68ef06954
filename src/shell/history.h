#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/record_selection.h"
#include "rom/rom_file.h"
#include "shell/byte_diff.h"

namespace smb3::shell {

// Where the user was when a step happened: the mode, the view's scroll, the map
// cursor and the selections. Undo and redo go back there.
struct Place {
    int mode = 0;
    int scrollX = 0, scrollY = 0;
    int cursorX = 0, cursorY = 0;
    int selection = 0, otherSelection = 0; // pointer and sprite, or object and enemy
    // The records selected with those primary ones (objects and enemies).
    game::RecordSelection::Set selectedWith{}, otherSelectedWith{};

    bool operator==(const Place&) const = default;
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
};

// The steps done and undone of one model (the world or the level), within a budget of
// memory: the oldest steps go first when it is full. A step is kept packed: its label
// as a number, its places packed by zlib as its model's change is.
class History {
public:
    static constexpr size_t kBudgetBytes = 2 * 1024 * 1024;

    void push(Step step); // a new step ends the redo list
    // A step the program made on its own (Save's sort) that the steps undone outlast:
    // the caller has made the next of them lead from where this step ends.
    void pushKeepingRedo(Step step);
    // A drag widens the last step done while it goes on.
    void replaceLastDone(Step step);
    void dropLastDone();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    Step nextUndo() const;
    Step nextRedo() const;
    const std::string& undoLabel() const;
    const std::string& redoLabel() const;
    // The step moves to the other list (after it was applied).
    void undone();
    void redone();
    void replaceNextRedo(Step step);
    void dropRedo();
    void clear();

    // True once after the budget first dropped the oldest steps, then false until the
    // history is cleared.
    bool takeDropNotice();

    // Memory held by the steps and their labels, heap blocks as the allocator takes them.
    size_t bytes() const { return m_bytes; }
    size_t size() const { return m_done.size() + m_undone.size(); }

private:
    // A step as the history keeps it.
    struct Kept {
        ByteDiff model;
        std::vector<uint8_t> places; // before and after, packed
        std::unique_ptr<FileChange> file;
        uint32_t label = 0; // its place in m_labels

        size_t bytes() const;
    };

    Kept keep(Step step);
    Step unpack(const Kept& kept) const;
    void add(Kept kept);
    void trim();

    std::deque<Kept> m_done;
    std::vector<Kept> m_undone;
    std::vector<std::string> m_labels; // every label a step has had, in the order seen
    size_t m_bytes = 0;
    bool m_dropped = false, m_dropNoticed = false;
};

} // namespace smb3::shell
