/*
 * Packs a player's card into its fixed wire form and reads it back. Both directions go through one
 * pair of byte helpers and must use the same offsets in the same order, since the bytes carry no
 * field names.
 */
#include "gameplay/content/PlayerInfo.h"

#include <stdexcept>
#include <string>

namespace {

void Write(uint8_t* at, int32_t value) {
    // Shifting an unsigned copy gives the same byte order on every host: 258 is written as 2, 1,
    // 0, 0 and -1 as four bytes of 255.
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

int32_t Read(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

} // namespace

std::array<uint8_t, PlayerInfo::WireSize> PlayerInfo::Serialize(const PlayerInfo& info) {
    std::array<uint8_t, WireSize> bytes{};
    Write(&bytes[0], info.ArenaIndex());
    Write(&bytes[4], info.WeaponIndex());
    Write(&bytes[8], info.WeaponLevel());
    Write(&bytes[12], info.Trophies());
    Write(&bytes[16], info.GlobalTier());
    return bytes;
}

PlayerInfo PlayerInfo::Deserialize(std::span<const uint8_t> bytes) {
    if (bytes.size() < WireSize) {
        throw std::invalid_argument("a player card has " + std::to_string(WireSize) + " bytes, not " +
                                    std::to_string(bytes.size()));
    }
    return PlayerInfo(Read(&bytes[0]), Read(&bytes[4]), Read(&bytes[8]), Read(&bytes[12]), Read(&bytes[16]));
}
