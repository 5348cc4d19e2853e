#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One row of a player's gem summary at the end of a match, a value record (the summary screen
// names it SummaryState::SummaryData): a gem picture by its index in the gem picture table, how
// many gems of that picture were collected and their summed score. Both players hold the same
// picture table, so an index means the same picture on both sides.
struct SummaryData {
    int32_t SpriteIndex = 0;
    int32_t Amount = 0;
    float Score = 0;

    bool operator==(const SummaryData&) const = default;

    // The wire form sent to the opponent: SpriteIndex and Amount as two's-complement 32-bit
    // integers, then Score as an IEEE-754 single, all little-endian.
    static constexpr size_t WireSize = 12;
    static std::array<uint8_t, WireSize> Serialize(const SummaryData& row);
    // Reads bytes 0 to 11, ignoring any after them; fewer than 12 throw std::invalid_argument.
    // The values are taken as sent: rows from the other side go through OpponentRowsCheck.
    static SummaryData Deserialize(std::span<const uint8_t> bytes);
};
