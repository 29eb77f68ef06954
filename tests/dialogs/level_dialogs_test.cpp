/*
 * Drives the level header dialog and the address dialog by setting controls and typing text, then
 * looks at the labels, the pending values and what OK hands to the callback. Each fixture owns a
 * dialog together with the record of that callback, so a test can tell a refused OK from a cancel.
 * Addresses pass through three forms: the typed hex text, the file offset, and, for headers, a
 * 16-bit pointer relative to the object set's bank base. The countHeader flag decides whether
 * shown and typed addresses include the 16-byte image header.
 */
#include <gtest/gtest.h>

#include <optional>

#include "dialogs/address_dialog.h"
#include "dialogs/header_dialog.h"
#include "rom/offsets.h"
#include "support/dialog_driver.h"

using namespace smb3;
using namespace smb3::dialogs;
using namespace smb3::level;
using test::setValue;
using test::textOf;
using test::typeText;

namespace {

// A header dialog whose OK records what it was asked to write.
struct HeaderFixture {
    // Filled on each OK, also when writeWorks makes the write fail; empty means that OK never
    // reached the callback.
    std::optional<HeaderBytes> written;
    // The callback's answer. It is read at the time of OK, so a test may change it after the
    // dialog is built.
    bool writeWorks = true;
    // The callback keeps a pointer to this fixture, so a fixture must stay where it was built and
    // not be copied or moved.
    HeaderDialog dialog;

    HeaderFixture(const HeaderBytes& h, bool countHeader)
        : dialog(h, countHeader, [this](const HeaderBytes& b) {
              written = b;
              return writeWorks;
          }) {}
};

// Set 1 (Plain, bank base 0x14000), next-area objects at pointer 0xA000, enemies at 0xC4F0.
constexpr HeaderBytes kPlainHeader = {0x00, 0xA0, 0xF0, 0xC4, 0x00, 0x00, 0x01, 0x00, 0x00};

} // namespace

TEST(HeaderDialog, OkWithoutChangesWritesTheSameBytesWithEitherAddressDisplay) {
    const HeaderBytes headers[] = {
        kPlainHeader,
        {0x34, 0xB2, 0x43, 0xD1, 0x5A, 0xFB, 0x93, 0x33, 0xE7},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // set 15, base 0
        {},
    };
    for (const auto& h : headers)
        for (bool countHeader : {true, false}) {
            HeaderFixture f(h, countHeader);
            // Opening the dialog must not alter the header, even one whose pointers lie outside
            // the windows that the hints name.
            EXPECT_EQ(f.dialog.pendingHeader(), h);
            f.dialog.ok();
            ASSERT_TRUE(f.written.has_value());
            EXPECT_EQ(*f.written, h) << "countHeader " << countHeader;
            EXPECT_TRUE(f.dialog.finished());
        }
}

TEST(HeaderDialog, OpensWithTheAddressesAndHintsOfTheNextArea) {
    struct Case {
        bool countHeader;
        const char *objects, *enemies, *objectHint, *enemyHint;
    };
    // The object address is 0x14000 + 0xA000 = 0x1E000, and the enemy address is the pointer
    // 0xC4F0 itself. Counting the image header adds 0x10 to both and to the limits in the hints.
    const Case cases[] = {
        {true, "1E010", "C500", "(hex) (between 1E010 and 2000F)",
         "(hex) (between C010 and 1000F)"},
        {false, "1E000", "C4F0", "(hex) (between 1E000 and 1FFFF)",
         "(hex) (between C000 and FFFF)"},
    };
    for (const Case& c : cases) {
        HeaderFixture f(kPlainHeader, c.countHeader);
        EXPECT_EQ(textOf(f.dialog, "ad0"), c.objects);
        EXPECT_EQ(textOf(f.dialog, "ad1"), c.enemies);
        EXPECT_EQ(textOf(f.dialog, "t9"), c.objectHint);
        EXPECT_EQ(textOf(f.dialog, "t1"), c.enemyHint);
        // The header line shows the stored bytes, which are the same with either display.
        EXPECT_EQ(textOf(f.dialog, "t16"), "00 A0 F0 C4 00 00 01 00 00");
    }
    HeaderFixture f(kPlainHeader, true);
    const auto& items = f.dialog.find("objsetlist")->items;
    // An assertion, because the lines below index up to item 15.
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[5], "5 -- Pirhana plant");
    EXPECT_EQ(items[15], "F -- Spade bonus");
    EXPECT_EQ(f.dialog.find("objsetlist")->value, 1);
    // One item for each value of a five-bit field, the low bits of byte 7.
    EXPECT_EQ(f.dialog.find("List5")->items.size(), 32u);
    EXPECT_EQ(f.dialog.find("List4")->items[3], "000 (unlimited)");
    EXPECT_EQ(f.dialog.find("List2")->items[7], "Palette 7");
    EXPECT_EQ(f.dialog.title(), "Edit level header");
}

