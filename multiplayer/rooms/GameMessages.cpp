/*
 * Turns game messages into bytes and back without keeping any state. The decoders check the
 * payload's size before they read a byte. Only the score's layout is spelled out here; rows and
 * player cards are laid out by their own types.
 */
#include "multiplayer/rooms/GameMessages.h"

#include "gameplay/content/PlayerInfo.h"
#include "gameplay/match/SummaryData.h"

#include <bit>

namespace Multi::GameMessages {

std::vector<std::uint8_t> EncodeScore(float score) {
    // Shifting the value rather than copying memory gives the same byte order on any host: 1.0f is
    // 0x3F800000 and goes out as 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(score);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::optional<float> DecodeScore(std::span<const std::uint8_t> payload) {
    if (payload.size() != sizeof(float)) {
        return std::nullopt;
    }
    // The bytes are promoted to int, so the top one is widened to unsigned first: 0x80 or more
    // shifted by 24 would not fit an int.
    const std::uint32_t bits = payload[0] | payload[1] << 8 | payload[2] << 16 |
                               static_cast<std::uint32_t>(payload[3]) << 24;
    return std::bit_cast<float>(bits);
}

std::vector<std::uint8_t> EncodeSummary(const std::vector<SummaryData>& rows) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(rows.size() * SummaryData::WireSize);
    for (const auto& row : rows) {
        const auto wire = SummaryData::Serialize(row);
        bytes.insert(bytes.end(), wire.begin(), wire.end());
    }
    return bytes;
}

std::optional<std::vector<SummaryData>> DecodeSummary(std::span<const std::uint8_t> payload) {
    // An empty payload passes and gives no rows; 24 bytes give two.
    if (payload.size() % SummaryData::WireSize != 0) {
        return std::nullopt;
    }
    std::vector<SummaryData> rows;
    for (std::size_t at = 0; at < payload.size(); at += SummaryData::WireSize) {
        rows.push_back(SummaryData::Deserialize(payload.subspan(at, SummaryData::WireSize)));
    }
    return rows;
}

std::vector<std::uint8_t> EncodePlayerInfo(const PlayerInfo& info) {
    const auto wire = PlayerInfo::Serialize(info);
    return {wire.begin(), wire.end()};
}

std::optional<PlayerInfo> DecodePlayerInfo(std::span<const std::uint8_t> payload) {
    if (payload.size() != PlayerInfo::WireSize) {
        return std::nullopt;
    }
    return PlayerInfo::Deserialize(payload);
}

} // namespace Multi::GameMessages
