/*
 * Gives the gem picture service its table, then loads the crystal catalogue and publishes its
 * templates in the registry. The catalogue object is local, so the templates live on through the
 * shared entries of the category.
 */
#include "game/scenes/CrystalContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "game/GameLayers.h"
#include "game/MatchAssets.h"
#include "game/scenes/AddManager.h"
#include "gameplay/crystals/CrystalCatalogue.h"
#include "gameplay/crystals/CrystalTemplate.h"
#include "gameplay/crystals/gems/GemSpritesContent.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"

namespace Game {

void AddCrystalContent(Engine::GameObject* managers, DataAssetsManager& registry, const ContentTypes& types,
                       const MatchAssets& match) {
    AddManager<UI::GemSpritesManager>(managers)->SpriteMappers = GemSpritesContent::Load(types);

    const Crystals::CrystalCatalogue catalogue = Crystals::CrystalCatalogue::Load(
        types, match.gameConfig, {match.player, match.gemFlyAfterTime, match.gemAutoScoreTime}, DebrisLayer);
    DataAssetsManager::SOCategory templates{CrystalTemplatesCategory, {}};
    for (const auto& crystal : catalogue.Templates()) {
        // The template's own name is its key in the category.
        templates.Items.push_back({crystal->GetName(), crystal});
    }
    // Moved in only once it is full; a catalogue without templates still leaves an empty category
    // behind.
    registry.AssetCategories.push_back(std::move(templates));
}

} // namespace Game