// In both headers every flag's bit differs from the bits beside it, and the second is
// the first with bytes 4-8 inverted, so a control reading a neighbouring bit or
// field shows another value.
TEST(HeaderDialog, ReadsEveryFieldAndFlagFromItsOwnBits) {
    struct Control {
        const char* name;
        int value;
    };
    struct Case {
        HeaderBytes header;
        std::vector<Control> controls;
    };
    // Byte 4 = 0x56 is 010 1 0110 in bits: HScroll1_1 is 2, Check1_0 is 1 and HScroll1_2 is 6.
    // Byte 5 = 0x4B is 0 10 01 011: Check1_1 is 0, HScroll1_0 is 2, List3 is 1 and List2 is 3.
    const Case cases[] = {
        {{0, 0, 0, 0, 0x56, 0x4B, 0xB5, 0xD3, 0x56},
         {{"HScroll1_1", 2},
          {"Check1_0", 1},
          {"HScroll1_2", 6},
          {"Check1_1", 0},
          {"HScroll1_0", 2},
          {"List3", 1},
          {"List2", 3},
          {"Check1_2", 1},
          {"List7", 3},
          {"objsetlist", 5},
          {"List1", 6},
          {"List5", 19},
          {"List4", 1},
          {"Check1_3", 0},
          {"Check1_4", 1},
          {"List6", 6}}},
        {{0, 0, 0, 0, 0xA9, 0xB4, 0x4A, 0x2C, 0xA9},
         {{"HScroll1_1", 5},
          {"Check1_0", 0},
          {"HScroll1_2", 9},
          {"Check1_1", 1},
          {"HScroll1_0", 1},
          {"List3", 2},
          {"List2", 4},
          {"Check1_2", 0},
          {"List7", 4},
          {"objsetlist", 10},
          {"List1", 1},
          {"List5", 12},
          {"List4", 2},
          {"Check1_3", 1},
          {"Check1_4", 0},
          {"List6", 9}}},
    };
    for (const Case& c : cases) {
        HeaderFixture f(c.header, true);
        for (const Control& control : c.controls)
            EXPECT_EQ(f.dialog.find(control.name)->value, control.value)
                << control.name << " of header byte 4 = 0x" << std::hex << int(c.header[4]);
    }
}

TEST(HeaderDialog, EveryControlSetsItsBitsOfTheHeader) {
    struct Case {
        const char* control;
        int value;
        int byte;
        uint8_t expected;
    };
    // Each control gets the largest value of its field, so the expected byte is the field's mask:
    // HScroll1_1 = 7 is 7 << 5 = 0xE0. objsetlist is left out because changing the set also
    // rewrites the pointer in bytes 0 and 1.
    const Case cases[] = {
        {"HScroll1_1", 7, 4, 0xE0}, {"Check1_0", 1, 4, 0x10},   {"HScroll1_2", 15, 4, 0x0F},
        {"Check1_1", 1, 5, 0x80},   {"HScroll1_0", 3, 5, 0x60}, {"List3", 3, 5, 0x18},
        {"List2", 7, 5, 0x07},      {"Check1_2", 1, 6, 0x80},   {"List7", 7, 6, 0x70},
        {"List1", 7, 7, 0xE0},      {"List5", 31, 7, 0x1F},     {"List4", 3, 8, 0xC0},
        {"Check1_3", 1, 8, 0x20},   {"Check1_4", 1, 8, 0x10},   {"List6", 15, 8, 0x0F},
    };
    const HeaderBytes zero{};
    for (const Case& c : cases) {
        HeaderFixture f(zero, true);
        setValue(f.dialog, c.control, c.value);
        HeaderBytes expected = zero;
        expected[static_cast<size_t>(c.byte)] = c.expected;
        // The whole header is compared, so a control that also touches another byte fails.
        EXPECT_EQ(f.dialog.pendingHeader(), expected) << c.control;
    }
    // The uncaptioned check box 3 still shows in the header line.
    HeaderFixture f(zero, true);
    setValue(f.dialog, "Check1_3", 1);
    EXPECT_EQ(textOf(f.dialog, "t16"), "00 00 00 00 00 00 00 00 20");
}

