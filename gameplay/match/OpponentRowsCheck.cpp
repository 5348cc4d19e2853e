/*
 * Filters the opponent's gem rows so that what is left can index the local picture table. Both
 * Check overloads cap the count with Bounded, then pass each row through Valid; the record form
 * also tests the length before decoding. Refused rows are logged and skipped, so the result may be
 * shorter than the input or empty.
 */
#include "gameplay/match/OpponentRowsCheck.h"

#include "engine/log/Log.h"

#include <cmath>
#include <string>

namespace {

void Refuse(size_t index, const std::string& reason) {
    Engine::Log::Warning("The opponent's summary row " + std::to_string(index) + " was refused (" + reason + ")");
}

// Warns once for the rows past the table's size; answers how many rows are worth checking.
size_t Bounded(size_t count, size_t pictureCount) {
    // With 10 pictures and 12 rows, rows 0 to 9 are checked and one warning covers the rest. A row
    // refused later does not let row 10 in.
    if (count > pictureCount) {
        Engine::Log::Warning("The opponent's summary has " + std::to_string(count) + " rows for " +
                             std::to_string(pictureCount) + " gem pictures; the rows past " +
                             std::to_string(pictureCount) + " were refused");
        return pictureCount;
    }
    return count;
}

// Whether the row may be shown; warns when not.
bool Valid(size_t index, const SummaryData& row, size_t pictureCount) {
    // For 10 pictures the indexes 0 to 9 pass. The tests return at the first failure, so a row
    // gives at most one warning.
    if (row.SpriteIndex < 0 || static_cast<size_t>(row.SpriteIndex) >= pictureCount) {
        Refuse(index, "sprite index " + std::to_string(row.SpriteIndex) + " is outside the gem table of " +
                          std::to_string(pictureCount) + " pictures");
        return false;
    }
    if (row.Amount < 0) {
        Refuse(index, "negative amount " + std::to_string(row.Amount));
        return false;
    }
    if (!std::isfinite(row.Score)) {
        Refuse(index, "the score is not a finite number");
        return false;
    }
    return true;
}

} // namespace

std::vector<SummaryData> OpponentRowsCheck::Check(std::span<const SummaryData> rows, size_t pictureCount) {
    std::vector<SummaryData> valid;
    const size_t count = Bounded(rows.size(), pictureCount);
    for (size_t i = 0; i < count; ++i) {
        if (Valid(i, rows[i], pictureCount)) {
            valid.push_back(rows[i]);
        }
    }
    return valid;
}

std::vector<SummaryData> OpponentRowsCheck::Check(std::span<const std::vector<uint8_t>> records,
                                                  size_t pictureCount) {
    std::vector<SummaryData> valid;
    const size_t count = Bounded(records.size(), pictureCount);
    for (size_t i = 0; i < count; ++i) {
        // Tested before Deserialize, which throws on a short record and would end the whole check,
        // and which ignores the extra bytes of a long one.
        if (records[i].size() != SummaryData::WireSize) {
            Refuse(i, "a row has " + std::to_string(SummaryData::WireSize) + " bytes, not " +
                          std::to_string(records[i].size()));
            continue;
        }
        if (const SummaryData row = SummaryData::Deserialize(records[i]); Valid(i, row, pictureCount)) {
            valid.push_back(row);
        }
    }
    return valid;
}
