/*
 * Fixes the byte layout of the player card in both directions, so that a change of field order,
 * width or byte order fails here.
 */
#include "gameplay/content/PlayerInfo.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The 20-byte card as the other side writes it, byte by byte.
TEST(PlayerInfoWireTest, TheCardTravelsAsFiveLittleEndianInt32s) {
    struct Case {
        PlayerInfo card;
        Bytes bytes;
    };
    // 350 is 0x15E and travels as 5E 01 00 00; -1 is four FF bytes, and INT32_MIN has only its
    // last byte set, to 80.
    const std::vector<Case> cases = {
        {PlayerInfo(1, 7, 2, 350, 4),
         {0x01, 0, 0, 0, 0x07, 0, 0, 0, 0x02, 0, 0, 0, 0x5E, 0x01, 0, 0, 0x04, 0, 0, 0}},
        {PlayerInfo(-1, 0, -1, 0x12345678, INT32_MIN),
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0x80}},
    };
    for (const auto& c : cases) {
        auto written = PlayerInfo::Serialize(c.card);
        EXPECT_EQ(Bytes(written.begin(), written.end()), c.bytes);
        EXPECT_EQ(PlayerInfo::Deserialize(c.bytes), c.card);
    }
}

TEST(PlayerInfoWireTest, AShortRecordIsRefusedAndBytesAfterTheCardAreIgnored) {
    Bytes card(PlayerInfo::WireSize, 0);
    // Byte 12 is the low byte of the fourth field, as three fields of 4 bytes precede it.
    card[12] = 9;
    EXPECT_THROW(PlayerInfo::Deserialize(Bytes(card.begin(), card.end() - 1)), std::invalid_argument);
    EXPECT_THROW(PlayerInfo::Deserialize(Bytes{}), std::invalid_argument);
    card.insert(card.end(), {0xAA, 0xBB});
    EXPECT_EQ(PlayerInfo::Deserialize(card), PlayerInfo(0, 0, 0, 9, 0));
}

} // namespace
