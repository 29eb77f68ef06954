/*
 * Checks how a long value is cut for display. Up to sixty characters pass unchanged; a longer text
 * keeps its first sixty and gets an ellipsis as the sixty-first. Lengths count UTF-8 characters,
 * so a cut never leaves half of one.
 */
#include <gtest/gtest.h>

#include <string>

#include "rom/short_text.h"

using smb3::rom::shortened;

TEST(ShortText, AValueOfMoreThanSixtyCharactersIsCutAndEndsInAnEllipsis) {
    struct Case {
        std::string text, shown;
    };
    const std::string e = "\u00E9"; // two bytes, one character
    const Case cases[] = {
        {"", ""},
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(61, 'a'), std::string(60, 'a') + "\u2026"},
        {std::string(1000000, 'b'), std::string(60, 'b') + "\u2026"},
        // Characters, not bytes: 60 of two bytes each stay whole.
        {[&] {
             std::string s;
             for (int i = 0; i < 60; ++i)
                 s += e;
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 60; ++i)
                 s += e;
             return s;
         }()},
        // Never cut inside a character.
        {std::string(59, 'c') + e + e, std::string(59, 'c') + e + "\u2026"},
    };
    // A failure names the case by its length in bytes, as one text is a million characters long.
    for (const Case& c : cases)
        EXPECT_EQ(shortened(c.text), c.shown) << c.text.size();
}