TEST(HeaderDialog, StartAndLengthLabelsFollowTheScrollBars) {
    struct Case {
        const char* scroll;
        int value;
        const char* label;
        const char* text;
    };
    // The length text is 16 * value + 15 in hex: 4 gives 79, which is 4F, and 15 gives 255, which
    // is FF.
    const Case cases[] = {
        {"HScroll1_0", 3, "t3", "X : 0D"},     {"HScroll1_0", 1, "t3", "X : 07"},
        {"HScroll1_1", 5, "t5", "Y : 15"},     {"HScroll1_1", 7, "t5", "Y : 19"},
        {"HScroll1_2", 4, "t7", "Length: 4F"}, {"HScroll1_2", 15, "t7", "Length: FF"},
    };
    for (const Case& c : cases) {
        HeaderFixture f(HeaderBytes{}, true);
        setValue(f.dialog, c.scroll, c.value);
        EXPECT_EQ(textOf(f.dialog, c.label), c.text) << c.scroll << " " << c.value;
    }
}

TEST(HeaderDialog, LengthZeroShowsTheInitialLabelUntilTheBarMovesThere) {
    HeaderBytes h{};
    HeaderFixture zero(h, true);
    // A bar that opens at 0 leaves the label with its initial text. The change handling would have
    // written 0F here, as the second half of the test shows.
    EXPECT_EQ(textOf(zero.dialog, "t7"), "Level length : 00");
    EXPECT_EQ(textOf(zero.dialog, "t3"), "X : 01");
    EXPECT_EQ(textOf(zero.dialog, "t5"), "Y : 01");
    setValue(zero.dialog, "HScroll1_2", 0); // no movement, no change handling
    EXPECT_EQ(textOf(zero.dialog, "t7"), "Level length : 00");

    // The low nibble of byte 4 is the length: 2 * 16 + 15 = 47, shown as 2F.
    h[4] = 0x02;
    HeaderFixture two(h, true);
    EXPECT_EQ(textOf(two.dialog, "t7"), "Length: 2F");
    // This time the bar really moves, from 2 to 0, so the label is rewritten.
    setValue(two.dialog, "HScroll1_2", 0);
    EXPECT_EQ(textOf(two.dialog, "t7"), "Length: 0F");
}

TEST(HeaderDialog, AnotherObjectSetKeepsTheTypedAddressAndRebasesThePointer) {
    HeaderFixture f(kPlainHeader, true);
    setValue(f.dialog, "objsetlist", 3); // Hills, base 0x16000
    // The header dialog keeps the address and recomputes the pointer; the address dialog does the
    // opposite and moves the address into the new bank.
    EXPECT_EQ(textOf(f.dialog, "ad0"), "1E010");
    // The hint follows the new set: 0x16000 + 0xA000 + 0x10 = 0x20010. The kept address now lies
    // below that range and is still accepted.
    EXPECT_EQ(textOf(f.dialog, "t9"), "(hex) (between 20010 and 2200F)");
    // Enemy addresses do not depend on the object set, so this hint stays.
    EXPECT_EQ(textOf(f.dialog, "t1"), "(hex) (between C010 and 1000F)");
    const HeaderBytes& p = f.dialog.pendingHeader();
    EXPECT_EQ(p[0], 0x00);
    EXPECT_EQ(p[1], 0x80); // 0x1E000 - 0x16000
    EXPECT_EQ(p[6], 0x03);
}

