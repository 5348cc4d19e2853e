#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class PlayerInfo;
struct SummaryData;

namespace Multi {

// The payloads of the four game messages two players of a room exchange, as bytes: a score is one
// little-endian IEEE-754 single; a gem summary is its rows one after another, 12 bytes each (custom
// type 0, none for an empty summary); a player card is one 20-byte record (custom type 1); the
// arena-loaded message has no payload. Readers take exactly those sizes and answer none for
// anything else.
namespace GameMessages {

std::vector<std::uint8_t> EncodeScore(float score);
std::optional<float> DecodeScore(std::span<const std::uint8_t> payload);

std::vector<std::uint8_t> EncodeSummary(const std::vector<SummaryData>& rows);
std::optional<std::vector<SummaryData>> DecodeSummary(std::span<const std::uint8_t> payload);

std::vector<std::uint8_t> EncodePlayerInfo(const PlayerInfo& info);
std::optional<PlayerInfo> DecodePlayerInfo(std::span<const std::uint8_t> payload);

} // namespace GameMessages

} // namespace Multi
