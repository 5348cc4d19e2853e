/*
 * Runs tables of decimal texts through parsing, rounding and printing, and compares results as
 * text wherever the number of places matters. Decimal holds an integer and a scale, and Money
 * builds on it by rounding to two places when it is made. Since == ignores trailing zeros, a text
 * comparison is the stricter check.
 */
#include "utilities/extensions/Decimal.h"
#include "utilities/extensions/Money.h"
#include "utilities/extensions/NumberExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// Exact decimal numbers and amounts of money: parsing, text, rounding half away from zero.
namespace DecimalTests {

TEST(DecimalTest, ReadsAndWritesItsDigitsExactly) {
    struct Case {
        const char* text;
        int64_t units;
        int scale;
        const char* shown;
    };
    const Case cases[] = {
        {"12.345", 12345, 3, "12.345"}, {"-0.05", -5, 2, "-0.05"},  {"+7", 7, 0, "7"},
        {"1.50", 150, 2, "1.50"},       {".5", 5, 1, "0.5"},        {"999999999999999999", 999999999999999999, 0, "999999999999999999"},
    };
    for (const Case& c : cases) {
        Decimal value = Decimal::Parse(c.text);
        // The value is units divided by ten to the power of scale, so 12.345 is 12345 with scale
        // 3. Trailing zeros survive: 1.50 is 150 with scale 2.
        EXPECT_EQ(value.units(), c.units) << c.text;
        EXPECT_EQ(value.scale(), c.scale) << c.text;
        EXPECT_EQ(value.ToString(), c.shown) << c.text;
    }
    EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.500"));
    EXPECT_FALSE(Decimal::Parse("1.5") == Decimal::Parse("1.05"));
    // The last text has 19 digits and would fit into int64_t, so the limit is the digit count and
    // not the integer type.
    for (const char* bad : {"", "-", "1,5", "1.2.3", "1e3", " 1", "1234567890123456789"}) {
        EXPECT_THROW(Decimal::Parse(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(Decimal(1, 19), std::out_of_range);
}

TEST(DecimalTest, RoundsAMidpointAwayFromZero) {
    struct Case {
        const char* value;
        int decimals;
        const char* rounded;
    };
    // Rounding happens in one step: -2.3449 gives -2.34, while going through -2.345 would give
    // -2.35. A value with fewer places than asked for is not padded, and 999.995 carries into a
    // new digit.
    const Case cases[] = {
        {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"}, {"-2.3449", 2, "-2.34"},
        {"0.5", 0, "1"},      {"-0.5", 0, "-1"},      {"1.2", 3, "1.2"},    {"0.004", 2, "0.00"},
        {"999.995", 2, "1000.00"},
    };
    for (const Case& c : cases) {
        Decimal rounded = NumberExtensions::Rounded(Decimal::Parse(c.value), c.decimals);
        EXPECT_EQ(rounded.ToString(), c.rounded) << c.value << " to " << c.decimals;
    }
    EXPECT_THROW(NumberExtensions::Rounded(Decimal::Parse("1.5"), -1), std::out_of_range);
}

TEST(DecimalTest, MoneyKeepsTwoPlacesAndGivesItsValueBackUnchanged) {
    // As a double, 1.005 lies slightly below the midpoint and would round to 1.00; the exact
    // decimal gives 1.01.
    Money price = Decimal::Parse("1.005");
    EXPECT_EQ(price.Value().ToString(), "1.01");
    Money refund = Decimal::Parse("-4.125");
    EXPECT_EQ(static_cast<Decimal>(refund).ToString(), "-4.13");
    Money copy(price);
    EXPECT_EQ(copy.Value(), Decimal::Parse("1.01"));
    EXPECT_EQ(Money().Value(), Decimal::FromInteger(0));
}

} // namespace DecimalTests
