/*
 * Checks the conversions between numbers and text: padded hex, lenient and strict reading of
 * digits, the 0x prefix and grouping by thousands. The two readers are held to opposite rules.
 * hexValue makes a number out of whatever text it gets, while parseDigits answers nullopt unless
 * the whole text is a run of digits that it accepts. The table tests print the input of a failing
 * case, since a loop gives each case the same line.
 */
#include <gtest/gtest.h>

#include "rom/hex.h"

using smb3::rom::groupedNumber;
using smb3::rom::hexPadded;
using smb3::rom::hexValue;

TEST(Hexpad, PadsToTheMinimumWidthAndNeverCuts) {
    struct Case {
        int64_t value;
        int digits;
        const char* text;
    };
    const Case cases[] = {{0x5, 2, "05"},      {0x1A3, 2, "1A3"}, {0, 3, "000"},   {0x7F, 3, "07F"},
                          {0x1234, 2, "1234"}, {0xFE, 2, "FE"},   {0x10, 1, "10"}, {0, 1, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(hexPadded(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(Hexval, ReadsUpperAndLowerCaseAndLetsOtherCharactersTakeAPlace) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // A character that is no hex digit counts as zero but still moves the ones before it up a
    // place: "1 2" is 1 x 256 + 0 x 16 + 2 = 0x102. The minus sign is such a character too, so
    // "-5" reads as 5.
    const Case cases[] = {{"1e010", 0x1E010},      {"1E010", 0x1E010}, {"", 0},
                          {"1 2", 0x102},          {"1G", 0x10},       {"-5", 0x5},
                          {"7FFFFFFF", 0x7FFFFFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(hexValue(c.text), c.value) << c.text;
}

TEST(Hexval, SkipsTermsThatWouldPassTheLimitWithoutOverflowing) {
    // 8 digits: the leading 8 (0x80000000) is skipped, the rest adds up.
    EXPECT_EQ(hexValue("80000001"), 1);
    // 9 or more places: the high terms exceed the limit and are skipped.
    EXPECT_EQ(hexValue("123456789"), 0x23456789);
    // F x 16^7 alone passes the limit; the seven digits after it fit.
    EXPECT_EQ(hexValue("FFFFFFFF"), 0x0FFFFFFF);
    EXPECT_EQ(hexValue(std::string(40, 'F')), 0x0FFFFFFF);
    // The 7 stands at 16^8 and the first F at 16^7; both terms pass the limit, which leaves the
    // last seven digits, FFFFFF1.
    EXPECT_EQ(hexValue("7FFFFFFF1"), 0x0FFFFFF1);
}

TEST(ParseDigits, TakesOnlyWholeRunsOfDigitsOfTheBase) {
    EXPECT_EQ(smb3::rom::parseDigits("1f", 16, 8), 0x1F);
    EXPECT_EQ(smb3::rom::parseDigits("1F", 16, 8), 0x1F);
    EXPECT_EQ(smb3::rom::parseDigits("0042", 10, 8), 42);
    // All eight digits count here, where hexValue drops the leading F of the same text.
    EXPECT_EQ(smb3::rom::parseDigits("FFFFFFFF", 16, 8), 0xFFFFFFFF);
    EXPECT_EQ(smb3::rom::parseDigits("", 10, 8), std::nullopt);
    // The value would fit 32 bits; it is the ninth digit that goes past the maximum of eight given
    // as the last argument.
    EXPECT_EQ(smb3::rom::parseDigits("123456789", 10, 8), std::nullopt);
    EXPECT_EQ(smb3::rom::parseDigits("1f", 10, 8), std::nullopt);
    EXPECT_EQ(smb3::rom::parseDigits("-5", 10, 8), std::nullopt);
    EXPECT_EQ(smb3::rom::parseDigits("+5", 10, 8), std::nullopt);
    EXPECT_EQ(smb3::rom::parseDigits("5 ", 10, 8), std::nullopt);
    EXPECT_EQ(smb3::rom::parseDigits("0x5", 16, 8), std::nullopt);
}

TEST(HasHexPrefix, WantsMoreThanTheZeroX) {
    EXPECT_TRUE(smb3::rom::hasHexPrefix("0x1"));
    EXPECT_TRUE(smb3::rom::hasHexPrefix("0X1"));
    EXPECT_FALSE(smb3::rom::hasHexPrefix("0x"));
    EXPECT_FALSE(smb3::rom::hasHexPrefix("1x1"));
    EXPECT_FALSE(smb3::rom::hasHexPrefix("x1"));
}

TEST(HexText, PutsZeroXBeforeThePaddedDigits) {
    EXPECT_EQ(smb3::rom::hexText(0x5, 1), "0x5");
    EXPECT_EQ(smb3::rom::hexText(0xFE, 5), "0x000FE");
    EXPECT_EQ(smb3::rom::hexText(0xCBF43926, 8), "0xCBF43926");
}

TEST(NumberText, NumbersAreGroupedByThousands) {
    EXPECT_EQ(groupedNumber(0), "0");
    EXPECT_EQ(groupedNumber(999), "999");
    EXPECT_EQ(groupedNumber(7509), "7,509");
    EXPECT_EQ(groupedNumber(1234567), "1,234,567");
}
