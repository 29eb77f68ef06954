#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/header_fields.h"
#include "level/address_texts.h"
#include "window/dialog_model.h"

namespace smb3::level {

using game::HeaderBytes;

// "Edit level header": every field of the level's 9-byte header as a control, with
// the bytes the controls describe shown live in t16. The dialog works on its own copy
// of the header; OK hands the pending bytes to the editor, which writes them at
// headerOfs and only then takes them into the level's header.
class HeaderDialog : public window::DialogModel {
public:
    // Writes the header into the image; false when that failed (the dialog stays open).
    using WriteHeader = std::function<bool(const HeaderBytes&)>;

    HeaderDialog(const HeaderBytes& header, bool countHeader, WriteHeader onOk);

    std::string title() const override { return "Edit level header"; }
    // Any control: its own handling, then checkHeaderBytes (the dialog's polling timer).
    void changed(const std::string& name) override;
    void ok() override;

    // Recomputes the pending header from the controls and shows it in t16.
    void checkHeaderBytes();
    const HeaderBytes& pendingHeader() const { return m_pending; }

private:
    void fillLists();
    void open(const HeaderBytes& h);
    void showHints(int objectSet);
    void setScroll(int index, int value);
    void scrollChanged(int index);
    void refreshStartLabels();
    int selection(const std::string& name);
    int checked(const std::string& name);

    int m_headerBytesShown = 0; // the iNES header's 16 when offsets are shown as file offsets
    WriteHeader m_onOk;
    HeaderBytes m_pending{};
    // Scroll values the change handling last saw: it runs only when a value differs.
    std::array<int, 3> m_scrollSeen{};
};

} // namespace smb3::level
