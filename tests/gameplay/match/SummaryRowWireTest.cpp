/*
 * Pins the byte layout of a summary row and the filtering of rows received from the opponent.
 * Serialize and Deserialize are checked against handwritten bytes, so a matching mistake in both
 * directions cannot hide. The check then takes either decoded rows or raw records, drops what it
 * cannot accept with a warning for each reason, and limits the result by the number of gem
 * pictures.
 */
#include "gameplay/match/OpponentRowsCheck.h"
#include "gameplay/match/SummaryData.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Engine::LogLevel;

// The 12-byte row as the other side writes it, byte by byte.
TEST(SummaryRowWireTest, TheRowTravelsAsTwoLittleEndianInt32sAndASingle) {
    struct Case {
        SummaryData row;
        Bytes bytes;
    };
    // Each value is written low byte first: 1.5 is 0x3FC00000 as a single and becomes 00 00 C0 3F,
    // and 300 is 0x012C and becomes 2C 01 00 00. The negative index and the four different bytes
    // of 0x01020304 show up a wrong sign or byte order.
    const std::vector<Case> cases = {
        {{1, 2, 1.5f}, {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0xC0, 0x3F}},
        {{-1, 0x01020304, -0.75f}, {0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0x40, 0xBF}},
        {{300, 0, 1234.5f}, {0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x9A, 0x44}},
    };
    for (const auto& c : cases) {
        auto written = SummaryData::Serialize(c.row);
        EXPECT_EQ(Bytes(written.begin(), written.end()), c.bytes);
        // Reading is tested from the literal bytes, not from the output of Serialize.
        EXPECT_EQ(SummaryData::Deserialize(c.bytes), c.row);
    }
}

TEST(SummaryRowWireTest, AShortRowThrowsAndBytesAfterTheRowAreIgnored) {
    Bytes row = {0x05, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0x80, 0x3F};
    // One byte short, 11 instead of 12, is already an error; so is an empty row.
    EXPECT_THROW(SummaryData::Deserialize(Bytes(row.begin(), row.end() - 1)), std::invalid_argument);
    EXPECT_THROW(SummaryData::Deserialize(Bytes{}), std::invalid_argument);
    // The row is now 14 bytes long, and the last two must not change the result.
    row.insert(row.end(), {0xAA, 0xBB});
    EXPECT_EQ(SummaryData::Deserialize(row), (SummaryData{5, 3, 1.0f}));
}

// Rows from the other side: each malformed one is refused with a warning naming it, the valid ones
// stay in their order.
TEST(OpponentRowsCheckTest, MalformedRowsAreRefusedWithAWarningAndTheValidOnesKept) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Rows 0, 6 and 7 are valid. Row 6 has amount 0 and score 0, which is allowed; only negative
    // amounts are refused.
    const std::vector<SummaryData> rows = {
        {0, 2, 7.5f},  {8, 1, 2},  {-1, 1, 2},  {1, -3, 2}, {1, 1, nan},
        {1, 1, -inf},  {2, 0, 0},  {3, 4, 8},
    };
    Testing::LogCapture log;
    // With 8 pictures the valid indexes are 0 to 7, so index 8 tests the upper edge.
    const auto valid = OpponentRowsCheck::Check(rows, 8);
    EXPECT_EQ(valid, (std::vector<SummaryData>{{0, 2, 7.5f}, {2, 0, 0}, {3, 4, 8}}));
    // The numbers in the warnings are positions in the received array, not in the filtered result.
    const std::vector<std::string> expected = {
        "The opponent's summary row 1 was refused (sprite index 8 is outside the gem table of 8 pictures)",
        "The opponent's summary row 2 was refused (sprite index -1 is outside the gem table of 8 pictures)",
        "The opponent's summary row 3 was refused (negative amount -3)",
        "The opponent's summary row 4 was refused (the score is not a finite number)",
        "The opponent's summary row 5 was refused (the score is not a finite number)",
    };
    EXPECT_EQ(log.Texts(LogLevel::Warning), expected);
}

TEST(OpponentRowsCheckTest, AnOversizedArrayKeepsOnlyAsManyRowsAsTheTableHasPictures) {
    // Each row is valid by itself, so only the length can cause the refusal, and a million rows
    // must give one warning, not one for each row.
    const std::vector<SummaryData> rows(1000000, SummaryData{0, 1, 1});
    Testing::LogCapture log;
    EXPECT_EQ(OpponentRowsCheck::Check(rows, 3).size(), 3u);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"The opponent's summary has 1000000 rows for 3 gem pictures; the rows past 3 "
                                       "were refused"});
    // A table without pictures leaves no room for any row.
    EXPECT_TRUE(OpponentRowsCheck::Check(rows, 0).empty());
}

TEST(OpponentRowsCheckTest, WireRecordsOfAnyOtherLengthThanTwelveBytesAreRefused) {
    const auto good = SummaryData::Serialize({1, 2, 1.5f});
    const Bytes whole(good.begin(), good.end());
    Bytes longer = whole;
    longer.push_back(0);
    const Bytes badIndex = {0x09, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0x80, 0x3F};
    // Only record 1 is good. Record 4 has the right length but index 9, which shows that a record
    // is decoded and then passes the same checks as a plain row.
    const std::vector<Bytes> records = {Bytes(whole.begin(), whole.end() - 1), whole, longer, {}, badIndex};
    Testing::LogCapture log;
    // Raw records need exactly 12 bytes: the 13-byte one is refused here, although Deserialize
    // alone would ignore the extra byte.
    EXPECT_EQ(OpponentRowsCheck::Check(records, 5), (std::vector<SummaryData>{{1, 2, 1.5f}}));
    const std::vector<std::string> expected = {
        "The opponent's summary row 0 was refused (a row has 12 bytes, not 11)",
        "The opponent's summary row 2 was refused (a row has 12 bytes, not 13)",
        "The opponent's summary row 3 was refused (a row has 12 bytes, not 0)",
        "The opponent's summary row 4 was refused (sprite index 9 is outside the gem table of 5 pictures)",
    };
    EXPECT_EQ(log.Texts(LogLevel::Warning), expected);
}

} // namespace
