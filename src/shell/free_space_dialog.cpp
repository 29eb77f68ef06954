/*
 * Draws one strip per bank, coloured by what its bytes hold, and lets the user choose a byte range
 * to mark free or unmark. A drag on a strip or a row of the list sets m_chosen, which always lies
 * in the bank m_bank. The buttons pass that range to the edit callback, and a map that comes back
 * replaces m_map. After each such change refresh() rebuilds the list, the texts and the strips
 * from m_map, m_bank and m_chosen, so those three must be set before it runs.
 */
#include "shell/free_space_dialog.h"

#include <algorithm>

#include "game/view_size.h"

namespace smb3::shell {

namespace {

using window::ControlKind;
using Self = FreeSpaceDialog;

constexpr int kMargin = 8;
constexpr int kStripX = 124; // bank labels to the left
constexpr int kStripWidth = space::kBankBytes / Self::kBytesPerPixel;
constexpr int kClientWidth = kStripX + kStripWidth + kMargin;
constexpr int kTextWidth = kClientWidth - 2 * kMargin;
constexpr int kKeyPixels = 12;

struct Key {
    gfx::Rgb colour;
    const char* text;
};
// Paired by index with m_keys: the constructor runs over m_keys and addControls over kKeys, each
// indexing the other, so both need the same size. The colours are the ones colourOf returns.
constexpr std::array<Key, 4> kKeys{{
    {Self::kListColour, "known lists"},
    {Self::kCurrentColour, "this level's lists"},
    {Self::kFreeColour, "free"},
    {Self::kUnclaimedColour, "unclaimed"},
}};

window::Control placed(std::string name, ControlKind kind, int x, int y, int width, int height,
                       std::string text = "") {
    window::Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.x = x, c.y = y, c.width = width, c.height = height;
    c.text = std::move(text);
    return c;
}

constexpr const char* kChooseHint = "Drag along a strip, or pick a range below, to choose bytes.";

} // namespace

// m_strips takes its height from m_map, not from the moved-from parameter, so m_map must be
// declared before it in the class. The max keeps one row of height when there are no banks.
FreeSpaceDialog::FreeSpaceDialog(space::SpaceMap map, CurrentLevel current,
                                 const std::string& fault, Edit edit)
    : m_map(std::move(map)), m_current(current), m_edit(std::move(edit)),
      m_strips(kStripWidth, kRowPixels * std::max<int>(1, static_cast<int>(m_map.banks().size())),
               0xFFFFFF) {
    for (size_t k = 0; k < m_keys.size(); ++k)
        m_keys[k] = gfx::Surface(kKeyPixels, kKeyPixels, kKeys[k].colour);
    // The controls must exist before refresh() below, which looks them up by name.
    addControls(fault);
    // The level being edited shows its own bank first.
    for (size_t i = 0; i < m_map.banks().size(); ++i)
        if (m_map.banks()[i].range.contains(m_current.objectOfs))
            m_bank = static_cast<int>(i);
    refresh();
}

void FreeSpaceDialog::addControls(const std::string& fault) {
    const auto& banks = m_map.banks();
    for (size_t i = 0; i < banks.size(); ++i)
        add(placed("bank" + std::to_string(i), ControlKind::Label, kMargin,
                   kMargin + kRowPixels * static_cast<int>(i) + 1, kStripX - kMargin - 4, 14,
                   space::rangeText(banks[i].range)));
    window::Control& strips = add(placed("strips", ControlKind::Surface, kStripX, kMargin,
                                         m_strips.width(), m_strips.height(), ""));
    // The control points at the member surface, so drawStrips repaints that surface in place.
    strips.surface = &m_strips;
    // From here y runs down the window. With strips of height h, the key stands at h + 16,
    // bankText at h + 38, the list at h + 78 and the buttons at h + 242, which makes the window h
    // + 275 high.
    int y = kMargin + m_strips.height() + kMargin;
    if (banks.empty())
        add(placed("nobank", ControlKind::Label, kMargin, kMargin, kStripX - kMargin, 28,
                   "No bank holds a known list."));
    for (size_t k = 0; k < kKeys.size(); ++k) {
        const int x = kStripX + 128 * static_cast<int>(k);
        add(placed("key" + std::to_string(k), ControlKind::Surface, x, y + 1, kKeyPixels,
                   kKeyPixels, ""))
            .surface = &m_keys[k];
        add(placed("keyText" + std::to_string(k), ControlKind::Label, x + 16, y, 108, 14,
                   kKeys[k].text));
    }
    y += 22;
    add(placed("bankText", ControlKind::Label, kMargin, y, kTextWidth, 14, ""));
    add(placed("chosenText", ControlKind::Label, kMargin, y + 18, kTextWidth, 14, ""));
    y += 40;
    add(placed("ranges", ControlKind::List, kMargin, y, kTextWidth, 156, "")).value = -1;
    y += 164;
    add(placed("note", ControlKind::Label, kMargin, y, 380, 30,
               fault.empty() ? "" : fault + "; nothing counts as free."));
    // Buttons are 73 wide on an 81 pitch, which leaves gaps of 8 and the same margin of 8 at the
    // right edge.
    add(placed("MarkFree", ControlKind::Button, kClientWidth - 3 * 81, y, 73, 25, "Mark free"));
    add(placed("Unmark", ControlKind::Button, kClientWidth - 2 * 81, y, 73, 25, "Unmark"));
    add(placed("OK", ControlKind::Button, kClientWidth - 81, y, 73, 25, "Close"));
    setSize(kClientWidth, y + 25 + kMargin);
}

// Null when the map has no bank at m_bank, as with an empty map. The pointer leads into m_map, so
// it doesn't outlast a new map.
const space::BankSpace* FreeSpaceDialog::bank() const {
    const auto& banks = m_map.banks();
    return m_bank < static_cast<int>(banks.size()) ? &banks[static_cast<size_t>(m_bank)] : nullptr;
}

void FreeSpaceDialog::changed(const std::string& name) {
    if (name == "ranges")
        chooseRow(control("ranges").value);
    else if (name == "MarkFree")
        markFree();
    else if (name == "Unmark")
        unmark();
}

void FreeSpaceDialog::mouse(const std::string& surface, int button, double x, double y,
                            bool press) {
    if (surface != "strips" || !(button & 1))
        return;
    // Clamping lets a drag that runs past either end reach the first or last byte of the bank.
    const int pixel = std::clamp(game::floorPixel(x), 0, kStripWidth - 1);
    if (press) {
        const int row = game::floorPixel(y) / kRowPixels;
        m_dragFrom = -1; // a press beside the strips starts no drag
        // Tests y itself, because integer division rounds towards zero: a y of -1 would give row
        // 0.
        if (y < 0 || row >= static_cast<int>(m_map.banks().size()))
            return;
        chooseBank(row);
        m_dragFrom = pixel;
    }
    // Moves keep the bank of the press, whatever row the pointer is over. The min and max let a
    // drag run leftwards.
    if (m_dragFrom >= 0)
        choosePixels(std::min(m_dragFrom, pixel), std::max(m_dragFrom, pixel));
}

// A chosen range belongs to one bank, so changing bank drops it; drawStrip relies on this when it
// frames the range in the strip of m_bank.
void FreeSpaceDialog::chooseBank(int index) {
    if (index != m_bank)
        m_chosen.reset();
    m_bank = index;
    control("ranges").value = -1;
    refresh();
}

void FreeSpaceDialog::chooseRow(int row) {
    const space::BankSpace* b = bank();
    // Marks the choice as coming from the list, which apply() checks before selecting a row again.
    m_dragFrom = -1;
    if (!b || row < 0 || row >= static_cast<int>(b->ranges.size()))
        m_chosen.reset();
    else
        m_chosen = b->ranges[static_cast<size_t>(row)].range;
    refresh();
}

// Needs an existing bank, which the row test in mouse() ensures. Both pixels count in full and the
// last byte is included: pixels 2 to 4 give first + 2 * kBytesPerPixel up to first + 5 *
// kBytesPerPixel - 1.
void FreeSpaceDialog::choosePixels(int from, int to) {
    const int32_t first = bank()->range.first;
    m_chosen = space::ByteRange{first + from * kBytesPerPixel,
                                first + to * kBytesPerPixel + kBytesPerPixel - 1};
    control("ranges").value = -1;
    refresh();
}

void FreeSpaceDialog::markFree() {
    if (!m_chosen || !bank()) {
        control("note").text = kChooseHint;
        return;
    }
    // Bytes of a known list are never free: of a dragged range only the rest is marked.
    const space::RangeSet pieces = space::without({*m_chosen}, bank()->listBytes);
    if (pieces.empty()) {
        control("note").text = "Those bytes all hold known lists: none can be marked free.";
        return;
    }
    apply(space::FreeEdit::Mark, pieces);
}

void FreeSpaceDialog::unmark() {
    if (!m_chosen) {
        control("note").text = kChooseHint;
        return;
    }
    apply(space::FreeEdit::Unmark, {*m_chosen});
}

// Needs m_chosen to be set, as both callers check. Without a new map only the note changes, and
// the old map stays on show.
void FreeSpaceDialog::apply(space::FreeEdit edit, const std::vector<space::ByteRange>& ranges) {
    EditResult result = m_edit(edit, ranges);
    control("note").text = result.text;
    if (!result.map)
        return;
    m_map = std::move(*result.map);
    // The same range stays chosen; the list shows its row again when it is one.
    control("ranges").value = -1;
    // bank() is asked only after m_map is replaced, since an earlier pointer would lead into the
    // old map. A range chosen by dragging selects no row, even if it equals one.
    if (const space::BankSpace* b = bank())
        for (size_t i = 0; i < b->ranges.size(); ++i)
            if (m_dragFrom < 0 && b->ranges[i].range == *m_chosen)
                control("ranges").value = static_cast<int>(i);
    refresh();
}

void FreeSpaceDialog::refresh() {
    const space::BankSpace* b = bank();
    window::Control& ranges = control("ranges");
    // Items keep the order of b->ranges, so a row number serves as an index into it in chooseRow
    // and apply.
    ranges.items.clear();
    if (b)
        for (const space::SpaceRange& r : b->ranges)
            ranges.items.push_back(m_map.rangeLine(r));
    control("bankText").text = b ? m_map.bankLine(*b) : "";
    control("chosenText").text = m_chosen ? "Chosen: " + space::rangeText(*m_chosen) + " (" +
                                                std::to_string(m_chosen->size()) + " bytes)"
                                          : kChooseHint;
    drawStrips();
}

void FreeSpaceDialog::drawStrips() {
    m_strips.fill(0xFFFFFF);
    for (size_t i = 0; i < m_map.banks().size(); ++i)
        drawStrip(static_cast<int>(i));
}

gfx::Rgb FreeSpaceDialog::colourOf(const space::SpaceRange& r) const {
    switch (r.kind) {
    case space::SpaceKind::List:
    case space::SpaceKind::MarkedList: {
        // r.list is used as an index only for the two list kinds. The list's own kind decides
        // which of the level's two offsets it is compared with.
        const space::KnownList& l = m_map.known().lists[static_cast<size_t>(r.list)];
        const int32_t current =
            l.kind == space::ListKind::Objects ? m_current.objectOfs : m_current.enemyOfs;
        return l.ofs == current ? kCurrentColour : kListColour;
    }
    case space::SpaceKind::Free:
        return kFreeColour;
    case space::SpaceKind::Unclaimed:
        return kUnclaimedColour;
    }
    return kUnclaimedColour;
}

// Row `index`: a 12-pixel strip between 2-pixel margins, the chosen bank framed. Lists
// are drawn last, so that a list of a few bytes keeps its pixel.
void FreeSpaceDialog::drawStrip(int index) {
    const space::BankSpace& b = m_map.banks()[static_cast<size_t>(index)];
    const int top = index * kRowPixels;
    if (index == m_bank)
        m_strips.rectOutline(0, top, kStripWidth - 1, top + kRowPixels - 1, kBankColour);
    // Rounds down to the pixel holding the byte. fillRect leaves out its right and bottom edges,
    // hence the + 1 below: a one-byte range still fills one pixel. rectOutline includes its edges.
    const auto pixel = [&](int32_t ofs) { return (ofs - b.range.first) / kBytesPerPixel; };
    for (const bool lists : {false, true})
        for (const space::SpaceRange& r : b.ranges)
            if ((r.kind == space::SpaceKind::List) == lists)
                m_strips.fillRect(pixel(r.range.first), top + 2, pixel(r.range.last) + 1,
                                  top + kRowPixels - 2, colourOf(r));
    // Drawn after the fills so that they don't cover the outline.
    if (m_chosen && index == m_bank)
        m_strips.rectOutline(pixel(m_chosen->first), top + 2, pixel(m_chosen->last),
                             top + kRowPixels - 3, kChosenColour);
}

} // namespace smb3::shell