TEST(HeaderDialog, TypedAddressesAreTakenAsTheLow16BitsOfTheDifference) {
    struct Case {
        bool countHeader;
        const char *objects, *enemies;
        uint8_t b0, b1, b2, b3;
    };
    // Pointers are stored low byte first. "0" with the image header counted is -0x10 - 0x14000 =
    // -0x14010, whose low 16 bits are 0xBFF0, stored as F0 BF. "3E010" gives 0x3E000 - 0x14000 =
    // 0x2A000, of which 0xA000 is kept.
    const Case cases[] = {
        {false, "1E123", "C4F0", 0x23, 0xA1, 0xF0, 0xC4},
        {true, "0", "F", 0xF0, 0xBF, 0xFF, 0xFF},         // below the window: -0x14010 and -1
        {true, "3E010", "2C010", 0x00, 0xA0, 0x00, 0xC0}, // above: wrapped to 16 bits
        {false, "zz", "", 0x00, 0xC0, 0x00, 0x00},        // no digits count as 0
    };
    for (const Case& c : cases) {
        HeaderFixture f(kPlainHeader, c.countHeader);
        typeText(f.dialog, "ad0", c.objects);
        typeText(f.dialog, "ad1", c.enemies);
        const HeaderBytes& p = f.dialog.pendingHeader();
        EXPECT_EQ(p[0], c.b0) << c.objects;
        EXPECT_EQ(p[1], c.b1) << c.objects;
        EXPECT_EQ(p[2], c.b2) << c.enemies;
        EXPECT_EQ(p[3], c.b3) << c.enemies;
    }
    HeaderFixture f(kPlainHeader, false);
    // Fewer than four digits are a small number, not a prefix: D00 is 0x0D00, stored as 00 0D.
    typeText(f.dialog, "ad1", "D00");
    EXPECT_EQ(textOf(f.dialog, "t16"), "00 A0 00 0D 00 00 01 00 00");
}

TEST(HeaderDialog, FailedWriteKeepsTheDialogOpenAndCancelWritesNothing) {
    HeaderFixture f(kPlainHeader, true);
    f.writeWorks = false;
    setValue(f.dialog, "List6", 5);
    f.dialog.ok();
    // When the callback returns false the dialog must stay open, so that the user's changes are
    // not lost.
    EXPECT_FALSE(f.dialog.finished());
    // The bytes were handed over all the same, which shows that the write was tried and refused
    // rather than skipped.
    ASSERT_TRUE(f.written.has_value());
    EXPECT_EQ((*f.written)[8], 0x05);

    HeaderFixture g(kPlainHeader, true);
    setValue(g.dialog, "List6", 5);
    g.dialog.cancel();
    EXPECT_TRUE(g.dialog.finished());
    EXPECT_FALSE(g.written.has_value());
}

namespace {

// An address dialog whose OK records the object offset, enemy offset and set it hands over. The
// callback always agrees; a refusal needs a dialog of its own, as in the last test.
struct AddressFixture {
    std::optional<LevelAddress> accepted;
    AddressDialog dialog;

    AddressFixture(const LevelAddress& start, bool countHeader,
                   AddressDialogKind kind = AddressDialogKind::EditMapPointer)
        : dialog(kind, start, countHeader, [this](int32_t obj, int32_t enemy, int set) {
              accepted = LevelAddress{obj, enemy, set};
              return true;
          }) {}
};

// Both numbers are file offsets that include the image header, so with countHeader false they
// appear as 1E113 and C4F0.
constexpr LevelAddress kPlainLevel = {0x1E123, 0xC500, 1};

} // namespace

TEST(AddressDialog, OkWithoutChangesGivesBackTheMapPointerWithEitherDisplay) {
    // The enemy offsets 0x10 and 0x1000F are the lowest and highest that a 16-bit enemy pointer
    // can reach, namely 0x0000 and 0xFFFF plus 0x10.
    const LevelAddress records[] = {
        kPlainLevel, {0x2A010, 0xD010, 2}, {0x0F010, 0x10, 15}, {0x2FFFF, 0x1000F, 10}};
    for (const LevelAddress& r : records)
        for (bool countHeader : {true, false}) {
            AddressFixture f(r, countHeader);
            f.dialog.ok();
            ASSERT_TRUE(f.accepted.has_value());
            // The result is the same with either display: countHeader changes the text in the
            // boxes, not the offsets handed to the callback.
            EXPECT_TRUE(*f.accepted == r) << std::hex << r.objectOfs << " " << countHeader;
            EXPECT_TRUE(f.dialog.finished());
        }
    AddressFixture shown(kPlainLevel, false);
    EXPECT_EQ(textOf(shown.dialog, "ad0"), "1E113");
    EXPECT_EQ(textOf(shown.dialog, "ad1"), "C4F0");
    EXPECT_EQ(textOf(shown.dialog, "t9"), "(hex) (between 1E000 and 1FFFF)");
    EXPECT_EQ(textOf(shown.dialog, "t1"), "(hex) (between C000 and FFFF)");
    EXPECT_EQ(shown.dialog.find("objsetlist")->value, 1);
}

