/*
 * Adds the two services of the gem collection below the managers. One gets the match's end signal,
 * the other the recipe pools, whose reward names are resolved through the registry.
 */
#include "game/scenes/CollectionContent.h"

#include "economy/collection/CollectionManager.h"
#include "economy/collection/CollectionRecipeCatalogue.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "economy/rewards/RewardType.h"
#include "game/MatchAssets.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/RegisteredAsset.h"

namespace Game {

void AddCollection(Engine::GameObject* managers, const DataAssetsManager& registry, const ContentTypes& types,
                   const MatchAssets& match) {
    AddManager<CollectionManager>(managers)->GameEnd = match.gameEnded;
    auto recipes = CollectionRecipeCatalogue::Load(types, [&registry](const std::string& name) {
        // A reward is found by its registered name and as a RewardType.
        return RegisteredAsset<Rewards::RewardType>(registry, name);
    });
    AddManager<CollectionRecipesManager>(managers)->collectionRecipesPools = std::move(recipes.pools);
}

} // namespace Game
