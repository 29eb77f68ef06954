#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "level/address_texts.h"
#include "window/dialog_model.h"

namespace smb3::level {

enum class AddressDialogKind {
    EnterLevel,     // "Enter level from specified address": OK loads that level
    EditMapPointer, // "Edit map pointer": OK points the selected map pointer there
};

// Where a level lies: file offsets of its header (object data follow) and of its
// enemy block, and its object set.
struct LevelAddress {
    int32_t objectOfs = 0;
    int32_t enemyOfs = 0;
    int objectSet = 0;
};

// The two dialogs in which the user types a level's object and enemy addresses and
// picks its object set. They start from the selected map pointer; typed addresses are
// read back into file offsets, the object address moved into the set's bank window.
class AddressDialog : public window::DialogModel {
public:
    // What OK does with the address (file offsets); false keeps the dialog open.
    using Accept = std::function<bool(int32_t objectOfs, int32_t enemyOfs, int objectSet)>;

    AddressDialog(AddressDialogKind kind, const LevelAddress& start, bool countHeader, Accept onOk);

    std::string title() const override;
    void changed(const std::string& name) override;
    void ok() override;

    // The typed addresses as file offsets.
    int32_t objectFileOffset() const;
    int32_t enemyFileOffset() const;

private:
    void showHints();
    // The lines under the boxes: the addresses OK will use, where they are not the typed ones.
    void showReadAs();
    void setChanged(int newSet);

    AddressDialogKind m_kind;
    int m_headerBytesShown = 0; // the iNES header's 16 when offsets are shown as file offsets
    Accept m_onOk;
    int m_objectSet = 0;
    int64_t m_shownObject = 0; // the object address as the dialog put it into ad0
};

} // namespace smb3::level
