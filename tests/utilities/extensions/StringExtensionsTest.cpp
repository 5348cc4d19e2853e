/*
 * Checks text helpers for cutting, casing, joining and formatting, together with the
 * number-to-text form they rely on for floats. Lengths and positions count characters of UTF-8
 * text, not bytes. Bad positions and bad format strings are reported by exceptions, while
 * positions past the end are cut to the length.
 */
#include "utilities/extensions/StringExtensions.h"

#include "utilities/extensions/BoolExtensions.h"
#include "utilities/extensions/NumberExtensions.h"
#include "utilities/extensions/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

TEST(StringExtensionsTest, Emptiness) {
    // The typed null selects the character-pointer form; a `std::string` has no null state and can
    // only be empty.
    const char* none = nullptr;
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtensions::IsNOTNullOrEmpty(std::string("a")));
    EXPECT_FALSE(StringExtensions::IsNOTNullOrEmpty(none));
}

// The dots are added only when something was cut off, and they come on top of the count: 3
// characters of "hello" give a text of 6. An empty text has nothing to cut, so it gets no dots
// even with a count of 0.
TEST(StringExtensionsTest, Take) {
    EXPECT_EQ(StringExtensions::Take("hello", 3, true), "hel...");
    EXPECT_EQ(StringExtensions::Take("hello", 10, true), "hello");
    EXPECT_EQ(StringExtensions::Take("hello", 5, true), "hello");
    EXPECT_EQ(StringExtensions::Take("hello", 3, false), "hel");
    EXPECT_EQ(StringExtensions::Take("hello", 0, false), "");
    EXPECT_EQ(StringExtensions::Take("hello", 0, true), "...");
    EXPECT_EQ(StringExtensions::Take("", 0, true), "");
    // Characters, not bytes: a two-byte letter is never split.
    EXPECT_EQ(StringExtensions::Take("\xC5\x82\xC3\xB3\x64", 2, false), "\xC5\x82\xC3\xB3");
    EXPECT_THROW(StringExtensions::Take("hello", -1, false), std::out_of_range);
}

// The start is included and the end is not. An end past the text is shortened to its length, and a
// start equal to the length gives an empty text; a negative start or an end before the start
// throws.
TEST(StringExtensionsTest, SubstringFromXToY) {
    EXPECT_EQ(StringExtensions::SubstringFromXToY("abc/", 0, 3), "abc");
    EXPECT_EQ(StringExtensions::SubstringFromXToY("abc/", 1, 10), "bc/");
    EXPECT_EQ(StringExtensions::SubstringFromXToY("abc/", 4, 6), "");
    EXPECT_EQ(StringExtensions::SubstringFromXToY("", 0, 3), "");
    // The first letter takes two bytes but one position, so position 1 is "a". The literal is
    // split because "a" and "b" are hex digits and would extend the escape.
    EXPECT_EQ(StringExtensions::SubstringFromXToY("\xC5\x82"
                                                  "ab",
                                                  1, 2),
              "a");
    EXPECT_THROW(StringExtensions::SubstringFromXToY("abc", 2, 1), std::out_of_range);
    EXPECT_THROW(StringExtensions::SubstringFromXToY("abc", -1, 1), std::out_of_range);
}

// A word written wholly in capitals is kept, as "USA" is; other words get a capital first letter
// and small ones after it. An apostrophe stays inside the word and cancels the exception for
// capitals. Digits continue a word that has begun with a letter, but do not begin one: "x1y2"
// gives "X1y2", "3rd" gives "3Rd".
TEST(StringExtensionsTest, ToTitleCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"English", "English"},
        {"ChineseSimplified", "Chinesesimplified"},
        {"SerboCroatian", "Serbocroatian"},
        {"hello world", "Hello World"},
        {"USA", "USA"},
        {"eNGLISH", "English"},
        {"FRAME", "FRAME"},
        {"3rd place", "3Rd Place"},
        {"x1y2", "X1y2"},
        {"o'neil O'NEIL", "O'neil O'neil"},
        {"red-gem,blue_gem", "Red-Gem,Blue_Gem"},
        {"\xC5\x82\xC3\xB3\x64\xC5\xBA", "\xC5\x81\xC3\xB3\x64\xC5\xBA"}, // Polish "łódź" -> "Łódź"
        {"\xD0\xBF\xD0\xA0\xD0\x98", "\xD0\x9F\xD1\x80\xD0\xB8"},         // Cyrillic "пРИ" -> "При"
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtensions::ToTitleCase(text), expected) << text;
    }
}

