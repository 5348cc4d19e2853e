#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <string>
#include <vector>

namespace Crystals {

class CrystalType;

// The data asset naming one gem kind, with the score a gem of this kind is worth for each crystal
// type it drops from. Two types are the same only when they are the same asset.
class GemType : public Engine::Asset, public Weapons::IDescriptable {
public:
    // The base score of this gem kind when it drops from one crystal type.
    struct CrystalValue {
        std::shared_ptr<Crystals::CrystalType> CrystalType;
        float Score = 0;
    };

    using Engine::Asset::Asset;

    std::vector<CrystalValue> crystalValues;
    std::string TranslationKey = "gem.type";

    // The Score of the first crystalValues entry of that crystal type; std::out_of_range naming
    // both types when none lists it (every gem kind lists every crystal type it can drop from).
    float BaseScore(const Crystals::CrystalType* crystalType) const;
    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Crystals
