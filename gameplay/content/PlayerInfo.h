#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One player's card for a match: the arena, the weapon's registry index and level, the trophy
// count and the global ranking tier. It never changes: each Change operation answers a modified
// copy and leaves the record it is called on as it was.
class PlayerInfo {
public:
    PlayerInfo(int32_t arenaIndex, int32_t weaponIndex, int32_t weaponLevel, int32_t trophies,
               int32_t globalTier)
        : arenaIndex_(arenaIndex), weaponIndex_(weaponIndex), weaponLevel_(weaponLevel), trophies_(trophies),
          globalTier_(globalTier) {}

    int32_t ArenaIndex() const { return arenaIndex_; }
    int32_t WeaponIndex() const { return weaponIndex_; }
    int32_t WeaponLevel() const { return weaponLevel_; }
    int32_t Trophies() const { return trophies_; }
    int32_t GlobalTier() const { return globalTier_; }

    PlayerInfo ChangeArenaIndex(int32_t value) const { return With(&PlayerInfo::arenaIndex_, value); }
    PlayerInfo ChangeWeaponIndex(int32_t value) const { return With(&PlayerInfo::weaponIndex_, value); }
    PlayerInfo ChangeWeaponLevel(int32_t value) const { return With(&PlayerInfo::weaponLevel_, value); }
    PlayerInfo ChangeTrophies(int32_t value) const { return With(&PlayerInfo::trophies_, value); }
    PlayerInfo ChangeGlobalTier(int32_t value) const { return With(&PlayerInfo::globalTier_, value); }

    bool operator==(const PlayerInfo&) const = default;

    // The wire form sent to the opponent: the five fields in declaration order, each a
    // two's-complement 32-bit integer in little-endian byte order.
    static constexpr size_t WireSize = 20;
    static std::array<uint8_t, WireSize> Serialize(const PlayerInfo& info);
    // Reads bytes 0 to 19, ignoring any after them; fewer than 20 throw std::invalid_argument.
    // The numbers are taken as sent: the receiver checks them against its tables.
    static PlayerInfo Deserialize(std::span<const uint8_t> bytes);

private:
    PlayerInfo With(int32_t PlayerInfo::*field, int32_t value) const {
        PlayerInfo copy = *this;
        copy.*field = value;
        return copy;
    }

    int32_t arenaIndex_;
    int32_t weaponIndex_;
    int32_t weaponLevel_;
    int32_t trophies_;
    int32_t globalTier_;
};