TEST(AddressDialog, TypedObjectAddressesAreMovedIntoTheSetsBankWindow) {
    struct Case {
        bool countHeader;
        int set;
        const char* typed;
        int32_t fileOfs;
    };
    // A set's pointers reach 64 KB from its base, 14010 to 2400F for set 1. Addresses outside move
    // in steps of 0x2000 until they fit: 13010 goes up once to 15010, and 26010 goes down past
    // 24010, still one byte too high, to 22010.
    const Case cases[] = {
        {true, 1, "14010", 0x14010}, {true, 1, "2400F", 0x2400F},  {true, 1, "13010", 0x15010},
        {true, 1, "26010", 0x22010}, {false, 1, "13000", 0x15010}, {true, 15, "10", 0x10},
        {true, 15, "0", 0x2000}, // base 0: only steps up until the base is reached
    };
    for (const Case& c : cases) {
        AddressFixture f({0x1E010, 0xC010, c.set}, c.countHeader);
        typeText(f.dialog, "ad0", c.typed);
        EXPECT_EQ(f.dialog.objectFileOffset(), c.fileOfs) << c.typed;
    }
}

TEST(AddressDialog, TypedEnemyAddressesWrapAt64K) {
    struct Case {
        bool countHeader;
        const char* typed;
        int32_t fileOfs;
    };
    // The image header is taken off before the wrap and added again after it: 1C010 becomes
    // 0x1C000, then 0xC000, then 0xC010. "0" becomes -0x10, wraps to 0xFFF0 and ends as 0x10000.
    const Case cases[] = {{true, "1C010", 0xC010},
                          {false, "1C000", 0xC010},
                          {true, "C4F0", 0xC4F0},
                          {true, "0", 0x10000},
                          {false, "FFFF", 0x1000F}};
    for (const Case& c : cases) {
        AddressFixture f(kPlainLevel, c.countHeader);
        typeText(f.dialog, "ad1", c.typed);
        EXPECT_EQ(f.dialog.enemyFileOffset(), c.fileOfs) << c.typed;
    }
}

TEST(AddressDialog, ChangingTheSetShowsTheHeldAddressInTheNewBank) {
    AddressFixture f({0x1E010, 0xC010, 1}, true, AddressDialogKind::EnterLevel);
    EXPECT_EQ(f.dialog.title(), "Enter level from specified address");
    // This text does not survive the change of set. The box then shows the address held since
    // opening, 0x1E010, moved by the difference of the bank bases; 1F000 would have given 21000.
    typeText(f.dialog, "ad0", "1F000");
    setValue(f.dialog, "objsetlist", 3); // 0x1E010 - 0x14000 + 0x16000
    EXPECT_EQ(textOf(f.dialog, "ad0"), "20010");
    EXPECT_EQ(textOf(f.dialog, "t9"), "(hex) (between 20010 and 2200F)");
    // The place within the bank is kept again: 0x20010 - 0x16000 = 0xA010, and 18010 follows with
    // set 0's base at 0xE000.
    setValue(f.dialog, "objsetlist", 0);
    EXPECT_EQ(textOf(f.dialog, "ad0"), "18010");
    f.dialog.ok();
    ASSERT_TRUE(f.accepted.has_value());
    // The callback gets the moved address and the new set together, while the enemy offset is
    // unchanged.
    EXPECT_TRUE((*f.accepted == LevelAddress{0x18010, 0xC010, 0}));
}

TEST(AddressDialog, RefusedOkStaysOpenAndCancelAcceptsNothing) {
    int calls = 0;
    // Refuses the first OK and accepts the second, which shows that a refused dialog can still be
    // finished by another try.
    AddressDialog d(AddressDialogKind::EditMapPointer, kPlainLevel, true,
                    [&](int32_t, int32_t, int) { return ++calls > 1; });
    EXPECT_EQ(d.title(), "Edit map pointer");
    d.ok();
    EXPECT_FALSE(d.finished());
    d.ok();
    EXPECT_TRUE(d.finished());

    AddressFixture f(kPlainLevel, true);
    f.dialog.cancel();
    EXPECT_TRUE(f.dialog.finished());
    EXPECT_FALSE(f.accepted.has_value());
}
