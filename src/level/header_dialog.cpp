/*
 * Shows a level's nine header bytes as dialog controls and packs the controls back into nine
 * bytes. The constructor builds the layout and lists, then open() splits the header over the
 * controls. After that, changed() reacts to the control named, and checkheaderbytes() rebuilds
 * m_pending from the whole set of controls, so the bytes shown in t16 and those handed over by
 * ok() come from the same code. Both directions must agree on bit positions, on the bank base of
 * the object set and on the display offset m_d.
 */
#include "level/header_dialog.h"

#include <algorithm>

#include "level/header_fields.h"
#include "rom/hex.h"

namespace smb3::level {

namespace {

using gfx::ControlKind;

// Two frames for the next-area pointer and the level start, then the other fields in
// two columns of labelled lists.
constexpr gfx::LayoutRow kLayout[] = {
    {"Frame1", ControlKind::Group, 8, 8, 552, 136, "Pointer for next area of level"},
    {"t4", ControlKind::Label, 16, 30, 80, 17, "Objects :"},
    {"ad0", ControlKind::TextBox, 96, 28, 89, 21, ""},
    {"t9", ControlKind::Label, 192, 30, 360, 17, "(hex) (between xxxxx and yyyyy)"},
    {"t0", ControlKind::Label, 16, 58, 80, 17, "Object set :"},
    {"objsetlist", ControlKind::List, 96, 56, 201, 56, ""},
    {"t2", ControlKind::Label, 16, 118, 80, 17, "Enemies :"},
    {"ad1", ControlKind::TextBox, 96, 116, 89, 21, ""},
    {"t1", ControlKind::Label, 192, 118, 360, 17, "(hex) (between xxxx and yyyy)"},
    {"Frame2", ControlKind::Group, 8, 152, 552, 112, "Level start"},
    {"HScroll1_0", ControlKind::ScrollBar, 16, 174, 129, 17, ""},
    {"t3", ControlKind::Label, 152, 174, 65, 17, "X : 00"},
    {"HScroll1_1", ControlKind::ScrollBar, 16, 198, 129, 17, ""},
    {"t5", ControlKind::Label, 152, 198, 65, 17, "Y : 00"},
    {"t6", ControlKind::Label, 232, 174, 65, 17, "Action :"},
    {"List1", ControlKind::List, 304, 172, 248, 82, ""},
    {"HScroll1_2", ControlKind::ScrollBar, 16, 274, 129, 17, ""},
    {"t7", ControlKind::Label, 152, 274, 120, 17, "Level length : 00"},
    {"t10", ControlKind::Label, 16, 302, 92, 17, "Level colors :"},
    {"List2", ControlKind::List, 112, 300, 168, 56, ""},
    {"t8", ControlKind::Label, 296, 302, 92, 17, "Enemy colors :"},
    {"List3", ControlKind::List, 392, 300, 168, 56, ""},
    {"t14", ControlKind::Label, 16, 366, 92, 17, "Scrolling :"},
    {"List7", ControlKind::List, 112, 364, 168, 56, ""},
    {"t13", ControlKind::Label, 296, 366, 92, 17, "Music :"},
    {"List6", ControlKind::List, 392, 364, 168, 56, ""},
    {"t12", ControlKind::Label, 16, 430, 92, 17, "Graphic set :"},
    {"List5", ControlKind::List, 112, 428, 168, 56, ""},
    {"t11", ControlKind::Label, 296, 430, 92, 17, "Time :"},
    {"List4", ControlKind::List, 392, 428, 168, 56, ""},
    {"Check1_0", ControlKind::CheckBox, 16, 494, 41, 17, "?"},
    {"Check1_1", ControlKind::CheckBox, 64, 494, 41, 17, "?"},
    {"Check1_2", ControlKind::CheckBox, 112, 494, 233, 17, "(off: entering pipe ends level)"},
    {"Check1_3", ControlKind::CheckBox, 352, 494, 25, 17, ""},
    {"Check1_4", ControlKind::CheckBox, 384, 494, 41, 17, "?"},
    {"t15", ControlKind::Label, 16, 524, 92, 17, "Header bytes :"},
    {"t16", ControlKind::Label, 112, 524, 233, 17, "00 00 00 00 00 00 00 00 00"},
    {"OK", ControlKind::Button, 400, 550, 73, 25, "OK"},
    {"Cancel", ControlKind::Button, 488, 550, 73, 25, "Cancel"},
};

// The position in this array is the index that setScroll, scrollChanged, kScrollMaximum and
// m_scrollSeen share, so the order must match in all of them.
constexpr const char* kScrollNames[3] = {"HScroll1_0", "HScroll1_1", "HScroll1_2"};
// Each maximum is the largest value its header field holds: two bits, three bits and four bits.
// The first two are also the last indexes of kStartXValues and kStartYValues.
constexpr int kScrollMaximum[3] = {3, 7, 15}; // start X, start Y, length

// Keeps the order of the names, because a list's selected index is written to the header as the
// field's code.
template <size_t N> std::vector<std::string> texts(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

// The item's index is the palette number stored: eight items fill the three bits of List2, four
// the two bits of List3.
std::vector<std::string> paletteItems(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("Palette " + std::to_string(i));
    return items;
}

} // namespace

HeaderDialog::HeaderDialog(const HeaderBytes& lvlHeader, bool countHeader, ObjectSetTables sets,
                           WriteHeader onOk)
    : m_d(displayOffset(countHeader)), m_banks(sets.tblObjSetBank), m_onOk(std::move(onOk)) {
    setSize(568, 584);
    // The controls have to exist before the steps below look them up by name.
    addLayout(kLayout);
    for (int i = 0; i < 3; ++i)
        control(kScrollNames[i]).maximum = kScrollMaximum[i];
    fillLists(sets.names);
    open(lvlHeader);
}

void HeaderDialog::fillLists(const worldmap::Catalogues& names) {
    control("objsetlist").items = objSetItems(names);
    control("List1").items = texts(kStartActionNames);
    control("List2").items = paletteItems(8);
    control("List3").items = paletteItems(4);
    control("List4").items = texts(kTimeNames);
    control("List5").items = texts(kGraphicSetNames);
    control("List6").items = texts(kMusicNames);
    control("List7").items = texts(kScrollingNames);
}

void HeaderDialog::open(const HeaderBytes& h) {
    // The low four bits of byte 6 are the object set, so s is 0-15 and can index m_banks.
    const int s = h[6] % 16;
    control("objsetlist").value = s;
    // The pointer is stored low byte first: 34 12 is 0x1234. The set's bank base and the display
    // offset turn it into the address shown, and checkheaderbytes subtracts the same two. The
    // enemy pointer below has no bank base.
    control("ad0").text = rom::hex((h[1] * 256 + h[0]) + m_banks[s] + m_d);
    control("ad1").text = rom::hex((h[3] * 256 + h[2]) + m_d);
    showHints(s);

    // Byte 5 holds four fields. With 0xCB (203), 203 / 32 = 6 and 6 % 4 = 2 is the start X index,
    // 203 % 8 = 3 goes to List2, 25 % 4 = 1 to List3, and bit 7 sets Check1_1.
    setScroll(0, (h[5] / 32) % 4);
    setScroll(1, h[4] / 32);
    control("List1").value = h[7] / 32;
    setScroll(2, h[4] % 16);
    control("List2").value = h[5] % 8;
    control("List3").value = (h[5] / 8) % 4;
    control("List4").value = h[8] / 64;
    control("List5").value = h[7] % 32;
    control("List6").value = h[8] % 16;
    control("List7").value = (h[6] / 16) % 8;
    control("Check1_0").value = (h[4] >> 4) & 1;
    control("Check1_1").value = (h[5] >> 7) & 1;
    control("Check1_2").value = (h[6] >> 7) & 1;
    control("Check1_3").value = (h[8] >> 5) & 1;
    control("Check1_4").value = (h[8] >> 4) & 1;

    checkheaderbytes();
    // Needed for index 0: setScroll sees no change from the initial 0 and leaves the layout's "X :
    // 00" and "Y : 00", while index 0 stands for block 01 in both tables.
    refreshStartLabels();
}

// objSet must be 0-15, as it indexes m_banks unchecked; the callers reduce it with % 16 or & 15.
void HeaderDialog::showHints(int objSet) {
    control("t9").text = objectRangeHint(m_banks[static_cast<size_t>(objSet)], m_d);
    control("t1").text = enemyRangeHint(m_d);
}

// Setting a scroll bar runs its change handling only when the value moves, so a level
// of length 0 keeps the initial "Level length : 00".
void HeaderDialog::setScroll(int index, int value) {
    control(kScrollNames[index]).value = value;
    // Compared with the last value handled, not with the control: changed() passes the control's
    // own new value, so the control would never differ.
    if (value != m_scrollSeen[static_cast<size_t>(index)]) {
        m_scrollSeen[static_cast<size_t>(index)] = value;
        scrollChanged(index);
    }
}

void HeaderDialog::scrollChanged(int index) {
    refreshStartLabels();
    // The field counts steps of 16: 3 gives 3 * 16 + 15 = 63, shown as 3F, and the maximum 15
    // gives 255, shown as FF.
    if (index == 2)
        control("t7").text = "Length: " + rom::hexpad(control("HScroll1_2").value * 16 + 15, 2);
}

void HeaderDialog::refreshStartLabels() {
    // Clamping keeps the lookups below inside their tables of four and eight entries.
    const int x = std::clamp(control("HScroll1_0").value, 0, 3);
    const int y = std::clamp(control("HScroll1_1").value, 0, 7);
    control("t3").text = "X : " + rom::hexpad(kStartXValues[static_cast<size_t>(x)], 2);
    control("t5").text = "Y : " + rom::hexpad(kStartYValues[static_cast<size_t>(y)], 2);
}

void HeaderDialog::changed(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kScrollNames[i])
            setScroll(i, control(name).value);
    // Because the address text stays, the stored pointer moves instead: choosing a set whose bank
    // base is 0x2000 higher lowers the pointer in bytes 0-1 by 0x2000.
    if (name == "objsetlist")
        showHints(selection("objsetlist") & 15); // the typed address stays as it is
    checkheaderbytes();
}

// A negative control value counts as 0, so it can't reach the bit masks, where -1 would turn into
// the field's largest code.
int HeaderDialog::selection(const std::string& name) {
    return std::max(0, control(name).value);
}

// Reduces any nonzero value to 1, so that multiplying by a bit's weight can't spill into
// neighbouring fields.
int HeaderDialog::checked(const std::string& name) {
    return control(name).value != 0 ? 1 : 0;
}

void HeaderDialog::checkheaderbytes() {
    const int objSet = selection("objsetlist") & 15;
    // Subtracting in 64 bits keeps a large or too small typed address from overflowing; the
    // difference may be negative before it is cut to 16 bits.
    const int64_t a =
        int64_t{rom::hexval(control("ad0").text)} - m_banks[static_cast<size_t>(objSet)] - m_d;
    const int64_t e = int64_t{rom::hexval(control("ad1").text)} - m_d;
    const auto byte = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    HeaderBytes& p = m_pending;
    p[0] = byte(low16(a)), p[1] = byte(low16(a) >> 8);
    p[2] = byte(low16(e)), p[3] = byte(low16(e) >> 8);
    // Each field is masked to its width before it is added, so the sums act as bit packing. Start
    // Y index 5, Check1_0 set and length 3 give 160 + 16 + 3 = 179 (0xB3), which open() splits
    // back into 5, 1 and 3.
    p[4] = byte((selection("HScroll1_1") & 7) * 32 + checked("Check1_0") * 16 +
                (selection("HScroll1_2") & 15));
    p[5] = byte(checked("Check1_1") * 128 + (selection("HScroll1_0") & 3) * 32 +
                (selection("List3") & 3) * 8 + (selection("List2") & 7));
    p[6] = byte(checked("Check1_2") * 128 + (selection("List7") & 7) * 16 + objSet);
    p[7] = byte((selection("List1") & 7) * 32 + (selection("List5") & 31));
    p[8] = byte((selection("List4") & 3) * 64 + checked("Check1_3") * 32 +
                checked("Check1_4") * 16 + (selection("List6") & 15));

    std::string line;
    for (uint8_t b : p)
        line += (line.empty() ? "" : " ") + rom::hexpad(b, 2);
    control("t16").text = line;
}

void HeaderDialog::ok() {
    // Packs once more, so that control values not yet reported through changed() are included.
    checkheaderbytes();
    // Without a callback the dialog just closes.
    if (!m_onOk || m_onOk(m_pending))
        finish();
}

} // namespace smb3::level
