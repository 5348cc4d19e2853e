#pragma once

#include <memory>
#include <utility>

namespace Crystals {
class CrystalType;
}

// One entry of an arena's crystal table: a crystal type, its spawn weight and the hit points that
// crystals of the type have in that arena.
class CrystalTypeChance {
public:
    CrystalTypeChance() = default;
    // Leaves the hit points at 0.
    CrystalTypeChance(std::shared_ptr<Crystals::CrystalType> crystalType, float chance)
        : _CrystalType(std::move(crystalType)), _Chance(chance) {}

    std::shared_ptr<Crystals::CrystalType> _CrystalType;
    float _Chance = 0;
    float _MaxHP = 0;

    const std::shared_ptr<Crystals::CrystalType>& CrystalType() const { return _CrystalType; }
    float Chance() const { return _Chance; }
    float MaxHP() const { return _MaxHP; }
};