TEST(StringExtensionsTest, ToStringPretty) {
    EXPECT_EQ(StringExtensions::ToStringPretty(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(StringExtensions::ToStringPretty(std::vector<int>{}), "");
    // With three texts the order is prefix, separator, suffix; a single text, as in the last
    // check, is the separator.
    EXPECT_EQ(StringExtensions::ToStringPretty(std::vector<std::string>{"a", "b"}, "[", "; ", "]"), "[a; b]");
    EXPECT_EQ(StringExtensions::ToStringPretty(std::vector<float>{0.1f, 2.5f}, " "), "0.1 2.5");
}

TEST(StringExtensionsTest, Formatted) {
    // Placeholders choose arguments by index, so they may repeat or come in any order.
    EXPECT_EQ(StringExtensions::Formatted("achievement.{0}.level.{1}", "gems", 3),
              "achievement.gems.level.3");
    EXPECT_EQ(StringExtensions::Formatted("{1}{0}{1}", 'a', true), "TrueaTrue");
    // Doubled braces stand for one literal brace, so the inner pair is the placeholder.
    EXPECT_EQ(StringExtensions::Formatted("{{{0}}}", 1.5f), "{1.5}");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(StringExtensions::Formatted("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    EXPECT_EQ(StringExtensions::Formatted("{0}: {1:0.0} ms ({2:0.0} fps)", "Frame", 16.66, 60.024),
              "Frame: 16.7 ms (60.0 fps)");
    // `F2` fixes two decimals, `N0` groups thousands, `D4` pads with zeros, and `#.##` drops the
    // zero before the point.
    EXPECT_EQ(StringExtensions::Formatted("{0:F2}|{1:N0}|{2:D4}|{3:#.##}", 2.0, 1234567, 42, 0.5),
              "2.00|1,234,567|0042|.5");
    // The four failures are an index without an argument, an unclosed brace, a lone closing brace
    // and an unsupported format. The third shows that the text is checked even when no arguments
    // are given.
    EXPECT_THROW(StringExtensions::Formatted("{1}", 1), std::invalid_argument);
    EXPECT_THROW(StringExtensions::Formatted("{0", 1), std::invalid_argument);
    EXPECT_THROW(StringExtensions::Formatted("a}b"), std::invalid_argument);
    EXPECT_THROW(StringExtensions::Formatted("{0:X}", 1), std::invalid_argument);
}

TEST(NumberFormatTest, GeneralForm) {
    // Doubles show at most 15 significant digits. The exponent form starts at 1E+15 on the large
    // side and at 1E-05 on the small side, with at least two exponent digits.
    const std::pair<double, const char*> doubles[] = {
        {0, "0"},
        {12, "12"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},
        {1e100, "1E+100"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const auto& [value, expected] : doubles) {
        EXPECT_EQ(Common::Utils::InvariantText(value), expected) << value;
    }
    EXPECT_EQ(Common::Utils::InvariantText(0.1f), "0.1");
    // Floats show at most 7 significant digits: 16777216 has eight and is rounded into exponent
    // form, while 1234567 still fits.
    EXPECT_EQ(Common::Utils::InvariantText(16777216.0f), "1.677722E+07");
    EXPECT_EQ(Common::Utils::InvariantText(1234567.0f), "1234567");
    EXPECT_EQ(Common::Utils::InvariantText(std::numeric_limits<float>::max()), "3.402823E+38");
    EXPECT_EQ(Common::Utils::InvariantText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Common::Utils::InvariantText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberExtensionsTest, AbsoluteValueAndToggle) {
    EXPECT_EQ(NumberExtensions::AbsoluteValue(-5), 5);
    EXPECT_EQ(NumberExtensions::AbsoluteValue(5), 5);
    // The smallest int has no positive counterpart in 32 bits, so it comes back unchanged and the
    // result can be negative.
    EXPECT_EQ(NumberExtensions::AbsoluteValue(std::numeric_limits<int>::min()),
              std::numeric_limits<int>::min());
    EXPECT_TRUE(BoolExtensions::Toggle(false));
}

} // namespace
