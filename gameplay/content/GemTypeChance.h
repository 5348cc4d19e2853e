#pragma once

#include <memory>
#include <utility>

namespace Crystals {
class GemType;
}

// A gem type with its chance: one entry of an arena's gem table.
class GemTypeChance {
public:
    GemTypeChance() = default;
    GemTypeChance(std::shared_ptr<Crystals::GemType> gemType, float chance)
        : _GemType(std::move(gemType)), _Chance(chance) {}

    std::shared_ptr<Crystals::GemType> _GemType;
    float _Chance = 0;

    const std::shared_ptr<Crystals::GemType>& GemType() const { return _GemType; }
    float Chance() const { return _Chance; }
    // Divides the chance by sum.
    void NormalizeChance(float sum) { _Chance /= sum; }
};
