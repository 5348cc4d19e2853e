#pragma once

#include "core/managers/Manager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals
namespace Engine {
class Sprite;
}

namespace UI {

// The gem picture table: one picture for each (gem type, crystal type) pair that can drop, plus
// one for each crystal type without a gem type (the arena tab shows those). A pair's sprite index
// is its position in SpriteMappers, so both players holding the same table give the same index
// for the same pair; summary rows travel with that index.
class GemSpritesManager : public Common::Managers::Manager {
public:
    // A (gem type, crystal type) pair; equal when both are the same assets.
    struct GemCrystalDefinition {
        std::shared_ptr<Crystals::GemType> GemType;
        std::shared_ptr<Crystals::CrystalType> CrystalType;

        bool operator==(const GemCrystalDefinition& other) const {
            return GemType == other.GemType && CrystalType == other.CrystalType;
        }
    };
    struct GemCrystalDefinitionComparer {
        size_t operator()(const GemCrystalDefinition& definition) const;
    };
    struct SpriteMapper {
        std::shared_ptr<Engine::Sprite> Sprite;
        GemSpritesManager::GemCrystalDefinition GemCrystalDefinition;
    };

    // Scene data, in table order.
    std::vector<SpriteMapper> SpriteMappers;

    // The index of the pair; std::out_of_range naming both types for a pair the table lacks.
    int32_t GetSpriteIndex(const std::shared_ptr<Crystals::GemType>& gemType,
                           const std::shared_ptr<Crystals::CrystalType>& crystalType) const;
    // The pair's picture; std::out_of_range for a pair the table lacks.
    std::shared_ptr<Engine::Sprite>
    GetSprite(const std::shared_ptr<Crystals::GemType>& gemType,
              const std::shared_ptr<Crystals::CrystalType>& crystalType) const;
    // The picture at that index; null outside the table.
    std::shared_ptr<Engine::Sprite> GetSprite(int32_t index) const;
    const std::vector<std::shared_ptr<Engine::Sprite>>& Sprites() const { return sprites_; }

protected:
    // Builds the table from SpriteMappers; a pair listed twice throws std::invalid_argument.
    void Init() override;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
    std::unordered_map<GemCrystalDefinition, int32_t, GemCrystalDefinitionComparer> GemCrystalDefinitions;
};

} // namespace UI
