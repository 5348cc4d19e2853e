/*
 * Packs a row into 12 bytes and back, four bytes per field, with shifts that give the same bytes
 * whatever the host's byte order.
 */
#include "gameplay/match/SummaryData.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace {

void Write(uint8_t* at, uint32_t bits) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 258 is written as 2, 1, 0, 0.
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

uint32_t Read(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        // Widened before the shift, since a byte promoted to int could reach the sign bit when
        // shifted by 24.
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    }
    return bits;
}

} // namespace

std::array<uint8_t, SummaryData::WireSize> SummaryData::Serialize(const SummaryData& row) {
    std::array<uint8_t, WireSize> bytes{};
    Write(&bytes[0], static_cast<uint32_t>(row.SpriteIndex));
    Write(&bytes[4], static_cast<uint32_t>(row.Amount));
    Write(&bytes[8], std::bit_cast<uint32_t>(row.Score));
    return bytes;
}

SummaryData SummaryData::Deserialize(std::span<const uint8_t> bytes) {
    if (bytes.size() < WireSize) {
        throw std::invalid_argument("a summary row has " + std::to_string(WireSize) + " bytes, not " +
                                    std::to_string(bytes.size()));
    }
    return {static_cast<int32_t>(Read(&bytes[0])), static_cast<int32_t>(Read(&bytes[4])),
            std::bit_cast<float>(Read(&bytes[8]))};
}
