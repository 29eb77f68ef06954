/*
 * Checks how JSON text is read into a tree of values and how a string is written as a JSON
 * literal. A parse result tests as true on success and as false on a fault, when the message goes
 * to the string the caller passed; tests that need no message pass null. Accepted documents are
 * checked by walking members and items, refused ones by their message, with lines and columns
 * counted from 1.
 */
#include <gtest/gtest.h>

#include "textio/json_value.h"

using namespace smb3::textio;

TEST(ParseJson, ReadsNestedValuesKeepingNumbersAsWrittenAndMembersInOrder) {
    std::string error;
    const auto v =
        parseJson(" {\"b\": [1, -20, 3.5e2, true, null], \"a\": {\"x\": \"y\"}} ", &error);
    ASSERT_TRUE(v) << error;
    ASSERT_EQ(v->members.size(), 2u);
    EXPECT_EQ(v->members[0].name, "b");
    const JsonValue& list = *v->member("b");
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[1].kind, JsonValue::Kind::Number);
    EXPECT_EQ(list.items[1].text, "-20");
    EXPECT_EQ(list.items[2].text, "3.5e2");
    EXPECT_TRUE(list.items[3].boolean);
    EXPECT_EQ(list.items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(v->member("a")->member("x")->text, "y");
    EXPECT_EQ(v->member("c"), nullptr);
}

TEST(ParseJson, DecodesEscapesIntoUtf8) {
    // The raw string hands the backslashes to the parser untouched. The last two escapes are one
    // surrogate pair: 0x3D << 10 plus 0x200 plus 0x10000 is U+1F600, or F0 9F 98 80 in UTF-8.
    const auto v = parseJson(R"("q\"b\\s\/\n\t\u00e9\u20AC\ud83d\ude00")", nullptr);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, "q\"b\\s/\n\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(ParseJson, RefusesFaultsNamingTheirLineAndColumn) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "line 1, column 1: the text ends where a value should be"},
        {"{\"a\": 1,\n  \"a\": 2}", "line 2, column 3: the field \"a\" comes twice"},
        {"[1, 2,]", "line 1, column 7: no value here"},
        {"[1 2]", "line 1, column 4: ',' or ']' should be here"},
        {"{\"a\" 1}", "line 1, column 6: ':' should be here"},
        {"{a: 1}", "line 1, column 2: a field name in quotes should be here"},
        {"\"abc", "line 1, column 5: the text ends inside a string"},
        {"\"a\nb\"", "line 1, column 3: a control character inside a string"},
        {"\"\\x\"", "line 1, column 3: unknown escape"},
        {"\"\\ud800\"", "a lone high surrogate"},
        {"01", "line 1, column 2: more text after the document"},
        {"-", "line 1, column 2: a digit should be here"},
        {"tru", "line 1, column 1: unknown word"},
        {"{} {}", "more text after the document"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(c.text, &error)) << c.text;
        // Found anywhere in the message, so a case may leave out the position. In "[1, 2,]" the
        // closing bracket is the seventh character, hence column 7.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
}

TEST(ParseJson, RefusesNestingDeeperThanSixtyFourLevels) {
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']'), nullptr));
    std::string error;
    // No bracket is ever closed here, so this also shows that the depth limit is reported before
    // the missing end.
    EXPECT_FALSE(parseJson(std::string(100000, '['), &error));
    EXPECT_NE(error.find("64 levels"), std::string::npos) << error;
}

TEST(JsonQuoted, EscapesQuotesBackslashesAndControlCharacters) {
    // The hex escape in the input stops at g, which is no hex digit, so the byte 01 stands alone.
    EXPECT_EQ(jsonQuoted("a\"b\\c\nd\re\tf\x01g"), "\"a\\\"b\\\\c\\nd\\re\\tf\\u0001g\"");
}

