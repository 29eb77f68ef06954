#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "dialogs/address_dialog.h"
#include "dialogs/header_dialog.h"
#include "support/dialog_driver.h"

using namespace smb3;
using namespace smb3::dialogs;
using namespace smb3::level;
using test::textOf;
using test::typeText;

namespace {

// Set 1 (Plain, bank base 0x14000), next-area objects at pointer 0xA000, enemies at 0xC4F0.
constexpr HeaderBytes kPlainHeader = {0x00, 0xA0, 0xF0, 0xC4, 0x00, 0x00, 0x01, 0x00, 0x00};
constexpr LevelAddress kPlainLevel = {0x1E123, 0xC500, 1};

std::unique_ptr<window::DialogModel> addressDialog(AddressDialogKind kind) {
    return std::make_unique<AddressDialog>(kind, kPlainLevel, true, nullptr);
}

std::unique_ptr<window::DialogModel> headerDialog() {
    return std::make_unique<HeaderDialog>(kPlainHeader, true, nullptr);
}

} // namespace

TEST(TextBoxTyping, AHexBoxTakesHexDigitsUpToItsWidthInUpperCase) {
    window::Control hexBox;
    hexBox.hexOnly = true;
    hexBox.maxLength = 5;
    window::Control plainBox;
    struct Case {
        const window::Control& box;
        const char* typed;
        std::optional<std::string> holds;
    };
    const Case cases[] = {
        {hexBox, "1e133", "1E133"},     {hexBox, "", ""},
        {hexBox, "ZZ99", std::nullopt}, {hexBox, "1E1334", std::nullopt}, // six digits
        {hexBox, "1 E", std::nullopt},  {hexBox, "0x1E", std::nullopt},
        {plainBox, "ZZ99 x", "ZZ99 x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::typedText(c.box, c.typed), c.holds) << c.typed;
}

TEST(AddressBoxes, EveryAddressBoxOfTheDialogsTakesFiveHexDigits) {
    std::unique_ptr<window::DialogModel> dialogs[] = {
        addressDialog(AddressDialogKind::EnterLevel),
        addressDialog(AddressDialogKind::EditMapPointer), headerDialog()};
    for (const auto& d : dialogs)
        for (const char* name : {"ad0", "ad1"}) {
            SCOPED_TRACE(d->title() + " " + name);
            const window::Control& box = *d->find(name);
            EXPECT_TRUE(box.hexOnly);
            EXPECT_EQ(box.maxLength, 5);
            // The line that tells how the box is read stands right under it.
            const window::Control& line =
                *d->find(name == std::string("ad0") ? "readAs0" : "readAs1");
            EXPECT_EQ(line.kind, window::ControlKind::Label);
            EXPECT_EQ(line.x, box.x);
            EXPECT_EQ(line.y, box.y + box.height + 2);
            EXPECT_EQ(line.text, ""); // the shown addresses are the ones used
        }
}

TEST(AddressBoxes, ALineUnderTheBoxShowsTheAddressUsedWhenItDiffersFromTheTyped) {
    struct Case {
        bool header; // the header dialog, else the map pointer dialog
        const char* box;
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        // The map pointer dialog moves an object address into the set's bank window
        // 14010-2400F and takes an enemy address modulo 64 KB.
        {false, "ad0", "1E133", ""},
        {false, "ad0", "1e133", ""},
        {false, "ad0", "01E133", ""},
        {false, "ad0", "13010", "will be read as 15010"},
        {false, "ad0", "26010", "will be read as 22010"},
        {false, "ad1", "C4F0", ""},
        {false, "ad1", "1C010", "will be read as C010"},
        {false, "ad1", "0", "will be read as 10000"},
        {false, "ad1", "ZZ99", "will be read as 99"}, // pasted by a script: Z counts as 0
        // The header keeps the low 16 bits of the pointer.
        {true, "ad0", "1E010", ""},
        {true, "ad0", "0", "will be read as 20000"},
        {true, "ad0", "3E010", "will be read as 1E010"},
        {true, "ad1", "F", "will be read as 1000F"},
        {true, "ad1", "D00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto d = c.header ? headerDialog() : addressDialog(AddressDialogKind::EditMapPointer);
        typeText(*d, c.box, c.typed);
        const char* line = c.box == std::string("ad0") ? "readAs0" : "readAs1";
        EXPECT_EQ(textOf(*d, line), c.line);
        EXPECT_EQ(textOf(*d, c.box), c.typed); // the box keeps what was typed
    }
}

TEST(AddressBoxes, AnotherObjectSetRereadsTheTypedAddress) {
    AddressDialog d(AddressDialogKind::EnterLevel, kPlainLevel, true, nullptr);
    typeText(d, "ad0", "13010");
    EXPECT_EQ(textOf(d, "readAs0"), "will be read as 15010");
    // The new set's bank takes the held address: the box shows it, the line goes.
    test::setValue(d, "objsetlist", 3);
    EXPECT_EQ(textOf(d, "readAs0"), "");

    HeaderDialog h(kPlainHeader, true, nullptr);
    // Inside the 64 KB a Plain pointer reaches (14010-2400F), below the Hills one's
    // (16010-2600F).
    typeText(h, "ad0", "15000");
    EXPECT_EQ(textOf(h, "readAs0"), "");
    test::setValue(h, "objsetlist", 3);
    EXPECT_EQ(textOf(h, "readAs0"), "will be read as 25000");
}
