/*
 * Runs tables of texts through the invariant-culture number parser and then through the conversion
 * helpers that put a caller's default in place of a failure. The integer parser reports failure as
 * an empty optional, while the double parser returns a status next to its value, so overflow and
 * bad format stay apart there. The style flags passed in decide which decorations of a number are
 * accepted.
 */
#include "utilities/extensions/InvariantNumberParser.h"

#include "utilities/extensions/ConversionExtensions.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Common::Utils::InvariantNumberParser;
using Common::Utils::NumberStyles;

// An empty `expected` stands for a refusal. Malformed text and a value outside 32 bits look the
// same in it, because the integer parser does not tell them apart.
struct IntCase {
    const char* text;
    std::optional<int> expected;
};

TEST(InvariantNumberParserTest, Int32WithEveryStyle) {
    // What counts is the value after the exponent: "150e-1" is 15 and passes, "15e-1" is 1.5 and
    // fails. Commas are dropped without checking group sizes, so "1,,0" is 10, but a digit must
    // come before the first one. Some literals are split because a hex escape would otherwise
    // swallow the digit after it. The minimum is written as `-2147483647 - 1` since 2147483648
    // does not fit an int.
    const IntCase cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"\t\n42\r", 42},
        {"(42)", -42},
        {" (42) ", -42},
        {"42-", -42},
        {"+42", 42},
        {"-0", 0},
        {"4.0", 4},
        {"4.000", 4},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"15e-1", std::nullopt},
        {"150e-1", 15},
        {"1,000", 1000},
        {" 1,000 ", 1000},
        {"1,,0", 10},
        {"\xC2\xA4"
         "5",
         5},
        {"5\xC2\xA4", 5},
        {"-\xC2\xA4"
         " 5",
         -5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"4.5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"- 5", std::nullopt},
        {"( 5)", std::nullopt},
        {"(5", std::nullopt},
        {"--5", std::nullopt},
        {"-5-", std::nullopt},
        {",5", std::nullopt},
        {"1e", std::nullopt},
        {"True", std::nullopt},
        {"0x10", std::nullopt},
        {"5 6", std::nullopt},
    };
    for (const IntCase& c : cases) {
        // The quotes in the message make blank and empty texts visible when a case fails.
        EXPECT_EQ(InvariantNumberParser::ParseInt32(c.text, NumberStyles::Any), c.expected)
            << '"' << c.text << '"';
    }
}

// `Float` leaves out parentheses, a trailing sign and thousands separators; `None` refuses even a
// leading blank or an exponent.
TEST(InvariantNumberParserTest, StylesNotAskedForAreRefused) {
    EXPECT_EQ(InvariantNumberParser::ParseInt32("(5)", NumberStyles::Float), std::nullopt);
    EXPECT_EQ(InvariantNumberParser::ParseInt32("5-", NumberStyles::Float), std::nullopt);
    EXPECT_EQ(InvariantNumberParser::ParseInt32("1,000", NumberStyles::Float), std::nullopt);
    EXPECT_EQ(InvariantNumberParser::ParseInt32(" 5", NumberStyles::None), std::nullopt);
    EXPECT_EQ(InvariantNumberParser::ParseInt32("1e3", NumberStyles::None), std::nullopt);
    // Adding the one missing flag is enough to turn the refusal above into 1000.
    EXPECT_EQ(InvariantNumberParser::ParseInt32("1,000", NumberStyles::Float | NumberStyles::AllowThousands),
              1000);
}

// The comma is a group separator, never a decimal point, so "1,5" is 15. Too small a number
// becomes 0 with `Ok`, whereas too large a one is `Overflow`.
TEST(InvariantNumberParserTest, DoubleResults) {
    using Status = InvariantNumberParser::Status;
    struct Case {
        const char* text;
        Status status;
        double value;
    } cases[] = {
        {"1.5", Status::Ok, 1.5},        {"1,5", Status::Ok, 15},
        {" -2.25e2 ", Status::Ok, -225}, {".5", Status::Ok, 0.5},
        {"5.", Status::Ok, 5},           {"(0.5)", Status::Ok, -0.5},
        {"0.1", Status::Ok, 0.1},        {"1e-400", Status::Ok, 0},
        {"1e400", Status::Overflow, 0},  {"1e99999999", Status::Overflow, 0},
        {".", Status::BadFormat, 0},     {"1.5.", Status::BadFormat, 0},
        {"NaN", Status::BadFormat, 0},
    };
    for (const Case& c : cases) {
        InvariantNumberParser::DoubleResult result =
            InvariantNumberParser::ParseDouble(c.text, NumberStyles::Any);
        EXPECT_EQ(result.status, c.status) << c.text;
        // Compared exactly and for failures too: the value must be 0 whenever the status is not
        // `Ok`.
        EXPECT_EQ(result.value, c.value) << c.text;
    }
}

// No valid text in the table means -1, so that result can come only from the default.
TEST(ConversionExtensionsTest, ToIntGivesTheDefaultForBadTexts) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},      {" 42 ", 42}, {"(42)", -42}, {"4.0", 4}, {"1e3", 1000},
        {"1,000", 1000}, {"4.5", -1},  {"abc", -1},   {"", -1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ConversionExtensions::ToInt(text, -1), expected) << text;
    }
}

TEST(ConversionExtensionsTest, ToDoubleUsesTheInvariantCulture) {
    EXPECT_EQ(ConversionExtensions::ToDouble("1.5", 0), 1.5);
    EXPECT_EQ(ConversionExtensions::ToDouble("1,5", 0), 15);
    // A float has steps of 128 at this size, so the .25 survives only if the whole path works in
    // double.
    EXPECT_EQ(ConversionExtensions::ToDouble("1700000000.25", 0), 1700000000.25);
    EXPECT_EQ(ConversionExtensions::ToDouble("", 7), 7);
    EXPECT_EQ(ConversionExtensions::ToDouble("x", 7), 7);
    EXPECT_EQ(ConversionExtensions::ToDouble("1e400", 7), 7);
}

// In the first three checks the default is the opposite of the expected result, so the answer must
// come from the text. In the last three the text is not recognised and the default comes back.
TEST(ConversionExtensionsTest, ToBoolAcceptsOnlyTheTwoWords) {
    EXPECT_TRUE(ConversionExtensions::ToBool("TRUE", false));
    EXPECT_TRUE(ConversionExtensions::ToBool("  true \n", false));
    EXPECT_FALSE(ConversionExtensions::ToBool("False", true));
    EXPECT_TRUE(ConversionExtensions::ToBool("yes", true));
    EXPECT_FALSE(ConversionExtensions::ToBool("1", false));
    EXPECT_TRUE(ConversionExtensions::ToBool("", true));
}

} // namespace