// A check for repeated names that compared each name with all earlier ones would need about 20
// billion comparisons here.
TEST(ParseJson, ReadsAnObjectOfTwoHundredThousandMembersInOrder) {
    std::string text = "{";
    for (int i = 0; i < 200000; ++i)
        text += (i ? ", \"m" : "\"m") + std::to_string(i) + "\": " + std::to_string(i % 7);
    text += "}";
    std::string error;
    const auto v = parseJson(text, &error);
    ASSERT_TRUE(v) << error;
    ASSERT_EQ(v->members.size(), 200000u);
    EXPECT_EQ(v->members[0].name, "m0");
    EXPECT_EQ(v->members[199999].name, "m199999");
    // Values are the index modulo 7: 199999 is 28571 * 7 + 2, and 100000 is 14285 * 7 + 5.
    EXPECT_EQ(v->members[199999].value.text, "2");
    EXPECT_EQ(v->members[100000].value.text, "5");
    // The same object with its last name repeated is refused at that name.
    text.insert(text.size() - 1, ", \"m7\": 1");
    EXPECT_FALSE(parseJson(text, &error));
    EXPECT_NE(error.find(": the field \"m7\" comes twice"), std::string::npos) << error;
}

TEST(ParseJson, KeepsWholeNumbersAsWrittenBeyondSixtyFourBits) {
    // A double would lose these: 18446744073709551615 would round to 2^64, and 1.50 would lose its
    // last zero.
    const auto v = parseJson(
        "[0, -0, 18446744073709551615, -9223372036854775808, 123456789012345678901234, 1.50]",
        nullptr);
    ASSERT_TRUE(v);
    const char* written[] = {
        "0",   "-0", "18446744073709551615", "-9223372036854775808", "123456789012345678901234",
        "1.50"};
    ASSERT_EQ(v->items.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(v->items[i].text, written[i]);
}

TEST(ParseJson, RefusesFurtherFaultsAtTheirLineAndColumn) {
    // The text is a std::string because two cases hold a NUL byte; their explicit lengths, 4 and
    // 5, keep it from ending the text early.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"{\"a\": {\"b\\\"\": 1, \"c\": 2, \"b\\\"\": 3}}",
         "line 1, column 26: the field \"b\"\" comes twice"},
        {"{\"a\": 1, \"b\": {\"a\": 2}}\n{", "line 2, column 1: more text after the document"},
        {std::string("[1]\0", 4), "line 1, column 4: more text after the document"},
        {std::string("[1,\0]", 5), "line 1, column 4: no value here"},
        {"\xEF\xBB\xBF[]", "line 1, column 1: no value here"},
        {"[\"a\xFF\"]", "line 1, column 4: a byte of no UTF-8 character inside a string"},
        {"[1, 1e400]", "line 1, column 5: the number is too large"},
        {"[1 \"x\"]", "line 1, column 4: ',' or ']' should be here"},
        {"[true false]", "line 1, column 7: ',' or ']' should be here"},
        {"{\"a\": 1 \"b\": 2}", "line 1, column 9: ',' or '}' should be here"},
        {"{\"a\": 1, }", "line 1, column 10: a field name in quotes should be here"},
        {"[nul]", "line 1, column 2: unknown word"},
        {"[1, @]", "line 1, column 5: no value here"},
        {"[1.]", "line 1, column 4: a digit should be here"},
        {"\"\\u12G4\"", "line 1, column 6: \\u needs four hex digits"},
        {"\"\\udc00\"", "line 1, column 8: a lone low surrogate"},
        {"\"\\ud800\\u0041\"", "line 1, column 14: a high surrogate without its low half"},
        {"\"\\ud800x\"", "line 1, column 8: a lone high surrogate"},
        {"{\"a\":\n  [", "line 2, column 4: the text ends where a value should be"},
        {std::string(65, '[') + "7" + std::string(65, ']'),
         "line 1, column 66: nested more than 64 levels deep"},
        {std::string(65, '[') + "@", "line 1, column 66: nested more than 64 levels deep"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseJson(c.text, &error)) << c.text;
        // Compared whole, position included. The lone low surrogate's escape fills columns 2 to 7
        // and its fault is placed just after it, at 8, while a bad hex digit is placed at the
        // digit itself.
        EXPECT_EQ(error, c.says) << c.text;
    }
}

TEST(ParseJson, TakesSixtyFiveNestedArraysWithNothingInTheDeepest) {
    // The limit counts the arrays around a value. The 65th bracket has 64 around it and passes;
    // the 66th has 65 and is refused, as a 7 in its place would be.
    EXPECT_TRUE(parseJson(std::string(65, '[') + std::string(65, ']'), nullptr));
    EXPECT_FALSE(parseJson(std::string(66, '[') + std::string(66, ']'), nullptr));
}
