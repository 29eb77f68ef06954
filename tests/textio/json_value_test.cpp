/*
 * Checks the JSON reader and the string quoter of textio. Accepted texts are parsed and the
 * resulting tree is inspected, while refused texts must give an empty result and leave a message
 * in the string passed as second argument. That argument may be null, as several calls here show.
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
    // A number is kept as the characters it was written with, so 3.5e2 does not come back as 350.
    EXPECT_EQ(list.items[1].text, "-20");
    EXPECT_EQ(list.items[2].text, "3.5e2");
    EXPECT_TRUE(list.items[3].boolean);
    EXPECT_EQ(list.items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(v->member("a")->member("x")->text, "y");
    EXPECT_EQ(v->member("c"), nullptr);
}

TEST(ParseJson, DecodesEscapesIntoUtf8) {
    // The pair D83D DE00 has to be joined into one code point before encoding: it gives the four
    // bytes F0 9F 98 80, not two sequences of three.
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
        // A search, not a comparison, so a case may give only a part of the message. Columns count
        // from 1, which puts the ] of "[1, 2,]" at 7.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
}

TEST(ParseJson, RefusesNestingDeeperThanSixtyFourLevels) {
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']'), nullptr));
    std::string error;
    // None of these brackets is closed, so a message about the limit shows that the parser stopped
    // there and not at the end of the text.
    EXPECT_FALSE(parseJson(std::string(100000, '['), &error));
    EXPECT_NE(error.find("64 levels"), std::string::npos) << error;
}

TEST(JsonQuoted, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(jsonQuoted("a\"b\\c\nd\re\tf\x01g"), "\"a\\\"b\\\\c\\nd\\re\\tf\\u0001g\"");
}
