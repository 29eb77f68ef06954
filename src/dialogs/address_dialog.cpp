/*
 * Takes an object address, an enemy address and an object set, and hands them to a callback as
 * file offsets. The boxes show addresses without the iNES header plus m_headerBytesShown, so
 * reading a box subtracts that amount and a file offset adds rom::kInesHeaderBytes. changed() ends
 * in showReadAs(), which displays the addresses ok() would pass on, because both go through
 * objectFileOffset() and enemyFileOffset().
 */
#include "dialogs/address_dialog.h"

#include "game/object_sets.h"
#include "rom/hex.h"
#include "rom/offsets.h"

namespace smb3::dialogs {

namespace {

using window::ControlKind;

constexpr window::LayoutRow kLayout[] = {
    {"t4", ControlKind::Label, 8, 10, 72, 17, "Objects :"},
    {"ad0", ControlKind::TextBox, 80, 8, 89, 21, ""},
    {"t9", ControlKind::Label, 176, 10, 224, 17, "(hex) (between xxxxx and yyyyy)"},
    {"readAs0", ControlKind::Label, 80, 31, 320, 17, ""},
    {"t0", ControlKind::Label, 8, 58, 72, 17, "Object set :"},
    {"objsetlist", ControlKind::List, 80, 56, 201, 69, ""},
    {"t2", ControlKind::Label, 8, 134, 72, 17, "Enemies :"},
    {"ad1", ControlKind::TextBox, 80, 132, 89, 21, ""},
    {"t1", ControlKind::Label, 176, 134, 224, 17, "(hex) (between xxxx and yyyy)"},
    {"readAs1", ControlKind::Label, 80, 155, 320, 17, ""},
    {"OK", ControlKind::Button, 80, 184, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 176, 184, 73, 25, "Cancel"},
};

} // namespace

AddressDialog::AddressDialog(AddressDialogKind kind, const level::LevelAddress& start,
                             bool countHeader, Accept onOk)
    : m_kind(kind), m_headerBytesShown(displayOffset(countHeader)), m_onOk(std::move(onOk)),
      m_objectSet(game::objectSetNumber(start.objectSet)) {
    setSize(408, 217);
    addLayout(kLayout);
    makeAddressBox(control("ad0"));
    makeAddressBox(control("ad1"));
    control("objsetlist").items = objectSetItems();

    m_shownObject = int64_t{start.objectOfs} - rom::kInesHeaderBytes + m_headerBytesShown;
    control("ad0").text = rom::hex(m_shownObject);
    control("ad1").text =
        rom::hex(int64_t{start.enemyOfs} - rom::kInesHeaderBytes + m_headerBytesShown);
    showHints();
    control("objsetlist").value = m_objectSet;
    // Comes last because it reads back both text boxes and m_objectSet.
    showReadAs();
}

std::string AddressDialog::title() const {
    return m_kind == AddressDialogKind::EnterLevel ? "Enter level from specified address"
                                                   : "Edit map pointer";
}

void AddressDialog::showHints() {
    control("t9").text = objectRangeHint(objectSetBank(m_objectSet), m_headerBytesShown);
    control("t1").text = enemyRangeHint(m_headerBytesShown);
}

void AddressDialog::changed(const std::string& name) {
    // A negative value means that no entry is selected; the old set then stays in force.
    if (name == "objsetlist" && control(name).value >= 0)
        setChanged(game::objectSetNumber(control(name).value));
    showReadAs();
}

void AddressDialog::showReadAs() {
    control("readAs0").text =
        readAsText(control("ad0").text,
                   int64_t{objectFileOffset()} - rom::kInesHeaderBytes + m_headerBytesShown);
    control("readAs1").text =
        readAsText(control("ad1").text,
                   int64_t{enemyFileOffset()} - rom::kInesHeaderBytes + m_headerBytesShown);
}

// The held address is expressed in the new set's bank; whatever was typed is dropped.
void AddressDialog::setChanged(int newSet) {
    // The old bank must be subtracted before m_objectSet is overwritten. With banks 0x1E000 and
    // 0x22000, a held 0x1E100 becomes 0x22100.
    m_shownObject = m_shownObject - objectSetBank(m_objectSet) + objectSetBank(newSet);
    m_objectSet = newSet;
    showHints();
    control("ad0").text = rom::hex(m_shownObject);
}

int32_t AddressDialog::objectFileOffset() const {
    const int64_t base = objectSetBank(m_objectSet);
    // The low 13 bits of the typed address survive the steps. With base 0x1E000, 0x1D123 rises to
    // 0x1F123, while 0x2E123 lies above 0x2DFFF and drops to 0x2C123.
    int64_t v = int64_t{rom::hexValue(find("ad0")->text)} - m_headerBytesShown;
    // Steps of one 8 KB bank into the 64 KB the set's pointers can reach.
    while (v < base)
        v += 0x2000;
    while (v > base + 0xFFFF)
        v -= 0x2000;
    return static_cast<int32_t>(v + rom::kInesHeaderBytes);
}

int32_t AddressDialog::enemyFileOffset() const {
    // Higher digits are dropped: with no header bytes shown, 12345 is read as 0x2345.
    const int64_t v = int64_t{rom::hexValue(find("ad1")->text)} - m_headerBytesShown;
    return static_cast<int32_t>(low16(v) + rom::kInesHeaderBytes);
}

// A callback that returns false keeps the dialog open; without a callback it simply closes.
void AddressDialog::ok() {
    if (!m_onOk || m_onOk(objectFileOffset(), enemyFileOffset(), m_objectSet))
        finish();
}

} // namespace smb3::dialogs
