#pragma once

#include "gameplay/match/SummaryData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The gem summary from the other side is checked row by row before the game uses it. A row is
// refused, with a warning naming it and the reason, when its record is not 12 bytes long, its
// sprite index lies outside the local gem picture table, its amount is negative or its score is
// not a finite number; rows past the table's size are refused too, since a summary has at most one
// row per picture. What remains is shown in the opponent's panel, in the order it came.
class OpponentRowsCheck {
public:
    // The rows as they arrived.
    static std::vector<SummaryData> Check(std::span<const SummaryData> rows, size_t pictureCount);
    // The same from the rows' wire records.
    static std::vector<SummaryData> Check(std::span<const std::vector<uint8_t>> records, size_t pictureCount);
};
