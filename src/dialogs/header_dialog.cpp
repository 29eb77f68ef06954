/*
 * Edits a level header through controls and rebuilds its bytes from them after each change. open()
 * spreads the given header over the controls, and checkHeaderBytes() goes the other way,
 * collecting them into m_pending and showing the bytes and the addresses they stand for. Both
 * directions walk kFieldControls, so a field added there is loaded and stored alike; the two
 * pointers are handled apart because they depend on the object set's bank and on
 * m_headerBytesShown. ok() hands m_pending to the callback.
 */
#include "dialogs/header_dialog.h"

#include <algorithm>

#include "game/object_sets.h"
#include "rom/hex.h"

namespace smb3::dialogs {

namespace {

using window::ControlKind;

// Two frames for the next-area pointer and the level start, then the other fields in
// two columns of labelled lists.
constexpr window::LayoutRow kLayout[] = {
    {"Frame1", ControlKind::Group, 8, 8, 552, 176, "Pointer for next area of level"},
    {"t4", ControlKind::Label, 16, 30, 80, 17, "Objects :"},
    {"ad0", ControlKind::TextBox, 96, 28, 89, 21, ""},
    {"t9", ControlKind::Label, 192, 30, 360, 17, "(hex) (between xxxxx and yyyyy)"},
    {"readAs0", ControlKind::Label, 96, 51, 456, 17, ""},
    {"t0", ControlKind::Label, 16, 78, 80, 17, "Object set :"},
    {"objsetlist", ControlKind::List, 96, 76, 201, 56, ""},
    {"t2", ControlKind::Label, 16, 138, 80, 17, "Enemies :"},
    {"ad1", ControlKind::TextBox, 96, 136, 89, 21, ""},
    {"t1", ControlKind::Label, 192, 138, 360, 17, "(hex) (between xxxx and yyyy)"},
    {"readAs1", ControlKind::Label, 96, 159, 456, 17, ""},
    {"Frame2", ControlKind::Group, 8, 192, 552, 112, "Level start"},
    {"HScroll1_0", ControlKind::ScrollBar, 16, 214, 129, 17, ""},
    {"t3", ControlKind::Label, 152, 214, 65, 17, "X : 00"},
    {"HScroll1_1", ControlKind::ScrollBar, 16, 238, 129, 17, ""},
    {"t5", ControlKind::Label, 152, 238, 65, 17, "Y : 00"},
    {"t6", ControlKind::Label, 232, 214, 65, 17, "Action :"},
    {"List1", ControlKind::List, 304, 212, 248, 82, ""},
    {"HScroll1_2", ControlKind::ScrollBar, 16, 314, 129, 17, ""},
    {"t7", ControlKind::Label, 152, 314, 120, 17, "Level length : 00"},
    {"t10", ControlKind::Label, 16, 342, 92, 17, "Level colors :"},
    {"List2", ControlKind::List, 112, 340, 168, 56, ""},
    {"t8", ControlKind::Label, 296, 342, 92, 17, "Enemy colors :"},
    {"List3", ControlKind::List, 392, 340, 168, 56, ""},
    {"t14", ControlKind::Label, 16, 406, 92, 17, "Scrolling :"},
    {"List7", ControlKind::List, 112, 404, 168, 56, ""},
    {"t13", ControlKind::Label, 296, 406, 92, 17, "Music :"},
    {"List6", ControlKind::List, 392, 404, 168, 56, ""},
    {"t12", ControlKind::Label, 16, 470, 92, 17, "Graphic set :"},
    {"List5", ControlKind::List, 112, 468, 168, 56, ""},
    {"t11", ControlKind::Label, 296, 470, 92, 17, "Time :"},
    {"List4", ControlKind::List, 392, 468, 168, 56, ""},
    {"Check1_0", ControlKind::CheckBox, 16, 534, 41, 17, "?"},
    {"Check1_1", ControlKind::CheckBox, 64, 534, 41, 17, "?"},
    {"Check1_2", ControlKind::CheckBox, 112, 534, 233, 17, "(off: entering pipe ends level)"},
    {"Check1_3", ControlKind::CheckBox, 352, 534, 25, 17, ""},
    {"Check1_4", ControlKind::CheckBox, 384, 534, 41, 17, "?"},
    {"t15", ControlKind::Label, 16, 564, 92, 17, "Header bytes :"},
    {"t16", ControlKind::Label, 112, 564, 233, 17, "00 00 00 00 00 00 00 00 00"},
    {"OK", ControlKind::Button, 400, 590, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 488, 590, 73, 25, "Cancel"},
};

using game::HeaderField;

// The control that shows each header field but the two pointers: a list's selection,
// a scroll bar's value or a check box.
constexpr std::pair<const char*, HeaderField> kFieldControls[] = {
    {"HScroll1_1", HeaderField::StartY},  {"Check1_0", HeaderField::Bit4_4},
    {"HScroll1_2", HeaderField::Length},  {"Check1_1", HeaderField::Bit5_7},
    {"HScroll1_0", HeaderField::StartX},  {"List3", HeaderField::EnemyPalette},
    {"List2", HeaderField::LevelPalette}, {"Check1_2", HeaderField::PipesStayIn},
    {"List7", HeaderField::Scrolling},    {"objsetlist", HeaderField::NextObjectSet},
    {"List1", HeaderField::StartAction},  {"List5", HeaderField::GraphicSet},
    {"List4", HeaderField::Time},         {"Check1_3", HeaderField::Bit8_5},
    {"Check1_4", HeaderField::Bit8_4},    {"List6", HeaderField::Music},
};

// The position in this array is the scroll index used by kScrollMaximum, m_scrollSeen and
// scrollChanged(), which treats index 2 as the length. Reordering one means reordering all of
// them.
constexpr const char* kScrollNames[3] = {"HScroll1_0", "HScroll1_1", "HScroll1_2"};
constexpr int kScrollMaximum[3] = {3, 7, 15}; // start X, start Y, length

// Copies the views into strings, since the list items own their text.
template <size_t N> std::vector<std::string> texts(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

// Entry i names palette i, so the selected position can be stored in the header field as it is.
std::vector<std::string> paletteItems(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("Palette " + std::to_string(i));
    return items;
}

} // namespace

HeaderDialog::HeaderDialog(const HeaderBytes& header, bool countHeader, WriteHeader onOk)
    : m_headerBytesShown(displayOffset(countHeader)), m_onOk(std::move(onOk)) {
    setSize(568, 624);
    addLayout(kLayout);
    makeAddressBox(control("ad0"));
    makeAddressBox(control("ad1"));
    for (int i = 0; i < 3; ++i)
        control(kScrollNames[i]).maximum = kScrollMaximum[i];
    // Items and scroll ranges are in place before open() selects values in them.
    fillLists();
    open(header);
}

void HeaderDialog::fillLists() {
    control("objsetlist").items = objectSetItems();
    control("List1").items = texts(game::kStartActionNames);
    control("List2").items = paletteItems(8);
    control("List3").items = paletteItems(4);
    control("List4").items = texts(game::kTimeNames);
    control("List5").items = texts(game::kGraphicSetNames);
    control("List6").items = texts(game::kMusicNames);
    control("List7").items = texts(game::kScrollingNames);
}

// The object set is read first because its bank is part of the displayed object address. With bank
// 0x1E000 and no header bytes shown, a stored pointer of 0x0456 appears as 1E456, and
// checkHeaderBytes() subtracts the same bank to get 0x0456 back.
void HeaderDialog::open(const HeaderBytes& h) {
    const int s = game::headerField(h, HeaderField::NextObjectSet);
    control("objsetlist").value = s;
    control("ad0").text = rom::hex(game::headerField(h, HeaderField::NextObjects) +
                                   objectSetBank(s) + m_headerBytesShown);
    control("ad1").text =
        rom::hex(game::headerField(h, HeaderField::NextEnemies) + m_headerBytesShown);
    showHints(s);

    for (const auto& [name, field] : kFieldControls) {
        const int value = game::headerField(h, field);
        // Searching for a string_view compares the characters; comparing two const char* would
        // compare addresses.
        const auto scroll =
            std::find(std::begin(kScrollNames), std::end(kScrollNames), std::string_view(name));
        if (scroll != std::end(kScrollNames))
            setScroll(static_cast<int>(scroll - std::begin(kScrollNames)), value);
        else
            control(name).value = value;
    }
    // Has to follow the loop, since it reads all the controls back into m_pending.
    checkHeaderBytes();
    // A start position whose scroll value did not move has skipped its refresh in setScroll(), so
    // both labels are written once more here.
    refreshStartLabels();
}

void HeaderDialog::showHints(int objectSet) {
    control("t9").text = objectRangeHint(objectSetBank(objectSet), m_headerBytesShown);
    control("t1").text = enemyRangeHint(m_headerBytesShown);
}

// Setting a scroll bar runs its change handling only when the value moves, so a level
// of length 0 keeps the initial "Level length : 00".
void HeaderDialog::setScroll(int index, int value) {
    // Changes nothing when called from changed(), where the control already holds the value;
    // open() relies on it to move the bar.
    control(kScrollNames[index]).value = value;
    if (value != m_scrollSeen[static_cast<size_t>(index)]) {
        m_scrollSeen[static_cast<size_t>(index)] = value;
        scrollChanged(index);
    }
}

// The length label shows the column count less one, in hex: a count of 32 would read "Length: 1F".
// The X and Y labels are refreshed whichever bar moved.
void HeaderDialog::scrollChanged(int index) {
    refreshStartLabels();
    if (index == 2)
        control("t7").text =
            "Length: " + rom::hexPadded(game::columnsOfLength(control("HScroll1_2").value) - 1, 2);
}

// The clamps keep the indices inside the start tables, so a scroll value outside the range shows
// the nearest entry instead of reading past the end.
void HeaderDialog::refreshStartLabels() {
    const int x = std::clamp(control("HScroll1_0").value, 0, 3);
    const int y = std::clamp(control("HScroll1_1").value, 0, 7);
    control("t3").text = "X : " + rom::hexPadded(game::kStartXValues[static_cast<size_t>(x)], 2);
    control("t5").text = "Y : " + rom::hexPadded(game::kStartYValues[static_cast<size_t>(y)], 2);
}

// Any change, typing in the address boxes included, ends in a full rebuild of the header bytes.
// Since a new object set leaves the typed address alone, the stored pointer moves instead: 1E456
// gives 0x0456 with bank 0x1E000, but with bank 0x22000 the difference is negative and its low 16
// bits are 0xC456, read back as 2E456.
void HeaderDialog::changed(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kScrollNames[i])
            setScroll(i, control(name).value);
    if (name == "objsetlist")
        showHints(
            game::objectSetNumber(selection("objsetlist"))); // the typed address stays as it is
    checkHeaderBytes();
}

// A list without a selection has a negative value and counts as entry 0, so that no negative
// number reaches a header field.
int HeaderDialog::selection(const std::string& name) {
    return std::max(0, control(name).value);
}

// Reduces any nonzero check box value to 1 before it is stored in a field.
int HeaderDialog::checked(const std::string& name) {
    return control(name).value != 0 ? 1 : 0;
}

// Recomputes everything from the controls and keeps no state between calls except the result in
// m_pending.
void HeaderDialog::checkHeaderBytes() {
    const int objectSet = game::objectSetNumber(selection("objsetlist"));
    // Computed in 64 bits, so an address below the bank gives a plain negative difference, which
    // low16() then cuts to pointer size.
    const int64_t a =
        int64_t{rom::hexValue(control("ad0").text)} - objectSetBank(objectSet) - m_headerBytesShown;
    const int64_t e = int64_t{rom::hexValue(control("ad1").text)} - m_headerBytesShown;
    HeaderBytes& p = m_pending;
    // Cleared first, so nothing from the previous pass remains in the bytes.
    p.fill(0);
    game::setHeaderField(p, HeaderField::NextObjects, low16(a));
    game::setHeaderField(p, HeaderField::NextEnemies, low16(e));
    for (const auto& [name, field] : kFieldControls)
        game::setHeaderField(p, field,
                             control(name).kind == window::ControlKind::CheckBox ? checked(name)
                                                                                 : selection(name));

    // Two hex digits a byte with a space between them, in the order in which the bytes are handed
    // to the callback.
    std::string line;
    for (uint8_t b : p)
        line += (line.empty() ? "" : " ") + rom::hexPadded(b, 2);
    control("t16").text = line;
    // The pointers keep the low 16 bits of the difference: that is the address used.
    control("readAs0").text = readAsText(
        control("ad0").text, low16(a) + int64_t{objectSetBank(objectSet)} + m_headerBytesShown);
    control("readAs1").text =
        readAsText(control("ad1").text, low16(e) + int64_t{m_headerBytesShown});
}

// Collects the controls once more, so the callback gets what they hold now even if no changed()
// call came before. If it returns false, the dialog stays open with the entries intact.
void HeaderDialog::ok() {
    checkHeaderBytes();
    if (!m_onOk || m_onOk(m_pending))
        finish();
}

} // namespace smb3::dialogs
