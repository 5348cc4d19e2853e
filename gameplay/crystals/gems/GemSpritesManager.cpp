/*
 * Turns the list of gem and crystal type pairs into a lookup from pair to index and a parallel
 * list of pictures. Init fills both from SpriteMappers, so lookups find nothing until it has run,
 * and later changes to SpriteMappers count only after another Init. A lookup by pair goes through
 * the index and throws for an unknown pair, while a lookup by index answers null outside the list.
 */
#include "gameplay/crystals/gems/GemSpritesManager.h"

#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace UI {

namespace {

std::string Describe(const GemSpritesManager::GemCrystalDefinition& definition) {
    return "gem type " + (definition.GemType ? definition.GemType->GetName() : std::string("(none)")) +
           " of crystal type " +
           (definition.CrystalType ? definition.CrystalType->GetName() : std::string("(none)"));
}

} // namespace

// Hashes the addresses of the two assets, matching the equality of the pair, which also compares
// pointers. Two separate assets with the same content are different keys.
size_t
GemSpritesManager::GemCrystalDefinitionComparer::operator()(const GemCrystalDefinition& definition) const {
    std::hash<const void*> hash;
    return 16337 + 31 * hash(definition.GemType.get()) + hash(definition.CrystalType.get());
}

void GemSpritesManager::Init() {
    sprites_.clear();
    GemCrystalDefinitions.clear();
    for (const SpriteMapper& mapper : SpriteMappers) {
        // The size before the push is the index of this entry, so the first three pairs get 0, 1
        // and 2.
        auto [it, added] = GemCrystalDefinitions.try_emplace(mapper.GemCrystalDefinition,
                                                             static_cast<int32_t>(sprites_.size()));
        if (!added) {
            throw std::invalid_argument("The gem picture table lists " +
                                        Describe(mapper.GemCrystalDefinition) + " twice");
        }
        // A null picture is pushed too; skipping it would shift every later index away from its
        // place in the table.
        sprites_.push_back(mapper.Sprite);
    }
}

int32_t GemSpritesManager::GetSpriteIndex(const std::shared_ptr<Crystals::GemType>& gemType,
                                          const std::shared_ptr<Crystals::CrystalType>& crystalType) const {
    GemCrystalDefinition definition{gemType, crystalType};
    auto it = GemCrystalDefinitions.find(definition);
    if (it == GemCrystalDefinitions.end()) {
        throw std::out_of_range("The gem picture table has no picture for " + Describe(definition));
    }
    return it->second;
}

std::shared_ptr<Engine::Sprite>
GemSpritesManager::GetSprite(const std::shared_ptr<Crystals::GemType>& gemType,
                             const std::shared_ptr<Crystals::CrystalType>& crystalType) const {
    return GetSprite(GetSpriteIndex(gemType, crystalType));
}

std::shared_ptr<Engine::Sprite> GemSpritesManager::GetSprite(int32_t index) const {
    // The sign is tested before the cast, because -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= sprites_.size()) {
        return nullptr;
    }
    return sprites_[static_cast<size_t>(index)];
}

} // namespace UI
